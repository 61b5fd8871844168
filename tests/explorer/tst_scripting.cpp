/*
 * Drives the project window's scripts tab through Qt Test. Each test function gets a fresh
 * testumgebung::Formtest from init() and writes scripts into its scripts folder. It then starts
 * the project form on the scripting page and, when a run needs a target, opens a document in an
 * editor window. Runs start from toolbar actions or double clicks on list rows. Results are read
 * back from the document's text, from the console form if one was loaded, and from the texts the
 * environment recorded for dialogs. Scripts are written before starten(), because the list is not
 * read again until the refresh key is pressed.
 */
#include "testumgebung.h"
#include "hauptformen.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

#include "explorer/frmprojekt.h"
#include "explorer/frmscriptkonsole.h"
#include "platform/codeeditor/codeeditor.h"
#include "shell/register.h"
#include "totmann.h"

namespace {

// Fixed start of every run failure message; the tests append the description, CR LF and the error
// number to it.
const QString kMeldungAnfang = QStringLiteral("Script konnte nicht ausgeführt werden: \r\nBeschreibung: ");

}  // namespace

// The scripts tab: the list of the script folder, runs into the editor and into the
// console, editing a script in the console, and what a failed run shows.
class TstScripting : public QObject {
    Q_OBJECT

    std::unique_ptr<testumgebung::Formtest> m_t;
    // Lives as long as the test object, not per test, so every dokument() call writes the same
    // seite.htm in it again.
    QTemporaryDir m_dokumente;

    // Starts the project form on the environment's drelkam ini. It then makes the scripting page
    // current by switching the outer tab first and the plugin tab inside it second; the toolbar
    // and list the tests use belong to that page.
    FrmProjekt *starten()
    {
        FrmProjekt *p = m_t->starten(testumgebung::drelkam_ini());
        p->SSTab1->setCurrentWidget(p->tabPlugins);
        p->SSTabPlugin->setCurrentWidget(p->tabScripting);
        return p;
    }
    // Writes into the environment's scripts folder and returns the full path, which tests compare
    // with what the form shows.
    QString script(const QString &name, const QByteArray &inhalt)
    {
        m_t->ordner.schreiben(QStringLiteral("scripts/") + name, inhalt);
        return m_t->ordner.pfad(QStringLiteral("scripts/") + name);
    }
    // An editor window on a document holding the text, its selection from..bis.
    FrmHaupt *dokument(const QByteArray &text, int von, int bis)
    {
        // The file is created before it is opened, and datei_oeffnen may return null, which every
        // caller checks. The range is set on the editor's text: for "abc", von 1 and bis 2 select
        // "b", as the html_kommentar row relies on.
        const QString pfad = testumgebung::datei_anlegen(m_dokumente.filePath(QStringLiteral("seite.htm")), text);
        FrmHaupt *f = datei_oeffnen(pfad);
        if (f)
            f->txtEdit->SetSelectionRange({0, von, 0, bis});
        return f;
    }
    static void taste(FrmProjekt *p, const char *schluessel)
    {
        // Found by objectName, not by text or tooltip. QVERIFY2 in a helper returns only from the
        // helper: the failure is recorded, but the calling test goes on.
        QAction *a = p->ToolbarScripting->findChild<QAction *>(QString::fromLatin1(schluessel));
        QVERIFY2(a, schluessel);
        a->trigger();
    }
    static QTreeWidgetItem *zeile(FrmProjekt *p, const QString &name)
    {
        // Exact match in the name column 0; the first hit counts, and the result is null when
        // there is none.
        const auto treffer = p->lstvScript->findItems(name, Qt::MatchExactly, 0);
        return treffer.isEmpty() ? nullptr : treffer.first();
    }
    static void waehlen(FrmProjekt *p, const QString &name)
    {
        QTreeWidgetItem *z = zeile(p, name);
        QVERIFY2(z, qPrintable(name));
        // The current row is what the toolbar keys act on; the kein-script-gewaehlt row runs
        // without it.
        p->lstvScript->setCurrentItem(z);
    }
    // A double click on the script's name in the shown list.
    static void doppelklicken(FrmProjekt *p, const QString &name)
    {
        QTreeWidgetItem *z = zeile(p, name);
        QVERIFY2(z, qPrintable(name));
        // The window must be shown and exposed so that visualItemRect returns real geometry and
        // the mouse events reach the viewport.
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p));
        QTreeWidget *l = p->lstvScript;
        // On the name: the row is wider than the list.
        const QPoint punkt(10, l->visualItemRect(z).center().y());
        // The single click first makes the row current, as a user's first click would, before the
        // double click follows.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, punkt);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, punkt);
    }

