/*
 * Covers the code manager's side panels: the halving search liste_durchsuchen, the sorted
 * Panelliste widget, the file-name check, the tag list with its HTML preview, the snippet lists
 * picked in a combo box, and the list files shipped in the test folder. Each test gets a new
 * Fensterumgebung. Its ordner member reads and writes files in the test folder, and its dialoge
 * member records messages and answers input prompts, so results are checked both on screen and in
 * the bytes on disk. Panels are reached through oeffnen and driven with simulated keys and clicks
 * via the helpers below. Scopes holding testumgebung::KeinPlatz mark where a write is expected to
 * fail.
 */
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "../editor/fensterumgebung.h"
#include "codetools/codelisten.h"
#include "codetools/codemanager.h"
#include "codetools/panelliste.h"
#include "codetools/tagliste.h"
#include "platform/browser.h"
#include "platform/codeeditor/codeeditor.h"
#include "shell/register.h"

namespace {

// A list widget holding the entries in the order given (the search works on what is shown).
struct Liste {
    QListWidget w;
    explicit Liste(const QStringList &eintraege) { w.addItems(eintraege); }
};

void tippen_und_enter(QLineEdit *feld, const QString &text)
{
    // The text is set in one go and Return is pressed, so the field's Enter handling does the
    // adding.
    feld->setText(text);
    QTest::keyClick(feld, Qt::Key_Return);
}

// Sets the file's modification time to a fixed past moment, so that any rewrite during the test
// shows up as a changed time.
void alt_machen(const QString &pfad)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)), QFileDevice::FileModificationTime));
}

QDateTime zeit(const QString &pfad)
{
    return QFileInfo(pfad).lastModified();
}

// Picks a list file in the choice as the user does.
void waehlen(Codelisten *c, const QString &name)
{
    const int i = c->cboCodedateien->findText(name);
    // Fails with the missing name in the message.
    QVERIFY2(i >= 0, qPrintable(name));
    c->cboCodedateien->setCurrentIndex(i);
    // QComboBox emits activated() only for a user's choice, not for setCurrentIndex, so it is
    // emitted here to run the panel's reaction to a pick.
    emit c->cboCodedateien->activated(i);
}

void doppelklick(QListWidget *l, int zeile)
{
    // A single click before the double click gives the event order of a real double click and
    // makes the row current.
    const QPoint p = l->visualItemRect(l->item(zeile)).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
}

void markieren(Panelliste *l, const QString &eintrag)
{
    // Finds the entry by exact text and clicks its centre, so the list's own click handling marks
    // it.
    const auto treffer = l->findItems(eintrag, Qt::MatchExactly);
    QVERIFY(!treffer.isEmpty());
    const QRect r = l->visualItemRect(treffer.first());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
}

}  // namespace

class TstPanellisten : public QObject {
    Q_OBJECT
    Fensterumgebung *m_u = nullptr;

    // code_manager() toggles the panel (the preview test calls it twice to close and reopen), so
    // this opens it only on a window whose panel is still closed. It returns the manager holding
    // the tag and snippet panels.
    Codemanager *oeffnen(FrmHaupt *f)
    {
        f->code_manager();
        return f->codemanager();
    }

private slots:
    void init() { m_u = new Fensterumgebung; }
    void cleanup() { delete m_u; }

    // --- The search ---------------------------------------------------------------------

