/*
 * Tests for running an editor window's document through FrmHaupt::run: HTML through Tidy, PHP
 * through an interpreter or a host address, PureBasic and Rapid-Q compilers, and a user-defined
 * tool. Each test writes a document into a temporary folder and opens it in its own window. It
 * puts a command in the matching setting of the project window, often a shell script written by
 * werkzeug that records its arguments, and then checks the output pane, the files compile.txt and
 * tempphp.htm, the recorded dialogs and the paths handed to the desktop opener. init clears every
 * setting and captures the desktop opener. cleanup closes every window and fails the test if the
 * hourglass showed over a dialog or was still up after the run.
 */
#include "testumgebung.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <memory>

#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "platform/browser.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/mauszeiger.h"
#include "platform/shelloeffnen.h"
#include "shell/frmcompile.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"

using testumgebung::Meldung;

// Scripted dialogs that also note whether the hourglass stood over a box or dialog.
class ZeigerDialoge : public testumgebung::SkriptDialoge {
public:
    // Set by either override when the hourglass is up; a new object per test means it starts false
    // each time.
    bool sanduhr_gesehen = false;

    // Records the pointer, then lets the scripted dialog answer as it would anyway.
    dialoge::Antwort meldung(const QString &text, dialoge::Knoepfe knoepfe, dialoge::Symbol symbol,
                             const QString &titel) override
    {
        sanduhr_gesehen |= mauszeiger::ist_sanduhr();
        return SkriptDialoge::meldung(text, knoepfe, symbol, titel);
    }
    QString datei_speichern(const dialoge::Dateiwahl &wahl) override
    {
        sanduhr_gesehen |= mauszeiger::ist_sanduhr();
        return SkriptDialoge::datei_speichern(wahl);
    }
};

// Running, checking and compiling documents: real Tidy and PHP, stand-in scripts for the
// compilers and user tools, which record the arguments they get.
class TstAusfuehren : public QObject {
    Q_OBJECT

    std::unique_ptr<testumgebung::Programmordner> m_ordner;
    // These pointers are made fresh in init and released in cleanup: dialogs first, then the
    // program folder, then the temporary folder.
    std::unique_ptr<ZeigerDialoge> m_dialoge;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Filled by the opener installed in init instead of opening anything on the desktop.
    QStringList m_geoeffnet;  // what the desktop was asked to open

    // An executable stand-in tool in the test folder.
    QString werkzeug(const QString &name, const QByteArray &rumpf)
    {
        // Writes the script body at that path in the temporary folder and returns the path, which
        // serves as the command.
        return testumgebung::skript_schreiben(m_dir->filePath(name), rumpf);
    }

    // A stand-in that writes each argument as "[arg]" into argumente.txt, then runs rest.
    QString protokollierer(const QString &name, const QByteArray &rest = QByteArray())
    {
        // Each argument is written on its own bracketed line, so "zwei worte" arriving as one
        // argument reads "[zwei worte]" and not two lines. argumente.txt is overwritten on every
        // run; rest runs afterwards.
        return werkzeug(name, "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > '"
                                  + m_dir->filePath(QStringLiteral("argumente.txt")).toUtf8() + "'\n" + rest);
    }

