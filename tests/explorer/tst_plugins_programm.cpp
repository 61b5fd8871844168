// The tab "P&lugins" of the whole program, started from a copy of its folder under the test
// display: the companions it starts are the real ones.
#include "testumgebung.h"
#include "hauptformen.h"
#include "tabhilfen.h"

#include <QAction>
#include <QClipboard>
#include <QProcess>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QToolBar>
#include <QTreeWidget>

#include <csignal>
#include <unistd.h>

#include "fernsteuerung.h"
#include "platform/codeeditor/codeeditor.h"

namespace {

bool schreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size();
}

// Points of the explorer's window: the tab "P&lugins", the tab of its page, and the control
// to click there. Measured on an explorer built here from the same settings, which the
// program lays out alike on the same display.
struct Orte {
    QPoint plugins, seite, ziel;
};

Orte messen(QWidget *FrmProjekt::*seite, const std::function<QWidget *(FrmProjekt *, QPoint *)> &ziel)
{
    testumgebung::Formtest t;
    FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
    seite_zeigen(p, p->*seite);
    Orte o;
    QTabBar *aussen = p->SSTab1->tabBar();
    o.plugins = aussen->mapTo(p, aussen->tabRect(p->SSTab1->indexOf(p->tabPlugins)).center());
    QTabBar *innen = p->SSTabPlugin->tabBar();
    o.seite = innen->mapTo(p, innen->tabRect(p->SSTabPlugin->indexOf(p->*seite)).center());
    QPoint punkt;
    if (QWidget *w = ziel(p, &punkt))
        o.ziel = w->mapTo(p, punkt);
    return o;
}

// The places for a button of a page's toolbar, found by its key.
Orte knopf_messen(QWidget *FrmProjekt::*seite, QToolBar *FrmProjekt::*leiste, const QString &schluessel)
{
    return messen(seite, [leiste, schluessel](FrmProjekt *p, QPoint *punkt) -> QWidget * {
        QAction *a = (p->*leiste)->findChild<QAction *>(schluessel);
        QWidget *w = a ? (p->*leiste)->widgetForAction(a) : nullptr;
        if (w)
            *punkt = w->rect().center();
        return w;
    });
}

// Clicks through to the page and on the control, with the mouse: tabs and toolbar need no
// keyboard focus, which other tests on the display may take at any time. A click lost to
// a window that covered the explorer for a moment is tried again.
QString klicken_bis(const QString &explorer, const Orte &o, bool doppelt, const std::function<QString()> &erfolg)
{
    for (int versuch = 0; versuch < 3; ++versuch) {
        fernsteuerung::heben(explorer);
        fernsteuerung::klicken(explorer, o.plugins.x(), o.plugins.y());
        QThread::msleep(300);
        fernsteuerung::heben(explorer);
        fernsteuerung::klicken(explorer, o.seite.x(), o.seite.y());
        QThread::msleep(300);
        fernsteuerung::heben(explorer);
        if (doppelt)
            fernsteuerung::doppelklicken(explorer, o.ziel.x(), o.ziel.y());
        else
            fernsteuerung::klicken(explorer, o.ziel.x(), o.ziel.y());
        const QString id = erfolg();
        if (!id.isEmpty())
            return id;
    }
    return QString();
}

// The clipboard and the primary selection of the display that the test's DISPLAY names,
// which is the started program's own: read there by the stand-in program.
QPair<QString, QString> zwischenablagen()
{
    QTemporaryDir d;
    QProcess p;
    QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
    u.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("DISPLAY"));
    u.insert(QStringLiteral("ZEUGE_PROTOKOLL"), d.filePath(QStringLiteral("p")));
    u.insert(QStringLiteral("ZEUGE_AUSWAHL"), d.filePath(QStringLiteral("a")));
    u.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(u);
    p.start(QStringLiteral(ZEUGE), {});
    p.waitForFinished(15000);
    QFile a(d.filePath(QStringLiteral("a"))), k(d.filePath(QStringLiteral("p")));
    if (!a.open(QIODevice::ReadOnly) || !k.open(QIODevice::ReadOnly))
        return {};
    const QByteArray inhalt = k.readAll();
    return {QString::fromUtf8(inhalt.mid(inhalt.indexOf("--\n") + 3)), QString::fromUtf8(a.readAll())};
}

