/*
 * Tests the syntax-file editor form in-process, against a temporary program folder. Each case
 * first builds a Syntaxordner, which points programmordner at that folder's syntax subfolder and
 * writes the files the case needs. Only then does it create FrmSyntax, because the constructor
 * lists the folder at once. A SkriptDialoge object records every message and input dialog the form
 * raises and answers them with replies queued through antwort and eingabe_antwort. Cases drive the
 * form by calling its button handlers directly, then compare text, file name, change state and the
 * bytes on disk.
 */
#include "testumgebung.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <memory>

#include "platform/programmordner.h"
#include "syntax_editor/frmsyntax.h"

using dialoge::Antwort;
using testumgebung::Meldung;

namespace {

// The question shown before a changed text is replaced or the window closes; several cases expect
// exactly this text.
const QString kFrage = QStringLiteral("Syntax-Datei geändert. Änderungen speichern?");
const QString kLadenFehler = QStringLiteral("Syntax-Datei konnte nicht geladen werden!");
const QString kVorlageFehler =
    QStringLiteral("Syntax-Datei-Vorlage konnte nicht geladen werden! snx.vor im syntax-Verzeichnis?");
// Raised when writing fails, both for a path that leaves the syntax folder and for a target that
// has become a folder.
const QString kSpeichernFehler = QStringLiteral(
    "Syntax-Datei konnte nicht gespeichert werden! Ordner 'syntax' im Programmverzeichnis vorhanden?");

// The editor lives in the syntax folder, which is therefore its program folder.
class Syntaxordner {
public:
    // The root is kept before programmordner is redirected, so wurzel() can still show whether a
    // failed save left anything above the syntax folder.
    explicit Syntaxordner(bool mit_daten = false) : m_programm(mit_daten)
    {
        m_wurzel = m_programm.ordner();
        programmordner::setzen(m_programm.pfad(QStringLiteral("syntax")));
    }
    // pfad and dateien resolve through programmordner, so they look inside the syntax folder set
    // in the constructor.
    QString pfad(const QString &name) const { return programmordner::pfad(name); }
    QString wurzel() const { return m_wurzel; }
    void schreiben(const QString &name, const QByteArray &bytes) const { m_programm.schreiben(name, bytes); }
    QByteArray lesen(const QString &name) const { return m_programm.lesen(name); }
    // Hidden files are included so that a stray hidden file left by a failed save still changes
    // the before/after comparison.
    QStringList dateien() const { return QDir(programmordner::ordner()).entryList(QDir::Files | QDir::Hidden); }

private:
    testumgebung::Programmordner m_programm;
    QString m_wurzel;
};

// Collects the combo items in display order, so cases can check sorting and that a saved name
// appears only once.
QStringList eintraege(const FrmSyntax &f)
{
    QStringList l;
    for (int i = 0; i < f.cboSyntax->count(); ++i)
        l << f.cboSyntax->itemText(i);
    return l;
}

// A failed QVERIFY returns only from this helper, so the Load click is skipped while the calling
// test goes on and fails at its next checks.
void waehlen(FrmSyntax &f, const QString &name)
{
    f.cboSyntax->setCurrentIndex(f.cboSyntax->findText(name));
    QVERIFY(f.cboSyntax->currentIndex() >= 0);
    f.btnLoad_Click();
}

}  // namespace

