// The whole program, started from a copy of its folder with a document on its command line
// and driven by keyboard under the test display: each row is a route as a user takes it
// and what it leaves behind (the message log, the document's bytes, the exit status).
// Every room adds the rows of the routes it makes.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include "fernsteuerung.h"
#include "hauptformen.h"
#include "testumgebung.h"

namespace {

// The messages the program logged, where an expected one ending in "…" stands for every
// message that begins with its text (a path or a number that changes from run to run).
QStringList gezeigte_meldungen(const QString &protokoll, const QStringList &erwartet)
{
    QStringList gezeigt = fernsteuerung::meldungen(protokoll);
    for (int i = 0; i < qMin(gezeigt.size(), erwartet.size()); ++i)
        if (erwartet.at(i).endsWith(QChar(0x2026)) && gezeigt.at(i).startsWith(erwartet.at(i).chopped(1)))
            gezeigt[i] = erwartet.at(i);
    return gezeigt;
}

bool schreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size();
}

// The program folder's copy set to reopen its last session at the start (line 21), the
// session log naming the files.
bool letzte_sitzung(const testumgebung::ProgrammKopie &kopie, const QStringList &dateien)
{
    QByteArray log = "---------- SITZUNG VOM 01.02.2026 10:00:00 --------------------\r\n";
    for (const QString &d : dateien)
        log += d.toUtf8() + "\r\n";
    return schreiben(kopie.pfad(QStringLiteral("drelkam.ini")), testumgebung::drelkam_ini({{21, " 1 "}}))
           && schreiben(kopie.pfad(QStringLiteral("recentlist.ini")), log + " \r\n");
}

// The main window's title begins with the program's name and version.
const QString HAUPTFENSTER = QStringLiteral("fenster Korvane HTML Editor 1");
const QString EXPLORER = QStringLiteral("fenster Projekt-Explorer");

const QByteArray DOKUMENT("Grüße\r\nzweite Zeile: äöü\r\n\tdritte\r\n");
// A page that shows as a green area.
const QByteArray GRUENE_SEITE("<html><body style=\"background:#12ab34\">gr\xc3\xbcn</body></html>\r\n");

const QString SAVE_QUESTION = QStringLiteral("0|Speicherabfrage|Code-Editor: %1 noch nicht gespeichert !\\n"
                                             "Änderungen jetzt speichern ?");

using fernsteuerung::gleich;
using fernsteuerung::neues_bild;

// The stretch [first, last + 1) of the pixels of one colour along a row or a column that
// holds the point.
QPair<int, int> zeilenlauf(const QImage &b, int x, int y)
{
    const QRgb farbe = b.pixel(x, y);
    int von = x, bis = x + 1;
    while (von > 0 && b.pixel(von - 1, y) == farbe)
        --von;
    while (bis < b.width() && b.pixel(bis, y) == farbe)
        ++bis;
    return {von, bis};
}
QPair<int, int> spaltenlauf(const QImage &b, int x, int y)
{
    const QRgb farbe = b.pixel(x, y);
    int von = y, bis = y + 1;
    while (von > 0 && b.pixel(x, von - 1) == farbe)
        --von;
    while (bis < b.height() && b.pixel(x, bis) == farbe)
        ++bis;
    return {von, bis};
}

// The longest stretch of one colour along the row between the two columns.
QPair<int, int> laengster_lauf(const QImage &b, int y, int links, int rechts)
{
    QPair<int, int> bester{links, links};
    for (int x = links; x < rechts;) {
        const QPair<int, int> lauf = zeilenlauf(b, x, y);
        if (lauf.second - lauf.first > bester.second - bester.first)
            bester = lauf;
        x = lauf.second;
    }
    return bester;
}

// How many pixels of the rectangle have the colour.
int anzahl(const QImage &b, const QRect &r, QRgb farbe)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += b.pixel(x, y) == farbe;
    return n;
}

// The smallest rectangle holding every pixel of the area not of the colour.
QRect andersfarbig(const QImage &b, const QRect &bereich, QRgb farbe)
{
    QRect r;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (b.pixel(x, y) != farbe)
                r |= QRect(x, y, 1, 1);
    return r;
}

// The buttons in the title bar of the active editor window that show inside `bereich`:
// the number of upright outlines of the title's dark edge colour, each about a button tall,
// at the right end of the title bar (the longest stretch of one blue along a row). Three
// buttons show six of them, and the window's right edge one more; a title bar cut off by
// the area's edge shows none there.
int titelknoepfe(const QImage &b, const QRect &bereich)
{
    auto blau = [](QRgb c) { return qBlue(c) - qRed(c) > 120; };
    auto dunkel = [](QRgb c) { return qRed(c) < 60 && qBlue(c) > qRed(c) + 40 && qBlue(c) < 150; };
    const QRect r = bereich & b.rect();
    int zeile = -1;
    QPair<int, int> titel{0, 0};
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right();) {
            QPair<int, int> lauf = zeilenlauf(b, x, y);
            lauf = {qMax(lauf.first, r.left()), qMin(lauf.second, r.right() + 1)};
            if (blau(b.pixel(x, y)) && lauf.second - lauf.first > titel.second - titel.first) {
                titel = lauf;
                zeile = y;
            }
            x = lauf.second;
        }
    if (zeile < 0 || titel.second - titel.first < 100)
        return 0;
    // The title bar's rows: blue over a good part of its width (its text and buttons are
    // not; what lies above and below it has no blue).
    auto titelzeile = [&](int y) {
        int n = 0;
        for (int x = titel.first; x < titel.second; ++x)
            n += blau(b.pixel(x, y));
        return n * 4 >= titel.second - titel.first;
    };
    int oben = zeile, unten = zeile;
    while (oben > r.top() && titelzeile(oben - 1))
        --oben;
    while (unten < r.bottom() && titelzeile(unten + 1))
        ++unten;
    int knoepfe = 0;
    bool davor = false;
    for (int x = qMax(titel.first, titel.second - 90); x <= qMin(titel.second + 1, r.right()); ++x) {
        int laengster = 0, lauf = 0;
        for (int y = oben; y <= unten; ++y) {
            lauf = dunkel(b.pixel(x, y)) ? lauf + 1 : 0;
            laengster = qMax(laengster, lauf);
        }
        const bool linie = laengster >= 12;
        knoepfe += linie && !davor;
        davor = linie;
    }
    return knoepfe;
}

}  // namespace

