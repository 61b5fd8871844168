/*
 * Checks the document window FrmHaupt end to end: the order of its start-up steps, its first
 * state, toolbars and tooltips, saving and the save question on closing, line sorting, choosing a
 * syntax, dropped files and the pane layout. init builds a Fensterumgebung and keeps pointers to
 * its scripted dialogs and program folder. Dialog answers (antwort, datei_antwort) are primed
 * before the call that asks, and the recorded messages are compared afterwards. Toolbar buttons
 * are found by the key stored in each action's data. Tests that leave a document changed reset
 * geaendert, so that closing the window later asks nothing.
 */
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <memory>
#include <Qsci/qsciscintilla.h>

#include "codetools/codeeinstellungen.h"
#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "platform/browser.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/textdatei.h"
#include "shell/allgemein.h"
#include "shell/frmmdimain.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"
#include "shell/sprachmodus.h"
#include "testumgebung.h"
#include "fensterumgebung.h"

namespace {

// Lists the bar's actions in order, giving "-" for a separator and the data key for any other
// action, so a whole bar can be compared with one string list.
QStringList schluessel(QToolBar *bar)
{
    QStringList l;
    for (QAction *a : bar->actions())
        l << (a->isSeparator() ? QStringLiteral("-") : a->data().toString());
    return l;
}

// Returns the first action whose data key is s, or nullptr if the bar has none.
QAction *knopf(QToolBar *bar, const QString &s)
{
    for (QAction *a : bar->actions())
        if (a->data().toString() == s)
            return a;
    return nullptr;
}

// A drag that enters the window and is dropped there.
void werfen(QWidget *ziel, QMimeData *daten)
{
    // Sends a drag-enter and then a drop at the same point, both synchronously. The caller keeps
    // ownership of the mime data.
    QDragEnterEvent rein(QPoint(10, 10), Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &rein);
    QDropEvent wurf(QPointF(10, 10), Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &wurf);
}

QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    // A file that cannot be opened reads as "<fehlt>", so a test can expect a missing file with a
    // plain byte comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

}  // namespace

class TstFrmHaupt : public QObject {
    Q_OBJECT
    Fensterumgebung *m_u = nullptr;
    testumgebung::SkriptDialoge *m_dialoge = nullptr;
    testumgebung::Programmordner *m_ordner = nullptr;

    // Files default to "alt\n", which the save tests use as the content that a failed save must
    // leave in place.
    QString datei(const QString &name, const QByteArray &inhalt = "alt\n") { return m_u->datei(name, inhalt); }
    static int offene_fenster() { return Fensterumgebung::offene_fenster(); }

private slots:
    void init()
    {
        m_u = new Fensterumgebung;
        m_dialoge = &m_u->dialoge;
        m_ordner = &m_u->ordner;
    }
    void cleanup() { delete m_u; }

    void load_runs_its_steps_in_order()
    {
        QStringList schritte;
        // The static hook records the name of each load step. It is reset right after, because the
        // lambda refers to the local list, which is gone once the test returns.
        FrmHaupt::ladebeobachter() = [&schritte](const QString &s) { schritte << s; };
        neues_dokument();
        FrmHaupt::ladebeobachter() = nullptr;
        // "maximieren" is expected both first and last.
        const QStringList erwartet = {
            "maximieren", "Form_Resize", "IconsCodeeditor", "IconsVorschau", "IconsInternet",
            "IconsBildviewer", "IconsSonstiges", "IconsVollbild", "leisten_startzustand",
            "InternetBrowser.Navigate", "code_einstellungen_setzen", "flags_loeschen", "syntax_php5_laden",
            "syntax_purebasic_laden", "syntax_rapidq_laden", "syntax_dateien_einlesen", "syntaxliste_einlesen",
            "code_dateien_einlesen", "makro_dateien_einlesen", "makro_hotkeys_laden",
            "save_icon_enable_disable", "aktives_fenster", "standardsprache", "CursorPosition",
            "MenuBearbeiten", "MenuAnsicht", "MenuSuchen", "maximieren"};
        QCOMPARE(schritte, erwartet);
    }

    void a_new_window_starts_as_loading_leaves_it()
    {
        FrmHaupt *f = neues_dokument();
        // A new window is maximized and its pane is addressed to about:blank, yet neither web view
        // has been made.
        QVERIFY(f->unterfenster()->isMaximized());
        QCOMPARE(f->InternetBrowser->adresse(), QStringLiteral("about:blank"));
        QVERIFY(!f->InternetBrowser->hat_ansicht());
        QVERIFY(!f->WebBrowser->hat_ansicht());
        QCOMPARE(f->picCodeleiste->geometry().topLeft(), QPoint(4, 24));
        QCOMPARE(f->picCodeleiste->height(), 25);
        QVERIFY(f->picCodeleiste->isVisible());
        QVERIFY(f->picVorschauleiste->isHidden());
        QVERIFY(f->picInternetleiste->isHidden());
        QCOMPARE(f->lblSprache->text(), QStringLiteral("Text"));
        QCOMPARE(f->txtEdit->SyntaxLanguage(), QStringLiteral("Text"));
        QCOMPARE(f->lblPositionCursor->text(), QStringLiteral("Zeile: 1   Spalte: 1"));
        QCOMPARE(f->lstSyntax->count(), 35);
        // On an unchanged document the code bar's save button is off, while the full-screen bar's
        // save button stays on.
        QVERIFY(!knopf(f->ToolbarCode, "save")->isEnabled());
        QVERIFY(knopf(f->ToolbarVollbild, "save")->isEnabled());
        for (QMenu *m : {f->mnuBearbeiten, f->mnuAnsicht, f->mnuSuchen})
            QVERIFY(!m->menuAction()->isVisible());
        QVERIFY(f->menueintrag("mnuBearbeitenSortSelectDesc"));
        // The menu text pads with spaces to show the shortcut beside the entry.
        QCOMPARE(f->menueintrag("mnuSuchenSuchen")->text(), QStringLiteral("Suchen ...                  STRG+F"));
    }

