#include "testumgebung.h"
#include "hauptformen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fernsteuerung.h"
#include "platform/textdatei.h"


// The whole program: a file named on the command line is open when the program ends, and
// the next start without a command line opens it again from the session log.
class TstSitzungProgramm : public QObject {
    Q_OBJECT

    // Extension list ".htm|.php", the session option on, no new editor at start; and the
    // document to open.
    static bool vorbereiten(const testumgebung::ProgrammKopie &kopie, const QString &datei)
    {
        QFile ini(kopie.pfad(QStringLiteral("drelkam.ini")));
        QFile dok(datei);
        return ini.open(QIODevice::WriteOnly | QIODevice::Truncate)
               && ini.write(testumgebung::drelkam_ini({{4, ".htm|.php"}, {21, " 1 "}})) > 0
               && dok.open(QIODevice::WriteOnly) && dok.write("<p>eins</p>\r\n") > 0;
    }

private slots:
    void kommandozeile_und_naechster_start()
    {
        ANZEIGE_NOETIG();
        testumgebung::ProgrammKopie kopie;
        QTemporaryDir ablage;
        const QString datei = ablage.filePath(QStringLiteral("seite eins.htm"));
        QVERIFY(vorbereiten(kopie, datei));
        const QString meldungen = ablage.filePath(QStringLiteral("meldungen.txt"));
        const QString programm = kopie.pfad(QStringLiteral("drelkam32"));
        const QString log = kopie.pfad(QStringLiteral("recentlist.ini"));

        {
            // The path has a blank: the platform hands it over as two arguments, which the
            // program joins into the one path.
            fernsteuerung::Programm lauf(programm, datei.split(QLatin1Char(' ')), meldungen);
            const QString explorer = fernsteuerung::fenster(lauf.pid(), QStringLiteral("Projekt-Explorer"));
            QVERIFY(!explorer.isEmpty());
            QVERIFY(fernsteuerung::schliessen(explorer));
            QVERIFY(lauf.endet(20000));
        }
        QStringList zeilen = textdatei::zeilen_lesen(log);
        QCOMPARE(zeilen.size(), 3);
        QVERIFY(zeilen.at(0).startsWith(QStringLiteral("---------- SITZUNG VOM ")));
        QCOMPARE(zeilen.at(1), datei);
        QCOMPARE(zeilen.at(2), QStringLiteral(" "));

        {
            fernsteuerung::Programm lauf(programm, {}, meldungen);
            const QString explorer = fernsteuerung::fenster(lauf.pid(), QStringLiteral("Projekt-Explorer"));
            QVERIFY(!explorer.isEmpty());
            QVERIFY(fernsteuerung::schliessen(explorer));
            QVERIFY(lauf.endet(20000));
        }
        // The reopened document was open again at the end of the second run.
        zeilen = textdatei::zeilen_lesen(log);
        QCOMPARE(zeilen.size(), 6);
        QCOMPARE(zeilen.at(1), datei);
        QCOMPARE(zeilen.at(2), QStringLiteral(" "));
        QCOMPARE(zeilen.mid(4), (QStringList{datei, QStringLiteral(" ")}));
        QCOMPARE(textdatei::zeilen_lesen(meldungen), QStringList());
    }

    // "drelkam32 seite.htm" from the document's folder, as a shell calls it: nothing is
    // reported, and the session log holds the whole path, so that a start from another
    // folder finds the document again.
    void relative_kommandozeile()
    {
        ANZEIGE_NOETIG();
        testumgebung::ProgrammKopie kopie;
        QTemporaryDir ablage;
        const QString datei = ablage.filePath(QStringLiteral("seite.htm"));
        QVERIFY(vorbereiten(kopie, datei));
        const QString meldungen = ablage.filePath(QStringLiteral("meldungen.txt"));
        const QString programm = kopie.pfad(QStringLiteral("drelkam32"));
        const QString log = kopie.pfad(QStringLiteral("recentlist.ini"));
        for (const QString &ordner : {ablage.path(), kopie.pfad(QString())}) {
            // First from the document's folder with the relative name, then with no command
            // line from the program's folder, which reopens the session.
            const QStringList argumente = ordner == ablage.path() ? QStringList{QStringLiteral("seite.htm")}
                                                                   : QStringList{};
            fernsteuerung::Programm lauf(programm, argumente, meldungen, ordner);
            const QString explorer = fernsteuerung::fenster(lauf.pid(), QStringLiteral("Projekt-Explorer"));
            QVERIFY(!explorer.isEmpty());
            QVERIFY(fernsteuerung::schliessen(explorer));
            QVERIFY(lauf.endet(20000));
        }
        QCOMPARE(textdatei::zeilen_lesen(meldungen), QStringList());
        const QStringList zeilen = textdatei::zeilen_lesen(log);
        QCOMPARE(zeilen.size(), 6);
        QCOMPARE(zeilen.at(1), QDir(ablage.path()).canonicalPath() + QStringLiteral("/seite.htm"));
        QCOMPARE(zeilen.at(4), zeilen.at(1));
    }
};

KORVANE_TEST_MAIN(TstSitzungProgramm)
#include "tst_sitzung_programm.moc"