class TstFrmSyntax : public QObject {
    Q_OBJECT
private slots:
    // The application name becomes the title of every dialog the form shows, which later cases
    // compare with "lumbrat".
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("lumbrat")); }

    void start_listet_snx_dateien()
    {
        Syntaxordner o;
        o.schreiben(QStringLiteral("b.snx"), "b");
        o.schreiben(QStringLiteral("A.snx"), "a");
        o.schreiben(QStringLiteral("x.SNX"), "x");
        o.schreiben(QStringLiteral("snx.vor"), "v");
        o.schreiben(QStringLiteral("notiz.txt"), "n");
        FrmSyntax f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Korvane Syntax-Editor"));
        // Only names ending in .snx in any letter case are listed, so snx.vor and notiz.txt are
        // left out; nothing is selected or loaded at start.
        QCOMPARE(eintraege(f), (QStringList{"A.snx", "b.snx", "x.SNX"}));
        QCOMPARE(f.cboSyntax->currentIndex(), -1);
        QVERIFY(f.text().isEmpty());
        QVERIFY(f.dateiname().isEmpty());
        QVERIFY(!f.geaendert());
        QVERIFY(f.aenderungsmarke().isEmpty());
    }

    // Loading joins the lines with CR LF; saving without an edit adds one CR LF.
    void laden_und_speichern_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("gespeichert");
        // Loading drops the final line end and saving adds one CR LF back, so a file ending in an
        // empty line round-trips unchanged.
        QTest::newRow("crlf-bleibt-gleich") << QByteArray("##BEGIN#KEYWORDS##\r\nIf\r\n\r\n")
                                            << "##BEGIN#KEYWORDS##\r\nIf\r\n"
                                            << QByteArray("##BEGIN#KEYWORDS##\r\nIf\r\n\r\n");
        QTest::newRow("ohne-letztes-zeilenende") << QByteArray("a\r\nb") << "a\r\nb" << QByteArray("a\r\nb\r\n");
        // Bare LF and bare CR both count as line ends and are saved as CR LF.
        QTest::newRow("lf-und-cr") << QByteArray("a\nb\rc\n") << "a\r\nb\r\nc" << QByteArray("a\r\nb\r\nc\r\n");
        // An empty file loads as empty text and is saved as a single CR LF.
        QTest::newRow("leer") << QByteArray() << "" << QByteArray("\r\n");
        // Windows-1252 bytes decode to the expected text and are written back in that encoding,
        // byte for byte.
        QTest::newRow("windows-1252-bleibt") << QByteArray("' Gr\xFC\xDF" "e\xA0\x80\r\n") << "' Grüße\u00A0€"
                                             << QByteArray("' Gr\xFC\xDF" "e\xA0\x80\r\n");
        // A UTF-8 file stays UTF-8, so the encoding detected on load is the one used to save.
        QTest::newRow("utf8-bleibt") << QByteArray("\xC3\xA4\r\n") << "ä" << QByteArray("\xC3\xA4\r\n");
    }
    void laden_und_speichern()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QString, text);
        QFETCH(QByteArray, gespeichert);
        Syntaxordner o;
        o.schreiben(QStringLiteral("a.snx"), datei);
        testumgebung::SkriptDialoge d;
        FrmSyntax f;
        waehlen(f, QStringLiteral("a.snx"));
        QCOMPARE(f.text(), text);
        QCOMPARE(f.dateiname(), QStringLiteral("a.snx"));
        QVERIFY(!f.geaendert());
        QVERIFY(f.aenderungsmarke().isEmpty());
        QVERIFY(f.btnSave_Click());
        QCOMPARE(o.lesen(QStringLiteral("a.snx")), gespeichert);
        QVERIFY(d.meldungen().isEmpty());
    }

    void tippen_markiert_aenderung()
    {
        Syntaxordner o;
        o.schreiben(QStringLiteral("a.snx"), "eins\r\n");
        testumgebung::SkriptDialoge d;
        FrmSyntax f;
        waehlen(f, QStringLiteral("a.snx"));
        f.txtEdit->moveCursor(QTextCursor::End);
        QTest::keyClicks(f.txtEdit, QStringLiteral("zwei"));
        // Typing sets both the change flag and the visible marker, and a successful save clears
        // both again.
        QCOMPARE(f.aenderungsmarke(), QStringLiteral("geandert"));
        QVERIFY(f.geaendert());
        QVERIFY(f.btnSave_Click());
        // The typed text joins the existing line, and saving appends one CR LF.
        QCOMPARE(o.lesen(QStringLiteral("a.snx")), QByteArray("einszwei\r\n"));
        QVERIFY(!f.geaendert());
        QVERIFY(f.aenderungsmarke().isEmpty());
    }

    // A file past what the editor takes (a sparse one, which the editor read whole and
    // ended for lack of memory) is refused unread, with the reason.
    void laden_scheitert_data()
    {
        QTest::addColumn<QString>("fall");  // the file chosen: none, one deleted meanwhile, one too large
        QTest::addColumn<QString>("meldung");
        QTest::newRow("nichts-gewaehlt") << "nichts" << kLadenFehler;
        QTest::newRow("datei-verschwunden") << "weg" << kLadenFehler;
        // The sparse file holds 2,307,020,800 bytes, above the 2,013,265,920-byte limit named in
        // the message, so the message reports both figures.
        QTest::newRow("datei-zu-gross") << "gross"
            << kLadenFehler + "\nDie Datei ist mit 2.307.020.800 Bytes zu groß: der Editor fasst höchstens "
                              "2.013.265.920 Bytes.";
    }
    void laden_scheitert()
    {
        QFETCH(QString, fall);
        QFETCH(QString, meldung);
        Syntaxordner o;
        o.schreiben(QStringLiteral("a.snx"), "a\r\n");
        o.schreiben(QStringLiteral("weg.snx"), "w\r\n");
        // A sparse file reports its full size while taking little disk space.
        QVERIFY(testumgebung::duenne_datei(o.pfad(QStringLiteral("gross.snx")), 2'307'020'800));
        testumgebung::SkriptDialoge d;
        FrmSyntax f;
        ::waehlen(f, QStringLiteral("a.snx"));
        if (fall == QLatin1String("nichts")) {
            f.cboSyntax->setCurrentIndex(-1);
        } else {
            f.cboSyntax->setCurrentIndex(f.cboSyntax->findText(fall + QStringLiteral(".snx")));
            QVERIFY(f.cboSyntax->currentIndex() >= 0);
            // The file is removed only after the combo has listed it, so the entry can still be
            // selected.
            if (fall == QLatin1String("weg"))
                QFile::remove(o.pfad(QStringLiteral("weg.snx")));
        }
        f.btnLoad_Click();
        QCOMPARE(d.texte(), QStringList{meldung});
        QCOMPARE(d.meldungen().at(0).symbol, dialoge::Symbol::Ausruf);
        QCOMPARE(d.meldungen().at(0).titel, QStringLiteral("lumbrat"));
        QCOMPARE(f.text(), QStringLiteral("a"));
        QCOMPARE(f.dateiname(), QStringLiteral("a.snx"));
        QVERIFY(!f.geaendert());
        // No override cursor may be left behind on the failure path.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // A new text from the template has no name and counts as changed at once.
    void neu_aus_vorlage()
    {
        Syntaxordner o;
        o.schreiben(QStringLiteral("snx.vor"), "##BEGIN#KEYWORDS##\r\n##END#KEYWORDS##\r\n");
        o.schreiben(QStringLiteral("a.snx"), "a\r\n");
        testumgebung::SkriptDialoge d;
        FrmSyntax f;
        waehlen(f, QStringLiteral("a.snx"));
        f.btnNeu_Click();
        // As with loading, the template's final line end is dropped.
        QCOMPARE(f.text(), QStringLiteral("##BEGIN#KEYWORDS##\r\n##END#KEYWORDS##"));
        QVERIFY(f.dateiname().isEmpty());
        QVERIFY(f.aenderungsmarke().isEmpty());
        // The change flag is set while the visible marker stays empty, so the two are tracked
        // separately.
        QVERIFY(f.geaendert());
        QVERIFY(d.meldungen().isEmpty());
        // Closing without an edit still asks; No lets the window close.
        QVERIFY(f.ende());
        QCOMPARE(d.texte(), QStringList{kFrage});
        QCOMPARE(d.meldungen().at(0).knoepfe, dialoge::Knoepfe::JaNein);
        QCOMPARE(d.meldungen().at(0).symbol, dialoge::Symbol::Keins);
        QCOMPARE(d.meldungen().at(0).titel, QStringLiteral("lumbrat"));
    }

    // The shipped folder: its syntax files are listed, its template makes a new text.
    void mitgelieferte_dateien()
    {
        Syntaxordner o(true);
        testumgebung::SkriptDialoge d;
        FrmSyntax f;
        // Only the three shipped .snx files are listed; the template is not among them.
        QCOMPARE(eintraege(f), (QStringList{"php5.snx", "purebasic.snx", "rapidq.snx"}));
        f.btnNeu_Click();
        QVERIFY(d.meldungen().isEmpty());
        QVERIFY(f.text().contains(QStringLiteral("##BEGIN#KEYWORDS##\r\n' Schlüsselwörter")));
        QVERIFY(f.geaendert());
        // Saved unedited under a new name: the template's bytes, in its own encoding.
        d.eingabe_antwort(QStringLiteral("meine"));
        QVERIFY(f.btnSave_Click());
        QCOMPARE(o.lesen(QStringLiteral("meine.snx")), o.lesen(QStringLiteral("snx.vor")));
    }

    void neu_ohne_vorlage()
    {
        Syntaxordner o;
        o.schreiben(QStringLiteral("a.snx"), "a\r\n");
        testumgebung::SkriptDialoge d;
        FrmSyntax f;
        waehlen(f, QStringLiteral("a.snx"));
        f.btnNeu_Click();
        // A missing snx.vor raises this error and keeps the text, name and state that were loaded
        // before.
        QCOMPARE(d.texte(), QStringList{kVorlageFehler});
        QCOMPARE(d.meldungen().at(0).symbol, dialoge::Symbol::Ausruf);
        QCOMPARE(f.text(), QStringLiteral("a"));
        QCOMPARE(f.dateiname(), QStringLiteral("a.snx"));
        QVERIFY(!f.geaendert());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // A new text asks for its name; ".snx" is added unless the name ends in exactly that.
    void speichern_unter_neuem_namen_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<QString>("datei");
        QTest::newRow("ohne-endung") << "meine" << "meine.snx";
        QTest::newRow("mit-endung") << "meine.snx" << "meine.snx";
        // The comparison is case-sensitive, so ".SNX" is not taken as the extension and ".snx" is
        // still appended.
        QTest::newRow("endung-gross") << "meine.SNX" << "meine.SNX.snx";
        QTest::newRow("mit-blank") << "meine neue" << "meine neue.snx";
    }
    void speichern_unter_neuem_namen()
    {
        QFETCH(QString, antwort);
        QFETCH(QString, datei);
        Syntaxordner o;
        o.schreiben(QStringLiteral("snx.vor"), "vorlage\r\n");
        o.schreiben(QStringLiteral("a.snx"), "a\r\n");
        testumgebung::SkriptDialoge d;
        FrmSyntax f;
        waehlen(f, QStringLiteral("a.snx"));
        f.btnNeu_Click();
        // The name is queued before saving, because the input dialog takes its reply from the
        // queue.
        d.eingabe_antwort(antwort);
        QVERIFY(f.btnSave_Click());
        QCOMPARE(d.texte(), QStringList{QStringLiteral("Dateiname eingeben:")});
        QCOMPARE(d.meldungen().at(0).art, Meldung::Art::Eingabe);
        QCOMPARE(o.lesen(datei), QByteArray("vorlage\r\n"));
        QCOMPARE(f.dateiname(), datei);
        QVERIFY(!f.geaendert());
        // Listed once, and the list still shows what was chosen.
        QCOMPARE(eintraege(f).count(datei), 1);
        QCOMPARE(eintraege(f).count(QStringLiteral("a.snx")), 1);
        QCOMPARE(f.cboSyntax->currentText(), QStringLiteral("a.snx"));
        // Saved again: to the same file, no second question for a name.
        f.txtEdit->setPlainText(QStringLiteral("zwei"));
        QVERIFY(f.btnSave_Click());
        // The count is still one, because the stored name is reused and no second input dialog is
        // shown.
        QCOMPARE(d.meldungen().size(), 1);
        QCOMPARE(o.lesen(datei), QByteArray("zwei\r\n"));
    }

    // No usable name: nothing is written anywhere and the text stays changed.
    void speichern_ohne_gueltigen_namen_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("meldungen");
        const QString frage = QStringLiteral("Dateiname eingeben:");
        // With ok false the input counts as cancelled, even though text was supplied.
        QTest::newRow("abgebrochen") << "meine" << false << QStringList{frage};
        // Empty, blank-only and extension-only names fail silently after the question, while names
        // with separators or ".." fail with the save error.
        QTest::newRow("leer") << "" << true << QStringList{frage};
        QTest::newRow("nur-blanks") << "  " << true << QStringList{frage};
        QTest::newRow("nur-endung") << ".snx" << true << QStringList{frage};
        QTest::newRow("ordner-hinauf") << "../../meine" << true << QStringList{frage, kSpeichernFehler};
        QTest::newRow("unterordner") << "sub/meine.snx" << true << QStringList{frage, kSpeichernFehler};
        QTest::newRow("rueckstrich") << "..\\meine" << true << QStringList{frage, kSpeichernFehler};
    }
    void speichern_ohne_gueltigen_namen()
    {
        QFETCH(QString, antwort);
        QFETCH(bool, ok);
        QFETCH(QStringList, meldungen);
        Syntaxordner o;
        o.schreiben(QStringLiteral("snx.vor"), "vorlage\r\n");
        // The subfolder exists so that "sub/meine.snx" could have been written; the check below
        // requires it to stay empty.
        QDir().mkpath(o.pfad(QStringLiteral("sub")));
        const QStringList vorher = o.dateien();
        // The root listing includes folders, so any file or folder created above the syntax folder
        // shows up.
        const QStringList wurzel_vorher = QDir(o.wurzel()).entryList(QDir::AllEntries | QDir::Hidden);
        testumgebung::SkriptDialoge d;
        FrmSyntax f;
        f.btnNeu_Click();
        d.eingabe_antwort(antwort, ok);
        QVERIFY(!f.btnSave_Click());
        QCOMPARE(d.texte(), meldungen);
        QCOMPARE(o.dateien(), vorher);
        QCOMPARE(QDir(o.wurzel()).entryList(QDir::AllEntries | QDir::Hidden), wurzel_vorher);
        QVERIFY(QDir(o.pfad(QStringLiteral("sub"))).isEmpty());
        QVERIFY(f.geaendert());
        QVERIFY(f.dateiname().isEmpty());
    }

    // The question before a changed text is replaced: No discards, Yes saves first, and a
    // save that does not happen keeps the text.
    void frage_vor_dem_verwerfen_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("schreibfehler");
        QTest::addColumn<bool>("ersetzt");
        QTest::addColumn<QByteArray>("a_danach");
        QTest::newRow("nein-verwirft") << int(Antwort::Nein) << false << true << QByteArray("alt\r\n");
        QTest::newRow("ja-speichert") << int(Antwort::Ja) << false << true << QByteArray("altneu\r\n");
        QTest::newRow("ja-schreiben-scheitert") << int(Antwort::Ja) << true << false << QByteArray();
    }
    void frage_vor_dem_verwerfen()
    {
        QFETCH(int, antwort);
        QFETCH(bool, schreibfehler);
        QFETCH(bool, ersetzt);
        QFETCH(QByteArray, a_danach);
        Syntaxordner o;
        o.schreiben(QStringLiteral("a.snx"), "alt\r\n");
        o.schreiben(QStringLiteral("b.snx"), "b\r\n");
        o.schreiben(QStringLiteral("snx.vor"), "vorlage\r\n");
        testumgebung::SkriptDialoge d;
        // Each row runs twice: once replacing the text through New, once through loading b.snx.
        for (const bool neu : {false, true}) {
            // The recorded dialogs are cleared and a.snx is rewritten, because the previous pass
            // may have saved "altneu" into it.
            d.leeren();
            o.schreiben(QStringLiteral("a.snx"), "alt\r\n");
            FrmSyntax f;
            waehlen(f, QStringLiteral("a.snx"));
            f.txtEdit->moveCursor(QTextCursor::End);
            QTest::keyClicks(f.txtEdit, QStringLiteral("neu"));
            if (schreibfehler) {
                // The file became a folder: the write cannot replace it.
                QVERIFY(QFile::remove(o.pfad(QStringLiteral("a.snx"))));
                QVERIFY(QDir().mkpath(o.pfad(QStringLiteral("a.snx"))));
            }
            // The queued reply answers the discard question raised by the next click.
            d.antwort(Antwort(antwort));
            if (neu) {
                f.btnNeu_Click();
            } else {
                f.cboSyntax->setCurrentIndex(f.cboSyntax->findText(QStringLiteral("b.snx")));
                f.btnLoad_Click();
            }
            QStringList erwartet{kFrage};
            if (schreibfehler)
                erwartet << kSpeichernFehler;
            QCOMPARE(d.texte(), erwartet);
            const QString ersatz = neu ? QStringLiteral("vorlage") : QStringLiteral("b");
            QCOMPARE(f.text(), ersetzt ? ersatz : QStringLiteral("altneu"));
            if (!ersetzt) {
                QCOMPARE(f.dateiname(), QStringLiteral("a.snx"));
                QVERIFY(f.geaendert());
                // The folder is removed so that the next pass can write a.snx as a file again.
                QDir(o.pfad(QStringLiteral("a.snx"))).removeRecursively();
            } else {
                // After No the file still holds "alt"; after Yes it holds the edit with CR LF
                // appended.
                QCOMPARE(o.lesen(QStringLiteral("a.snx")), a_danach);
            }
        }
    }

    // Closing asks; only a save that was asked for and did not happen keeps the window.
    void schliessen_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("name_geben");
        QTest::addColumn<bool>("geschlossen");
        QTest::newRow("nein") << int(Antwort::Nein) << false << true;
        QTest::newRow("ja-mit-name") << int(Antwort::Ja) << true << true;
        QTest::newRow("ja-name-abgebrochen") << int(Antwort::Ja) << false << false;
    }
    void schliessen()
    {
        QFETCH(int, antwort);
        QFETCH(bool, name_geben);
        QFETCH(bool, geschlossen);
        Syntaxordner o;
        o.schreiben(QStringLiteral("snx.vor"), "vorlage\r\n");
        testumgebung::SkriptDialoge d;
        auto f = std::make_unique<FrmSyntax>();
        // The form is shown, so that isVisible after the Close click tells whether the close went
        // through.
        f->show();
        f->btnNeu_Click();
        d.antwort(Antwort(antwort));
        if (name_geben)
            d.eingabe_antwort(QStringLiteral("fertig"));
        f->btnClose->click();
        QCOMPARE(d.texte().value(0), kFrage);
        QCOMPARE(f->isVisible(), !geschlossen);
        // When no name is given, no fertig.snx is written and an empty result is expected.
        QCOMPARE(o.lesen(QStringLiteral("fertig.snx")), name_geben ? QByteArray("vorlage\r\n") : QByteArray());
        if (!geschlossen)
            QVERIFY(f->geaendert());
    }

    void schrift()
    {
        Syntaxordner o;
        FrmSyntax f;
        const int groesse = f.txtEdit->font().pointSize();
        f.btnFontBold_Click();
        QVERIFY(f.txtEdit->font().bold());
        QCOMPARE(f.btnFontBold->text(), QStringLiteral("normal"));
        f.btnFontBold_Click();
        QVERIFY(!f.txtEdit->font().bold());
        QCOMPARE(f.btnFontBold->text(), QStringLiteral("fett"));
        f.btnFontPlus_Click();
        QCOMPARE(f.txtEdit->font().pointSize(), groesse + 1);
        // Two hundred clicks are enough to reach the lower bound, which one more click then cannot
        // pass.
        for (int i = 0; i < 200; ++i)
            f.btnFontMinus_Click();
        QVERIFY(f.txtEdit->font().pointSize() >= 1);
        const int kleinste = f.txtEdit->font().pointSize();
        f.btnFontMinus_Click();
        QCOMPARE(f.txtEdit->font().pointSize(), kleinste);
        // Growing the font is capped as well, at no more than 100 points.
        for (int i = 0; i < 200; ++i)
            f.btnFontPlus_Click();
        QVERIFY(f.txtEdit->font().pointSize() <= 100);
        // Font changes do not count as edits to the text.
        QVERIFY(!f.geaendert());
        QCOMPARE(f.btnFontMinus->toolTip(), QStringLiteral("Schrift kleiner"));
        QCOMPARE(f.btnFontPlus->toolTip(), QStringLiteral("Schrift größer"));
    }

    void anordnung()
    {
        Syntaxordner o;
        FrmSyntax f;
        f.resize(600, 400);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The text box starts 32 pixels down, spans the full width and ends directly above the
        // status bar.
        QCOMPARE(f.txtEdit->geometry().top(), 32);
        QCOMPARE(f.txtEdit->geometry().left(), 0);
        QCOMPARE(f.txtEdit->width(), f.width());
        QCOMPARE(f.txtEdit->geometry().bottom() + 1, f.stbBar->geometry().top());
        // Too small for the text box, not for the status bar: that step is skipped (the box
        // keeps its place), the rest of the layout still follows the window.
        const QRect vorher = f.txtEdit->geometry();
        const int leiste = f.stbBar->sizeHint().height();
        // The height leaves only 10 pixels above the status bar.
        f.resize(100, leiste + 10);
        // QTRY_COMPARE waits until the window system has applied the resize.
        QTRY_COMPARE(f.size(), QSize(100, leiste + 10));
        QCOMPARE(f.txtEdit->geometry(), vorher);
        // The status bar still moves to sit 10 pixels down and spans the new width.
        QCOMPARE(f.stbBar->geometry(), QRect(0, 10, 100, leiste));
    }
};

KORVANE_TEST_MAIN(TstFrmSyntax)
#include "tst_frmsyntax.moc"