    QByteArray datei(const QString &pfad) const
    {
        QFile f(pfad);
        // A file that cannot be opened reads as "<fehlt>", so it never looks like an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }

    void schreiben(const QString &pfad, const QByteArray &bytes)
    {
        // Parent folders such as doks/ are created first; a failed write aborts the whole test run
        // with qFatal.
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write file");
        f.write(bytes);
    }

    // The code tools register the compiled languages when a window loads; a test window
    // may not have them yet.
    static void sprache_setzen(FrmHaupt *f, const QString &sprache)
    {
        EditorGlobals globals;
        // An empty definition is registered only when the language is neither built in nor already
        // registered; the editor must then report the language as set.
        if (!CodeEditor::BuiltInLanguages().contains(sprache) && !globals.RegisteredSyntax(sprache))
            globals.RegisterSyntaxLanguage(sprache, SyntaxDefinition());
        f->txtEdit->SetSyntaxLanguage(sprache);
        QCOMPARE(f->txtEdit->SyntaxLanguage(), sprache);
    }

    // A saved document in its own window with the given language.
    FrmHaupt *dokument(const QString &name, const QByteArray &inhalt, const QString &sprache)
    {
        // Documents live in doks/ under the temporary folder.
        const QString pfad = m_dir->filePath(QStringLiteral("doks/") + name);
        schreiben(pfad, inhalt);
        FrmHaupt *f = datei_oeffnen(pfad);
        // The language is set only if the window opened; callers check f with QVERIFY.
        if (f)
            sprache_setzen(f, sprache);
        return f;
    }

    static FrmProjekt *p() { return frmProjekt(); }

    QStringList meldungen() const { return m_dialoge->texte(); }

private slots:
    void init()
    {
        m_ordner = std::make_unique<testumgebung::Programmordner>();
        m_dialoge = std::make_unique<ZeigerDialoge>();
        m_dir = std::make_unique<QTemporaryDir>();
        m_geoeffnet.clear();
        // The opener records the target and reports success.
        shell_oeffnen_ersetzen([this](const QString &z) {
            m_geoeffnet << z;
            return true;
        });
        // Every tool field is emptied, so a test runs only the tools it sets itself.
        for (QLineEdit *e : {p()->txtTidy, p()->txtPHP, p()->txtPHPHost, p()->txtPureBasic, p()->txtRapidQ,
                             p()->txtBenutzerEdit, p()->txtBenutzerHost})
            e->clear();
        for (QCheckBox *c : {p()->chkPHPHost, p()->chkRunWait, p()->chkRunSave})
            c->setCheckState(Qt::Unchecked);
        // A global flag; false means the document's language is not treated as a user-defined
        // syntax.
        ist_benutzersyntax = false;
    }
    void cleanup()
    {
        // Every box and dialog of a run is shown with the normal pointer, and every run
        // ends with it.
        const bool sanduhr = m_dialoge->sanduhr_gesehen || mauszeiger::ist_sanduhr();
        mauszeiger::normal();
        // Windows are closed with their modified flags cleared so closing asks nothing. Posted
        // deletes run before the temporary folder is removed.
        for (int i = 0; i < fenster.size(); ++i)
            if (FrmHaupt *f = fenster_bei(i)) {
                f->txtEdit->SetModified(false);
                f->geaendert = false;
                f->schliessen();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // An empty function restores the normal opener.
        shell_oeffnen_ersetzen({});
        m_dialoge.reset();
        m_ordner.reset();
        m_dir.reset();
        QVERIFY(!sanduhr);
    }

    void dateinamen_extrahieren_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("meldung");
        // The name after the last separator. A path ending in a separator gives an empty name;
        // "unbenannt" gives an empty name plus a message. The result starts as "alt" to show it is
        // always overwritten.
        QTest::newRow("datei") << "/web/seiten/index.php" << "index.php" << false;
        QTest::newRow("ordner-endet-mit-trenner") << "/web/" << "" << false;
        QTest::newRow("unbenannt") << "unbenannt" << "" << true;
    }
    void dateinamen_extrahieren()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, name);
        QFETCH(bool, meldung);
        FrmHaupt *f = neues_dokument();
        QVERIFY(f);
        QString ergebnis = QStringLiteral("alt");
        f->dateinamen_extrahieren(pfad, ergebnis);
        QCOMPARE(ergebnis, name);
        QCOMPARE(meldungen(), meldung ? QStringList{"Datei noch nicht gespeichert !"} : QStringList{});
    }

    // Every tool gets the document's path as one argument after the options of its
    // setting, whatever the name holds, and nothing of the name is ever run.
    void pfad_ist_ein_argument_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("einstellung");  // which setting names the tool
        QTest::addColumn<bool>("warten");
        QTest::addColumn<QString>("vorne");  // what the program puts before the setting's options
        // Indexes into the felder array below.
        enum { Tidy, Php, PureBasic, RapidQ, Benutzer };
        // Tidy gets the UTF-8 input options before the setting's own options.
        QTest::newRow("html") << "HTML" << int(Tidy) << false << "[--input-encoding]\n[utf8]\n";
        QTest::newRow("php") << "PHP" << int(Php) << false << "";
        QTest::newRow("purebasic") << "PureBasic" << int(PureBasic) << false << "";
        QTest::newRow("rapidq") << "Rapid-Q" << int(RapidQ) << false << "";
        QTest::newRow("benutzer-konsole") << "CSS" << int(Benutzer) << false << "";
        QTest::newRow("benutzer-warten") << "CSS" << int(Benutzer) << true << "";
    }
    void pfad_ist_ein_argument()
    {
        QFETCH(QString, sprache);
        QFETCH(int, einstellung);
        QFETCH(bool, warten);
        QFETCH(QString, vorne);
        // The name holds quotes, $(...), backticks, ';', an apostrophe and '&'. If it passed
        // through a shell, the touch commands would create boese1 or boese2.
        const QString name = QStringLiteral("mein \"Dok\" $(touch boese1);`touch boese2`;x'y&z.bas");
        FrmHaupt *f = dokument(name, "text\n", sprache);
        QVERIFY(f);
        // The tool's path has a space and its options include a quoted pair of words, so the
        // setting must be split honouring quotes.
        const QString werk = QStringLiteral("\"%1\" -a \"zwei worte\"").arg(protokollierer(QStringLiteral("werk zeug")));
        QLineEdit *felder[] = {p()->txtTidy, p()->txtPHP, p()->txtPureBasic, p()->txtRapidQ, p()->txtBenutzerEdit};
        felder[einstellung]->setText(werk);
        // Set for every row, so the user tool row runs its tool.
        ist_benutzersyntax = true;
        p()->chkRunWait->setCheckState(warten ? Qt::Checked : Qt::Unchecked);
        f->run(false);
        // Expected: the language's fixed options, then the setting's options, then the document's
        // full path as its caption shows it.
        QCOMPARE(QString::fromUtf8(datei(m_dir->filePath(QStringLiteral("argumente.txt")))),
                 vorne + QStringLiteral("[-a]\n[zwei worte]\n[%1]\n").arg(f->MeCaption->text()));
        // The three folders a shell might have run in.
        for (const QString &o : {QDir::currentPath(), m_dir->path(), m_dir->filePath(QStringLiteral("doks"))}) {
            QVERIFY(!QFile::exists(o + QStringLiteral("/boese1")));
            QVERIFY(!QFile::exists(o + QStringLiteral("/boese2")));
        }
        QCOMPARE(meldungen(), QStringList{});
    }

    // Real Tidy: its warnings replace what the pane held.
    void html_mit_tidy()
    {
        // The file name has a space; tidy must be found on the search path.
        FrmHaupt *f = dokument(QStringLiteral("kaputt seite.htm"),
                               "<html><head><title>t</title></head><body><p>Absatz<b>fett</p></body></html>\n",
                               QStringLiteral("HTML"));
        QVERIFY(f);
        // Earlier text in the pane must be replaced, not appended to.
        f->txtDebugger->setPlainText(QStringLiteral("Ausgabe eines frueheren Laufs"));
        p()->txtTidy->setText(QStringLiteral("tidy -q -e"));
        f->run(false);
        QCOMPARE(f->txtDebugger->toPlainText(),
                 QStringLiteral("line 1 column 1 - Warning: missing <!DOCTYPE> declaration\n"
                                "line 1 column 51 - Warning: missing </b> before </p>\n"));
        QCOMPARE(meldungen(), QStringList{});
    }

    // Real Tidy on a page held in the encoding it was loaded in: its report is about the
    // page (the missing end tag), not about bytes that are not UTF-8. A page of umlauts and
    // the euro sign in Windows-1252 and the same page in UTF-8 give the same report.
    void html_mit_tidy_in_der_kodierung_der_seite_data()
    {
        QTest::addColumn<QByteArray>("seite");
        const QString text = QStringLiteral("<html><head><title>Grüße</title></head><body><p>Köln € "
                                            "<b>fett</p></body></html>\n");
        // Split literals stop the following letter from being read as part of the hex escape
        // before it.
        QTest::newRow("windows-1252") << QByteArray("<html><head><title>Gr\xfc\xdf" "e</title></head><body><p>K\xf6ln \x80 "
                                                    "<b>fett</p></body></html>\n");
        QTest::newRow("utf-8") << text.toUtf8();
    }
    void html_mit_tidy_in_der_kodierung_der_seite()
    {
        QFETCH(QByteArray, seite);
        FrmHaupt *f = dokument(QStringLiteral("seite.htm"), seite, QStringLiteral("HTML"));
        QVERIFY(f);
        p()->txtTidy->setText(QStringLiteral("tidy -q -e"));
        f->run(false);
        // Both rows expect the same column although the encoded pages differ in length, so Tidy
        // must read the page in its own encoding.
        QCOMPARE(f->txtDebugger->toPlainText(),
                 QStringLiteral("line 1 column 1 - Warning: missing <!DOCTYPE> declaration\n"
                                "line 1 column 56 - Warning: missing </b> before </p>\n"));
        QCOMPARE(meldungen(), QStringList{});
    }

    // A tool that cannot start shows its branch's message; the pane keeps its text, which
    // never passes for this run's result.
    void werkzeug_fehlt_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("einstellung");
        QTest::addColumn<bool>("warten");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QByteArray>("compile_txt");  // emptied by the compile runner
        const QByteArray alt("alt compile\n");
        // Indexes into felder; -1 leaves every setting empty. PureBasic and the waiting user tool
        // empty compile.txt before starting, the others leave it.
        QTest::newRow("html") << "HTML" << 0 << false << "Tidy-Syntaxcheck fehlgeschlagen !" << alt;
        QTest::newRow("php") << "PHP" << 1 << false << "Scriptausführung fehlgeschlagen !" << alt;
        QTest::newRow("purebasic") << "PureBasic" << 2 << false << "Kompilierung fehlgeschlagen !" << QByteArray();
        QTest::newRow("rapidq") << "Rapid-Q" << 3 << false << "Kompilierung fehlgeschlagen !" << alt;
        QTest::newRow("benutzer-konsole") << "Perl" << 4 << false << "Benutzerdefinierte Aktion fehlgeschlagen !"
                                          << alt;
        QTest::newRow("benutzer-warten") << "Perl" << 4 << true << "Benutzerdefinierte Aktion fehlgeschlagen !"
                                         << QByteArray();
        QTest::newRow("leere-einstellung") << "PureBasic" << -1 << false << "Kompilierung fehlgeschlagen !"
                                           << QByteArray();
    }
    void werkzeug_fehlt()
    {
        QFETCH(QString, sprache);
        QFETCH(int, einstellung);
        QFETCH(bool, warten);
        QFETCH(QString, meldung);
        QFETCH(QByteArray, compile_txt);
        // Old files are written first, so the test shows a failed start does not overwrite them.
        m_ordner->schreiben(QStringLiteral("compile.txt"), "alt compile\n");
        m_ordner->schreiben(QStringLiteral("tempphp.htm"), "alt php\r\n");
        FrmHaupt *f = dokument(QStringLiteral("demo.bas"), "x\n", sprache);
        QVERIFY(f);
        f->txtDebugger->setPlainText(QStringLiteral("vorher"));
        f->lblPHPAdresse->setText(QStringLiteral("vorher"));
        QLineEdit *felder[] = {p()->txtTidy, p()->txtPHP, p()->txtPureBasic, p()->txtRapidQ, p()->txtBenutzerEdit};
        // A program path that does not exist.
        if (einstellung >= 0)
            felder[einstellung]->setText(QStringLiteral("/gibt/es/nicht/werkzeug -x"));
        ist_benutzersyntax = true;
        p()->chkRunWait->setCheckState(warten ? Qt::Checked : Qt::Unchecked);
        f->run(false);
        // Exactly one message, and nothing else changed: pane, tempphp.htm, label, PHP flag,
        // desktop opener and the run flag.
        QCOMPARE(meldungen(), QStringList{meldung});
        QCOMPARE(f->txtDebugger->toPlainText(), QStringLiteral("vorher"));
        QCOMPARE(m_ordner->lesen(QStringLiteral("tempphp.htm")), QByteArray("alt php\r\n"));
        QCOMPARE(m_ordner->lesen(QStringLiteral("compile.txt")), compile_txt);
        QCOMPARE(f->lblPHPAdresse->text(), QStringLiteral("vorher"));
        QVERIFY(!f->php_vorschau);
        QCOMPARE(m_geoeffnet, QStringList{});
        QVERIFY(!f->lauf_aktiv);
    }

    // Real PHP: its output lands in the pane and, with CR LF after it, in tempphp.htm, which
    // the preview then shows.
    void php_interpreter_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("ausgabe");
        QTest::addColumn<QByteArray>("seite");
        // The pane shows the output as is; the page gets CR LF appended.
        QTest::newRow("php") << "PHP" << QByteArray("<?php echo \"Hallo \", 6 * 7, \"\\n\"; ?>Ende")
                             << "Hallo 42\nEnde" << QByteArray("Hallo 42\nEnde\r\n");
        QTest::newRow("php5-utf8") << "PHP5" << QByteArray("<?php echo \"Gr\xc3\xb6\xc3\x9f\x65\"; ?>")
                                   << "Gr\u00f6\u00dfe" << QByteArray("Gr\xc3\xb6\xc3\x9f\x65\r\n");
        // A document brought from Windows: the page keeps the interpreter's bytes.
        QTest::newRow("windows-1252") << "PHP" << QByteArray("<?php echo \"Gr\xf6\xdf\x65 \x80\"; ?>")
                                      << "Gr\u00f6\u00dfe \u20ac" << QByteArray("Gr\xf6\xdf\x65 \x80\r\n");
    }
    void php_interpreter()
    {
        QFETCH(QString, sprache);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, ausgabe);
        QFETCH(QByteArray, seite);
        FrmHaupt *f = dokument(QStringLiteral("seite.php"), inhalt, sprache);
        QVERIFY(f);
        // Set beforehand to show that the run clears it.
        f->host_vorschau = true;
        p()->txtPHP->setText(QStringLiteral("php"));
        f->run(false);
        QCOMPARE(meldungen(), QStringList{});
        QCOMPARE(f->txtDebugger->toPlainText(), ausgabe);
        QCOMPARE(m_ordner->lesen(QStringLiteral("tempphp.htm")), seite);
        // The label takes the document's path.
        QCOMPARE(f->lblPHPAdresse->text(), f->MeCaption->text());
        QCOMPARE(f->WebBrowser->adresse(), m_ordner->pfad(QStringLiteral("tempphp.htm")));
        QVERIFY(f->php_vorschau);
        QVERIFY(!f->host_vorschau);
    }

    // Through the host address no tool runs; an untitled document is told so and gets the
    // bare address.
    void php_ueber_host_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("gespeichert");
        QTest::addColumn<QString>("adresse");
        // The host is joined to the name with one slash whether or not it ends in one. An untitled
        // document gets the host plus "/".
        QTest::newRow("ohne-schraegstrich") << "http://h:8080" << true << "http://h:8080/doc.php";
        QTest::newRow("mit-schraegstrich") << "http://h:8080/" << true << "http://h:8080/doc.php";
        QTest::newRow("unbenannt") << "http://h:8080" << false << "http://h:8080/";
    }
    void php_ueber_host()
    {
        QFETCH(QString, host);
        QFETCH(bool, gespeichert);
        QFETCH(QString, adresse);
        FrmHaupt *f = gespeichert ? dokument(QStringLiteral("doc.php"), "<?php ?>", QStringLiteral("PHP"))
                                  : neues_dokument();
        QVERIFY(f);
        sprache_setzen(f, QStringLiteral("PHP"));
        p()->chkPHPHost->setCheckState(Qt::Checked);
        p()->txtPHPHost->setText(host);
        // The PHP setting points at a recording script; no argumente.txt afterwards proves no tool
        // ran.
        p()->txtPHP->setText(protokollierer(QStringLiteral("php-ersatz")));
        f->run(false);
        QCOMPARE(meldungen(), gespeichert ? QStringList{} : QStringList{"Datei noch nicht gespeichert !"});
        QCOMPARE(f->lblPHPAdresse->text(), adresse);
        QCOMPARE(f->WebBrowser->adresse(), adresse);
        QVERIFY(f->php_vorschau);
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("argumente.txt"))));
    }

    // The PureBasic compiler's standard output goes to compile.txt (exactly), and from
    // there into the pane line by line; standard error is not kept.
    void purebasic_data()
    {
        QTest::addColumn<QByteArray>("rumpf");
        QTest::addColumn<QByteArray>("compile_txt");
        QTest::addColumn<QString>("ausgabe");
        // The standard-error line is dropped and compile.txt keeps CR LF and LF exactly. The pane
        // shows each line ending in "\n", and exit code 1 gives no message.
        QTest::newRow("ausgabe") << QByteArray("echo Fehler >&2\nprintf 'Zeile 1\\r\\nZeile 2\\n'\nexit 1\n")
                                 << QByteArray("Zeile 1\r\nZeile 2\n") << "Zeile 1\nZeile 2\n";
        // A last line without an ending gets one in the pane.
        QTest::newRow("letzte-zeile-ohne-ende") << QByteArray("printf 'a\\nb'\n") << QByteArray("a\nb")
                                                << "a\nb\n";
        // No standard output empties both compile.txt and the pane.
        QTest::newRow("leer-leert-den-bereich") << QByteArray("echo nur fehler >&2\n") << QByteArray() << "";
    }
    void purebasic()
    {
        QFETCH(QByteArray, rumpf);
        QFETCH(QByteArray, compile_txt);
        QFETCH(QString, ausgabe);
        // compile.txt starts with old text, which the compile must overwrite.
        m_ordner->schreiben(QStringLiteral("compile.txt"), "alt\n");
        FrmHaupt *f = dokument(QStringLiteral("prog.pb"), "x\n", QStringLiteral("PureBasic"));
        QVERIFY(f);
        f->txtDebugger->setPlainText(QStringLiteral("vorher"));
        // " /q" follows the script's path, so it arrives before the document's path.
        p()->txtPureBasic->setText(protokollierer(QStringLiteral("pbcompiler"), rumpf) + QStringLiteral(" /q"));
        f->run(false);
        QCOMPARE(meldungen(), QStringList{});
        QCOMPARE(m_ordner->lesen(QStringLiteral("compile.txt")), compile_txt);
        QCOMPARE(f->txtDebugger->toPlainText(), ausgabe);
        QCOMPARE(datei(m_dir->filePath(QStringLiteral("argumente.txt"))),
                 "[/q]\n[" + f->MeCaption->text().toUtf8() + "]\n");
        // The compile window must not be loaded by this run.
        QVERIFY(!frmCompile_geladen());
    }

    // Rapid-Q: the program beside a .bas/.rq document (named like it without its last
    // extension) is deleted before the compile and started after it; every other program
    // stays. For any other document its folder is opened.
    void rapidq_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("programm");
        QTest::addColumn<QString>("ausgabe");  // which old programs the compile still found
        // Only the last extension is dropped ("demo.test.bas" gives "demo.test"), and ".RQ" counts
        // regardless of case. A ".txt" document leaves programm empty, so the opener gets the
        // folder path itself.
        QTest::newRow("bas") << "demo.bas" << "demo" << "demo-weg demo.test-da\n";
        QTest::newRow("rq-gross") << "demo.RQ" << "demo" << "demo-weg demo.test-da\n";
        QTest::newRow("letzter-punkt") << "demo.test.bas" << "demo.test" << "demo-da demo.test-weg\n";
        QTest::newRow("txt") << "demo.txt" << "" << "demo-da demo.test-da\n";
    }
    void rapidq()
    {
        QFETCH(QString, name);
        QFETCH(QString, programm);
        QFETCH(QString, ausgabe);
        FrmHaupt *f = dokument(name, "x\n", QStringLiteral("Rapid-Q"));
        QVERIFY(f);
        const QString ordner = m_dir->filePath(QStringLiteral("doks")) + QLatin1Char('/');
        // Both old programs exist before each run.
        schreiben(ordner + QStringLiteral("demo"), "altes Programm");
        schreiben(ordner + QStringLiteral("demo.test"), "altes Programm");
        // The stand-in reports which old programs were still there, then makes a new one.
        p()->txtRapidQ->setText(werkzeug(QStringLiteral("rc"),
                                         "cd \"$(dirname \"$1\")\"\n"
                                         "for p in demo demo.test; do\n"
                                         "  if [ -e $p ]; then printf '%s ' $p-da; else printf '%s ' $p-weg; fi\n"
                                         "done | sed 's/ $//'; echo\n"
                                         "echo neu > demo.neu\n"));
        f->run(false);
        QCOMPARE(meldungen(), QStringList{});
        QCOMPARE(f->txtDebugger->toPlainText(), ausgabe);
        // Exactly one path goes to the opener: the program or, for other documents, the folder.
        QCOMPARE(m_geoeffnet, QStringList{ordner + programm});
    }

    // Any other language runs the user's compiler only for a user-defined syntax.
    void benutzer_data()
    {
        QTest::addColumn<bool>("benutzersyntax");
        QTest::addColumn<QString>("werkzeug");
        QTest::addColumn<bool>("warten");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<QString>("ausgabe");
        QTest::addColumn<QByteArray>("compile_txt");
        // "@" is replaced by a written script; "" leaves the setting empty.
        QTest::newRow("keine-sprache") << false << "@" << false
                                       << QStringList{"Keine Sprache zum Kompilieren eingestellt !"} << "vorher"
                                       << QByteArray("alt\n");
        QTest::newRow("kein-compiler") << true << "" << false
                                       << QStringList{"Kein benutzerdefinierter Compiler/Interpreter eingestellt!"}
                                       << "vorher" << QByteArray("alt\n");
        // The console run shows standard output and error in the pane and leaves compile.txt. The
        // waiting run shows standard output only, by way of compile.txt.
        QTest::newRow("konsole") << true << "@" << false << QStringList{} << "raus\nfehler\n" << QByteArray("alt\n");
        QTest::newRow("warten") << true << "@" << true << QStringList{} << "raus\n" << QByteArray("raus\n");
    }
    void benutzer()
    {
        QFETCH(bool, benutzersyntax);
        QFETCH(QString, werkzeug);
        QFETCH(bool, warten);
        QFETCH(QStringList, erwartet);
        QFETCH(QString, ausgabe);
        QFETCH(QByteArray, compile_txt);
        m_ordner->schreiben(QStringLiteral("compile.txt"), "alt\n");
        FrmHaupt *f = dokument(QStringLiteral("skript.xyz"), "x\n", QStringLiteral("CSS"));
        QVERIFY(f);
        f->txtDebugger->setPlainText(QStringLiteral("vorher"));
        ist_benutzersyntax = benutzersyntax;
        if (werkzeug == QLatin1String("@"))
            werkzeug = this->werkzeug(QStringLiteral("benutzer"), "echo raus\necho fehler >&2\n");
        p()->txtBenutzerEdit->setText(werkzeug);
        p()->chkRunWait->setCheckState(warten ? Qt::Checked : Qt::Unchecked);
        f->run(false);
        QCOMPARE(meldungen(), erwartet);
        QCOMPARE(f->txtDebugger->toPlainText(), ausgabe);
        QCOMPARE(m_ordner->lesen(QStringLiteral("compile.txt")), compile_txt);
    }

    // Only a full tick counts for the wait option; the save option counts for any tick.
    void haken_werte()
    {
        FrmHaupt *f = dokument(QStringLiteral("a.xyz"), "auf der platte\n", QStringLiteral("CSS"));
        QVERIFY(f);
        ist_benutzersyntax = true;
        p()->txtBenutzerEdit->setText(werkzeug(QStringLiteral("katze"), "cat \"$1\"\n"));
        // The third state counts as ticked for saving, so cat prints the editor text. It does not
        // count for waiting, so no compile.txt appears.
        p()->chkRunWait->setCheckState(Qt::PartiallyChecked);
        p()->chkRunSave->setCheckState(Qt::PartiallyChecked);
        f->txtEdit->SetText(QStringLiteral("im editor\n"));
        f->geaendert = true;
        f->run(false);
        QCOMPARE(f->txtDebugger->toPlainText(), QStringLiteral("im editor\n"));
        QVERIFY(!QFile::exists(m_ordner->pfad(QStringLiteral("compile.txt"))));
    }

    // An untitled document with the save option: the save dialog comes first; cancelled,
    // the run goes on with "unbenannt".
    void unbenannt_mit_speichern()
    {
        FrmHaupt *f = neues_dokument();
        QVERIFY(f);
        sprache_setzen(f, QStringLiteral("HTML"));
        p()->chkRunSave->setCheckState(Qt::Checked);
        p()->txtTidy->setText(protokollierer(QStringLiteral("tidy-ersatz")));
        f->run(false);
        // Exactly one dialog, the save-file dialog. Tidy still runs and gets "unbenannt" after its
        // encoding options.
        QCOMPARE(m_dialoge->meldungen().size(), 1);
        QCOMPARE(m_dialoge->meldungen().first().art, Meldung::Art::DateiSpeichern);
        QCOMPARE(datei(m_dir->filePath(QStringLiteral("argumente.txt"))),
                 QByteArray("[--input-encoding]\n[utf8]\n[unbenannt]\n"));
    }

    // btnRunFenster shows the output pane even when a message follows; btnRun leaves it.
    void ausgabebereich_zeigen_data()
    {
        QTest::addColumn<bool>("fenster");
        QTest::newRow("btnRun") << false;
        QTest::newRow("btnRunFenster") << true;
    }
    void ausgabebereich_zeigen()
    {
        QFETCH(bool, fenster);
        FrmHaupt *f = dokument(QStringLiteral("x.css"), "x\n", QStringLiteral("CSS"));
        QVERIFY(f);
        // A new window starts with the output pane hidden.
        QVERIFY(f->picDebugger->isHidden());
        (fenster ? f->btnRunFenster : f->btnRun)->click();
        // CSS with ist_benutzersyntax false from init gives the no-language message.
        QCOMPARE(meldungen(), QStringList{"Keine Sprache zum Kompilieren eingestellt !"});
        QCOMPARE(f->picDebugger->isHidden(), !fenster);
        QCOMPARE(f->picSplitterDebug->isHidden(), !fenster);
        QCOMPARE(f->ausgabe, fenster);
    }

    void benutzerhost_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<bool>("gezeigt");
        QTest::newRow("leer") << "" << QStringList{"Keine Hostadresse für benutzerdefinierte Syntax eingetragen!"}
                              << false;
        QTest::newRow("adresse") << "http://localhost/app" << QStringList{} << true;
    }
    void benutzerhost()
    {
        QFETCH(QString, host);
        QFETCH(QStringList, erwartet);
        QFETCH(bool, gezeigt);
        // A name with a space and '#', so the label keeps it raw and the browser gets it encoded.
        FrmHaupt *f = dokument(QStringLiteral("seite #1.tpl"), "x\n", QStringLiteral("Perl"));
        QVERIFY(f);
        p()->txtBenutzerHost->setText(host);
        f->btnRunBenutzer->click();
        QCOMPARE(meldungen(), erwartet);
        // The run brings the preview forward, whose switch shows the host address and
        // takes the host flag back.
        QCOMPARE(f->ansicht(), gezeigt ? QStringLiteral("vorschau") : QStringLiteral("code"));
        QVERIFY(!f->host_vorschau);
        if (gezeigt) {
            QCOMPARE(f->lblPHPAdresse->text(), QStringLiteral("http://localhost/app/seite #1.tpl"));
            QCOMPARE(f->WebBrowser->adresse(), QStringLiteral("http://localhost/app/seite%20%231.tpl"));
        }
    }

    // While a window's run is going, another start of it is ignored.
    void zweiter_lauf_wird_ignoriert()
    {
        FrmHaupt *f = dokument(QStringLiteral("a.xyz"), "x\n", QStringLiteral("CSS"));
        QVERIFY(f);
        ist_benutzersyntax = true;
        const QString zaehler = m_dir->filePath(QStringLiteral("zaehler"));
        p()->txtBenutzerEdit->setText(
            werkzeug(QStringLiteral("langsam"), "echo lauf >> '" + zaehler.toUtf8() + "'\nsleep 1\n"));
        bool versucht = false;
        // Fires after 200 ms, while the first run is still going and handling events; both starts
        // must return without running.
        QTimer::singleShot(200, f, [&] {
            versucht = true;
            f->run(false);
            f->btnRunFenster->click();
        });
        f->run(false);
        QVERIFY(versucht);
        // One line means the tool ran once.
        QCOMPARE(datei(zaehler), QByteArray("lauf\n"));
        QVERIFY(!f->lauf_aktiv);
    }

    // A tool that prints 50 MB: all of it reaches the output pane, and the window keeps
    // handling events all along (the one run of this size: the capture is the console's,
    // seen here where the user sees it).
    void fuenfzig_megabyte_im_ausgabebereich()
    {
        FrmHaupt *f = dokument(QStringLiteral("gross.xyz"), "x\n", QStringLiteral("CSS"));
        QVERIFY(f);
        ist_benutzersyntax = true;
        // 50 × 1024 × 1024 = 52,428,800 bytes; the repeated line is ASCII, so the pane's character
        // count equals the byte count.
        const qint64 groesse = 50LL * 1024 * 1024;
        p()->txtBenutzerEdit->setText(werkzeug(
            QStringLiteral("flut"), "yes 'Ausgabe eines gespraechigen Werkzeugs, Zeile fuer Zeile' | head -c "
                                        + QByteArray::number(groesse) + "\n"));
        // The measurement spans exactly the run; its totals are logged and fluessig() must hold.
        testumgebung::Stockungsmesser messer;
        f->run(true);
        messer.stoppen();
        qInfo("50 MB in %lld ms, longest stall %lld ms", messer.gesamt_ms(), messer.laengste_ms());
        QCOMPARE(qint64(f->txtDebugger->toPlainText().size()), groesse);
        QVERIFY2(messer.fluessig(), qPrintable(QStringLiteral("longest stall %1 ms of %2 ms")
                                                   .arg(messer.laengste_ms())
                                                   .arg(messer.gesamt_ms())));
    }

    // Closing the window during a run ends its tool; nothing is touched afterwards.
    void fenster_schliessen_beendet_werkzeug_data()
    {
        QTest::addColumn<bool>("warten");
        QTest::newRow("konsole") << false;
        QTest::newRow("compile-runner") << true;
    }
    void fenster_schliessen_beendet_werkzeug()
    {
        QFETCH(bool, warten);
        FrmHaupt *f = dokument(QStringLiteral("a.xyz"), "x\n", QStringLiteral("CSS"));
        QVERIFY(f);
        ist_benutzersyntax = true;
        const QString pidfile = m_dir->filePath(QStringLiteral("pid"));
        p()->txtBenutzerEdit->setText(
            werkzeug(QStringLiteral("ewig"), "echo $$ > '" + pidfile.toUtf8() + "'\necho laeuft\nexec sleep 60\n"));
        p()->chkRunWait->setCheckState(warten ? Qt::Checked : Qt::Unchecked);
        QPointer<FrmHaupt> fenster(f);
        // Closed as soon as the tool runs.
        QTimer warten_auf_werkzeug;
        // Polls every 10 ms while the run handles events. It stops itself before closing, so the
        // window is closed only once, and only after the tool has started.
        connect(&warten_auf_werkzeug, &QTimer::timeout, f, [f, pidfile, &warten_auf_werkzeug] {
            if (QFileInfo(pidfile).size() > 0) {
                warten_auf_werkzeug.stop();
                QVERIFY(f->schliessen());
            }
        });
        warten_auf_werkzeug.start(10);
        QElapsedTimer t;
        t.start();
        // The run must return well before the 60 s sleep ends, within 20 s.
        f->run(false);
        QVERIFY(t.elapsed() < 20000);
        // Posted deletes run so the QPointer sees the window gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!fenster);
        const int pid = datei(pidfile).trimmed().toInt();
        QVERIFY(pid > 0);
        // Signal 0 only tests whether the process exists; -1 means it has ended, and QTRY polls
        // until then.
        QTRY_COMPARE(::kill(pid, 0), -1);
        QCOMPARE(meldungen(), QStringList{});
    }
};

KORVANE_TEST_MAIN(TstAusfuehren)
#include "tst_ausfuehren.moc"