class TstProgramm : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        ANZEIGE_NOETIG();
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
        QTest::newRow("Alt+W opens the code browser; typing beside it and Alt+S save")
            << QStringList{HAUPTFENSTER, "fokus", "merken", "tasten alt+w", "neues-bild", "tippen function f", "tasten Return",
                           "tippen z", "tasten alt+s", "schliessen"}
            << QStringList() << QByteArray("function f\r\nz") + DOKUMENT << 0;
        QTest::newRow("Alt+5 places the window; typing and Alt+S still save")
            << QStringList{HAUPTFENSTER, "fokus", "tasten alt+5", "tippen z", "tasten alt+s", "schliessen"}
            << QStringList() << QByteArray("z") + DOKUMENT << 0;
        // "ohne <file>": the file is removed from the program folder's copy before the start.
        QTest::newRow("Hilfe by its access keys: the missing help file is reported")
            << QStringList{"ohne velmorin32.htm", EXPLORER, "fokus", "tasten alt+h", "tasten h", "meldungen 1",
                           HAUPTFENSTER, "schliessen"}
            << QStringList{QStringLiteral("48|drelkam32|Hilfedatei VELMORIN32.HTM nicht im Programmverzeichnis !")}
            << DOKUMENT << 0;
        QTest::newRow("Test, Klammerdetektiv shows the bracket checker")
            << QStringList{EXPLORER, "fokus", "tasten alt+t", "tasten k", "warte Klammerdetektiv", HAUPTFENSTER,
                           "schliessen"}
            << QStringList() << DOKUMENT << 0;
        QTest::newRow("Datei, Beenden ends the program")
            << QStringList{EXPLORER, "fokus", "tasten alt+d", "tasten b"} << QStringList() << DOKUMENT << 0;
        // The plug-ins tab by its access key, its scripting page two tabs to the right, the
        // script list two tab stops on (once all that shows); its first script, the shipped
        // upper-case example, selected by keys and double clicked where the selection shows.
        QTest::newRow("Alt+A, a double click on the upper-case script and Alt+S save it in upper case")
            << QStringList{HAUPTFENSTER, "fokus", "tasten alt+a", EXPLORER, "fokus", "merken",
                           "tasten alt+l Tab Right Right Tab Tab", "neues-bild", "tasten Down Up",
                           "doppelklick-geaendert", HAUPTFENSTER, "fokus", "tasten alt+s", "schliessen"}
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
        QCOMPARE(gezeigte_meldungen(protokoll, meldungen), meldungen);
    }

    // A page of a few megabytes on one line (with umlauts, as generated pages have them)
    // opens, takes keys at its end and is saved byte for byte.
    void a_page_on_one_line_from_outside()
    {
        testumgebung::ProgrammKopie kopie;
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("drelkam.ini")), testumgebung::drelkam_ini()));
        QTemporaryDir ablage;
        const QString datei = ablage.filePath(QStringLiteral("eine_zeile.html"));
        QByteArray seite("<html><body>");
        while (seite.size() < 3 * 1024 * 1024)
            seite += "<p class=\"k\">Gr\xc3\xbc\xc3\x9f""e <b>aus</b> K\xc3\xb6ln, 42 &amp; mehr</p>";
        seite += "</body></html>";
        QVERIFY(schreiben(datei, seite));
        const QString protokoll = ablage.filePath(QStringLiteral("meldungen.txt"));

        fernsteuerung::Programm programm(kopie.pfad(QStringLiteral("drelkam32")), {datei}, protokoll);
        fernsteuerung::Ablauf ablauf(programm);
        QString fehler;
        QVERIFY2(ablauf.ausfuehren({HAUPTFENSTER, "fokus", "tasten ctrl+End", "tippen zy", "tasten alt+s"}, &fehler),
                 qPrintable(fehler));
        const QByteArray erwartet = seite + "zy";
        QVERIFY2(fernsteuerung::warten([&] { return fernsteuerung::lesen(datei) == erwartet; }),
                 "the page was not saved with the keys at its end");
        QVERIFY2(ablauf.ausfuehren({"schliessen"}, &fehler), qPrintable(fehler));
        QVERIFY2(programm.endet(20000), "the program did not end");
        QCOMPARE(programm.status(), 0);
        QCOMPARE(fernsteuerung::meldungen(protokoll), QStringList());
    }

    // Searches with a regular expression over a long line, through the find and replace
    // dialogs: the answer is logged, the program runs on, and typing and Alt+S still save.
    void searches_on_a_long_line_from_outside_data()
    {
        QTest::addColumn<QByteArray>("dokument");
        QTest::addColumn<QStringList>("schritte");   // with the dialog shown and the search field focused
        QTest::addColumn<QStringList>("meldungen");
        QTest::newRow("Ctrl+F, Regulärer Ausdruck, a.*x on 20,000 a, Weitersuchen: not found")
            << QByteArray(20000, 'a') + "\r\n"
            << QStringList{"tasten ctrl+f", "fenster Suchen", "fokus", "tippen a.*x", "tasten alt+g alt+w"}
            << QStringList{QStringLiteral("64|drelkam32|Der Suchbegriff \"a.*x\" wurde nicht gefunden.")};
        QTest::newRow("Ctrl+H, Regulärer Ausdruck, (a|b)*c on 5,000 a, Alle ersetzen: none replaced")
            << QByteArray(5000, 'a') + "\r\n"
            << QStringList{"tasten ctrl+h", "fenster Ersetzen", "fokus", "tippen (a|b)*c", "tasten alt+g alt+l"}
            << QStringList{QStringLiteral("64|drelkam32|0 Stelle(n) ersetzt.")};
    }
    void searches_on_a_long_line_from_outside()
    {
        QFETCH(QByteArray, dokument);
        QFETCH(QStringList, schritte);
        QFETCH(QStringList, meldungen);
        testumgebung::ProgrammKopie kopie;
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("drelkam.ini")), testumgebung::drelkam_ini()));
        QTemporaryDir ablage;
        const QString datei = ablage.filePath(QStringLiteral("lang.txt"));
        QVERIFY(schreiben(datei, dokument));
        const QString protokoll = ablage.filePath(QStringLiteral("meldungen.txt"));

        fernsteuerung::Programm programm(kopie.pfad(QStringLiteral("drelkam32")), {datei}, protokoll);
        fernsteuerung::Ablauf ablauf(programm);
        QString fehler;
        QVERIFY2(ablauf.ausfuehren(QStringList{HAUPTFENSTER, "fokus"} + schritte
                                       + QStringList{"meldungen " + QString::number(meldungen.size())},
                                   &fehler),
                 qPrintable(fehler));
        QVERIFY2(programm.laeuft(), "the program ended with the search");
        QCOMPARE(fernsteuerung::meldungen(protokoll), meldungen);
        QVERIFY2(ablauf.ausfuehren({HAUPTFENSTER, "fokus", "tippen z", "tasten alt+s", "schliessen"}, &fehler),
                 qPrintable(fehler));
        QVERIFY2(programm.endet(20000), "the program did not end");
        QCOMPARE(programm.status(), 0);
        QCOMPARE(fernsteuerung::lesen(datei), QByteArray("z") + dokument);
    }

    // "Alle ersetzen" and Ctrl+Z on a minified style sheet (one line of 200 KB) with the
    // caret moved to the line's end by keys cost the program about the CPU they cost with
    // the caret at the start: judged by the file saved after each and by the CPU the
    // program took for the steps, the two runs in one test.
    void replace_all_and_undo_on_a_long_line_from_outside_data()
    {
        QTest::addColumn<QString>("zum_ende");  // the keys that move the caret to the line's end
        QTest::newRow("Ctrl+End") << "ctrl+End";
        QTest::newRow("End") << "End";
    }
    void replace_all_and_undo_on_a_long_line_from_outside()
    {
        QFETCH(QString, zum_ende);
        QByteArray blatt;
        for (int i = 0; blatt.size() < 200000; ++i)
            blatt += ".c" + QByteArray::number(i) + "{margin:" + QByteArray::number(i % 97) + "px "
                + QByteArray::number(i % 7) + "px;color:#" + QByteArray::number(0xa1b2c3 + i, 16).right(6) + "}";
        const QByteArray ersetzt = QByteArray(blatt).replace("px", "em");
        const QString gemeldet = QStringLiteral("64|drelkam32|%1 Stelle(n) ersetzt.").arg(blatt.count("px"));
        // The program's CPU time (user and system) in ms, from /proc.
        auto rechenzeit = [](qint64 pid) -> qint64 {
            QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!f.open(QIODevice::ReadOnly))
                return -1;
            const QList<QByteArray> felder = f.readAll().split(')').value(1).trimmed().split(' ');
            return (felder.value(11).toLongLong() + felder.value(12).toLongLong()) * 1000 / sysconf(_SC_CLK_TCK);
        };
        auto lauf = [&](const QString &caret, qint64 *ms, QString *fehler) {
            testumgebung::ProgrammKopie kopie;
            QTemporaryDir ablage;
            const QString datei = ablage.filePath(QStringLiteral("blatt.css"));
            const QString protokoll = ablage.filePath(QStringLiteral("meldungen.txt"));
            if (!schreiben(kopie.pfad(QStringLiteral("drelkam.ini")), testumgebung::drelkam_ini())
                || !schreiben(datei, blatt)) {
                *fehler = QStringLiteral("cannot write the files");
                return;
            }
            fernsteuerung::Programm programm(kopie.pfad(QStringLiteral("drelkam32")), {datei}, protokoll);
            fernsteuerung::Ablauf ablauf(programm);
            // The window settled after loading and its first paint.
            if (!ablauf.ausfuehren({HAUPTFENSTER, "fokus", "tasten " + caret, "pause 500"}, fehler))
                return;
            const qint64 vorher = rechenzeit(programm.pid());
            if (!ablauf.ausfuehren({"tasten ctrl+h", "fenster Ersetzen", "fokus", "tippen px", "tasten alt+r",
                                    "tippen em", "tasten alt+l", "meldungen 1", HAUPTFENSTER, "fokus",
                                    "tasten alt+s"},
                                   fehler))
                return;
            if (!fernsteuerung::warten([&] { return fernsteuerung::lesen(datei) == ersetzt; }, 60000)) {
                *fehler = QStringLiteral("the replaced text was not saved");
                return;
            }
            if (!ablauf.ausfuehren({"tasten ctrl+z", "tasten alt+s"}, fehler))
                return;
            if (!fernsteuerung::warten([&] { return fernsteuerung::lesen(datei) == blatt; }, 60000)) {
                *fehler = QStringLiteral("the text undone was not saved");
                return;
            }
            *ms = rechenzeit(programm.pid()) - vorher;
            if (fernsteuerung::meldungen(protokoll) != QStringList{gemeldet})
                *fehler = fernsteuerung::meldungen(protokoll).join(QLatin1Char('\n'));
            else if (!ablauf.ausfuehren({HAUPTFENSTER, "schliessen"}, fehler))
                return;
            else if (!programm.endet(20000))
                *fehler = QStringLiteral("the program did not end");
        };
        qint64 anfang = -1, ende = -1;
        QString fehler;
        lauf(QStringLiteral("ctrl+Home"), &anfang, &fehler);
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("caret at the start: ") + fehler));
        lauf(zum_ende, &ende, &fehler);
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("caret at the end: ") + fehler));
        qInfo("CPU for replace-all, undo and the saves: caret at the start %lld ms, at the end %lld ms", anfang, ende);
        QVERIFY2(ende <= 2 * anfang + 1000,
                 qPrintable(QStringLiteral("caret at the end %1 ms CPU, at the start %2 ms").arg(ende).arg(anfang)));
    }

    // The last session reopens its two documents (the option set, the session log written
    // here); Alt+1 and Alt+2 move between them, and what is typed then and saved with Alt+S
    // goes into the document they chose and no other.
    void the_last_session_from_outside()
    {
        testumgebung::ProgrammKopie kopie;
        QTemporaryDir ablage;
        const QString eins = ablage.filePath(QStringLiteral("eins.htm"));
        const QString zwei = ablage.filePath(QStringLiteral("zwei.htm"));
        const QByteArray EINS("<p>eins</p>\r\n"), ZWEI("<p>zwei</p>\r\n");
        QVERIFY(schreiben(eins, EINS));
        QVERIFY(schreiben(zwei, ZWEI));
        QVERIFY(letzte_sitzung(kopie, {eins, zwei}));
        const QString protokoll = ablage.filePath(QStringLiteral("meldungen.txt"));

        fernsteuerung::Programm programm(kopie.pfad(QStringLiteral("drelkam32")), {}, protokoll);
        fernsteuerung::Ablauf ablauf(programm);
        QString fehler;
        QVERIFY2(ablauf.ausfuehren({HAUPTFENSTER, "fokus"}, &fehler), qPrintable(fehler));
        const struct {
            const char *taste, *text;
            QByteArray eins, zwei;
        } schritte[] = {
            {"alt+2", "b", EINS, "b" + ZWEI},        // the second is the active one already
            {"alt+1", "a", "a" + EINS, "b" + ZWEI},  // back to the first
            {"alt+2", "c", "a" + EINS, "bc" + ZWEI}, // and on to the second again
        };
        for (const auto &s : schritte) {
            QVERIFY2(ablauf.ausfuehren({QStringLiteral("tasten ") + QLatin1String(s.taste),
                                        QStringLiteral("tippen ") + QLatin1String(s.text), "tasten alt+s"},
                                       &fehler),
                     qPrintable(fehler));
            const QList<QByteArray> erwartet{s.eins, s.zwei};
            QList<QByteArray> inhalt;
            const bool ok = fernsteuerung::warten([&] {
                inhalt = {fernsteuerung::lesen(eins), fernsteuerung::lesen(zwei)};
                return inhalt == erwartet;
            });
            QVERIFY2(ok, qPrintable(QStringLiteral("after %1: %2 | %3")
                                        .arg(QLatin1String(s.taste), QString::fromUtf8(inhalt.at(0)),
                                             QString::fromUtf8(inhalt.at(1)))));
        }
        QVERIFY2(ablauf.ausfuehren({"schliessen"}, &fehler), qPrintable(fehler));
        QVERIFY2(programm.endet(20000), "the program did not end");
        QCOMPARE(programm.status(), 0);
        QCOMPARE(fernsteuerung::meldungen(protokoll), QStringList());
    }

    // Keys and focus as a user meets them: nothing typed while another view shows reaches
    // the text behind it, the view's keys and Alt+C act wherever the focus is; the
    // explorer's "Öffnen ..." opens a real document that asks before its edits are
    // dropped; Enter in the address box shows the page; after a panel's insertion the text
    // takes what is typed and Alt+S saves. Panels and buttons are clicked where they sit in
    // the main window at its default size.
    void keys_and_focus_from_outside_data()
    {
        // %DATEI% the document, %SEITE% a green local page; "neues bild": wait until the step
        // before it has changed the screen and the screen holds still (a view has shown)
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<bool>("auf_der_kommandozeile");
        QTest::addColumn<bool>("seite_erwartet");    // the green page shows on the screen after the steps
        QTest::addColumn<QStringList>("meldungen");  // a line ending in "…" gives its start
        QTest::addColumn<QByteArray>("danach");
        // The main window is looked up again once the page shows, and the keys go to it as a
        // keyboard's do, without a new activation.
        const QStringList tippen_im_vorschau{HAUPTFENSTER,
                                             "tasten Delete Delete Delete Delete Delete Delete BackSpace Return",
                                             "tippen xy"};
        QTest::newRow("Alt+V, keys while the page shows, Alt+C, Alt+S: the file unchanged")
            << (QStringList{HAUPTFENSTER, "fokus", "tasten alt+v", "neues bild", "pause 2000"} + tippen_im_vorschau
                + QStringList{"tasten alt+c", "tasten alt+s", "schliessen"})
            << true << false << QStringList() << DOKUMENT;
        // The strip of the preview, right of its address label: a click there gave the keys
        // to nobody, so that Alt+C did nothing until a click into the page.
        QTest::newRow("Alt+V, a click on the preview's strip, keys, Alt+C: the text takes the keys again")
            << (QStringList{HAUPTFENSTER, "fokus", "tasten alt+v", "neues bild", "pause 2000", HAUPTFENSTER,
                            "klick 1150 85"}
                + tippen_im_vorschau
                + QStringList{"tasten alt+c", "tippen z", "tasten alt+s", "schliessen"})
            << true << false << QStringList() << QByteArray("z") + DOKUMENT;
        // Datei: the session manager, a separator, a new window, then "Öffnen ...".
        QTest::newRow("Datei, Öffnen: typed into, Beenden asks the save question")
            << QStringList{EXPLORER, "fokus", "tasten alt+d", "tasten Down Down Return", "pause 1000", HAUPTFENSTER,
                           "fokus", "tippen abc", EXPLORER, "fokus", "tasten alt+d", "tasten b"}
            << false << false
            << QStringList{QStringLiteral("oeffnen||…"), SAVE_QUESTION.arg(QStringLiteral("%DATEI%"))}
            << QByteArray("abc") + DOKUMENT;
        QTest::newRow("Enter in the address box shows the local page")
            << QStringList{HAUPTFENSTER, "fokus", "tasten alt+i", "neues bild", "pause 2000", HAUPTFENSTER, "fokus",
                           "tippen %SEITE%", "tasten Return"}
            << true << true << QStringList() << DOKUMENT;
        // The code manager's button "<b>" and the colour picker's "Farbe einfügen" (the
        // picker opened from the palette writes the key pressed, A, into its field).
        QTest::newRow("a click on a tag button, then typing: the text in the document, Alt+S saves")
            << QStringList{HAUPTFENSTER, "fokus", "tasten alt+t", "pause 500", "klick 1066 321", "tippen z",
                           "tasten alt+s", "schliessen"}
            << true << false << QStringList() << QByteArray("<b></b>z") + DOKUMENT;
        QTest::newRow("Farbe einfügen, typing and Alt+S save")
            << QStringList{HAUPTFENSTER, "fokus", "tasten alt+f", "pause 500", "klick 1153 185", "pause 500",
                           "tasten a", "pause 300", "klick 1151 205", "tippen z", "tasten alt+s", "schliessen"}
            << true << false << QStringList() << QByteArray("Az") + DOKUMENT;
    }
    void keys_and_focus_from_outside()
    {
        QFETCH(QStringList, schritte);
        QFETCH(bool, auf_der_kommandozeile);
        QFETCH(bool, seite_erwartet);
        QFETCH(QStringList, meldungen);
        QFETCH(QByteArray, danach);

        testumgebung::ProgrammKopie kopie;
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("drelkam.ini")), testumgebung::drelkam_ini()));
        QTemporaryDir ablage;
        const QString datei = ablage.filePath(QStringLiteral("seite.htm"));
        QVERIFY(schreiben(datei, DOKUMENT));
        const QString seite = ablage.filePath(QStringLiteral("gruen.htm"));
        QVERIFY(schreiben(seite, "<html><body style=\"background:#12ab34\">gr\xc3\xbcn</body></html>\r\n"));
        // The explorer's open dialog chooses the document.
        const QString wahl = ablage.filePath(QStringLiteral("dateiwahl.txt"));
        QVERIFY(schreiben(wahl, datei.toUtf8() + "\r\n"));
        const QString protokoll = ablage.filePath(QStringLiteral("meldungen.txt"));
        QString gross = datei;
        for (QChar &c : gross)
            c = c.toUpper();
        for (QString &s : schritte)
            s.replace(QLatin1String("%DATEI%"), datei).replace(QLatin1String("%SEITE%"), seite);
        for (QString &m : meldungen)
            m.replace(QLatin1String("%DATEI%"), gross);

        qputenv("DRELKAM_DATEIWAHL", QFile::encodeName(wahl));
        fernsteuerung::Programm programm(kopie.pfad(QStringLiteral("drelkam32")),
                                         auf_der_kommandozeile ? QStringList{datei} : QStringList(), protokoll);
        qunsetenv("DRELKAM_DATEIWAHL");
        fernsteuerung::Ablauf ablauf(programm);
        QString fehler;
        for (int marke; (marke = schritte.indexOf(QStringLiteral("neues bild"))) > 0;) {
            QVERIFY2(ablauf.ausfuehren(schritte.mid(0, marke - 1), &fehler), qPrintable(fehler));
            const QImage vorher = fernsteuerung::bildschirm();
            QVERIFY2(ablauf.ausfuehren({schritte.at(marke - 1)}, &fehler), qPrintable(fehler));
            QVERIFY2(!neues_bild(vorher).isNull(), qPrintable(schritte.at(marke - 1) + QStringLiteral(": no new view")));
            schritte = schritte.mid(marke + 1);
        }
        QVERIFY2(ablauf.ausfuehren(schritte, &fehler), qPrintable(fehler));
        if (seite_erwartet) {
            const QRgb gruen = qRgb(0x12, 0xab, 0x34);
            const bool gezeigt = fernsteuerung::warten(
                [&] {
                    const QImage b = fernsteuerung::bildschirm().convertToFormat(QImage::Format_RGB32);
                    return !b.isNull() && anzahl(b, b.rect(), gruen) > 100000;
                },
                30000);
            QVERIFY2(gezeigt, "the page of the address does not show");
            QVERIFY2(ablauf.ausfuehren({"schliessen"}, &fehler), qPrintable(fehler));
        }
        QVERIFY2(programm.endet(20000), "the program did not end");
        QCOMPARE(programm.status(), 0);
        QCOMPARE(fernsteuerung::lesen(datei), danach);
        QCOMPARE(gezeigte_meldungen(protokoll, meldungen), meldungen);
    }

    // The web views from outside, started as the user the tests run as (root here) and
    // without any variable that would switch off the engine's sandbox, as a copied folder
    // is started directly: the engine may not take the program down, and the first web view
    // may not take the keys and clicks that come right after it. "%GRUEN%" waits until the
    // green page shows, with the program still running.
    void web_views_from_outside_data()
    {
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QByteArray>("danach");
        QTest::newRow("as root: a letter, Alt+V shows the page, Alt+C, Alt+S")
            << QStringList{HAUPTFENSTER, "fokus", "tippen z", "tasten alt+v", "%GRUEN%", "tasten alt+c",
                           "tasten alt+s", "schliessen"}
            << QByteArray("z") + GRUENE_SEITE;
        // The tag preview's view is made with the first tag clicked: the double click on a
        // tag right after the panel shows, and the letters after it, reach the window.
        QTest::newRow("first tag preview: a double click on a tag at once, letters, Alt+S")
            << QStringList{HAUPTFENSTER, "fokus", "tasten alt+t", "pause 1000", "doppelklick 968 214", "tippen xy",
                           "tasten alt+s", "schliessen"}
            << QByteArray("<!DOCTYPE html>xy") + GRUENE_SEITE;
    }
    void web_views_from_outside()
    {
        QFETCH(QStringList, schritte);
        QFETCH(QByteArray, danach);
        testumgebung::ProgrammKopie kopie;
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("drelkam.ini")), testumgebung::drelkam_ini()));
        QTemporaryDir ablage;
        const QString datei = ablage.filePath(QStringLiteral("seite.htm"));
        QVERIFY(schreiben(datei, GRUENE_SEITE));
        const QString protokoll = ablage.filePath(QStringLiteral("meldungen.txt"));

        const QByteArray sandbox = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        fernsteuerung::Programm programm(kopie.pfad(QStringLiteral("drelkam32")), {datei}, protokoll);
        if (!sandbox.isNull())
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", sandbox);
        fernsteuerung::Ablauf ablauf(programm);
        QString fehler;
        for (int marke; (marke = schritte.indexOf(QStringLiteral("%GRUEN%"))) >= 0;) {
            QVERIFY2(ablauf.ausfuehren(schritte.mid(0, marke), &fehler), qPrintable(fehler));
            const QRgb gruen = qRgb(0x12, 0xab, 0x34);
            const bool gezeigt = fernsteuerung::warten(
                [&] {
                    const QImage b = fernsteuerung::bildschirm().convertToFormat(QImage::Format_RGB32);
                    return programm.endet(0) || (!b.isNull() && anzahl(b, b.rect(), gruen) > 100000);
                },
                30000);
            QVERIFY2(!programm.endet(0), qPrintable(QStringLiteral("the program ended with status %1 when the page was to show")
                                                        .arg(programm.status())));
            QVERIFY2(gezeigt, "the page does not show");
            schritte = schritte.mid(marke + 1);
        }
        QVERIFY2(ablauf.ausfuehren(schritte, &fehler), qPrintable(fehler));
        QVERIFY2(programm.endet(20000), "the program did not end");
        QCOMPARE(programm.status(), 0);
        QCOMPARE(fernsteuerung::lesen(datei), danach);
        QCOMPARE(fernsteuerung::meldungen(protokoll), QStringList());
    }

    // Keys that land where the user types, after a control of another window or of a panel
    // had them: the explorer's insertion of a plug-in answer brings the document's window
    // forward with the keys in its text ("tastatur": the keys go where the display's input
    // focus lies, as a keyboard's do); the macro buttons leave the keys with the text, so
    // that a recording takes what is typed and Ctrl+1 plays it without a click into the
    // text. Buttons are clicked where they sit in the main window at its default size.
    void keys_land_in_the_text_from_outside_data()
    {
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QByteArray>("danach");  // the document's bytes, saved by Alt+S
        // The plug-ins tab by its access key, its page "Plugin-Toolbox" one to the right, the
        // list of answers three tab stops on; its first row selected by keys and double
        // clicked where the selection shows; the keys once the answer shows in the text.
        QTest::newRow("a plug-in answer inserted from the explorer, then letters and Alt+S")
            << QStringList{HAUPTFENSTER, "fokus", EXPLORER, "fokus", "merken", "tasten alt+l Tab Right Tab Tab Tab",
                           "neues-bild", "tasten Down Up", "doppelklick-geaendert", "neues-bild", "tastatur",
                           "tippen z", "tasten alt+s", HAUPTFENSTER, "schliessen"}
            << QByteArray("z<i>Antwort</i>") + DOKUMENT;
        // Alt+T opens the code manager; its page "Code-Makros", then "Neues Makro" twice.
        QTest::newRow("Neues Makro, keys, Neues Makro, Ctrl+1 and Alt+S without a click into the text")
            << QStringList{HAUPTFENSTER, "fokus", "tasten alt+t", "pause 500", "klick 1131 130", "pause 300",
                           "klick 993 433", "tippen ab", "klick 993 433", "tasten ctrl+1", "tasten alt+s", "schliessen"}
            << QByteArray("abab") + DOKUMENT;
    }
    void keys_land_in_the_text_from_outside()
    {
        QFETCH(QStringList, schritte);
        QFETCH(QByteArray, danach);

        testumgebung::ProgrammKopie kopie;
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("drelkam.ini")), testumgebung::drelkam_ini()));
        QVERIFY(QDir().mkpath(kopie.pfad(QStringLiteral("pluginausgabe"))));
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("pluginausgabe/antwort.plg")), "<i>Antwort</i>"));
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("pluginausgabe/zweite.plg")), "<b>zwei</b>"));
        QTemporaryDir ablage;
        const QString datei = ablage.filePath(QStringLiteral("seite.htm"));
        QVERIFY(schreiben(datei, DOKUMENT));
        const QString protokoll = ablage.filePath(QStringLiteral("meldungen.txt"));

        fernsteuerung::Programm programm(kopie.pfad(QStringLiteral("drelkam32")), {datei}, protokoll);
        fernsteuerung::Ablauf ablauf(programm);
        QString fehler;
        QVERIFY2(ablauf.ausfuehren(schritte, &fehler), qPrintable(fehler));
        QVERIFY2(programm.endet(20000), "the program did not end");
        QCOMPARE(programm.status(), 0);
        QCOMPARE(fernsteuerung::lesen(datei), danach);
        QCOMPARE(fernsteuerung::meldungen(protokoll), QStringList());
    }

    // A session log that names a link to /dev/zero: the start does not read it without end
    // (which ran out of memory at every start), says once that it cannot be opened, opens
    // the next document of the session, and the program ends normally.
    void a_device_in_the_session_log_from_outside()
    {
        testumgebung::ProgrammKopie kopie;
        QTemporaryDir ablage;
        const QString null = ablage.filePath(QStringLiteral("zero.html"));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), null));
        const QString datei = ablage.filePath(QStringLiteral("danach.htm"));
        QVERIFY(schreiben(datei, DOKUMENT));
        QVERIFY(letzte_sitzung(kopie, {null, datei}));
        const QString protokoll = ablage.filePath(QStringLiteral("meldungen.txt"));

        fernsteuerung::Programm programm(kopie.pfad(QStringLiteral("drelkam32")), {}, protokoll);
        fernsteuerung::Ablauf ablauf(programm);
        QString fehler;
        QVERIFY2(ablauf.ausfuehren({HAUPTFENSTER, "fokus", "tippen z", "tasten alt+s"}, &fehler), qPrintable(fehler));
        QVERIFY2(fernsteuerung::warten([&] { return fernsteuerung::lesen(datei) == QByteArray("z") + DOKUMENT; }),
                 "the session's next document did not open");
        QVERIFY2(ablauf.ausfuehren({"schliessen"}, &fehler), qPrintable(fehler));
        QVERIFY2(programm.endet(20000), "the program did not end");
        QCOMPARE(programm.status(), 0);
        QCOMPARE(fernsteuerung::meldungen(protokoll),
                 QStringList{QStringLiteral("48|drelkam32|Datei konnte nicht geöffnet werden !")});
    }

    // Alt+6 and Alt+5 put the window into the right and the left half of the document area,
    // F11 shows its editor over the whole document area with the full-screen bar, and F11
    // again brings back the left half as it was. The main window is made wide for it.
    void halves_and_full_screen_on_the_screen()
    {
        testumgebung::ProgrammKopie kopie;
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("drelkam.ini")), testumgebung::drelkam_ini()));
        QTemporaryDir ablage;
        const QString datei = ablage.filePath(QStringLiteral("seite.htm"));
        QVERIFY(schreiben(datei, DOKUMENT));
        const QString protokoll = ablage.filePath(QStringLiteral("meldungen.txt"));

        fernsteuerung::Programm programm(kopie.pfad(QStringLiteral("drelkam32")), {datei}, protokoll);
        fernsteuerung::Ablauf ablauf(programm);
        QString fehler;
        const QRect platz(300, 100, 1600, 900);
        QVERIFY2(ablauf.ausfuehren({HAUPTFENSTER, "geometrie 300 100 1600 900", "fokus"}, &fehler), qPrintable(fehler));
        QList<QPair<QString, QImage>> bilder{{"start", neues_bild(QImage())}};
        for (const char *taste : {"alt+6", "alt+5", "F11", "F11"}) {
            QVERIFY2(ablauf.ausfuehren({QStringLiteral("tasten ") + QLatin1String(taste)}, &fehler), qPrintable(fehler));
            bilder << qMakePair(QString::fromLatin1(taste), neues_bild(bilder.last().second));
            QVERIFY2(!bilder.last().second.isNull(), taste);
        }
        const QImage &rechts = bilder.at(1).second, &links = bilder.at(2).second, &voll = bilder.at(3).second,
                     &zurueck = bilder.at(4).second;
        QStringList falsch;
        auto pruefen = [&](const char *was, bool ok) {
            if (!ok)
                falsch << QString::fromLatin1(was);
        };
        const int y = platz.center().y();

        // Right half: the free part of the document area is the longest stretch of one
        // colour on the middle row, from the area's left edge over half the area, which
        // reaches to the main window's right edge.
        const QPair<int, int> frei = laengster_lauf(rechts, y, platz.left(), platz.right());
        const int x0 = frei.first;
        const int halb = (platz.right() + 1 - x0) / 2;
        const QRgb grund = rechts.pixel(x0, y);
        pruefen("right half: the left half of the area free", qAbs(frei.second - x0 - halb) <= 2);
        const QPair<int, int> spalte = spaltenlauf(rechts, x0 + halb / 2, y);  // the area's top and bottom

        // Left half: the window from the area's left edge over half the area and its whole
        // height, the rest of the row free.
        pruefen("left half: the window from the left edge", anzahl(links, QRect(x0, y, halb - 3, 1), grund) == 0);
        const QPair<int, int> rest = zeilenlauf(links, x0 + halb + 3, y);
        pruefen("left half: half the area wide",
                links.pixel(x0 + halb + 3, y) == grund && qAbs(rest.first - x0 - halb) <= 2);
        pruefen("left half: the rest of the area free", rest.second >= platz.right() - 10);
        pruefen("left half: from the top to the bottom",
                anzahl(links, QRect(x0 + halb / 2, spalte.first, 1, spalte.second - spalte.first), grund) == 0);

        // Full screen: nothing of the area is free; the editor reaches up over the row of
        // the view tabs and the code strip, close below the window's title.
        pruefen("full screen: the whole area", anzahl(voll, QRect(x0, y, rest.second - x0, 1), grund) == 0);
        const int xe = x0 + 300;
        const QRgb editor = links.pixel(xe, y);
        const int oben_normal = spaltenlauf(links, xe, y).first;
        const int oben_voll = spaltenlauf(voll, xe, y).first;
        pruefen("full screen: the editor over the tab row", voll.pixel(xe, y) == editor && oben_voll <= oben_normal - 30);
        pruefen("full screen: the editor at the top", oben_voll - spalte.first <= 40);
        // The bar, the only thing on the empty text right of the line starts: at 16 times its
        // designed width (775 twips, 52 pixels) from the window's left and half its height
        // below its top.
        const QRect leiste = andersfarbig(
            voll, QRect(xe, oben_voll + 2, rest.second - 40 - xe, spalte.second - 40 - oben_voll), editor);
        pruefen("full screen: the bar", leiste.width() > 20 && leiste.height() > 40);
        pruefen("full screen: the bar's left", qAbs(leiste.left() - x0 - 16 * 52) <= 6);
        pruefen("full screen: the bar's top", qAbs(leiste.top() - oben_voll - leiste.height() / 2) <= 6);
        // (In the left half the bar's place lies over the editor or the free area.)
        pruefen("left half: no bar", anzahl(links, leiste, editor) + anzahl(links, leiste, grund)
                                         > leiste.width() * leiste.height() * 9 / 10);

        // F11 again: the left half as it was.
        pruefen("F11 twice: the left half again", gleich(zurueck, links));
        if (!falsch.isEmpty()) {
            // Kept for a look.
            const QString ordner =
                QDir::temp().filePath(QStringLiteral("tst_programm-%1").arg(QCoreApplication::applicationPid()));
            QDir().mkpath(ordner);
            for (int i = 0; i < bilder.size(); ++i)
                bilder.at(i).second.save(QStringLiteral("%1/%2-%3.png").arg(ordner).arg(i).arg(bilder.at(i).first));
            QFAIL(qPrintable(falsch.join(QStringLiteral("; ")) + QStringLiteral(" (pictures in ") + ordner + u')'));
        }

        // The text still takes what is typed, and Alt+S saves it.
        QVERIFY2(ablauf.ausfuehren({"tippen z", "tasten alt+s", "schliessen"}, &fehler), qPrintable(fehler));
        QVERIFY2(programm.endet(20000), "the program did not end");
        QCOMPARE(programm.status(), 0);
        QCOMPARE(fernsteuerung::lesen(datei), QByteArray("z") + DOKUMENT);
        QCOMPARE(fernsteuerung::meldungen(protokoll), QStringList());
    }

    // At the main window's first size the placements keep the editor window inside the
    // document area, where its title bar's buttons can be reached: "Fenster anordnen",
    // "Rechts" of the edit menu (the right button in the text), Alt+3, and F11 twice after
    // the main window was made smaller again (the window comes back to a place of the wider
    // area). "%ZURUECK%" sizes the main window as it started.
    void placements_in_the_document_area_data()
    {
        QTest::addColumn<QStringList>("schritte");
        QTest::newRow("Fenster anordnen, Rechts")
            << QStringList{"klick 700 400 3", "pause 500", "tasten Up Up Up Right", "pause 300",
                           "tasten Down Down Down Return"};
        QTest::newRow("Alt+3") << QStringList{"tasten alt+3"};
        QTest::newRow("F11 twice after the main window shrank")
            << QStringList{"geometrie 100 40 1700 1000", "tasten alt+6", "pause 500", "%ZURUECK%", "fokus",
                           "tasten F11", "pause 300", "tasten F11"};
    }
    void placements_in_the_document_area()
    {
        QFETCH(QStringList, schritte);
        testumgebung::ProgrammKopie kopie;
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("drelkam.ini")), testumgebung::drelkam_ini()));
        QTemporaryDir ablage;
        const QString datei = ablage.filePath(QStringLiteral("seite.htm"));
        QVERIFY(schreiben(datei, DOKUMENT));
        const QString protokoll = ablage.filePath(QStringLiteral("meldungen.txt"));

        fernsteuerung::Programm programm(kopie.pfad(QStringLiteral("drelkam32")), {datei}, protokoll);
        fernsteuerung::Ablauf ablauf(programm);
        QString fehler;
        QVERIFY2(ablauf.ausfuehren({HAUPTFENSTER, "fokus"}, &fehler), qPrintable(fehler));
        const QRect anfang = fernsteuerung::geometrie(ablauf.aktuelles_fenster());
        QVERIFY(!anfang.isEmpty());
        QVERIFY2(anfang.width() < 1400, "the main window starts at its first size");
        QImage bild;
        for (QString &s : schritte)
            s.replace(QLatin1String("%ZURUECK%"), QStringLiteral("geometrie %1 %2 %3 %4")
                                                       .arg(anfang.x())
                                                       .arg(anfang.y())
                                                       .arg(anfang.width())
                                                       .arg(anfang.height()));
        QVERIFY2(ablauf.ausfuehren(schritte, &fehler), qPrintable(fehler));
        QCOMPARE(fernsteuerung::geometrie(ablauf.aktuelles_fenster()), anfang);
        int knoepfe = 0;
        const bool drin = fernsteuerung::warten([&] {
            bild = fernsteuerung::bildschirm();
            knoepfe = titelknoepfe(bild, anfang);
            return knoepfe >= 6;
        });
        if (!drin) {
            const QString ordner =
                QDir::temp().filePath(QStringLiteral("tst_programm-%1").arg(QCoreApplication::applicationPid()));
            QDir().mkpath(ordner);
            bild.save(ordner + QStringLiteral("/platzierung.png"));
            QFAIL(qPrintable(QStringLiteral("%1 title button outlines inside the main window (picture in %2)")
                                 .arg(knoepfe)
                                 .arg(ordner)));
        }
        QVERIFY2(ablauf.ausfuehren({"schliessen"}, &fehler), qPrintable(fehler));
        QVERIFY2(programm.endet(20000), "the program did not end");
        QCOMPARE(programm.status(), 0);
        QCOMPARE(fernsteuerung::meldungen(protokoll), QStringList());
    }

    // Alt+V brings the preview forward: an untitled document through "temp.htm" in the
    // program folder, a saved one from its file, saved first when the settings say so. The
    // page typed is green, which nothing showed before: the preview shows the page itself.
    void the_preview_from_outside_data()
    {
        QTest::addColumn<bool>("mit_datei");
        QTest::addColumn<QStringList>("meldungen");  // at the end; a line ending in "…" gives its start
        QTest::newRow("untitled document through temp.htm")
            << false
            << QStringList{SAVE_QUESTION.arg(QStringLiteral("UNBENANNT")),
                           QStringLiteral("speichern||*.html|*.html|*.htm|*.htm|…")};
        QTest::newRow("saved document, saved before it shows") << true << QStringList();
    }
    void the_preview_from_outside()
    {
        QFETCH(bool, mit_datei);
        QFETCH(QStringList, meldungen);
        testumgebung::ProgrammKopie kopie;
        // Line 18 saves before a preview, line 20 opens an untitled document at the start.
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("drelkam.ini")),
                          testumgebung::drelkam_ini({{mit_datei ? 18 : 20, " 1 "}})));
        QTemporaryDir ablage;
        const QString datei = ablage.filePath(QStringLiteral("seite.htm"));
        QVERIFY(schreiben(datei, DOKUMENT));
        const QString vorher = ablage.filePath(QStringLiteral("vorher.png"));
        const QString protokoll = ablage.filePath(QStringLiteral("meldungen.txt"));
        const QString text = QStringLiteral("<body style=background:#12ab34><h1>Vorschau aus dem Test</h1>");
        const QRgb gruen = qRgb(0x12, 0xab, 0x34);

        fernsteuerung::Programm programm(kopie.pfad(QStringLiteral("drelkam32")),
                                         mit_datei ? QStringList{datei} : QStringList(), protokoll);
        fernsteuerung::Ablauf ablauf(programm);
        QString fehler;
        QVERIFY2(ablauf.ausfuehren({HAUPTFENSTER, "fokus", "merken", "tippen " + text, "neues-bild " + vorher,
                                    "tasten alt+v"},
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
        const QImage bild_vorher = QImage(vorher).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!bild_vorher.isNull());
        QCOMPARE(anzahl(bild_vorher, bild_vorher.rect(), gruen), 0);
        QImage bild;
        const bool gezeigt = fernsteuerung::warten(
            [&] {
                bild = fernsteuerung::bildschirm().convertToFormat(QImage::Format_RGB32);
                return !bild.isNull() && anzahl(bild, bild.rect(), gruen) > 100000;
            },
            30000);
        if (!gezeigt) {
            const QString ordner =
                QDir::temp().filePath(QStringLiteral("tst_programm-%1").arg(QCoreApplication::applicationPid()));
            QDir().mkpath(ordner);
            bild.save(ordner + QStringLiteral("/vorschau.png"));
            QFAIL(qPrintable(QStringLiteral("the page does not show in the preview (picture in %1)").arg(ordner)));
        }
        QCOMPARE(fernsteuerung::meldungen(protokoll), QStringList());
        // The first web view makes the main window anew: it is looked up again to be closed.
        QVERIFY2(ablauf.ausfuehren({HAUPTFENSTER, "schliessen"}, &fehler), qPrintable(fehler));
        QVERIFY2(programm.endet(20000), "the program did not end");
        QCOMPARE(programm.status(), 0);
        QCOMPARE(gezeigte_meldungen(protokoll, meldungen), meldungen);
    }

    // "Speichern als ..." from the explorer's menu onto what is no regular file (its name
    // from the file that answers the dialogs): the message, the FIFO (or the link and the
    // FIFO it leads to, as to a device) stays as it was; "Beenden" then asks and saves the
    // document to its own file, and the program ends normally.
    void saving_onto_what_is_no_regular_file_from_outside_data()
    {
        QTest::addColumn<QString>("art");  // a kind of testumgebung::Sonderdatei
        QTest::newRow("Speichern als onto a FIFO") << "fifo";
        QTest::newRow("Speichern als onto a link to a FIFO") << "link-fifo";
    }
    void saving_onto_what_is_no_regular_file_from_outside()
    {
        QFETCH(QString, art);
        testumgebung::ProgrammKopie kopie;
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("drelkam.ini")), testumgebung::drelkam_ini()));
        QTemporaryDir ablage;
        const QString datei = ablage.filePath(QStringLiteral("seite.htm"));
        QVERIFY(schreiben(datei, DOKUMENT));
        const QString ziel = ablage.filePath(QStringLiteral("rohr.htm"));
        testumgebung::Sonderdatei sonder(ziel, art);
        QVERIFY(sonder.bereit());
        const QString wahl = ablage.filePath(QStringLiteral("dateiwahl.txt"));
        QVERIFY(schreiben(wahl, ziel.toUtf8() + "\r\n"));
        const QString protokoll = ablage.filePath(QStringLiteral("meldungen.txt"));
        QString gross = datei;
        for (QChar &c : gross)
            c = c.toUpper();

        qputenv("DRELKAM_DATEIWAHL", QFile::encodeName(wahl));
        fernsteuerung::Programm programm(kopie.pfad(QStringLiteral("drelkam32")), {datei}, protokoll);
        qunsetenv("DRELKAM_DATEIWAHL");
        fernsteuerung::Ablauf ablauf(programm);
        QString fehler;
        // Datei: the session manager, a separator, a new window, "Öffnen ...", then "Speichern als ...".
        QVERIFY2(ablauf.ausfuehren({HAUPTFENSTER, "fokus", "tippen x", EXPLORER, "fokus", "tasten alt+d",
                                    "tasten Down Down Down Return", "meldungen 2", EXPLORER, "fokus", "tasten alt+d",
                                    "tasten b"},
                                   &fehler),
                 qPrintable(fehler));
        QVERIFY2(programm.endet(20000), "the program did not end");
        QCOMPARE(programm.status(), 0);
        const QStringList meldungen{QStringLiteral("speichern||*.html|*.html|*.htm|*.htm|…"),
                                    QStringLiteral("48|drelkam32|Datei konnte nicht gespeichert werden !"),
                                    SAVE_QUESTION.arg(gross)};
        QCOMPARE(gezeigte_meldungen(protokoll, meldungen), meldungen);
        QVERIFY(sonder.unversehrt());
        QCOMPARE(fernsteuerung::lesen(datei), QByteArray("x") + DOKUMENT);
    }

    // A file that does not open, on the command line or chosen in "Datei, Öffnen" while
    // another document holds a typed letter not yet saved: a sparse file past 2 GiB (the
    // control broke on it and took the program down, the letter lost) is refused before it
    // is read, /proc/kmsg (whose read waited in the kernel for good) is given up after a
    // few seconds. Each is reported with its reason; the other document takes keys, Alt+S
    // saves it whole, and the program ends normally.
    void a_file_that_does_not_open_from_outside_data()
    {
        QTest::addColumn<QString>("ziel");    // "gross" (2,307,020,800 bytes of short lines and a hole) or "kmsg"
        QTest::addColumn<bool>("gewaehlt");   // chosen in the dialog; else on the command line
        QTest::addColumn<QString>("grund");   // the message's second line
        const QString gross = QStringLiteral(
            "Die Datei ist mit 2.307.020.800 Bytes zu groß: der Editor fasst höchstens 2.013.265.920 Bytes.");
        const QString kmsg = QStringLiteral("Die Datei hat 5 Sekunden lang keine Daten geliefert.");
        QTest::newRow("past 2 GiB on the command line, the session's document beside it") << "gross" << false << gross;
        QTest::newRow("past 2 GiB chosen in Datei, Öffnen, a typed letter unsaved") << "gross" << true << gross;
        QTest::newRow("/proc/kmsg on the command line, the session's document beside it") << "kmsg" << false << kmsg;
        QTest::newRow("/proc/kmsg chosen in Datei, Öffnen, a typed letter unsaved") << "kmsg" << true << kmsg;
    }
    void a_file_that_does_not_open_from_outside()
    {
        QFETCH(QString, ziel);
        QFETCH(bool, gewaehlt);
        QFETCH(QString, grund);
        QString pfad = QStringLiteral("/proc/kmsg");
        if (ziel == QLatin1String("kmsg")) {
            QFile kmsg(pfad);
            if (!kmsg.open(QIODevice::ReadOnly))
                QSKIP("/proc/kmsg cannot be opened here (as root it can)");
        }
        testumgebung::ProgrammKopie kopie;
        QTemporaryDir ablage;
        const QString datei = ablage.filePath(QStringLiteral("seite.htm"));
        QVERIFY(schreiben(datei, DOKUMENT));
        if (ziel == QLatin1String("gross")) {
            pfad = ablage.filePath(QStringLiteral("gross.log"));
            QVERIFY(testumgebung::duenne_datei(pfad, 2'307'020'800));
        }
        if (gewaehlt)
            QVERIFY(schreiben(kopie.pfad(QStringLiteral("drelkam.ini")), testumgebung::drelkam_ini()));
        else
            QVERIFY(letzte_sitzung(kopie, {datei}));
        const QString wahl = ablage.filePath(QStringLiteral("dateiwahl.txt"));
        QVERIFY(schreiben(wahl, pfad.toUtf8() + "\r\n"));
        const QString protokoll = ablage.filePath(QStringLiteral("meldungen.txt"));

        qputenv("DRELKAM_DATEIWAHL", QFile::encodeName(wahl));
        fernsteuerung::Programm programm(kopie.pfad(QStringLiteral("drelkam32")), {gewaehlt ? datei : pfad}, protokoll);
        qunsetenv("DRELKAM_DATEIWAHL");
        fernsteuerung::Ablauf ablauf(programm);
        QString fehler;
        // The letters typed before and after the failure, where the caret stood.
        const QByteArray erwartet = (gewaehlt ? QByteArray("xz") : QByteArray("z")) + DOKUMENT;
        QStringList meldungen;
        if (gewaehlt) {
            // Datei: the session manager, a separator, a new window, then "Öffnen ...".
            QVERIFY2(ablauf.ausfuehren({HAUPTFENSTER, "fokus", "tippen x", EXPLORER, "fokus", "tasten alt+d",
                                        "tasten Down Down Return"},
                                       &fehler),
                     qPrintable(fehler));
            meldungen << QStringLiteral("oeffnen||…");
        } else {
            QVERIFY2(ablauf.ausfuehren({HAUPTFENSTER}, &fehler), qPrintable(fehler));
        }
        meldungen << QStringLiteral("48|drelkam32|Datei konnte nicht geöffnet werden !\\n") + grund;
        // A few seconds for a file that brings nothing, and some more on a busy machine.
        QVERIFY2(fernsteuerung::warten([&] { return fernsteuerung::meldungen(protokoll).size() >= meldungen.size(); },
                                       30000),
                 "the file's failure was not reported");
        QVERIFY2(programm.laeuft(), "the program ended with the file");
        QCOMPARE(gezeigte_meldungen(protokoll, meldungen), meldungen);
        QVERIFY2(ablauf.ausfuehren({HAUPTFENSTER, "fokus", "tippen z", "tasten alt+s"}, &fehler), qPrintable(fehler));
        QVERIFY2(fernsteuerung::warten([&] { return fernsteuerung::lesen(datei) == erwartet; }),
                 qPrintable("the other document was not saved whole: " + fernsteuerung::lesen(datei)));
        QVERIFY2(ablauf.ausfuehren({"schliessen"}, &fehler), qPrintable(fehler));
        QVERIFY2(programm.endet(20000), "the program did not end");
        QCOMPARE(programm.status(), 0);
        QCOMPARE(gezeigte_meldungen(protokoll, meldungen), meldungen);
    }
};

KORVANE_TEST_MAIN(TstProgramm)
#include "tst_programm.moc"
