// The whole program, started from a copy of its folder with a document on its command line
// and driven by keyboard under the test display: each row is a route as a user takes it
// and what it leaves behind (the message log, the document's bytes, the exit status).
// Every room adds the rows of the routes it makes.
#include <QDir>
#include <QFile>
#include <QImage>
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

const QByteArray DOKUMENT("Grüße\r\nzweite Zeile: äöü\r\n\tdritte\r\n");

const QString SAVE_QUESTION = QStringLiteral("0|Speicherabfrage|Code-Editor: %1 noch nicht gespeichert !\\n"
                                             "Änderungen jetzt speichern ?");

}  // namespace

class TstProgramm : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QString grund;
        if (!fernsteuerung::moeglich(&grund))
            QSKIP(qPrintable(grund));
    }

    void routes_from_outside_data()
    {
        QTest::addColumn<QStringList>("schritte");   // %DATEI%: the document's path
        // %DATEI%: the path as the questions write it; a line ending in "…" gives its start
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QByteArray>("danach");      // the document's bytes at the end
        QTest::addColumn<int>("status");

        QTest::newRow("typing then Alt+S saves the document byte for byte")
            << QStringList{HAUPTFENSTER, "fokus", "tippen xy", "tasten alt+s", "schliessen"} << QStringList()
            << QByteArray("xy") + DOKUMENT << 0;
        QTest::newRow("Alt+A then typing replaces the whole text; Alt+S saves it")
            << QStringList{HAUPTFENSTER, "fokus", "tasten alt+a", "tippen neu", "tasten Return alt+s", "schliessen"}
            << QStringList() << QByteArray("neu\r\n") << 0;
        QTest::newRow("Alt+L asks for a name; cancelled, the document stays as it was")
            << QStringList{HAUPTFENSTER, "fokus", "tippen x", "tasten alt+l", "schliessen"}
            << QStringList{QStringLiteral("speichern||*.html|*.html|*.htm|*.htm|…"),
                           SAVE_QUESTION.arg(QStringLiteral("%DATEI%"))}
            << QByteArray("x") + DOKUMENT << 0;
        QTest::newRow("Ctrl+F shows the find dialog")
            << QStringList{HAUPTFENSTER, "fokus", "tasten ctrl+f", "warte Suchen", HAUPTFENSTER, "schliessen"}
            << QStringList() << DOKUMENT << 0;
        QTest::newRow("Alt+N opens an untitled document, which closing asks about")
            << QStringList{HAUPTFENSTER, "fokus", "tasten alt+n", "tippen abc", "schliessen"}
            << QStringList{SAVE_QUESTION.arg(QStringLiteral("UNBENANNT")),
                           QStringLiteral("speichern||*.html|*.html|*.htm|*.htm|…")}
            << DOKUMENT << 0;
        QTest::newRow("Alt+Shift+N opens nothing: the text goes into the document")
            << QStringList{HAUPTFENSTER, "fokus", "tasten alt+shift+n", "tippen abc", "schliessen"}
            << QStringList{SAVE_QUESTION.arg(QStringLiteral("%DATEI%"))} << QByteArray("abc") + DOKUMENT << 0;
        QTest::newRow("F11 twice: typing and Alt+S still save")
            << QStringList{HAUPTFENSTER, "fokus", "tasten F11", "tasten F11", "tippen z", "tasten alt+s", "schliessen"}
            << QStringList() << QByteArray("z") + DOKUMENT << 0;
        QTest::newRow("Alt+5 places the window; typing and Alt+S still save")
            << QStringList{HAUPTFENSTER, "fokus", "tasten alt+5", "tippen z", "tasten alt+s", "schliessen"}
            << QStringList() << QByteArray("z") + DOKUMENT << 0;
        // "ohne <file>": the file is removed from the program folder's copy before the start.
        QTest::newRow("Hilfe by its access keys: the missing help file is reported")
            << QStringList{"ohne velmorin32.htm", EXPLORER, "fokus", "tasten alt+h", "tasten h", "pause 500",
                           HAUPTFENSTER, "schliessen"}
            << QStringList{QStringLiteral("48|drelkam32|Hilfedatei VELMORIN32.HTM nicht im Programmverzeichnis !")}
            << DOKUMENT << 0;
        QTest::newRow("Test, Klammerdetektiv shows the bracket checker")
            << QStringList{EXPLORER, "fokus", "tasten alt+t", "tasten k", "warte Klammerdetektiv", HAUPTFENSTER,
                           "schliessen"}
            << QStringList() << DOKUMENT << 0;
        QTest::newRow("Datei, Beenden ends the program")
            << QStringList{EXPLORER, "fokus", "tasten alt+d", "tasten b"} << QStringList() << DOKUMENT << 0;
        // Plug-ins tab (202, 28), its scripts page (215, 52), the first script of the list,
        // the shipped upper-case example, at (60, 126) of the explorer.
        QTest::newRow("Alt+A, a double click on the upper-case script and Alt+S save it in upper case")
            << QStringList{HAUPTFENSTER, "fokus", "tasten alt+a", EXPLORER, "klick 202 28",
                           "klick 215 52", "doppelklick 60 126", "pause 300", HAUPTFENSTER, "fokus", "tasten alt+s",
                           "schliessen"}
            << QStringList() << QByteArray("GR\xc3\x9cSSE\r\nZWEITE ZEILE: \xc3\x84\xc3\x96\xc3\x9c\r\n\tDRITTE\r\n") << 0;
    }
    void routes_from_outside()
    {
        QFETCH(QStringList, schritte);
        QFETCH(QStringList, meldungen);
        QFETCH(QByteArray, danach);
        QFETCH(int, status);

        testumgebung::ProgrammKopie kopie;
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("drelkam.ini")), testumgebung::drelkam_ini()));
        if (!schritte.isEmpty() && schritte.first().startsWith(QLatin1String("ohne ")))
            QVERIFY(QFile::remove(kopie.pfad(schritte.takeFirst().mid(5))));
        QTemporaryDir ablage;
        const QString datei = ablage.filePath(QStringLiteral("grüße.htm"));
        QVERIFY(schreiben(datei, DOKUMENT));
        const QString protokoll = ablage.filePath(QStringLiteral("meldungen.txt"));

        QString gross = datei;
        for (QChar &c : gross)
            c = c.toUpper();  // letter by letter, as the question writes it
        for (QString &s : schritte)
            s.replace(QLatin1String("%DATEI%"), datei);
        for (QString &m : meldungen)
            m.replace(QLatin1String("%DATEI%"), gross);

        fernsteuerung::Programm programm(kopie.pfad(QStringLiteral("drelkam32")), {datei}, protokoll);
        fernsteuerung::Ablauf ablauf(programm);
        QString fehler;
        QVERIFY2(ablauf.ausfuehren(schritte, &fehler), qPrintable(fehler));
        QVERIFY2(programm.endet(20000), "the program did not end");
        QCOMPARE(programm.status(), status);
        QCOMPARE(fernsteuerung::lesen(datei), danach);
        QStringList gezeigt = fernsteuerung::meldungen(protokoll);
        for (int i = 0; i < qMin(gezeigt.size(), meldungen.size()); ++i)
            if (meldungen.at(i).endsWith(QChar(0x2026)) && gezeigt.at(i).startsWith(meldungen.at(i).chopped(1)))
                gezeigt[i] = meldungen.at(i);
        QCOMPARE(gezeigt, meldungen);
    }

    // Alt+V brings the preview forward: an untitled document through "temp.htm" in the
    // program folder, a saved one from its file, saved first when the settings say so.
    void the_preview_from_outside_data()
    {
        QTest::addColumn<bool>("mit_datei");
        QTest::newRow("untitled document through temp.htm") << false;
        QTest::newRow("saved document, saved before it shows") << true;
    }
    void the_preview_from_outside()
    {
        QFETCH(bool, mit_datei);
        testumgebung::ProgrammKopie kopie;
        // Line 18 saves before a preview, line 20 opens an untitled document at the start.
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("drelkam.ini")),
                          testumgebung::drelkam_ini({{mit_datei ? 18 : 20, " 1 "}})));
        QTemporaryDir ablage;
        const QString datei = ablage.filePath(QStringLiteral("seite.htm"));
        QVERIFY(schreiben(datei, DOKUMENT));
        const QString vorher = ablage.filePath(QStringLiteral("vorher.png"));
        const QString nachher = ablage.filePath(QStringLiteral("nachher.png"));
        const QString text = QStringLiteral("<h1>Vorschau aus dem Test</h1>");

        fernsteuerung::Programm programm(kopie.pfad(QStringLiteral("drelkam32")),
                                         mit_datei ? QStringList{datei} : QStringList(),
                                         ablage.filePath(QStringLiteral("meldungen.txt")));
        fernsteuerung::Ablauf ablauf(programm);
        QString fehler;
        QVERIFY2(ablauf.ausfuehren({HAUPTFENSTER, "fokus", "tippen " + text, "pause 500", "bild " + vorher,
                                    "tasten alt+v", "pause 3000", "bild " + nachher},
                                   &fehler),
                 qPrintable(fehler));
        const QString temp = kopie.pfad(QStringLiteral("temp.htm"));
        if (mit_datei) {
            QVERIFY(fernsteuerung::warten([&] { return fernsteuerung::lesen(datei) == text.toUtf8() + DOKUMENT; }));
            QCOMPARE(fernsteuerung::lesen(temp), QByteArray("<fehlt>"));
        } else {
            QVERIFY(fernsteuerung::warten([&] { return fernsteuerung::lesen(temp) == text.toUtf8(); }));
            QCOMPARE(fernsteuerung::lesen(datei), DOKUMENT);
        }
        // The preview took the editor's place on the screen.
        const QImage bild_vorher(vorher), bild_nachher(nachher);
        QVERIFY(!bild_vorher.isNull() && !bild_nachher.isNull());
        QVERIFY(bild_vorher != bild_nachher);
        QVERIFY(fernsteuerung::meldungen(ablage.filePath(QStringLiteral("meldungen.txt"))).isEmpty());
    }
};

KORVANE_TEST_MAIN(TstProgramm)
#include "tst_programm.moc"