    void the_search_halves_as_designed_data()
    {
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        const QStringList abcd{"a", "b", "c", "d"};
        // The row name records the probe order for four entries: index 2, then 0, then 1.
        QTest::newRow("b in a-d: mids 2, 0, 1") << abcd << "b" << 1;
        QTest::newRow("first mid hits") << abcd << "c" << 2;
        QTest::newRow("last entry") << abcd << "d" << 3;
        // Matching is case-sensitive, so "A" finds nothing.
        QTest::newRow("capital A in a, b") << QStringList{"a", "b"} << "A" << -1;
        QTest::newRow("empty list") << QStringList{} << "a" << -1;
        QTest::newRow("empty text") << abcd << "" << -1;
        QTest::newRow("no entry begins so") << abcd << "x" << -1;
        // An entry matches when it begins with the text, so "<b" finds "<b>".
        QTest::newRow("prefix of a longer entry") << QStringList{"<a href>", "<b>", "<div>", "<p>"} << "<b" << 1;
        // "<br>" at index 2 is probed first and already begins with "<b", so 2 is returned
        // although "<b>" at 1 also matches.
        QTest::newRow("the mid that begins so, not the first")
            << QStringList{"<a href>", "<b>", "<br>", "<div>"} << "<b" << 2;
        QTest::newRow("text longer than the entries") << abcd << "bb" << -1;
        // Among equal beginnings the one the halving lands on first is found.
        QTest::newRow("first landing") << QStringList{"ab", "ac", "ad", "ae", "b"} << "a" << 2;
        // Case counts: a capital entry sorted among small ones can hide a present one.
        QTest::newRow("case-blind order, case-true search") << QStringList{"a", "B", "c"} << "a" << -1;
        // 'ä' has a higher character code than 'z', so in code order it lies last, and the search
        // reaches index 2.
        QTest::newRow("umlaut by character code") << QStringList{"a", "z", "ä"} << "ä" << 2;
    }
    void the_search_halves_as_designed()
    {
        QFETCH(QStringList, liste);
        QFETCH(QString, text);
        QFETCH(int, index);
        Liste l(liste);
        QCOMPARE(liste_durchsuchen(&l.w, text), index);
    }

    void the_list_sorts_without_regard_to_case()
    {
        Panelliste l;
        for (const char *e : {"b", "A", "c", "a", "B", "<hr>", ""})
            l.hinzufuegen(QString::fromUtf8(e));
        // Order ignores case. Entries equal but for case keep the order they were added in ("A"
        // before "a", "b" before "B"), and the empty entry and "<hr>" come before the letters.
        QCOMPARE(l.eintraege(), QStringList({"", "<hr>", "A", "a", "b", "B", "c"}));
        // The background and text colours are fixed in the list's own palette.
        QCOMPARE(l.palette().color(QPalette::Base), QColor(254, 255, 225));
        QCOMPARE(l.palette().color(QPalette::Text), QColor(0, 0, 255));
    }

