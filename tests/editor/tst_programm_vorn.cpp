// The whole program with two documents open, the second in front, and a file that does not
// open, by each route a user opens files on: afterwards what is typed into the document on
// screen, a script's text and the explorer's "Speichern" all reach that document, and
// nothing reaches the other one. A failed opening once left the other document on screen
// while the program still counted the one in front as the active one, so that the letter
// went into the one shown and the script and the save into the hidden one.
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include "fernsteuerung.h"
#include "hauptformen.h"
#include "testumgebung.h"

namespace {

bool schreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size();
}

// The main window's title begins with the program's name and version.
const QString HAUPTFENSTER = QStringLiteral("fenster Korvane HTML Editor 1");
const QString EXPLORER = QStringLiteral("fenster Projekt-Explorer");

const QByteArray ERSTES("<p>s</p>\r\n");
const QByteArray ZWEITES("zwei: gr\xc3\xbc\xc3\x9f" "e\r\n");
// The letter typed at its start, then the whole text in upper case.
const QByteArray ZWEITES_DANACH("QZWEI: GR\xc3\x9cSSE\r\n");

// Past the editor's limit, and costing no disk: refused before it is read.
constexpr qint64 GROESSE = 2'307'020'800;
const QString GRUND = QStringLiteral(
    "\\nDie Datei ist mit 2.307.020.800 Bytes zu groß: der Editor fasst höchstens 2.013.265.920 Bytes.");
// The failure as the routes that open a file report it, and as the drops do.
const QString NICHT_GEOEFFNET = QStringLiteral("48|drelkam32|Datei konnte nicht geöffnet werden !") + GRUND;
const QString ABLAGE_NICHT_GEOEFFNET = QStringLiteral("48|drelkam32|Datei konnte nicht geöffnet werden!") + GRUND;
const QString OEFFNEN_DIALOG = QStringLiteral("oeffnen||*.htm, *.html|*.htm;*.html");

}  // namespace