    void the_default_language_reaches_control_and_label_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("sprache");
        // "Text" reaches the control by its name; what the control does not know colours
        // nothing and behaves as "Text", never as the language registered last.
        QTest::newRow("Text colours nothing") << "Text" << "Text";
        QTest::newRow("a language") << "HTML" << "HTML";
        QTest::newRow("a registered language") << "PureBasic" << "PureBasic";
        QTest::newRow("empty") << "" << "Text";
        QTest::newRow("none entry") << "<none>" << "Text";
        QTest::newRow("misspelt") << "HTLM" << "Text";
        QTest::newRow("syntax name not registered") << "meine" << "Text";
    }
    void the_default_language_reaches_control_and_label()
    {
        QFETCH(QString, standard);
        QFETCH(QString, sprache);
        frmProjekt()->txtStandardsyntax->setText(standard);
        // The mode is set to CSS before the window is made, so the end of the test can show that
        // the default language does not change the mode.
        sprachmodus = QStringLiteral("CSS");
        modusflags_setzen(&ist_modus("CSS"));
        FrmHaupt *f = neues_dokument();
        QCOMPARE(f->txtEdit->SyntaxLanguage(), sprache);
        QCOMPARE(f->lblSprache->text(), sprache);
        // The entry at index 43 of the editor's settings lines holds the language.
        QCOMPARE(codeeinstellungen::zeilen(f->txtEdit).at(43), sprache);
        // Rapid-Q's and the markup's words stay plain without a language.
        const QString text = QStringLiteral("DIM a AS INTEGER ' c\n<b class=\"x\">y</b> 42\n");
        f->txtEdit->SetText(text);
        QsciScintilla *sci = f->txtEdit->scintilla();
        // Colours the whole text and counts the characters with a non-zero style. For "HTML" the
        // tags get styles, so gefaerbt is above 0. For every case that falls back to "Text" the
        // count must stay 0.
        sci->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1L);
        long gefaerbt = 0;
        for (long i = 0; i < long(text.size()); ++i)
            gefaerbt += sci->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, i) != 0 ? 1 : 0;
        QCOMPARE(gefaerbt == 0, sprache == QLatin1String("Text"));
        // The mode stays the one chosen last.
        QCOMPARE(sprachmodus, QStringLiteral("CSS"));
        QVERIFY(ist_modus("CSS"));
    }

    void toolbars_hold_their_tables()
    {
        FrmHaupt *f = neues_dokument();
        QCOMPARE(schluessel(f->ToolbarCode),
                 QStringList({"ende",      "-",        "explorer",  "-",           "new",          "save",
                              "saveas",    "print",    "-",         "selectall",   "cut",          "copy",
                              "paste",     "-",        "undo",      "redo",        "-",            "indent",
                              "unindent",  "-",        "color",     "syntax",      "code",         "-",
                              "suchen_menu", "weitersuchen", "klammern_find", "functionbrowser", "codebrowser", "-",
                              "editor_views", "-",     "run_benutzer", "run_fenster", "run",        "-"}));
        QCOMPARE(schluessel(f->ToolbarVollbild),
                 QStringList({"vollbild_close", "save", "liste_fenster", "code", "suchen_menu", "functionbrowser",
                              "codebrowser", "run"}));
        // The extra bar holds 14 entries, separators included.
        QCOMPARE(schluessel(f->ToolbarSonstiges).size(), 14);
        QCOMPARE(schluessel(f->ToolbarBildviewer), QStringList({"pfad", "-", "getcolor", "-"}));
        QCOMPARE(schluessel(f->ToolbarInternet),
                 QStringList({"go", "stop", "-", "back", "forward", "refresh", "-"}));
        QCOMPARE(schluessel(f->ToolbarVorschau),
                 QStringList({"back", "forward", "refresh", "-", "siterun", "-"}));
        for (QToolBar *bar : {f->ToolbarCode, f->ToolbarVorschau, f->ToolbarInternet, f->ToolbarBildviewer,
                              f->ToolbarSonstiges, f->ToolbarVollbild})
            for (QAction *a : bar->actions()) {
                if (a->isSeparator())
                    continue;
                // Each action's Description property, tooltip and text are all the same string,
                // and every button has an icon. A missing icon is reported with its key.
                QCOMPARE(a->property("Description").toString(), a->toolTip());
                QVERIFY2(!a->icon().isNull(), qPrintable(a->data().toString()));
                // The bar shows the picture; the text names the key in its extension menu.
                QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
                QCOMPARE(a->text(), a->toolTip());
            }
    }

    void tooltips_read_as_designed_data()
    {
        QTest::addColumn<QString>("leiste");
        QTest::addColumn<QString>("taste");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("indent") << "code" << "indent" << "markierten Absatz einrück";
        QTest::newRow("save") << "code" << "save" << "Datei speichern (Alt+S)";
        QTest::newRow("redo") << "code" << "redo" << "Wiederherstellen (STRG+A)";
        QTest::newRow("klammern_find") << "code" << "klammern_find" << "gültige Klammerpaare finden: {} () [] (ALT+Y)";
        QTest::newRow("run_benutzer") << "code" << "run_benutzer" << "Run mit benutzerdef. Host (ASP, JSP...) (ALT+Y)";
        QTest::newRow("full-screen save") << "vollbild" << "save" << "Speichern (ALT+S)";
        QTest::newRow("preview forward") << "vorschau" << "forward" << "Seite vorwärts blättern (ALT+SHIFT+>)";
        QTest::newRow("internet forward") << "internet" << "forward" << "Seite vorwärts blättern";
    }
    void tooltips_read_as_designed()
    {
        QFETCH(QString, leiste);
        QFETCH(QString, taste);
        QFETCH(QString, tooltip);
        FrmHaupt *f = neues_dokument();
        // Maps each row's bar name to its toolbar. An unknown name would give a null bar, which
        // knopf is not shown to handle.
        const QHash<QString, QToolBar *> leisten = {{"code", f->ToolbarCode},
                                                   {"vollbild", f->ToolbarVollbild},
                                                   {"vorschau", f->ToolbarVorschau},
                                                   {"internet", f->ToolbarInternet}};
        QAction *a = knopf(leisten.value(leiste), taste);
        QVERIFY(a);
        QCOMPARE(a->toolTip(), tooltip);
    }

    void a_change_marks_the_document_modified()
    {
        // The file opens unchanged, with its save button off.
        FrmHaupt *f = datei_oeffnen(datei(QStringLiteral("a.htm")));
        QVERIFY(!f->geaendert);
        QVERIFY(!knopf(f->ToolbarCode, "save")->isEnabled());
        f->txtEdit->SetSelStart(0);
        // Inserting the two characters at position 0 marks the document changed, marks the code
        // browser as out of date and turns the save button on.
        f->txtEdit->SetSelText(QStringLiteral("äö"));
        QVERIFY(f->geaendert);
        QVERIFY(f->codebrowser_veraltet);
        QVERIFY(knopf(f->ToolbarCode, "save")->isEnabled());
        // The caret label follows once the turn's changes are done.
        QCoreApplication::processEvents();
        // After two inserted characters the caret stands in column 3, since columns count from 1.
        QCOMPARE(f->lblPositionCursor->text(), QStringLiteral("Zeile: 1   Spalte: 3"));
        QVERIFY(f->save_file());
        QVERIFY(!f->geaendert);
        QVERIFY(!knopf(f->ToolbarCode, "save")->isEnabled());
        // The caption holds the file's path, and the file now reads "äöalt\n".
        QCOMPARE(lesen(f->MeCaption->text()), QByteArray("äöalt\n"));
    }

    // The caret label shows both of its numbers whole, however many digits they take, in
    // the main window at its default size and at the test's smaller one: the toolbar
    // before it gives way, not the label.
    void the_caret_label_shows_both_numbers_whole_data()
    {
        QTest::addColumn<QSize>("hauptfenster");
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<int>("letzte_zeile");  // characters of the last line
        QTest::addColumn<QString>("anzeige");
        const QSize standard(1200, 720);
        QTest::newRow("a short document") << standard << 3 << 4 << "Zeile: 3   Spalte: 5";
        QTest::newRow("1,300,000 lines, at the end") << standard << 1300000 << 0 << "Zeile: 1300000   Spalte: 1";
        QTest::newRow("1,300,000 lines, a long last line")
            << standard << 1300000 << 123456 << "Zeile: 1300000   Spalte: 123457";
        QTest::newRow("1,300,000 lines in a smaller main window")
            << QSize(1000, 700) << 1300000 << 123456 << "Zeile: 1300000   Spalte: 123457";
    }
    void the_caret_label_shows_both_numbers_whole()
    {
        QFETCH(QSize, hauptfenster);
        QFETCH(int, zeilen);
        QFETCH(int, letzte_zeile);
        QFETCH(QString, anzeige);
        // The main window is resized before the document window is made, so the layout starts at
        // that size.
        frmMDIMain()->resize(hauptfenster);
        FrmHaupt *f = neues_dokument();
        // zeilen-1 lines of "x\r\n" and a last line of letzte_zeile 'y's. Ctrl+End then puts the
        // caret on line zeilen, column letzte_zeile+1. For example 3 and 4 give "Zeile: 3
        // Spalte: 5".
        f->txtEdit->SetText(QStringLiteral("x\r\n").repeated(zeilen - 1) + QString(letzte_zeile, QLatin1Char('y')));
        QTest::keyClick(f->txtEdit->scintilla(), Qt::Key_End, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QLabel *l = f->lblPositionCursor;
        QCOMPARE(l->text(), anzeige);
        QVERIFY(l->isVisible());
        // The label's text follows at the end of the turn, its room with the layout after it.
        QTRY_VERIFY2(l->contentsRect().width() >= l->fontMetrics().horizontalAdvance(anzeige),
                     qPrintable(QStringLiteral("%1 pixels for %2").arg(l->contentsRect().width())
                                    .arg(l->fontMetrics().horizontalAdvance(anzeige))));
        // Within the window, not cut off at its edge either.
        QVERIFY(l->mapTo(f, QPoint(l->width(), 0)).x() <= f->width());
    }

    void closing_asks_the_save_question_data()
    {
        QTest::addColumn<bool>("unbenannt");
        QTest::addColumn<bool>("aendern");
        QTest::addColumn<int>("antwort");  // 0 none, 6 yes, 7 no
        QTest::addColumn<QString>("dialogantwort");
        QTest::addColumn<bool>("schreiben_scheitert");
        QTest::addColumn<bool>("geschlossen");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("unchanged closes without asking") << false << false << 0 << "" << false << true << QByteArray("alt\n");
        QTest::newRow("No discards") << false << true << 7 << "" << false << true << QByteArray("alt\n");
        QTest::newRow("Yes saves") << false << true << 6 << "" << false << true << QByteArray("neu");
        QTest::newRow("Yes whose write fails keeps the window")
            << false << true << 6 << "" << true << false << QByteArray("<fehlt>");
        QTest::newRow("untitled, Yes, dialog cancelled") << true << true << 6 << "" << false << true << QByteArray("<fehlt>");
        QTest::newRow("untitled, Yes, saved as") << true << true << 6 << "u.htm" << false << true << QByteArray("neu");
    }
    void closing_asks_the_save_question()
    {
        QFETCH(bool, unbenannt);
        QFETCH(bool, aendern);
        QFETCH(int, antwort);
        QFETCH(QString, dialogantwort);
        QFETCH(bool, schreiben_scheitert);
        QFETCH(bool, geschlossen);
        QFETCH(QByteArray, inhalt);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("straße/a.htm"));
        // Makes the folder "straße" and writes "alt\n" into a.htm inside it. The ß checks that the
        // upper-cased title keeps it.
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QFile(pfad).open(QIODevice::WriteOnly);
        {
            QFile f(pfad);
            f.open(QIODevice::WriteOnly);
            f.write("alt\n");
        }
        FrmHaupt *f = unbenannt ? neues_dokument() : datei_oeffnen(pfad);
        QVERIFY(f);
        if (aendern)
            f->txtEdit->SetText(QStringLiteral("neu"));
        // Removing the folder makes the later write fail.
        if (schreiben_scheitert)
            QDir(QFileInfo(pfad).absolutePath()).removeRecursively();
        // An answer is primed only for rows that expect the question. 0 leaves the dialogs
        // unprimed.
        if (antwort)
            m_dialoge->antwort(dialoge::Antwort(antwort));
        // An empty file answer stands for a cancelled save-as dialog.
        const QString ziel = dialogantwort.isEmpty() ? QString() : ordner.filePath(dialogantwort);
        m_dialoge->datei_antwort(ziel);
        // The QPointer turns null if closing deletes the window, which the checks below compare
        // with geschlossen.
        const QPointer<FrmHaupt> w = f;
        QCOMPARE(f->schliessen(), geschlossen);
        QCOMPARE(offene_fenster() == 0, geschlossen);
        QCOMPARE(w.isNull(), geschlossen);

        QString ueberschrift = unbenannt ? QStringLiteral("unbenannt") : pfad;
        for (QChar &c : ueberschrift)
            c = c.toUpper();  // letter by letter: "ß" stays
        QStringList erwartet;
        if (antwort)
            erwartet << QStringLiteral("Code-Editor: ") + ueberschrift +
                            QStringLiteral(" noch nicht gespeichert !\r\nÄnderungen jetzt speichern ?");
        if (schreiben_scheitert)
            erwartet << QStringLiteral("Datei konnte nicht gespeichert werden !");
        QStringList gezeigt;
        for (const testumgebung::Meldung &m : m_dialoge->meldungen())
            if (m.art == testumgebung::Meldung::Art::Meldung)
                gezeigt << m.text;
        QCOMPARE(gezeigt, erwartet);
        if (antwort) {
            QCOMPARE(m_dialoge->meldungen().first().titel, QStringLiteral("Speicherabfrage"));
            QVERIFY(unbenannt || gezeigt.first().contains(QStringLiteral("/STRAßE/A.HTM noch")));
        }
        // For an untitled document the file to check is the dialog's target. A cancelled dialog
        // gives an empty target, which lesen reports as "<fehlt>".
        QCOMPARE(lesen(unbenannt ? ziel : pfad), inhalt);
        // A window that stays open must still be changed and hold its text. It is then marked
        // unchanged so that cleanup can close it.
        if (!geschlossen) {
            QVERIFY(w->geaendert);
            QCOMPARE(w->txtEdit->Text(), QStringLiteral("neu"));
            w->geaendert = false;
        }
    }

    void the_close_box_of_the_subwindow_unloads_the_same_way()
    {
        const QString pfad = datei(QStringLiteral("zu/a.htm"));
        FrmHaupt *f = datei_oeffnen(pfad);
        f->txtEdit->SetText(QStringLiteral("neu"));
        QDir(QFileInfo(pfad).absolutePath()).removeRecursively();
        m_dialoge->antwort(dialoge::Antwort::Ja);
        // Yes with a failing write refuses to close: the window stays open, stays changed and
        // stays in the project's window list.
        QVERIFY(!f->unterfenster()->close());
        QCOMPARE(offene_fenster(), 1);
        QVERIFY(f->geaendert);
        QCOMPARE(frmProjekt()->lstFenster->count(), 1);
        // No discards the changes. The subwindow closes, the window is deleted and it leaves the
        // list.
        m_dialoge->antwort(dialoge::Antwort::Nein);
        const QPointer<FrmHaupt> w = f;
        QVERIFY(f->unterfenster()->close());
        QCOMPARE(offene_fenster(), 0);
        QVERIFY(w.isNull());
        QCOMPARE(frmProjekt()->lstFenster->count(), 0);
        // The last window closed leaves its editor settings in code.cfg.
        QCOMPARE(m_ordner->lesen(QStringLiteral("code.cfg")).count("\r\n"), 44);
    }

    void a_failed_save_keeps_the_document_modified()
    {
        // Creates an empty file and opens it, then removes its folder, so that every save path
        // fails.
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("weg/a.htm"));
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        {
            QFile f(pfad);
            f.open(QIODevice::WriteOnly);
        }
        FrmHaupt *f = datei_oeffnen(pfad);
        f->txtEdit->SetText(QStringLiteral("neu"));
        QDir(QFileInfo(pfad).absolutePath()).removeRecursively();
        // save_file, save_all and save_file_as (to a folder that does not exist) each fail and
        // show the same message, which gives the count of 3. The caption keeps the original path.
        QVERIFY(!f->save_file());
        QVERIFY(f->geaendert);
        QVERIFY(knopf(f->ToolbarCode, "save")->isEnabled());
        QVERIFY(!f->save_all());
        QVERIFY(f->geaendert);
        m_dialoge->datei_antwort(ordner.filePath(QStringLiteral("fehlt/b.htm")));
        QVERIFY(!f->save_file_as());
        QCOMPARE(f->MeCaption->text(), pfad);
        int meldungen = 0;
        for (const testumgebung::Meldung &m : m_dialoge->meldungen())
            if (m.art == testumgebung::Meldung::Art::Meldung) {
                QCOMPARE(m.text, QStringLiteral("Datei konnte nicht gespeichert werden !"));
                ++meldungen;
            }
        QCOMPARE(meldungen, 3);
        f->geaendert = false;
    }

    // "Speichern unter" onto what is no regular file: the message, the document keeps its
    // name and stays changed, and the FIFO, socket or folder (or the link and the FIFO it
    // leads to, as to a device) stays as it was; a link to a regular file is written through.
    void save_as_onto_what_is_no_regular_file_data()
    {
        QTest::addColumn<QString>("art");  // a kind of testumgebung::Sonderdatei, or "link-datei"
        QTest::addColumn<bool>("gespeichert");
        for (const char *art : {"fifo", "socket", "ordner", "link-fifo", "link-schleife"})
            QTest::newRow(art) << QString::fromLatin1(art) << false;
        QTest::newRow("a link to a regular file") << "link-datei" << true;
    }
    void save_as_onto_what_is_no_regular_file()
    {
        QFETCH(QString, art);
        QFETCH(bool, gespeichert);
        QTemporaryDir ordner;
        const QString ziel = ordner.filePath(QStringLiteral("ziel.htm"));
        const QString echt = ordner.filePath(QStringLiteral("echt.htm"));
        // A special object is made only for the special kinds. "link-datei" instead writes a
        // regular file echt and links ziel to it.
        std::unique_ptr<testumgebung::Sonderdatei> sonder;
        if (art == QLatin1String("link-datei")) {
            QVERIFY(textdatei::bytes_schreiben(echt, "alt"));
            QVERIFY(QFile::link(echt, ziel));
        } else {
            sonder = std::make_unique<testumgebung::Sonderdatei>(ziel, art);
            QVERIFY(sonder->bereit());
        }
        FrmHaupt *f = datei_oeffnen(datei(QStringLiteral("a.htm")));
        QVERIFY(f);
        f->txtEdit->SetText(QStringLiteral("neu"));
        // The document is forced to changed and earlier dialog records are cleared, so that only
        // messages from this save-as are counted.
        f->geaendert = true;
        m_dialoge->leeren();
        m_dialoge->datei_antwort(ziel);
        QCOMPARE(f->save_file_as(), gespeichert);
        QCOMPARE(f->geaendert, !gespeichert);
        QStringList gezeigt;
        for (const testumgebung::Meldung &m : m_dialoge->meldungen())
            if (m.art == testumgebung::Meldung::Art::Meldung)
                gezeigt << m.text;
        if (gespeichert) {
            QCOMPARE(f->MeCaption->text(), ziel);
            // Saving through a link keeps the link and writes the new text into the file it points
            // to.
            QVERIFY(QFileInfo(ziel).isSymLink());
            QCOMPARE(lesen(echt), QByteArray("neu"));
            QCOMPARE(gezeigt, QStringList());
            return;
        }
        QCOMPARE(f->MeCaption->text(), m_u->pfad(QStringLiteral("a.htm")));
        QCOMPARE(gezeigt, QStringList{QStringLiteral("Datei konnte nicht gespeichert werden !")});
        // On refusal the special object is unchanged and a.htm still holds its original "alt\n".
        QVERIFY(sonder->unversehrt());
        QCOMPARE(lesen(m_u->pfad(QStringLiteral("a.htm"))), QByteArray("alt\n"));
        f->geaendert = false;
    }

    // The document on a full disk, the save question answered Yes: the window stays with
    // its text, the user is told, and the file keeps its old bytes.
    void closing_onto_a_full_disk_keeps_the_file_and_the_window()
    {
        testumgebung::KleinesDateisystem fs;
        // The test is skipped, with the given reason, when no small file system can be set up.
        if (!fs.bereit())
            QSKIP(qPrintable(fs.grund()));
        const QString pfad = fs.pfad(QStringLiteral("a.htm"));
        {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<p>alt</p>\r\n");
        }
        FrmHaupt *f = datei_oeffnen(pfad);
        QVERIFY(f);
        f->txtEdit->SetText(QStringLiteral("<p>neu</p>"));
        // The disk is filled only after opening, so opening works and only the save fails.
        fs.fuellen();
        m_dialoge->antwort(dialoge::Antwort::Ja);
        const QPointer<FrmHaupt> w = f;
        QVERIFY(!f->schliessen());
        QVERIFY(!w.isNull());
        QVERIFY(w->geaendert);
        QCOMPARE(m_dialoge->texte().last(), QStringLiteral("Datei konnte nicht gespeichert werden !"));
        QCOMPARE(lesen(pfad), QByteArray("<p>alt</p>\r\n"));
        // Once marked unchanged, the window closes without a question.
        w->geaendert = false;
        QVERIFY(w->schliessen());
    }

    void save_as_offers_the_designed_dialog()
    {
        // The project path is the test folder, which the dialog must offer as its starting folder.
        frmProjekt()->txtProjektpfad->setText(m_u->pfad(QString()));
        FrmHaupt *f = neues_dokument();
        const QString ziel = m_u->pfad(QStringLiteral("ohne_endung"));
        m_dialoge->datei_antwort(ziel);
        QVERIFY(f->save_file());
        // The chosen name without an extension is saved with ".htm" added.
        QCOMPARE(f->MeCaption->text(), ziel + QStringLiteral(".htm"));
        QVERIFY(QFile::exists(ziel + QStringLiteral(".htm")));
        const testumgebung::Meldung &m = m_dialoge->meldungen().last();
        QCOMPARE(m.art, testumgebung::Meldung::Art::DateiSpeichern);
        // The dialog itself adds the extension, so that it asks before replacing the file
        // that is then written, not one without the extension.
        const dialoge::Dateiwahl &wahl = m_dialoge->letzte_dateiwahl();
        QCOMPARE(wahl.standardendung, QStringLiteral("htm"));
        QVERIFY(wahl.ueberschreiben_fragen);
        QCOMPARE(wahl.ordner, m_u->pfad(QString()));
        // Cancelling later changes nothing.
        m_dialoge->datei_antwort(QString());
        QVERIFY(!f->save_file_as());
        QCOMPARE(f->MeCaption->text(), ziel + QStringLiteral(".htm"));
        // The filter alternates description and pattern, so 42 pieces make 21 pairs, from *.html
        // first to *.* last.
        QCOMPARE(FrmHaupt::speicherfilter().split('|').size(), 42);
        QVERIFY(FrmHaupt::speicherfilter().startsWith(QStringLiteral("*.html|*.html|*.htm|*.htm|")));
        QVERIFY(FrmHaupt::speicherfilter().endsWith(QStringLiteral("|*.*|*.*")));
    }

    void lines_sort_without_regard_to_case_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("aufsteigend");
        QTest::addColumn<QString>("ergebnis");
        // Lines compare without case and equal keys keep their input order: "b, A, a" sorts to "A,
        // a, b". The descending row gives exactly the reverse. A final break adds an empty line
        // that sorts first, and mixed breaks are all rejoined with the first break found.
        QTest::newRow("case ignored") << "b\nA\na" << true << "A\na\nb";
        QTest::newRow("descending") << "b\nA\na" << false << "b\na\nA";
        QTest::newRow("umlauts among their letters") << "Zebra\r\nober\r\nÄpfel\r\nApfel\r\nÖl" << true
                                                     << "Apfel\r\nÄpfel\r\nober\r\nÖl\r\nZebra";
        QTest::newRow("equal lines stay") << "x\nb\nx\nb" << true << "b\nb\nx\nx";
        QTest::newRow("final break sorts as an empty line") << "b\na\n" << true << "\na\nb";
        QTest::newRow("CR alone") << "b\ra" << true << "a\rb";
        QTest::newRow("mixed breaks take the first") << "c\r\nb\na" << true << "a\r\nb\r\nc";
        QTest::newRow("one line") << "x" << true << "x";
    }
    void lines_sort_without_regard_to_case()
    {
        QFETCH(QString, text);
        QFETCH(bool, aufsteigend);
        QFETCH(QString, ergebnis);
        QCOMPARE(zeilen_sortieren(text, aufsteigend), ergebnis);
    }

    void sorting_the_selection_leaves_the_rest()
    {
        FrmHaupt *f = neues_dokument();
        f->txtEdit->SetText(QStringLiteral("kopf\nz\ny\nx\nfuss"));
        // The selection covers the lines z, y and x, so sorting it leaves kopf and fuss in place.
        f->txtEdit->SetSelectionRange(EditorRange{1, 0, 3, 1});
        f->sort_select(true);
        QCOMPARE(f->txtEdit->Text(), QStringLiteral("kopf\nx\ny\nz\nfuss"));  // line ends kept
        // Sorting everything descending without case gives z, y, x, kopf, fuss.
        f->sort_all(false);
        QCOMPARE(f->txtEdit->Text(), QStringLiteral("z\ny\nx\nkopf\nfuss"));
        // One undo returns to the state after the selection sort, so the whole-text sort was a
        // single undo step.
        f->txtEdit->UndoEdit();
        QCOMPARE(f->txtEdit->Text(), QStringLiteral("kopf\nx\ny\nz\nfuss"));  // line ends kept
        f->geaendert = false;
    }

    void the_language_list_maps_entries_to_modes_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("modus");
        QTest::newRow("RapidQ") << "RapidQ" << "Rapid-Q";
        QTest::newRow("ASP.NET-C#") << "ASP.NET-C#" << "ASP.NET(C#)";
        QTest::newRow("ASP.NET-VB") << "ASP.NET-VB" << "ASP.NET(VB.NET)";
        QTest::newRow("CSS") << "CSS" << "CSS";
        QTest::newRow("Text") << "Text" << "Text";
        QTest::newRow("C/C++") << "C/C++" << "C/C++";
    }
    void the_language_list_maps_entries_to_modes()
    {
        QFETCH(QString, eintrag);
        QFETCH(QString, modus);
        FrmHaupt *f = neues_dokument();
        // The user-syntax flag is set first, so the test can show that choosing a list entry
        // clears it.
        modusflags_setzen(&ist_benutzersyntax);
        f->lstSyntax_DblClick(eintrag);
        QCOMPARE(sprachmodus, modus);
        QCOMPARE(f->lblSprache->text(), modus);
        QVERIFY(!ist_benutzersyntax);
        // Exactly one mode flag may remain set after the choice.
        int gesetzt = 0;
        for (bool *flag : alle_modusflags())
            gesetzt += *flag ? 1 : 0;
        QCOMPARE(gesetzt, 1);
        if (modus == QLatin1String("CSS"))
            QCOMPARE(f->txtEdit->SyntaxLanguage(), QStringLiteral("CSS"));
        if (modus == QLatin1String("Text"))
            QCOMPARE(f->txtEdit->SyntaxLanguage(), QStringLiteral("Text"));
    }

    void none_switches_colouring_off_and_keeps_the_mode()
    {
        FrmHaupt *f = neues_dokument();
        f->lstSyntax_DblClick(QStringLiteral("HTML"));
        QCOMPARE(f->txtEdit->SyntaxLanguage(), QStringLiteral("HTML"));
        f->lstSyntax_DblClick(QStringLiteral("<none>"));
        QCOMPARE(f->txtEdit->SyntaxLanguage(), QString());
        QCOMPARE(f->lblSprache->text(), QStringLiteral("HTML"));
        QCOMPARE(sprachmodus, QStringLiteral("HTML"));
        QVERIFY(ist_modus("HTML"));
    }

    void user_syntax_without_a_name_is_refused_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("list entry") << "liste" << "Keine benutzerdefinierte Syntax eingestellt !";
        QTest::newRow("user button") << "knopf" << "Keine benutzerdefinierte Syntax eingestellt !";
        QTest::newRow("choose button") << "auswahl" << "Keine Syntaxdatei gewählt!";
    }
    void user_syntax_without_a_name_is_refused()
    {
        QFETCH(QString, weg);
        QFETCH(QString, meldung);
        FrmHaupt *f = neues_dokument();
        modus_setzen(QStringLiteral("PHP"));
        // An empty syntax name is refused on each of the three paths, with the path's own message,
        // and the PHP mode is left as it was.
        f->cboSyntax->setEditText(QString());
        if (weg == QLatin1String("liste"))
            f->lstSyntax_DblClick(QStringLiteral("Benutzersyntax"));
        else if (weg == QLatin1String("knopf"))
            f->btnBenutzer_Click();
        else
            f->btnLoad_Click();
        QCOMPARE(m_dialoge->texte(), QStringList({meldung}));
        QCOMPARE(sprachmodus, QStringLiteral("PHP"));
        QVERIFY(ist_modus("PHP"));
    }

    void choosing_a_user_syntax_names_it_everywhere()
    {
        FrmHaupt *f = neues_dokument();
        modus_setzen(QStringLiteral("HTML"));
        // The ".snx" extension is dropped, so "meine" becomes the user syntax, the label and the
        // button text, and HTML is no longer the mode.
        f->cboSyntax->setEditText(QStringLiteral("meine.snx"));
        f->btnLoad_Click();
        QVERIFY(ist_benutzersyntax);
        QVERIFY(!ist_modus("HTML"));
        QCOMPARE(benutzersyntax_datei, QStringLiteral("meine"));
        QCOMPARE(f->lblSprache->text(), QStringLiteral("meine"));
        QCOMPARE(f->btnBenutzer->text(), QStringLiteral("meine"));
    }

    void the_syntax_panel_toggles_at_the_right_edge()
    {
        FrmHaupt *f = neues_dokument();
        QVERIFY(f->picBearbeiten->isHidden());
        // syntax_manager toggles the panel. When open, the panel ends at the window's last pixel
        // column and starts level with the editor's top.
        f->syntax_manager();
        QVERIFY(f->bearbeiten_offen);
        QVERIFY(!f->picBearbeiten->isHidden());
        QCOMPARE(f->picBearbeiten->geometry().right(), f->width() - 1);
        QCOMPARE(f->picBearbeiten->y(), f->txtEdit->y());
        f->syntax_manager();
        QVERIFY(!f->bearbeiten_offen);
        QVERIFY(f->picBearbeiten->isHidden());
    }

    void f11_is_taken_by_the_window()
    {
        FrmHaupt *f = neues_dokument();
        // The window takes key code 122 and returns a different code, while other keys pass
        // through unchanged. The shift state of the last key is kept in letzte_shift.
        QCOMPARE(f->Form_KeyDown(122, 0), 48);
        QCOMPARE(f->Form_KeyDown(65, 4), 65);
        QCOMPARE(f->letzte_shift, 4);
    }

    void dropped_files_open_in_drop_order()
    {
        FrmHaupt *f = neues_dokument();
        QMimeData daten;
        // The three files open after the starting "unbenannt" window, in drop order. Each name is
        // taken from the list text before its first space.
        daten.setUrls({QUrl::fromLocalFile(datei("1.htm")), QUrl::fromLocalFile(datei("2.txt")),
                       QUrl::fromLocalFile(datei("3.htm"))});
        werfen(f, &daten);
        QStringList namen;
        for (int i = 0; i < frmProjekt()->lstFenster->count(); ++i)
            namen << QFileInfo(text_vor_trenner(frmProjekt()->lstFenster->item(i)->text(), " ")).fileName();
        QCOMPARE(namen, QStringList({"unbenannt", "1.htm", "2.txt", "3.htm"}));

        QMimeData text;
        text.setText(QStringLiteral("kein Dateiname"));
        // Plain text carries no file URLs, so nothing opens and the count stays at 4.
        werfen(f, &text);
        QCOMPARE(offene_fenster(), 4);

        // Files dropped on the text open the same way.
        QMimeData noch_eine;
        noch_eine.setUrls({QUrl::fromLocalFile(datei("4.htm"))});
        // A file dropped on the editor's viewport opens as a window instead of inserting its name
        // into the text.
        werfen(f->txtEdit->scintilla()->viewport(), &noch_eine);
        QCOMPARE(offene_fenster(), 5);
        QVERIFY(!f->txtEdit->Text().contains(QStringLiteral("4.htm")));
    }

    void the_window_lays_its_panes_out_at_every_size_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("large") << QSize(1400, 900);
        QTest::newRow("medium") << QSize(800, 500);
        QTest::newRow("small") << QSize(300, 200);
        QTest::newRow("too small for the panes") << QSize(150, 100);
    }
    void the_window_lays_its_panes_out_at_every_size()
    {
        QFETCH(QSize, groesse);
        FrmHaupt *f = neues_dokument();
        // The optional panes are shown so that the layout has to place every one of them.
        for (QWidget *w : {f->picDebugger, f->picSplitterDebug, static_cast<QWidget *>(f->lstvCodeBrowser),
                           f->picSplitterCode})
            w->show();
        // The subwindow of its own size, so that the window's inner area is the one asked for.
        f->unterfenster()->showNormal();
        f->resize(groesse);
        f->Form_Resize();
        // The panes share the area below the first 52 pixels. They fit when it is at least 203
        // wide (a 200-wide code browser plus a 3-pixel splitter) and 120 high (117 plus 3). For
        // 1400x900 the editor is 1197 by 728.
        const QRect flaeche(0, 52, f->width(), f->height() - 52);
        const QList<QWidget *> teile = {f->txtEdit, f->lstvCodeBrowser, f->picSplitterCode, f->picSplitterDebug,
                                        f->picDebugger};
        const bool passt = flaeche.width() >= 203 && flaeche.height() >= 120;
        for (int i = 0; i < teile.size(); ++i)
            for (int j = i + 1; j < teile.size(); ++j)
                if (passt)
                    QVERIFY2(!teile[i]->geometry().intersects(teile[j]->geometry()),
                             qPrintable(teile[i]->objectName() + " / " + teile[j]->objectName()));
        if (passt) {
            QCOMPARE(f->txtEdit->geometry().topLeft(), flaeche.topLeft());
            QCOMPARE(f->lstvCodeBrowser->geometry().right(), flaeche.right());
            QCOMPARE(f->picDebugger->geometry().bottomRight(), flaeche.bottomRight());
            QCOMPARE(f->txtEdit->width() + 3 + 200, flaeche.width());
            QCOMPARE(f->txtEdit->height() + 3 + 117, flaeche.height());
        } else {
            // Too small for the code browser: the editor keeps its last width, the browser
            // still ends at the right edge.
            QCOMPARE(f->lstvCodeBrowser->geometry().right(), f->width() - 1);
        }
        // The web view covers the whole pane area whether or not the panes fit.
        QCOMPARE(f->WebBrowser->geometry(), flaeche);
        QCOMPARE(f->TabStrip->width(), f->width());
        // The subwindow is maximized again for the tests that follow.
        f->unterfenster()->showMaximized();
    }

    void closing_the_output_pane_gives_the_editor_its_height()
    {
        FrmHaupt *f = neues_dokument();
        // The output pane and its splitter are shown and the layout applied, so that the editor's
        // height is measured with the pane present.
        f->unterfenster()->show();
        f->picDebugger->show();
        f->picSplitterDebug->show();
        f->ausgabe = true;
        f->Form_Resize();
        const int mit = f->txtEdit->height();
        // Closing the pane hides both parts and gives their height to the editor, whose bottom
        // then reaches the window's last pixel row.
        f->icoCloseBig_Click();
        QVERIFY(!f->ausgabe);
        QVERIFY(f->picDebugger->isHidden());
        QVERIFY(f->picSplitterDebug->isHidden());
        QCOMPARE(f->txtEdit->height(), mit + 120);  // 1755 + 45 twips
        QCOMPARE(f->txtEdit->geometry().bottom(), f->height() - 1);
    }
};

KORVANE_TEST_MAIN(TstFrmHaupt)
#include "tst_frmhaupt.moc"