    void file_names_stay_in_their_folder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("zulaessig");
        // Any slash, backslash, "..", control character or an empty name is refused; blanks and
        // umlauts are allowed.
        QTest::newRow("plain") << "x.edt" << true;
        QTest::newRow("blanks and umlauts") << "Meine Liste ä.edt" << true;
        QTest::newRow("slash") << "a/b.edt" << false;
        QTest::newRow("backslash") << "a\\b.edt" << false;
        QTest::newRow("parent") << "../x.edt" << false;
        QTest::newRow("dots alone") << "...edt" << false;
        QTest::newRow("control character") << "a\tb.edt" << false;
        QTest::newRow("empty") << "" << false;
    }
    void file_names_stay_in_their_folder()
    {
        QFETCH(QString, name);
        QFETCH(bool, zulaessig);
        QCOMPARE(dateiname_zulaessig(name), zulaessig);
    }

    // --- The tag list -------------------------------------------------------------------

    void tags_added_are_written_sorted_with_crlf()
    {
        // Removing the file lets the tag list start empty.
        QFile::remove(m_u->ordner.pfad("plugins/tags.edt"));
        FrmHaupt *f = neues_dokument();
        Tagliste *t = oeffnen(f)->tagliste;
        QCOMPARE(t->lstTags->count(), 0);
        tippen_und_enter(t->txtTags, QStringLiteral("b"));
        t->txtTags->setText(QStringLiteral("A"));
        QTest::mouseClick(t->btnTags, Qt::LeftButton);
        tippen_und_enter(t->txtTags, QStringLiteral("c"));
        // Enter and the button both add. The file is rewritten sorted without regard to case, each
        // line ending in CRLF, and the field is cleared.
        QCOMPARE(m_u->ordner.lesen("plugins/tags.edt"), QByteArray("A\r\nb\r\nc\r\n"));
        QVERIFY(t->txtTags->text().isEmpty());
        // A duplicate gives two lines; blanks alone are an entry.
        tippen_und_enter(t->txtTags, QStringLiteral("b"));
        tippen_und_enter(t->txtTags, QStringLiteral("  "));
        // "  " sorts first because a blank comes before the letters.
        QCOMPARE(m_u->ordner.lesen("plugins/tags.edt"), QByteArray("  \r\nA\r\nb\r\nb\r\nc\r\n"));
        QVERIFY(m_u->dialoge.meldungen().isEmpty());
        // An empty field adds nothing.
        QTest::mouseClick(t->btnTags, Qt::LeftButton);
        QCOMPARE(m_u->dialoge.texte(), QStringList{"Keinen neuen Eintrag zum Einfügen gefunden !"});
        QCOMPARE(m_u->dialoge.meldungen().first().symbol, dialoge::Symbol::Ausruf);
        // Five entries remain: the blanks, A, b twice and c.
        QCOMPARE(t->lstTags->count(), 5);
    }

    void removing_needs_a_marked_tag()
    {
        m_u->ordner.schreiben("plugins/tags.edt", "<b>\r\n<hr>\r\n<i>\r\n");
        const QString datei = m_u->ordner.pfad("plugins/tags.edt");
        // The old time shows below that the refused removal did not rewrite the file.
        alt_machen(datei);
        const QDateTime vorher = zeit(datei);
        FrmHaupt *f = neues_dokument();
        Tagliste *t = oeffnen(f)->tagliste;
        QTest::mouseClick(t->btnTagClean, Qt::LeftButton);
        QCOMPARE(m_u->dialoge.texte(), QStringList{"Kein HTML-Tag ausgewählt!"});
        QCOMPARE(m_u->ordner.lesen("plugins/tags.edt"), QByteArray("<b>\r\n<hr>\r\n<i>\r\n"));
        QCOMPARE(zeit(datei), vorher);
        markieren(t->lstTags, QStringLiteral("<hr>"));
        QTest::mouseClick(t->btnTagClean, Qt::LeftButton);
        QCOMPARE(m_u->ordner.lesen("plugins/tags.edt"), QByteArray("<b>\r\n<i>\r\n"));
        // After a removal no row stays marked.
        QCOMPARE(t->lstTags->markiert(), -1);
    }

    void a_list_read_accepts_every_line_end()
    {
        // CRLF, LF, a lone CR and a last line with no end all separate entries, and the list shows
        // them sorted.
        m_u->ordner.schreiben("plugins/tags.edt", "<p>\r\n<a>\n<b>\r<i>");
        FrmHaupt *f = neues_dokument();
        QCOMPARE(oeffnen(f)->tagliste->lstTags->eintraege(), QStringList({"<a>", "<b>", "<i>", "<p>"}));
    }

    void a_click_previews_the_tag_and_the_engine_starts_only_then()
    {
        m_u->ordner.schreiben("plugins/tags.edt", "<b>x</b>\r\n<hr>\r\n");
        FrmHaupt *f = neues_dokument();
        Tagliste *t = oeffnen(f)->tagliste;
        QVERIFY(t->Vorschau->isVisible());
        QCOMPARE(t->Vorschau->adresse(), QStringLiteral("about:blank"));
        // The preview is visible but blank, and its web view does not exist yet; it is created
        // only by the first preview.
        QVERIFY(!t->Vorschau->hat_ansicht());
        markieren(t->lstTags, QStringLiteral("<hr>"));
        // Marking writes tag.htm, with the tag wrapped in html and body and ended by CRLF, and
        // loads that file.
        QCOMPARE(m_u->ordner.lesen("tag.htm"), QByteArray("<html><body><hr></body></html>\r\n"));
        // QTRY_VERIFY retries while processing events, so the view may appear after the click has
        // returned.
        QTRY_VERIFY(t->Vorschau->hat_ansicht());
        QCOMPARE(t->Vorschau->ansicht()->url(), QUrl::fromLocalFile(m_u->ordner.pfad("tag.htm")));
        // The preview runs no script.
        QVERIFY(!t->Vorschau->ansicht()->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
        // Reopening the panel blanks the preview.
        f->code_manager();
        f->code_manager();
        QCOMPARE(t->Vorschau->adresse(), QStringLiteral("about:blank"));
    }

    void a_preview_that_cannot_be_written_shows_an_empty_page()
    {
        m_u->ordner.schreiben("plugins/tags.edt", "<b>\r\n<hr>\r\n");
        FrmHaupt *f = neues_dokument();
        Tagliste *t = oeffnen(f)->tagliste;
        markieren(t->lstTags, QStringLiteral("<b>"));
        // After a successful write the address is the file's path.
        QCOMPARE(t->Vorschau->adresse(), m_u->ordner.pfad("tag.htm"));
        {
            // While KeinPlatz lives the write is expected to fail. The preview then falls back to
            // about:blank, and tag.htm keeps the previous tag.
            testumgebung::KeinPlatz k;
            markieren(t->lstTags, QStringLiteral("<hr>"));
        }
        QCOMPARE(t->Vorschau->adresse(), QStringLiteral("about:blank"));
        QCOMPARE(m_u->ordner.lesen("tag.htm"), QByteArray("<html><body><b></body></html>\r\n"));
    }

    void a_failed_write_keeps_the_old_file()
    {
        m_u->ordner.schreiben("plugins/tags.edt", "<b>\r\n");
        FrmHaupt *f = neues_dokument();
        Tagliste *t = oeffnen(f)->tagliste;
        {
            testumgebung::KeinPlatz k;
            tippen_und_enter(t->txtTags, QStringLiteral("<i>"));
        }
        // The failed save shows a message and leaves the file as it was, yet the list already
        // shows the new entry.
        QCOMPARE(m_u->dialoge.texte(), QStringList{"Tags konnten nicht gespeichert werden !"});
        QCOMPARE(m_u->ordner.lesen("plugins/tags.edt"), QByteArray("<b>\r\n"));
        QCOMPARE(t->lstTags->eintraege(), QStringList({"<b>", "<i>"}));
    }

    void typing_in_the_search_marks_and_previews()
    {
        m_u->ordner.schreiben("plugins/tags.edt", "<a>\r\n<b>\r\n<br>\r\n<div>\r\n");
        FrmHaupt *f = neues_dokument();
        Tagliste *t = oeffnen(f)->tagliste;
        // Typing "<d" marks the first entry beginning so (index 3) and previews it. One more
        // letter with no match clears the mark, and clearing the field leaves none marked.
        QTest::keyClicks(t->txtHTMLsearch, QStringLiteral("<d"));
        QCOMPARE(t->lstTags->markiert(), 3);
        QCOMPARE(m_u->ordner.lesen("tag.htm"), QByteArray("<html><body><div></body></html>\r\n"));
        QTest::keyClick(t->txtHTMLsearch, Qt::Key_X);
        QCOMPARE(t->lstTags->markiert(), -1);
        t->txtHTMLsearch->clear();
        QCOMPARE(t->lstTags->markiert(), -1);
    }

    void a_double_click_inserts_the_tag_data()
    {
        QTest::addColumn<bool>("auswahl");
        QTest::newRow("at the caret") << false;
        QTest::newRow("over a selection") << true;
    }
    void a_double_click_inserts_the_tag()
    {
        QFETCH(bool, auswahl);
        m_u->ordner.schreiben("plugins/tags.edt", "<br>\r\n");
        FrmHaupt *f = neues_dokument();
        f->txtEdit->SetText(QStringLiteral("eins zwei"));
        // With auswahl the range covers "zwei", which the tag replaces; otherwise it is empty, and
        // the tag goes in at offset 5.
        f->txtEdit->SetSelectionRange({0, 5, 0, auswahl ? 9 : 5});
        Tagliste *t = oeffnen(f)->tagliste;
        doppelklick(t->lstTags, 0);
        QCOMPARE(f->txtEdit->Text(), auswahl ? QStringLiteral("eins <br>") : QStringLiteral("eins <br>zwei"));
    }

    void the_html_page_shows_another_windows_additions()
    {
        m_u->ordner.schreiben("plugins/tags.edt", "<b>\r\n");
        FrmHaupt *a = neues_dokument();
        Codemanager *ca = oeffnen(a);
        FrmHaupt *b = neues_dokument();
        tippen_und_enter(oeffnen(b)->tagliste->txtTags, QStringLiteral("<u>"));
        // Window b's addition reaches the file, but a's list rereads it only after its tab changes
        // away and back.
        QCOMPARE(ca->tagliste->lstTags->eintraege(), QStringList{"<b>"});
        ca->tabCode->setCurrentIndex(2);
        ca->tabCode->setCurrentIndex(0);
        QCOMPARE(ca->tagliste->lstTags->eintraege(), QStringList({"<b>", "<u>"}));
    }

    // --- The snippet lists --------------------------------------------------------------

    void new_list_names_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("meldung");
        // A missing ".edt" is appended. The suffix check is case-sensitive, so "x.EDT" becomes
        // "x.EDT.edt".
        QTest::newRow("x") << "x" << "x.edt" << "";
        QTest::newRow("x.edt") << "x.edt" << "x.edt" << "";
        QTest::newRow("x.EDT, the test counts case") << "x.EDT" << "x.EDT.edt" << "";
        // Names with a separator or ".." are refused, and no file or folder is made for them.
        QTest::newRow("a/b") << "a/b" << "" << "Datei konnte nicht angelegt werden !";
        QTest::newRow("../x") << "../x" << "" << "Datei konnte nicht angelegt werden !";
        QTest::newRow("existing") << "php" << "" << "Dateiname schon vorhanden !";
        QTest::newRow("empty") << "" << "" << "Kein Dateiname eingeben !";
    }
    void new_list_names()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, datei);
        QFETCH(QString, meldung);
        FrmHaupt *f = neues_dokument();
        Codelisten *c = oeffnen(f)->codelisten;
        const QByteArray php = m_u->ordner.lesen("codelisten/php.edt");
        const QStringList vorher = QDir(m_u->ordner.ordner()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // The next input prompt returns this prepared answer.
        m_u->dialoge.eingabe_antwort(eingabe);
        QTest::mouseClick(c->btnCodeNeu, Qt::LeftButton);
        // The prompt itself is the first recorded entry, so later messages are read with mid(1).
        QCOMPARE(m_u->dialoge.meldungen().first().text, QStringLiteral("Name für Codedatei eingeben"));
        QCOMPARE(m_u->dialoge.meldungen().first().titel, QStringLiteral("Codedatei erstellen"));
        QCOMPARE(m_u->dialoge.texte().mid(1), meldung.isEmpty() ? QStringList() : QStringList{meldung});
        if (!datei.isEmpty()) {
            // A created list is an empty file, offered in the combo but not selected.
            QCOMPARE(m_u->ordner.lesen("codelisten/" + datei), QByteArray());
            QVERIFY(c->cboCodedateien->findText(datei) >= 0);
            QCOMPARE(c->cboCodedateien->currentText(), QString());
        }
        // Nothing else changes: php.edt stays the same, so do the folder's top-level entries, and
        // "a/b" leaves no codelisten/a behind.
        QCOMPARE(m_u->ordner.lesen("codelisten/php.edt"), php);
        QCOMPARE(QDir(m_u->ordner.ordner()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), vorher);
        QVERIFY(!QFileInfo::exists(m_u->ordner.pfad("codelisten/a")));
    }

    void the_first_snippet_in_an_empty_file_is_one_line()
    {
        m_u->ordner.schreiben("codelisten/leer.edt", "");
        FrmHaupt *f = neues_dokument();
        Codelisten *c = oeffnen(f)->codelisten;
        QCOMPARE(c->cboCodedateien->currentText(), QString());
        // The four shipped lists plus leer.edt are offered, with none selected at first.
        QVERIFY(c->cboCodedateien->count() >= 5);
        waehlen(c, QStringLiteral("leer.edt"));
        QCOMPARE(c->lstCode->count(), 0);
        tippen_und_enter(c->txtEintragNeu, QStringLiteral("echo $x;"));
        // The first entry in an empty file gives a single line with no blank line before it. The
        // second entry follows it, expected in UTF-8.
        QCOMPARE(m_u->ordner.lesen("codelisten/leer.edt"), QByteArray("echo $x;\r\n"));
        tippen_und_enter(c->txtEintragNeu, QStringLiteral("Ärger"));
        QCOMPARE(m_u->ordner.lesen("codelisten/leer.edt"), QByteArray("echo $x;\r\n\xc3\x84rger\r\n"));
    }

    void messages_where_each_belongs_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<bool>("datei");
        QTest::addColumn<QString>("meldung");
        // Adding gives one message for both a missing file and an empty field, while removing
        // tells its two cases apart.
        QTest::newRow("add, no file") << "btnCodeEintrag" << false
                                      << "Keinen neuen Eintrag zum Einfügen gefunden bzw. keine EDT-Datei ausgewählt!";
        QTest::newRow("add, empty field") << "btnCodeEintrag" << true
                                          << "Keinen neuen Eintrag zum Einfügen gefunden bzw. keine EDT-Datei ausgewählt!";
        QTest::newRow("remove, no file") << "btnCodeClean" << false << "Keine EDT-Datei ausgewählt!";
        QTest::newRow("remove, nothing marked") << "btnCodeClean" << true << "Kein Eintrag ausgewählt!";
        QTest::newRow("delete, no file") << "btnCodeKill" << false << "Keine EDT-Datei ausgewählt !";
    }
    void messages_where_each_belongs()
    {
        QFETCH(QString, knopf);
        QFETCH(bool, datei);
        QFETCH(QString, meldung);
        FrmHaupt *f = neues_dokument();
        Codelisten *c = oeffnen(f)->codelisten;
        if (datei)
            waehlen(c, QStringLiteral("css.edt"));
        const QByteArray css = m_u->ordner.lesen("codelisten/css.edt");
        // Without a chosen file the field gets text, so only the missing file can cause the
        // message.
        if (!datei)
            c->txtEintragNeu->setText(QStringLiteral("x"));
        // findChild searches by objectName, so each button's object name must equal the name given
        // in the data.
        QTest::mouseClick(c->findChild<QPushButton *>(knopf), Qt::LeftButton);
        QCOMPARE(m_u->dialoge.texte(), QStringList{meldung});
        QCOMPARE(m_u->dialoge.meldungen().first().symbol, dialoge::Symbol::Ausruf);
        // css.edt stays byte for byte the same in every case.
        QCOMPARE(m_u->ordner.lesen("codelisten/css.edt"), css);
    }

    void removing_and_deleting_lists()
    {
        // Written unsorted; the list shows it sorted, and a removal rewrites the file sorted.
        m_u->ordner.schreiben("codelisten/z.edt", "b\r\na\r\nc\r\n");
        FrmHaupt *f = neues_dokument();
        Codelisten *c = oeffnen(f)->codelisten;
        waehlen(c, QStringLiteral("z.edt"));
        QCOMPARE(c->lstCode->eintraege(), QStringList({"a", "b", "c"}));
        QTest::keyClicks(c->txtCodesearch, QStringLiteral("b"));
        QCOMPARE(c->lstCode->markiert(), 1);
        QTest::mouseClick(c->btnCodeClean, Qt::LeftButton);
        QCOMPARE(m_u->ordner.lesen("codelisten/z.edt"), QByteArray("a\r\nc\r\n"));
        // Deleting the file leaves its snippets in sight until another file is picked.
        QTest::mouseClick(c->btnCodeKill, Qt::LeftButton);
        // The deletion records no message, so it asks no question through the dialog recorder.
        QVERIFY(m_u->dialoge.meldungen().isEmpty());
        QVERIFY(!QFileInfo::exists(m_u->ordner.pfad("codelisten/z.edt")));
        QCOMPARE(c->cboCodedateien->findText(QStringLiteral("z.edt")), -1);
        QCOMPARE(c->cboCodedateien->currentText(), QString());
        QCOMPARE(c->lstCode->eintraege(), QStringList({"a", "c"}));
    }

    void a_snippet_write_that_fails_keeps_the_old_file()
    {
        m_u->ordner.schreiben("codelisten/z.edt", "a\r\n");
        FrmHaupt *f = neues_dokument();
        Codelisten *c = oeffnen(f)->codelisten;
        waehlen(c, QStringLiteral("z.edt"));
        {
            testumgebung::KeinPlatz k;
            tippen_und_enter(c->txtEintragNeu, QStringLiteral("b"));
        }
        // The failed write shows the message and leaves the file unchanged.
        QCOMPARE(m_u->dialoge.texte(), QStringList{"Einträge konnten nicht gespeichert werden !"});
        QCOMPARE(m_u->ordner.lesen("codelisten/z.edt"), QByteArray("a\r\n"));
    }

    void a_double_clicked_snippet_goes_to_the_caret()
    {
        m_u->ordner.schreiben("codelisten/z.edt", "$x = 1;\r\n");
        FrmHaupt *f = neues_dokument();
        f->txtEdit->SetText(QStringLiteral("<?php  ?>"));
        // The caret sits between the two blanks of "<?php  ?>", where the snippet is inserted.
        f->txtEdit->SetSelStart(6);
        Codelisten *c = oeffnen(f)->codelisten;
        waehlen(c, QStringLiteral("z.edt"));
        doppelklick(c->lstCode, 0);
        QCOMPARE(f->txtEdit->Text(), QStringLiteral("<?php $x = 1; ?>"));
    }

    // --- Shipped data -------------------------------------------------------------------

    void shipped_lists_are_sorted_as_the_list_sorts_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("mindestens");
        QTest::newRow("tags") << "plugins/tags.edt" << 80;
        for (const char *n : {"html", "css", "javascript", "php"})
            QTest::newRow(n) << QStringLiteral("codelisten/%1.edt").arg(QLatin1String(n)) << 10;
    }
    void shipped_lists_are_sorted_as_the_list_sorts()
    {
        QFETCH(QString, datei);
        QFETCH(int, mindestens);
        const QByteArray bytes = m_u->ordner.lesen(datei);
        // The file must end in CRLF, and every '\n' must belong to a CRLF pair.
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        const QStringList zeilen = listendatei_lesen(m_u->ordner.pfad(datei));
        QVERIFY(zeilen.size() >= mindestens);
        // Added one by one in file order, the Panelliste must keep that order. The file must
        // therefore already follow the list's sort order, including the order of entries that
        // differ only in case.
        Panelliste l;
        for (const QString &z : zeilen)
            l.hinzufuegen(z);
        QCOMPARE(l.eintraege(), zeilen);
    }
};

KORVANE_TEST_MAIN(TstPanellisten)
#include "tst_panellisten.moc"