private slots:
    // A fresh environment per test function, so nothing a test queues or writes on it carries over
    // to the next one.
    void init() { m_t = std::make_unique<testumgebung::Formtest>(); }
    void cleanup() { m_t.reset(); }

    // Starts from an empty scripts folder and adds a capitalised .js file, a .txt file, a file
    // without an ending, a dot file and a subfolder. The list must hold plain files of any ending
    // in case-insensitive name order ("a.txt" before "B.js"). It must leave out the dot file and
    // the folder, and show the native path in column 1.
    void liste_in_namensfolge_und_aktualisieren()
    {
        QDir scripts(m_t->ordner.pfad(QStringLiteral("scripts")));
        for (const QString &n : scripts.entryList(QDir::Files))
            QVERIFY(scripts.remove(n));
        script(QStringLiteral("B.js"), "");
        script(QStringLiteral("a.txt"), "");
        script(QStringLiteral("ohne_endung"), "");
        script(QStringLiteral(".versteckt.js"), "");
        QVERIFY(scripts.mkdir(QStringLiteral("unterordner")));
        FrmProjekt *p = starten();
        auto namen = [p] {
            QStringList n;
            for (int i = 0; i < p->lstvScript->topLevelItemCount(); ++i)
                n << p->lstvScript->topLevelItem(i)->text(0);
            return n;
        };
        QCOMPARE(namen(), (QStringList{"a.txt", "B.js", "ohne_endung"}));
        QCOMPARE(p->lstvScript->topLevelItem(0)->text(1), QDir::toNativeSeparators(scripts.filePath("a.txt")));
        QCOMPARE(p->lstvScript->columnCount(), 2);

        // A script saved later shows after the refresh key, under the same two columns.
        script(QStringLiteral("0neu.js"), "");
        // Still three: the list is not read again by itself, only by the refresh key.
        QCOMPARE(namen().size(), 3);
        taste(p, "aktualisieren");
        // 0neu.js comes first because the digit sorts before the letters.
        QCOMPARE(namen(), (QStringList{"0neu.js", "a.txt", "B.js", "ohne_endung"}));
        QCOMPARE(p->lstvScript->columnCount(), 2);
        QCOMPARE(p->lstvScript->headerItem()->text(0), QStringLiteral("Name"));
        QCOMPARE(p->lstvScript->headerItem()->text(1), QStringLiteral("Pfad"));
    }

    // Records the toolbar as object names, with "|" for separators, and the tooltips of the other
    // actions in the same order. The four push buttons on the tab must stay hidden.
    void werkzeugleiste_und_versteckte_knoepfe()
    {
        FrmProjekt *p = starten();
        QStringList schluessel, tipps;
        for (QAction *a : p->ToolbarScripting->actions()) {
            schluessel << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
            if (!a->isSeparator())
                tipps << a->toolTip();
        }
        QCOMPARE(schluessel, (QStringList{"script_new", "script_edit", "|", "script_konsole", "script_editor", "|",
                                          "aktualisieren"}));
        QCOMPARE(tipps, (QStringList{"Script-Konsole öffnen (ALT+K)", "Script bearbeiten (ALT+B)",
                                     "Scriptwerte in die Script-Konsole zurückgeben (ALT+O)",
                                     "Scriptwerte in den Code-Editor zurückgeben (ALT+E)", "aktualisiert die Dateiliste"}));
        for (QPushButton *b : {p->btnCodeeditor, p->btnScriptkonsoleValue, p->btnScriptEdit, p->btnScriptkonsole})
            QVERIFY(b->isHidden());
    }

    // A double click always runs into the editor (mode 0).
    void doppelklick_in_den_editor_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QByteArray>("code");  // empty: the shipped script
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("bis");
        QTest::addColumn<QString>("ergebnis");
        // The shipped script upper-cases the selection: all of "abc" becomes "ABC".
        QTest::newRow("grossbuchstaben") << "grossbuchstaben.js" << QByteArray() << 0 << 3 << "ABC";
        // Only "b" is selected; the shipped script wraps it in an HTML comment between "a" and
        // "c".
        QTest::newRow("kommentar-vorlagenform") << "html_kommentar.js" << QByteArray() << 1 << 2 << "a<!-- b -->c";
        // The script writes the mode over the selection, so "0" replacing all of "abc" shows that
        // a double click passes mode 0.
        QTest::newRow("modus-ist-null") << "modus.js"
                                        << QByteArray("function Main(wert, mode) { txtEdit.SelText = '' + mode; }")
                                        << 0 << 3 << "0";
        // Nothing selected: an empty wert, inserted at the caret.
        QTest::newRow("nichts-markiert") << "leer.js"
                                         << QByteArray("function Main(wert, mode) {\r\n"
                                                       "  Codeeditor.txtEdit.SelText = '[' + wert + ']';\r\n}\r\n")
                                         << 3 << 3 << "abc[]";
    }
    // Rows with empty code use the script already in the scripts folder. After the double click
    // the document must hold the expected text, no dialog text may be recorded and no console form
    // may be loaded.
    void doppelklick_in_den_editor()
    {
        QFETCH(QString, datei);
        QFETCH(QByteArray, code);
        QFETCH(int, von);
        QFETCH(int, bis);
        QFETCH(QString, ergebnis);
        if (!code.isEmpty())
            script(datei, code);
        FrmProjekt *p = starten();
        FrmHaupt *f = dokument("abc", von, bis);
        QVERIFY(f);
        doppelklicken(p, datei);
        QCOMPARE(f->txtEdit->Text(), ergebnis);
        QCOMPARE(m_t->dialoge.texte(), QStringList());
        QVERIFY(!frmScriptkonsole_geladen());
    }

    // Scripts that held the editor for good, double-clicked: each is stopped at the limit and
    // reported, nothing of it runs later, the document stays, and the next script runs.
    void lauf_ueber_dem_zeitlimit_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("geworfen-tostring")
            << QByteArray("function Main(wert, mode) { throw {toString: function () { while (true) {} }}; }");
        QTest::newRow("promise-nach-main")
            << QByteArray("function Main(wert, mode) { Promise.resolve().then(function () { while (true) {} }); }");
        QTest::newRow("promise-beim-vorbereiten")
            << QByteArray("Promise.resolve().then(function () { while (true) {} });\nfunction Main(wert, mode) {}");
        QTest::newRow("ueberlauf-gefangen")
            << QByteArray("function f() { try { f(); } catch (e) { f(); } }\nfunction Main(wert, mode) { f(); }");
    }
    void lauf_ueber_dem_zeitlimit()
    {
        QFETCH(QByteArray, code);
        const Totmann totmann(QTest::currentDataTag(), 60000);
        script(QStringLiteral("haengt.js"), code);
        FrmProjekt *p = starten();
        // The 300 here is what the expected message reports as "0,3 Sekunden", written with a
        // decimal comma.
        p->SC.setze_zeitlimit(300);
        FrmHaupt *f = dokument("abc", 0, 3);
        QVERIFY(f);
        QElapsedTimer uhr;
        uhr.start();
        doppelklicken(p, QStringLiteral("haengt.js"));
        // Exactly one message, ending in error number 1001.
        QCOMPARE(m_t->dialoge.texte(),
                 QStringList{kMeldungAnfang
                             + "Das Script wurde nach 0,3 Sekunden abgebrochen, weil es nicht zurückkehrte.\r\n"
                               "Fehler-Nr: 1001"});
        // 5000 ms is far above the 300 ms limit, so a run that is not stopped near the limit fails
        // this check.
        QVERIFY2(uhr.elapsed() < 5000, qPrintable(QString::number(uhr.elapsed())));
        // What the script queued is gone with it: the event loop turns freely.
        QTest::qWait(50);
        QCOMPARE(f->txtEdit->Text(), QStringLiteral("abc"));
        // The next script still runs on the same document, and the message count stays at one.
        doppelklicken(p, QStringLiteral("grossbuchstaben.js"));
        QCOMPARE(f->txtEdit->Text(), QStringLiteral("ABC"));
        QCOMPARE(m_t->dialoge.texte().size(), 1);
    }

    // An error whose text holds a large array's: the message shows a readable start, cut.
    void lange_meldung_gekuerzt()
    {
        // Two million sevens: the expected error text quotes the array as its comma-joined list.
        script(QStringLiteral("feld.js"), "function Main(wert, mode) {\n  var b = new Array(2000000).fill(7);\n"
                                          "  b.nope();\n}\n");
        FrmProjekt *p = starten();
        FrmHaupt *f = dokument("abc", 0, 3);
        QVERIFY(f);
        doppelklicken(p, QStringLiteral("feld.js"));
        // The prefix has 37 characters and 300 repeats of "7," add 600, so left(500) keeps the
        // prefix and 463 characters of the list. The ellipsis U+2026 follows, then the line number
        // and error 13.
        const QString beschreibung =
            (QStringLiteral("TypeError: Property 'nope' of object ") + QStringLiteral("7,").repeated(300)).left(500);
        QCOMPARE(m_t->dialoge.texte(),
                 QStringList{kMeldungAnfang + beschreibung + QChar(0x2026) + " (Zeile 3)\r\nFehler-Nr: 13"});
    }

    void in_die_konsole_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("ausgabe");
        QTest::addColumn<bool>("gezeigt");
        // grossbuchstaben writes the upper-cased selection into the console without making it
        // visible; html_kommentar shows the console.
        QTest::newRow("grossbuchstaben-zeigt-nicht") << "grossbuchstaben.js" << "ABC" << false;
        QTest::newRow("kommentar-zeigt") << "html_kommentar.js" << "<!-- abc -->" << true;
    }
    void in_die_konsole()
    {
        QFETCH(QString, datei);
        QFETCH(QString, ausgabe);
        QFETCH(bool, gezeigt);
        FrmProjekt *p = starten();
        FrmHaupt *f = dokument("abc", 0, 3);
        waehlen(p, datei);
        // The global flag is off before the console key and on after it.
        QVERIFY(!scriptkonsole_value);
        taste(p, "script_konsole");
        QVERIFY(scriptkonsole_value);
        FrmScriptkonsole *k = frmScriptkonsole_geladen();
        QVERIFY(k);
        // Loaded for the output: its pane shows.
        QVERIFY(!k->ScriptDebug->isHidden());
        QVERIFY(k->mnuFensterAusgabe->isChecked());
        QCOMPARE(k->ausgabe_text(), ausgabe);
        QCOMPARE(k->isVisible(), gezeigt);
        QCOMPARE(k->windowTitle(), QStringLiteral("Scriptkonsole"));
        // The document stays "abc": this run writes only into the console.
        QCOMPARE(f->txtEdit->Text(), QStringLiteral("abc"));
        QCOMPARE(m_t->dialoge.texte(), QStringList());
    }

    // A script's output of megabytes on one line, into the console: the run with the
    // console's paint after it takes about what a short output takes (a plain text box
    // laid such a line out whole, for minutes, and the run was reported as stopped at the
    // limit), and the output reads back whole. Without Show() the console stays hidden
    // until a second run shows it.
    void lange_ausgabe_in_die_konsole_data()
    {
        QTest::addColumn<int>("laenge");
        QTest::addColumn<bool>("zeigen");  // the script calls Show()
        QTest::newRow("1-mb-gezeigt") << 1000000 << true;
        QTest::newRow("4-mb-gezeigt") << 4000000 << true;
        QTest::newRow("10-mb-verborgen-dann-zweiter-lauf") << 10000000 << false;
    }
    void lange_ausgabe_in_die_konsole()
    {
        QFETCH(int, laenge);
        QFETCH(bool, zeigen);
        const Totmann totmann(QTest::currentDataTag(), 60000);
        // %1 is the number of x's and %2 an optional Show() call; with "abc" selected, the output
        // ends in "xabc".
        const QByteArray ausgabe = "function Main(wert, mode) {\n  Scriptkonsole.ScriptDebug.text = 'x'.repeat(%1) + wert;\n%2}\n";
        // The short script always calls Show(), so each of its runs includes a paint.
        script(QStringLiteral("kurz.js"), QString::fromLatin1(ausgabe).arg(1000).arg("  Scriptkonsole.Show();\n").toLatin1());
        script(QStringLiteral("lang.js"), QString::fromLatin1(ausgabe).arg(laenge).arg(zeigen ? "  Scriptkonsole.Show();\n" : "").toLatin1());
        FrmProjekt *p = starten();
        p->show();
        FrmHaupt *f = dokument("abc", 0, 3);
        QVERIFY(f);
        // A run into the console and its paint, in milliseconds.
        auto lauf = [&](const QString &name) {
            waehlen(p, name);
            QElapsedTimer uhr;
            uhr.start();
            taste(p, "script_konsole");
            FrmScriptkonsole *k = frmScriptkonsole_geladen();
            if (k && k->isVisible()) {
                if (!QTest::qWaitForWindowExposed(k))
                    return qint64(-1);
                k->repaint();
            }
            // Events the run posted are handled before the clock is read.
            QCoreApplication::processEvents();
            return uhr.elapsed();
        };
        qint64 lang = lauf(QStringLiteral("lang.js"));
        FrmScriptkonsole *k = frmScriptkonsole_geladen();
        QVERIFY(k);
        QCOMPARE(k->isVisible(), zeigen);
        const QString text = k->ausgabe_text();
        // The 3 is "abc": for example, 1000000 x's give 1000003 characters.
        QCOMPARE(text.size(), laenge + 3);
        QVERIFY(text.endsWith(QStringLiteral("xabc")));
        // The console stayed hidden after the long run; the time of the short run that shows it is
        // added to the long run's time.
        if (!zeigen)
            lang += lauf(QStringLiteral("kurz.js"));
        QCOMPARE(m_t->dialoge.texte(), QStringList());
        // Several short runs together are the measure: one takes a few hundredths of a
        // second, mostly the start of the script's process, and a busy machine stretches
        // one now and then. The long run may take ten times all of them (the plain text box
        // took over a minute for one megabyte).
        constexpr int kKurze = 8;
        qint64 kurz = 0;
        // A -1 from any run ends the loop and marks the whole sum as failed.
        for (int i = 0; i < kKurze && kurz >= 0; ++i) {
            const qint64 ms = lauf(QStringLiteral("kurz.js"));
            kurz = ms < 0 ? -1 : kurz + ms;
        }
        QVERIFY(kurz >= 0 && lang >= 0);
        // Each run sets the output instead of adding to it, so after the short runs only 1000 x's
        // and "abc" remain.
        QCOMPARE(k->ausgabe_text(), QString(1000, QLatin1Char('x')) + QStringLiteral("abc"));
        qInfo("one run of %d characters %lld ms, %d runs of 1000 characters %lld ms", laenge, lang, kKurze, kurz);
        // If eight short runs sum to, say, 320 ms, the long run must stay under 3200 ms; qMax
        // keeps the bound at 10 ms when the sum is 0.
        QVERIFY2(lang < 10 * qMax<qint64>(kurz, 1),
                 qPrintable(QStringLiteral("%1 ms gegen %2 ms").arg(lang).arg(kurz)));
    }

    void bearbeiten_laedt_in_die_konsole()
    {
        // The single byte \xe4 is not UTF-8, yet the editor is expected to show it as ä.
        const QString pfad = script(QStringLiteral("eins.js"), "// Umlaut \xe4\r\nfunction Main(wert, mode) {}\r\n");
        FrmProjekt *p = starten();
        waehlen(p, QStringLiteral("eins.js"));
        taste(p, "script_edit");
        FrmScriptkonsole *k = frmScriptkonsole_geladen();
        QVERIFY(k);
        // Editing shows the console with the script, the native path, the file name in the title,
        // the modified flag clear and the output pane hidden.
        QVERIFY(k->isVisible());
        QCOMPARE(k->ScriptEdit->Text(), QStringLiteral("// Umlaut ä\r\nfunction Main(wert, mode) {}\r\n"));
        QCOMPARE(k->lblDatei->text(), QDir::toNativeSeparators(pfad));
        QCOMPARE(k->windowTitle(), QStringLiteral("Scriptkonsole - eins.js"));
        QVERIFY(!script_geaendert);
        QVERIFY(k->ScriptDebug->isHidden());
    }

    // A modified console script is not loaded over without the question, and a save that
    // did not happen keeps it.
    void bearbeiten_behaelt_geaendertes_script()
    {
        // The console is changed before the key, so loading eins.js over it has to ask first.
        script(QStringLiteral("eins.js"), "eins");
        FrmProjekt *p = starten();
        FrmScriptkonsole *k = frmScriptkonsole();
        k->ScriptEdit->SetText(QStringLiteral("mein Script"));
        QVERIFY(script_geaendert);
        waehlen(p, QStringLiteral("eins.js"));
        m_t->dialoge.antwort(dialoge::Antwort::Ja);  // save it; the save dialog is cancelled
        taste(p, "script_edit");
        // The recorded texts are the save question, the save dialog's filter and the not-saved
        // message. The edited script and its modified flag remain.
        QCOMPARE(m_t->dialoge.texte(),
                 (QStringList{"Script-Editor: Noch nicht gespeichert !\r\nÄnderungen jetzt speichern ?",
                              "JavaScript (*.js)|*.js", "Datei wurde nicht gespeichert !"}));
        QCOMPARE(k->ScriptEdit->Text(), QStringLiteral("mein Script"));
        QVERIFY(script_geaendert);

        // Cleared so the second round's texts are not mixed with the first. Answering No discards
        // the edit and loads eins.js with the flag clear.
        m_t->dialoge.leeren();
        m_t->dialoge.antwort(dialoge::Antwort::Nein);
        taste(p, "script_edit");
        QCOMPARE(k->ScriptEdit->Text(), QStringLiteral("eins"));
        QVERIFY(!script_geaendert);
    }

    void konsole_oeffnen()
    {
        FrmProjekt *p = starten();
        // script_new opens an empty console: shown, with the output pane hidden and the plain
        // title.
        taste(p, "script_new");
        FrmScriptkonsole *k = frmScriptkonsole_geladen();
        QVERIFY(k);
        QVERIFY(k->isVisible());
        QVERIFY(k->ScriptDebug->isHidden());
        QCOMPARE(k->windowTitle(), QStringLiteral("Scriptkonsole"));
    }

    void fehlgeschlagener_lauf_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QString>("taste");
        QTest::addColumn<bool>("mit_editor");
        QTest::addColumn<bool>("mit_auswahl");
        QTest::addColumn<QString>("beschreibung");  // "": no message
        QTest::addColumn<QString>("text");          // the document afterwards
        const QByteArray gross = "function Main(wert, mode) {\n  Codeeditor.txtEdit.SelText = wert.toUpperCase();\n}\n";
        // In mode 0, txtEdit is reachable without the Codeeditor prefix: no message, and "!"
        // follows "abc".
        QTest::newRow("ohne-namen-in-modus-0")
            << QByteArray("function Main(wert, mode) { txtEdit.SelText = wert + '!'; }") << "script_editor" << true
            << true << QString() << "abc!";
        QTest::newRow("codeeditor-unbekannt-in-modus-1")
            << gross << "script_konsole" << true << true
            << "ReferenceError: Codeeditor is not defined (Zeile 2)\r\nFehler-Nr: 500" << "abc";
        QTest::newRow("main-fehlt") << QByteArray("function Haupt() {}") << "script_editor" << true << true
                                    << "Prozedur nicht gefunden: Main\r\nFehler-Nr: 35" << "abc";
        QTest::newRow("syntaxfehler") << QByteArray("\n\nfunction Main(wert, mode) {\n  wert(;\n}") << "script_editor"
                                      << true << true
                                      << "SyntaxError: Expected token `)' (Zeile 4)\r\nFehler-Nr: 1002" << "abc";
        // Without a document both keys report error 424; text is empty because there is no
        // document to check.
        QTest::newRow("kein-editorfenster") << gross << "script_editor" << false << true
                                            << "Kein Code-Editor geöffnet\r\nFehler-Nr: 424" << QString();
        QTest::newRow("kein-editorfenster-konsole") << gross << "script_konsole" << false << true
                                                    << "Kein Code-Editor geöffnet\r\nFehler-Nr: 424" << QString();
        // With the editor open but no row selected, the run reports error 53.
        QTest::newRow("kein-script-gewaehlt") << gross << "script_editor" << true << false
                                              << "Kein Script ausgewählt\r\nFehler-Nr: 53" << "abc";
    }
    void fehlgeschlagener_lauf()
    {
        QFETCH(QByteArray, code);
        QFETCH(QString, taste);
        QFETCH(bool, mit_editor);
        QFETCH(bool, mit_auswahl);
        QFETCH(QString, beschreibung);
        QFETCH(QString, text);
        script(QStringLiteral("probe.js"), code);
        FrmProjekt *p = starten();
        FrmHaupt *f = mit_editor ? dokument("abc", 0, 3) : nullptr;
        if (mit_auswahl)
            waehlen(p, QStringLiteral("probe.js"));
        // Qualified because the QString taste from QFETCH hides the static helper of the same
        // name.
        TstScripting::taste(p, taste.toLatin1().constData());
        if (beschreibung.isEmpty()) {
            QCOMPARE(m_t->dialoge.texte(), QStringList());
        } else {
            // Exactly one message, critical and titled drelkam32, with the fixed start before the
            // description.
            QCOMPARE(m_t->dialoge.meldungen().size(), 1);
            const testumgebung::Meldung &m = m_t->dialoge.meldungen().first();
            QCOMPARE(m.text, kMeldungAnfang + beschreibung);
            QCOMPARE(m.symbol, dialoge::Symbol::Kritisch);
            QCOMPARE(m.titel, QStringLiteral("drelkam32"));
        }
        if (f)
            QCOMPARE(f->txtEdit->Text(), text);
        // A run never makes an editor window.
        QCOMPARE(Fensterzahl(), mit_editor ? 1 : 0);
    }

private:
    // Editor windows in existence, hidden ones included.
    static int Fensterzahl()
    {
        // Counts every widget that qobject_cast finds to be a FrmHaupt.
        int n = 0;
        for (QWidget *w : QApplication::allWidgets())
            n += qobject_cast<FrmHaupt *>(w) ? 1 : 0;
        return n;
    }
};

KORVANE_TEST_MAIN(TstScripting)
#include "tst_scripting.moc"