class TstProgrammVorn : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        ANZEIGE_NOETIG();
    }

    void a_failed_opening_keeps_the_document_in_front_data()
    {
        // %S%, %ZWEI%, %GROSS%, %PROJEKT%: the two documents, the file that does not open
        // and a project whose tree holds it. The session log's newest block lists
        // `sitzung` up to an empty entry, an older block the rest; no entries: the last
        // session is not reopened.
        QTest::addColumn<QStringList>("sitzung");
        QTest::addColumn<QString>("kommandozeile");
        QTest::addColumn<QStringList>("dateiwahl");  // the file dialogs' answers in turn
        QTest::addColumn<QStringList>("schritte");   // the route, once the main window shows
        QTest::addColumn<QStringList>("meldungen");

        // Datei: the session manager, a separator, a new window, then "Öffnen ...". The
        // first choice opens zwei.txt, which is done when the main window has the keys.
        QTest::newRow("Datei, Öffnen in the explorer: zwei.txt, then the file")
            << QStringList() << "%S%" << QStringList{"%ZWEI%", "%GROSS%"}
            << QStringList{EXPLORER, "fokus", "tasten alt+d", "tasten Down Down Return",
                           "warte-fokus Korvane HTML Editor 1", EXPLORER, "fokus", "tasten alt+d",
                           "tasten Down Down Return"}
            << QStringList{OEFFNEN_DIALOG, OEFFNEN_DIALOG, NICHT_GEOEFFNET};
        // The program starts in the documents' folder, which the pane lists: a click into
        // the empty part of its file list, Home selects the first file by name, gross.txt.
        QTest::newRow("a double click in the file pane's list")
            << QStringList{"%S%", "%ZWEI%"} << QString() << QStringList()
            << QStringList{HAUPTFENSTER, "fokus", "klick 57 500", "merken", "tasten Home", "doppelklick-geaendert"}
            << QStringList{NICHT_GEOEFFNET};
        // Datei, then the session manager on its first item; its list ends with the older
        // session's file and the blank line that closes it. The manager is closed once the
        // failure is reported, as it covers the explorer's lists.
        QTest::newRow("a double click on an older session's file in the session manager")
            << QStringList{"%S%", "%ZWEI%", "", "%GROSS%"} << QString() << QStringList()
            << QStringList{EXPLORER, "fokus", "merken", "tasten alt+d", "tasten Return", "neues-bild",
                           "fenster Sitzungs/Favoriten-Manager", "fokus", "tasten Tab End Up", "doppelklick-geaendert",
                           "meldungen 1", "schliessen"}
            << QStringList{NICHT_GEOEFFNET};
        QTest::newRow("the last session reopened at the start, the file last")
            << QStringList{"%S%", "%ZWEI%", "%GROSS%"} << QString() << QStringList() << QStringList()
            << QStringList{NICHT_GEOEFFNET};
        // The session loads the project, whose tree shows in the explorer with its group
        // closed and the keys on the explorer's tabs: two tab stops on (past the list of
        // projects) lies the tree, Home selects the group, Right opens it, Down selects the
        // file's row, which is double clicked where it shows. The keys then go back to the
        // tabs, where the script's steps below begin (in the explorer made active again:
        // the failure activated the main window).
        QTest::newRow("a double click on a file of the project's tree")
            << QStringList{"%S%", "%ZWEI%", "%PROJEKT%"} << QString() << QStringList()
            << QStringList{EXPLORER, "fokus", "merken", "tasten Tab Tab Home Right Down", "doppelklick-geaendert",
                           "meldungen 1", "fokus", "tasten shift+Tab shift+Tab"}
            << QStringList{NICHT_GEOEFFNET};
        // The main window takes drops on its strip of document tabs, right of the tabs.
        QTest::newRow("a drop on the main window's document tabs")
            << QStringList{"%S%", "%ZWEI%"} << QString() << QStringList()
            << QStringList{HAUPTFENSTER, "ablegen 700 10 %GROSS%"} << QStringList{ABLAGE_NICHT_GEOEFFNET};
        QTest::newRow("a drop on the text of the editor window in front")
            << QStringList{"%S%", "%ZWEI%"} << QString() << QStringList()
            << QStringList{HAUPTFENSTER, "ablegen 700 400 %GROSS%"} << QStringList{ABLAGE_NICHT_GEOEFFNET};
        QTest::newRow("the file on the command line, after the last session")
            << QStringList{"%S%", "%ZWEI%"} << "%GROSS%" << QStringList() << QStringList()
            << QStringList{NICHT_GEOEFFNET};
    }
    void a_failed_opening_keeps_the_document_in_front()
    {
        QFETCH(QStringList, sitzung);
        QFETCH(QString, kommandozeile);
        QFETCH(QStringList, dateiwahl);
        QFETCH(QStringList, schritte);
        QFETCH(QStringList, meldungen);

        // The documents' folder holds the three files and nothing else, for the file pane.
        QTemporaryDir dokumente, nebenbei;
        const QString erstes = dokumente.filePath(QStringLiteral("s.htm"));
        const QString zweites = dokumente.filePath(QStringLiteral("zwei.txt"));
        const QString gross = dokumente.filePath(QStringLiteral("gross.txt"));
        const QString projekt = nebenbei.filePath(QStringLiteral("p.hpj"));
        QVERIFY(schreiben(erstes, ERSTES));
        QVERIFY(schreiben(zweites, ZWEITES));
        QVERIFY(testumgebung::duenne_datei(gross, GROESSE));
        QVERIFY(schreiben(projekt, "G\r\nG\r\n\r\n" + gross.toUtf8() + "\r\n" + gross.toUtf8() + "\r\nG\r\n"));
        auto einsetzen = [&](QStringList &liste) {
            for (QString &s : liste)
                s.replace(QLatin1String("%S%"), erstes)
                    .replace(QLatin1String("%ZWEI%"), zweites)
                    .replace(QLatin1String("%GROSS%"), gross)
                    .replace(QLatin1String("%PROJEKT%"), projekt);
        };
        einsetzen(sitzung);
        einsetzen(dateiwahl);
        einsetzen(schritte);
        QStringList argumente{kommandozeile};
        einsetzen(argumente);
        argumente.removeAll(QString());

        testumgebung::ProgrammKopie kopie;
        // Both extensions open in the editor; line 21 reopens the last session.
        QMap<int, QByteArray> zeilen{{4, ".htm|.txt"}};
        if (!sitzung.isEmpty()) {
            zeilen.insert(21, " 1 ");
            QByteArray log = "---------- SITZUNG VOM 01.02.2026 10:00:00 --------------------\r\n";
            for (const QString &d : sitzung)
                log += d.isEmpty() ? " \r\n---------- SITZUNG VOM 01.01.2026 10:00:00 --------------------\r\n"
                                   : d.toUtf8() + "\r\n";
            QVERIFY(schreiben(kopie.pfad(QStringLiteral("recentlist.ini")), log + " \r\n"));
        }
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("drelkam.ini")), testumgebung::drelkam_ini(zeilen)));
        const QString wahl = nebenbei.filePath(QStringLiteral("dateiwahl.txt"));
        QVERIFY(schreiben(wahl, dateiwahl.join(QStringLiteral("\r\n")).toUtf8() + "\r\n"));
        const QString protokoll = nebenbei.filePath(QStringLiteral("meldungen.txt"));

        qputenv("DRELKAM_DATEIWAHL", QFile::encodeName(wahl));
        fernsteuerung::Programm programm(kopie.pfad(QStringLiteral("drelkam32")), argumente, protokoll,
                                         dokumente.path());
        qunsetenv("DRELKAM_DATEIWAHL");
        fernsteuerung::Ablauf ablauf(programm);
        QString fehler;
        QVERIFY2(ablauf.ausfuehren(QStringList{HAUPTFENSTER} + schritte, &fehler), qPrintable(fehler));
        QVERIFY2(fernsteuerung::warten([&] { return fernsteuerung::meldungen(protokoll).size() >= meldungen.size(); },
                                       30000),
                 "the file's failure was not reported");
        QCOMPARE(fernsteuerung::meldungen(protokoll), meldungen);

        // A click into the text on screen and a letter at its start; Alt+A selects that
        // text, the upper-case script (the first of the scripting page's list, selected by
        // keys and double clicked where the selection shows) replaces the active document's
        // selection, and the explorer's Datei, "Speichern" saves the active document.
        QVERIFY2(ablauf.ausfuehren({HAUPTFENSTER, "fokus", "klick 700 400", "tasten ctrl+Home", "tippen q",
                                    "tasten alt+a", EXPLORER, "fokus", "merken",
                                    "tasten alt+l Tab Right Right Tab Tab", "neues-bild", "tasten Down Up",
                                    "doppelklick-geaendert", EXPLORER, "fokus", "tasten alt+d",
                                    "tasten Down Down Down Down Return"},
                                   &fehler),
                 qPrintable(fehler));
        QByteArray eins, zwei;
        const bool gespeichert = fernsteuerung::warten(
            [&] {
                eins = fernsteuerung::lesen(erstes);
                zwei = fernsteuerung::lesen(zweites);
                return zwei == ZWEITES_DANACH;
            },
            20000);
        // The line ends written out, so that the message stays on one line.
        auto zeigen = [](QByteArray b) { return QString::fromUtf8(b.replace("\r", "\\r").replace("\n", "\\n")); };
        QVERIFY2(gespeichert, qPrintable(QStringLiteral("zwei.txt holds \"%1\", s.htm \"%2\"")
                                             .arg(zeigen(zwei), zeigen(eins))));
        // Closing asks about no document: nothing else was changed.
        QVERIFY2(ablauf.ausfuehren({HAUPTFENSTER, "schliessen"}, &fehler), qPrintable(fehler));
        QVERIFY2(programm.endet(20000), "the program did not end");
        QCOMPARE(programm.status(), 0);
        QCOMPARE(fernsteuerung::lesen(erstes), ERSTES);
        QCOMPARE(fernsteuerung::lesen(zweites), ZWEITES_DANACH);
        QCOMPARE(fernsteuerung::meldungen(protokoll), meldungen);
    }
};

KORVANE_TEST_MAIN(TstProgrammVorn)
#include "tst_programm_vorn.moc"