// Points of the script console's window at its first size with the output pane shown: one
// in the editor well below its first line, one in the middle of the output pane. Measured
// on a console built here, as the explorer's points are.
struct KonsolenOrte {
    QPoint editor, ausgabe;
};

KonsolenOrte konsole_messen()
{
    testumgebung::Formtest t;
    t.starten(testumgebung::drelkam_ini());
    FrmScriptkonsole *k = frmScriptkonsole();
    k->show();
    KonsolenOrte o;
    if (!QTest::qWaitForWindowExposed(k))
        return o;
    k->mnuFensterAusgabe->trigger();
    QCoreApplication::processEvents();
    QWidget *e = k->ScriptEdit;
    o.editor = e->mapTo(k, QPoint(e->width() / 2, e->height() * 3 / 4));
    o.ausgabe = k->ScriptDebug->mapTo(k, k->ScriptDebug->rect().center());
    return o;
}

// The processor time the process has used so far, in clock ticks.
qint64 prozessorzeit(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // Past the name in brackets: the state is the first field, user and system time the
    // twelfth and thirteenth after it.
    const QList<QByteArray> felder = stat.readAll().split(')').value(1).split(' ');
    return felder.value(12).toLongLong() + felder.value(13).toLongLong();
}

// A figure of a process's memory from /proc ("VmRSS" now, "VmHWM" the most it held), in
// bytes; -1 when it cannot be read.
qint64 speicher(qint64 pid, const QByteArray &feld)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &zeile : status.readAll().split('\n'))
        if (zeile.startsWith(feld + ':'))
            return zeile.mid(feld.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

}  // namespace

