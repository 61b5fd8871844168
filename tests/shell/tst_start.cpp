/*
 * Exercises start-up from the command line. kommandozeile turns the argument list into the path to
 * open, and start_prozedur starts the program with it, after which the tests inspect the main
 * window, the explorer and the editor windows. Tests that start the program run inside a
 * Programmordner with SkriptDialoge, whose texte() lists the messages shown, and cleanup unloads
 * the forms after each test. Tests with relative names switch the current folder to a temporary
 * one and switch back right after the call.
 */
#include "testumgebung.h"
#include "hauptformen.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "platform/mauszeiger.h"
#include "platform/tabstreifen.h"
#include "shell/frmmdimain.h"
#include "shell/frmnavigation.h"
#include "shell/frmrecent.h"
#include "shell/frmstart.h"
#include "shell/gemeinsam.h"
#include "shell/start.h"

// The start procedure and the command line.
class TstStart : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function, so forms one test loaded do not carry into the next.
    void cleanup() { testumgebung::formen_entladen(); }

    // Run in a working folder that holds "seite.htm", "mein ordner/b c.htm" and "sub/".
    // "@" in an expected path stands for that folder.
    void kommandozeile_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("pfad");
        // The rows trace the rules: arguments after the program name are joined with one blank
        // ("/a", "b.htm" gives "/a b.htm"), and quotes stay in the result. A relative name that
        // exists in the working folder becomes a resolved absolute path ("./sub/../seite.htm"
        // gives "@/seite.htm"). A missing or quoted relative name comes back as given.
        QTest::newRow("leer") << QStringList{"drelkam32"} << "";
        QTest::newRow("ein-pfad") << QStringList{"drelkam32", "/a b.htm"} << "/a b.htm";
        QTest::newRow("zwei-teile-ein-pfad") << QStringList{"drelkam32", "/a", "b.htm"} << "/a b.htm";
        QTest::newRow("anfuehrungszeichen-bleiben") << QStringList{"drelkam32", "\"/a.htm\""} << "\"/a.htm\"";
        QTest::newRow("relativ") << QStringList{"drelkam32", "seite.htm"} << "@/seite.htm";
        QTest::newRow("relativ-mit-punkten") << QStringList{"drelkam32", "./sub/../seite.htm"} << "@/seite.htm";
        QTest::newRow("relativ-zwei-teile") << QStringList{"drelkam32", "mein", "ordner/b", "c.htm"}
                                            << "@/mein ordner/b c.htm";
        QTest::newRow("relativ-fehlt-bleibt") << QStringList{"drelkam32", "fehlt.htm"} << "fehlt.htm";
        QTest::newRow("relativ-in-anfuehrungszeichen-bleibt") << QStringList{"drelkam32", "\"seite.htm\""}
                                                              << "\"seite.htm\"";
    }
    void kommandozeile()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QString, pfad);
        QTemporaryDir dir;
        // Creates what the relative rows expect to find, since only existing names are resolved.
        QVERIFY(QDir(dir.path()).mkpath("mein ordner") && QDir(dir.path()).mkpath("sub"));
        testumgebung::datei_anlegen(dir.path() + "/seite.htm");
        testumgebung::datei_anlegen(dir.path() + "/mein ordner/b c.htm");
        const QString vorher = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const QString ergebnis = ::kommandozeile(argumente);
        // The folder is restored before comparing, because a failing QCOMPARE returns at once and
        // would leave later tests in the temporary folder.
        QDir::setCurrent(vorher);
        // The expected path uses the folder's canonical form, matching the resolved paths the rows
        // expect.
        pfad.replace("@", QDir(dir.path()).canonicalPath());
        QCOMPARE(ergebnis, pfad);
    }

    // "drelkam32 seite.htm" from the document's folder: the window, its tab and the list
    // hold the whole path, and nothing is reported.
    void relative_datei_aus_dem_arbeitsordner()
    {
        testumgebung::Programmordner ordner;
        QTemporaryDir dir;
        const QString seite = testumgebung::datei_anlegen(dir.path() + "/seite.htm", "<p>x</p>");
        testumgebung::SkriptDialoge d;
        const QString vorher = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        start_prozedur({"drelkam32", "seite.htm"});
        QDir::setCurrent(vorher);
        QCOMPARE(d.texte(), QStringList());
        FrmHaupt *f = aktives_editorfenster();
        QVERIFY(f);
        // The caption and the tab's tooltip carry the full resolved path, while the tab label is
        // the bare file name.
        QCOMPARE(f->MeCaption->text(), seite);
        TabStreifen *t = frmMDIMain()->tabNavigation;
        QCOMPARE(t->beschriftung(t->index_von(f->listenname())), QString("seite.htm"));
        QCOMPARE(t->tooltip(t->index_von(f->listenname())), seite);
        QCOMPARE(frmProjekt()->lstFenster->currentItem()->text(), f->listenname());
    }

    void ohne_datei_zeigt_explorer()
    {
        testumgebung::Programmordner ordner;
        testumgebung::SkriptDialoge d;
        start_prozedur({"drelkam32"});
        QVERIFY(frmProjekt_geladen() && frmProjekt_geladen()->isVisible());
        QVERIFY(frmMDIMain_geladen() && frmMDIMain_geladen()->isVisible());
        // Start-up must end with the busy cursor restored.
        QVERIFY(!mauszeiger::ist_sanduhr());
        QVERIFY(d.texte().isEmpty());
    }

    // The explorer's Load runs first: the untitled document takes number 1, the
    // command-line file the next; a path that cannot be opened is reported.
    void mit_datei_data()
    {
        QTest::addColumn<bool>("anfuehrungszeichen");
        QTest::newRow("pfad-mit-blank") << false;
        QTest::newRow("pfad-in-anfuehrungszeichen") << true;
    }
    void mit_datei()
    {
        QFETCH(bool, anfuehrungszeichen);
        testumgebung::Programmordner ordner;
        QByteArray ini = ordner.lesen("drelkam.ini");
        QList<QByteArray> z = ini.split('\n');
        // Replaces the ini line at index 19 and keeps its trailing "\r", so the CRLF line ends
        // survive the split on "\n" and the join.
        z[19] = " 1 \r";
        ordner.schreiben("drelkam.ini", z.join('\n'));
        QTemporaryDir dir;
        const QString seite = testumgebung::datei_anlegen(dir.path() + "/meine Seite.htm", "<p>x</p>");
        testumgebung::SkriptDialoge d;
        // The path is split at its blanks, so the unquoted row passes several arguments that
        // kommandozeile joins back together. The quoted row passes one argument whose quotes are
        // kept, so that path cannot be opened.
        const QStringList teile = seite.split(' ');
        start_prozedur(anfuehrungszeichen ? QStringList{"drelkam32", "\"" + seite + "\""}
                                          : QStringList{"drelkam32"} + teile);
        QListWidget *liste = frmProjekt()->lstFenster;
        QVERIFY(frmMDIMain_geladen() && frmMDIMain_geladen()->isVisible());
        QVERIFY(!mauszeiger::ist_sanduhr());
        // The untitled document is list entry 0, numbered 1, in either row.
        QCOMPARE(liste->item(0)->text(), QString("unbenannt 1"));
        if (anfuehrungszeichen) {
            QCOMPARE(d.texte(), QStringList{"Datei konnte nicht geöffnet werden !"});
            QCOMPARE(liste->count(), 1);
        } else {
            QVERIFY(d.texte().isEmpty());
            QCOMPARE(liste->count(), 2);
            // A list entry shows the path followed by the window's number, 2 here, and
            // fenster_bei(2) finds that window.
            QCOMPARE(liste->item(1)->text(), seite + " 2");
            QCOMPARE(fenster_bei(2)->MeCaption->text(), seite);
        }
    }
};

KORVANE_TEST_MAIN(TstStart)
#include "tst_start.moc"