class TstPluginsProgramm : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        ANZEIGE_NOETIG();
    }
    void cleanup() { testumgebung::formen_entladen(); }

    // A double click on the row "  Syntax-Editor" of the program list starts the
    // syntax-file editor.
    void syntax_editor_aus_der_programmliste()
    {
        const Orte o = messen(&FrmProjekt::tabProgramme, [](FrmProjekt *p, QPoint *punkt) -> QWidget * {
            QTreeWidgetItem *it = p->lstvProgramme->topLevelItem(2);
            if (!it || it->text(0) != QLatin1String("  Syntax-Editor"))
                return nullptr;
            *punkt = QPoint(10, p->lstvProgramme->visualItemRect(it).center().y());
            return p->lstvProgramme->viewport();
        });
        QVERIFY(!o.ziel.isNull());

        testumgebung::ProgrammKopie kopie;
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("drelkam.ini")), testumgebung::drelkam_ini()));
        QTemporaryDir ablage;
        const QString protokoll = ablage.filePath(QStringLiteral("meldungen.txt"));
        fernsteuerung::Programm programm(kopie.pfad(QStringLiteral("drelkam32")), {}, protokoll);
        const QString explorer = fernsteuerung::fenster(programm.pid(), QStringLiteral("Projekt-Explorer"));
        QVERIFY(!explorer.isEmpty());
        const QString lumbrat = klicken_bis(explorer, o, true, [&] {
            return fernsteuerung::fenster_von_programm(kopie.pfad(QStringLiteral("syntax/lumbrat")),
                                                       QStringLiteral("Korvane Syntax-Editor"), nullptr, 8000);
        });
        QVERIFY(!lumbrat.isEmpty());
        QVERIFY(fernsteuerung::schliessen(lumbrat));
        QVERIFY(fernsteuerung::schliessen(explorer));
        QVERIFY(programm.endet(20000));
        QCOMPARE(fernsteuerung::meldungen(protokoll), QStringList());
    }

    // With text selected in the document, "toolbox_code" shows the toolbox holding that
    // text: pasted into its pane in the pane's line ends and selected there, which makes it
    // the display's primary selection.
    void toolbox_mit_der_markierung()
    {
        const Orte o = knopf_messen(&FrmProjekt::tabToolbox, &FrmProjekt::ToolbarToolbox, QStringLiteral("toolbox_code"));
        QVERIFY(!o.ziel.isNull());

        testumgebung::ProgrammKopie kopie;
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("drelkam.ini")), testumgebung::drelkam_ini()));
        QTemporaryDir ablage;
        const QString datei = ablage.filePath(QStringLiteral("seite.htm"));
        QVERIFY(schreiben(datei, "<p>Grüße</p>\n<p>zwei</p>\n<p>drei</p>\n"));
        const QString protokoll = ablage.filePath(QStringLiteral("meldungen.txt"));
        fernsteuerung::Programm programm(kopie.pfad(QStringLiteral("drelkam32")), {datei}, protokoll);
        // Keys as the window's own events reach the document without the focus.
        const QString haupt = fernsteuerung::fenster_mit_anfang(programm.pid(), QStringLiteral("Korvane HTML Editor 1"));
        QVERIFY(!haupt.isEmpty());
        // The document's selection is the display's primary selection once the document is
        // there and the keys have selected its first two lines.
        QElapsedTimer seit;
        QVERIFY(fernsteuerung::warten(
            [&] {
                if (!seit.isValid() || seit.hasExpired(2000)) {
                    fernsteuerung::tasten(haupt, {"ctrl+Home", "shift+Down", "shift+End"});
                    seit.start();
                }
                return zwischenablagen().second == QStringLiteral("<p>Grüße</p>\n<p>zwei</p>");
            },
            20000));
        const QString explorer = fernsteuerung::fenster(programm.pid(), QStringLiteral("Projekt-Explorer"));
        QVERIFY(!explorer.isEmpty());
        const QString toolbox = klicken_bis(explorer, o, false, [&] {
            return fernsteuerung::fenster_von_programm(kopie.pfad(QStringLiteral("skarbel")),
                                                       QStringLiteral("Korvane Plugin-Toolbox"), nullptr, 8000);
        });
        QVERIFY(!toolbox.isEmpty());
        // The document's own selection keeps its LF: the CR LF is the pane's.
        QVERIFY(fernsteuerung::warten(
            [] { return zwischenablagen().second == QStringLiteral("<p>Grüße</p>\r\n<p>zwei</p>"); }, 20000));
        QCOMPARE(zwischenablagen().first, QStringLiteral("<p>Grüße</p>\n<p>zwei</p>"));
        QVERIFY(fernsteuerung::schliessen(toolbox));
        QVERIFY(fernsteuerung::schliessen(explorer));
        QVERIFY(programm.endet(20000));
        QCOMPARE(fernsteuerung::meldungen(protokoll), QStringList());
    }

    // --- The script console shrunk to a strip and grown again -------------------------------

    // "Script-Konsole öffnen" on the scripting page shows the console; its output pane
    // switched on ("Ausgabe ein/aus" of the menu "Fenster"), the window is sized in turn to
    // the sizes of the row. Both panes then take the mouse and the keys where they lay at the
    // first size: a script typed after a click well below the editor's first line, run with
    // mode 1 ("Ru&n", its answer into the output pane), the answer copied from the middle
    // of the output pane to the script's end, and the script saved through "Speichern"
    // (the save dialog answered with the path).
    void scriptkonsole_verkleinert_und_wieder_vergroessert_data()
    {
        QTest::addColumn<QStringList>("groessen");  // "width height" of the window, in turn
        QTest::newRow("700x130, then 700x700") << QStringList{"700 130", "700 700"};
    }
    void scriptkonsole_verkleinert_und_wieder_vergroessert()
    {
        QFETCH(QStringList, groessen);
        const Orte o = knopf_messen(&FrmProjekt::tabScripting, &FrmProjekt::ToolbarScripting, QStringLiteral("script_new"));
        QVERIFY(!o.ziel.isNull());
        const KonsolenOrte k = konsole_messen();
        QVERIFY(!k.editor.isNull() && !k.ausgabe.isNull());

        testumgebung::ProgrammKopie kopie;
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("drelkam.ini")), testumgebung::drelkam_ini()));
        QTemporaryDir ablage;
        // A script runs against the active document's window.
        const QString datei = ablage.filePath(QStringLiteral("seite.htm"));
        QVERIFY(schreiben(datei, "<p>eins</p>\r\n"));
        const QString script = ablage.filePath(QStringLiteral("ausgabe.js"));
        const QString wahl = ablage.filePath(QStringLiteral("dateiwahl.txt"));
        QVERIFY(schreiben(wahl, script.toUtf8() + "\n"));
        const QString protokoll = ablage.filePath(QStringLiteral("meldungen.txt"));
        qputenv("DRELKAM_DATEIWAHL", QFile::encodeName(wahl));
        fernsteuerung::Programm programm(kopie.pfad(QStringLiteral("drelkam32")), {datei}, protokoll);
        qunsetenv("DRELKAM_DATEIWAHL");
        const QString explorer = fernsteuerung::fenster(programm.pid(), QStringLiteral("Projekt-Explorer"));
        QVERIFY(!explorer.isEmpty());
        const QString konsole = klicken_bis(explorer, o, false, [&] {
            return fernsteuerung::fenster(programm.pid(), QStringLiteral("Scriptkonsole"), 8000);
        });
        QVERIFY(!konsole.isEmpty());

        const QString editor = QStringLiteral("klick %1 %2").arg(k.editor.x()).arg(k.editor.y());
        QStringList schritte{"fenster Scriptkonsole", "fokus", "tasten alt+f", "tasten Down Down Return"};
        for (const QString &g : groessen)
            schritte << QStringLiteral("geometrie 100 100 ") + g;
        schritte << editor << "tippen function Main(wert, mode) { Scriptkonsole.ScriptDebug.text = 'Antwort ' + mode; }"
                 << "tasten alt+a" << "tasten n"
                 << QStringLiteral("klick %1 %2").arg(k.ausgabe.x()).arg(k.ausgabe.y()) << "tasten ctrl+a ctrl+c"
                 << editor << "tasten ctrl+End Return ctrl+v" << "tasten alt+d" << "tasten s"
                 << "warte Scriptkonsole - ausgabe.js";
        fernsteuerung::Ablauf ablauf(programm);
        QString fehler;
        QVERIFY2(ablauf.ausfuehren(schritte, &fehler), qPrintable(fehler));
        QCOMPARE(fernsteuerung::lesen(script),
                 QByteArray("function Main(wert, mode) { Scriptkonsole.ScriptDebug.text = 'Antwort ' + mode; }\r\n"
                            "Antwort 1"));
        QVERIFY(fernsteuerung::schliessen(konsole));
        QVERIFY(fernsteuerung::schliessen(explorer));
        QVERIFY(programm.endet(20000));
        QCOMPARE(fernsteuerung::meldungen(protokoll),
                 QStringList{QStringLiteral("speichern||JavaScript (*.js)|*.js")});
    }

    // --- A script's output of megabytes into the console -----------------------------------

    // A script of the scripts folder, chosen in the list of the scripting page and run with
    // "Scriptwerte in die Script-Konsole zurückgeben", writes megabytes on one line into the
    // console's output pane, once with Show(), or twice without it, the console then shown
    // by "Script-Konsole öffnen". The program answers right after: the console's
    // "Speichern" writes its script within seconds (a plain text pane laid the line out for
    // minutes, at full processor), no stop at the limit is reported, and the program idles.
    void lange_ausgabe_in_die_konsole_data()
    {
        QTest::addColumn<int>("laenge");
        QTest::addColumn<bool>("zeigen");  // the script calls Show(); else it runs twice
        QTest::newRow("4 MB mit Show()") << 4000000 << true;
        QTest::newRow("10 MB ohne Show(), zweimal") << 10000000 << false;
    }
    void lange_ausgabe_in_die_konsole()
    {
        QFETCH(int, laenge);
        QFETCH(bool, zeigen);
        // The first row of the script list (the script's name puts it first) and the keys.
        const Orte zeile = messen(&FrmProjekt::tabScripting, [](FrmProjekt *p, QPoint *punkt) -> QWidget * {
            QTreeWidgetItem *it = p->lstvScript->topLevelItem(0);
            if (!it)
                return nullptr;
            *punkt = QPoint(10, p->lstvScript->visualItemRect(it).center().y());
            return p->lstvScript->viewport();
        });
        const Orte lauf = knopf_messen(&FrmProjekt::tabScripting, &FrmProjekt::ToolbarScripting,
                                       QStringLiteral("script_konsole"));
        const Orte oeffnen = knopf_messen(&FrmProjekt::tabScripting, &FrmProjekt::ToolbarScripting,
                                          QStringLiteral("script_new"));
        QVERIFY(!zeile.ziel.isNull() && !lauf.ziel.isNull() && !oeffnen.ziel.isNull());

        testumgebung::ProgrammKopie kopie;
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("drelkam.ini")), testumgebung::drelkam_ini()));
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("scripts/0_ausgabe.js")),
                          "function Main(wert, mode) {\n  Scriptkonsole.ScriptDebug.text = 'x'.repeat("
                              + QByteArray::number(laenge) + ");\n" + (zeigen ? "  Scriptkonsole.Show();\n" : "")
                              + "}\n"));
        QTemporaryDir ablage;
        const QString datei = ablage.filePath(QStringLiteral("seite.htm"));
        QVERIFY(schreiben(datei, "<p>eins</p>\r\n"));
        const QString gespeichert = ablage.filePath(QStringLiteral("gespeichert.js"));
        const QString wahl = ablage.filePath(QStringLiteral("dateiwahl.txt"));
        QVERIFY(schreiben(wahl, gespeichert.toUtf8() + "\n"));
        const QString protokoll = ablage.filePath(QStringLiteral("meldungen.txt"));
        qputenv("DRELKAM_DATEIWAHL", QFile::encodeName(wahl));
        fernsteuerung::Programm programm(kopie.pfad(QStringLiteral("drelkam32")), {datei}, protokoll);
        qunsetenv("DRELKAM_DATEIWAHL");
        // The document's window is there for the script to run against.
        QVERIFY(!fernsteuerung::fenster_mit_anfang(programm.pid(), QStringLiteral("Korvane HTML Editor 1")).isEmpty());
        const QString explorer = fernsteuerung::fenster(programm.pid(), QStringLiteral("Projekt-Explorer"));
        QVERIFY(!explorer.isEmpty());

        auto klick = [&](QPoint p) {
            fernsteuerung::heben(explorer);
            fernsteuerung::klicken(explorer, p.x(), p.y());
            QThread::msleep(300);
        };
        klick(zeile.plugins);
        klick(zeile.seite);
        klick(zeile.ziel);
        QElapsedTimer uhr;
        uhr.start();
        klick(lauf.ziel);
        if (!zeigen) {
            klick(lauf.ziel);
            klick(oeffnen.ziel);
        }
        fernsteuerung::Ablauf ablauf(programm);
        QString fehler;
        QVERIFY2(ablauf.ausfuehren({"fenster Scriptkonsole", "fokus", "tasten alt+d", "tasten s"}, &fehler),
                 qPrintable(fehler));
        QVERIFY(fernsteuerung::warten([&] { return QFile::exists(gespeichert); }, 20000));
        QVERIFY2(uhr.elapsed() < 20000, qPrintable(QString::number(uhr.elapsed())));
        // Nothing is left to do: the program idles (well below half a processor).
        const qint64 vorher = prozessorzeit(programm.pid());
        QThread::msleep(1000);
        const qint64 verbraucht = prozessorzeit(programm.pid()) - vorher;
        QVERIFY2(vorher >= 0 && verbraucht < sysconf(_SC_CLK_TCK) / 2, qPrintable(QString::number(verbraucht)));
        QCOMPARE(fernsteuerung::meldungen(protokoll), QStringList{QStringLiteral("speichern||JavaScript (*.js)|*.js")});
        const QString konsole = fernsteuerung::fenster_mit_anfang(programm.pid(), QStringLiteral("Scriptkonsole"));
        QVERIFY(fernsteuerung::schliessen(konsole));
        QVERIFY(fernsteuerung::schliessen(explorer));
        QVERIFY(programm.endet(20000));
    }

    // --- A script past what the editor takes -----------------------------------------------

    // A script of the scripts folder that links to a file past what the editor takes (2.3 GB,
    // sparse), double-clicked in the list of the scripting page while the document holds a
    // letter typed and not saved. The program read it whole (9 GB, frozen for seconds; under
    // a memory cap it ended and the letter was lost). It is refused before a byte of it is
    // read: the run's failure gives the reason, the program stays small, the document takes
    // keys and Alt+S saves them, and the program ends normally.
    void zu_grosses_script()
    {
        const Orte zeile = messen(&FrmProjekt::tabScripting, [](FrmProjekt *p, QPoint *punkt) -> QWidget * {
            QTreeWidgetItem *it = p->lstvScript->topLevelItem(0);
            if (!it)
                return nullptr;
            *punkt = QPoint(10, p->lstvScript->visualItemRect(it).center().y());
            return p->lstvScript->viewport();
        });
        QVERIFY(!zeile.ziel.isNull());

        testumgebung::ProgrammKopie kopie;
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("drelkam.ini")), testumgebung::drelkam_ini()));
        QTemporaryDir ablage;
        const QString gross = ablage.filePath(QStringLiteral("gross.js"));
        QVERIFY(testumgebung::duenne_datei(gross, 2'307'020'800));
        // Its name puts it first in the list.
        const QString script = kopie.pfad(QStringLiteral("scripts/aaa.js"));
        QVERIFY(QFile::link(gross, script));
        const QString datei = ablage.filePath(QStringLiteral("seite.htm"));
        QVERIFY(schreiben(datei, "<p>eins</p>\r\n"));
        const QString protokoll = ablage.filePath(QStringLiteral("meldungen.txt"));
        fernsteuerung::Programm programm(kopie.pfad(QStringLiteral("drelkam32")), {datei}, protokoll);
        fernsteuerung::Ablauf ablauf(programm);
        QString fehler;
        QVERIFY2(ablauf.ausfuehren({"fenster Korvane HTML Editor 1", "fokus", "tippen x"}, &fehler), qPrintable(fehler));
        const QString explorer = fernsteuerung::fenster(programm.pid(), QStringLiteral("Projekt-Explorer"));
        QVERIFY(!explorer.isEmpty());

        // Far below the file's size: a program that reads it is ended before it fills the
        // machine, and fails the test.
        constexpr qint64 kGrenze = qint64(1) << 30;
        bool beendet = false;
        const QString gemeldet = klicken_bis(explorer, zeile, true, [&] {
            fernsteuerung::warten(
                [&] {
                    if (speicher(programm.pid(), "VmRSS") > kGrenze) {
                        ::kill(pid_t(programm.pid()), SIGKILL);
                        beendet = true;
                    }
                    return beendet || !fernsteuerung::meldungen(protokoll).isEmpty();
                },
                10000);
            return beendet || !fernsteuerung::meldungen(protokoll).isEmpty() ? QStringLiteral("ja") : QString();
        });
        QVERIFY2(!beendet, "the program took more than 1 GB for the script and was ended");
        QCOMPARE(gemeldet, QStringLiteral("ja"));
        const qint64 hoechstens = speicher(programm.pid(), "VmHWM");
        QVERIFY2(hoechstens > 0 && hoechstens < kGrenze, qPrintable(QString::number(hoechstens)));
        const QStringList meldungen{
            QStringLiteral("16|drelkam32|Script konnte nicht ausgeführt werden: \\nBeschreibung: Scriptdatei konnte "
                           "nicht gelesen werden: ")
            + script
            + QStringLiteral("\\nDie Datei ist mit 2.307.020.800 Bytes zu groß: der Editor fasst höchstens "
                             "2.013.265.920 Bytes.\\nFehler-Nr: 53")};
        QCOMPARE(fernsteuerung::meldungen(protokoll), meldungen);

        QVERIFY2(ablauf.ausfuehren({"fenster Korvane HTML Editor 1", "fokus", "tippen z", "tasten alt+s"}, &fehler),
                 qPrintable(fehler));
        QVERIFY2(fernsteuerung::warten([&] { return fernsteuerung::lesen(datei) == "xz<p>eins</p>\r\n"; }),
                 qPrintable("the document was not saved whole: " + fernsteuerung::lesen(datei)));
        QVERIFY2(ablauf.ausfuehren({"schliessen"}, &fehler), qPrintable(fehler));
        QVERIFY2(programm.endet(20000), "the program did not end");
        QCOMPARE(programm.status(), 0);
        QCOMPARE(fernsteuerung::meldungen(protokoll), meldungen);
    }
};

KORVANE_TEST_MAIN(TstPluginsProgramm)
#include "tst_plugins_programm.moc"
