// The code manager and the colour manager in the whole program, started from a copy of its
// folder under the test display: Alt+T and Alt+F show their panel at the window's right edge
// and hide it again, and the browser engine starts only when a tag is previewed.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "fernsteuerung.h"
#include "hauptformen.h"
#include "testumgebung.h"

namespace {

bool schreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size();
}

// Processes of the browser engine below the program.
int engine_prozesse(qint64 pid)
{
    int n = 0;
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        QFile stat(it.filePath() + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray s = stat.readAll();
        const int zu = s.lastIndexOf(')');
        const QList<QByteArray> felder = s.mid(zu + 2).split(' ');
        if (felder.size() > 1 && felder.at(1).toLongLong() == pid && s.contains("QtWebEngine"))
            ++n;
    }
    return n;
}

// The columns and rows in which two pictures differ in many pixels (a blinking caret does
// not count): the place of what appeared or went.
QRect unterschied(const QImage &a, const QImage &b)
{
    QRect r;
    if (a.size() != b.size())
        return r;
    QVector<int> spalten(a.width()), zeilen(a.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++spalten[x];
                ++zeilen[y];
            }
    int links = -1, rechts = -1, oben = -1, unten = -1;
    for (int x = 0; x < a.width(); ++x)
        if (spalten[x] > 40) {
            if (links < 0)
                links = x;
            rechts = x;
        }
    for (int y = 0; y < a.height(); ++y)
        if (zeilen[y] > 40) {
            if (oben < 0)
                oben = y;
            unten = y;
        }
    if (links >= 0 && oben >= 0)
        r = QRect(QPoint(links, oben), QPoint(rechts, unten));
    return r;
}

// The window's place on the screen.
QRect fensterplatz(const QString &fenster)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), fenster});
    p.waitForFinished(5000);
    QHash<QString, int> w;
    for (const QByteArray &z : p.readAllStandardOutput().split('\n')) {
        const int gleich = z.indexOf('=');
        if (gleich > 0)
            w.insert(QString::fromLatin1(z.left(gleich)), z.mid(gleich + 1).toInt());
    }
    return QRect(w.value("X"), w.value("Y"), w.value("WIDTH"), w.value("HEIGHT"));
}

// Takes a picture once the screen has settled: two in a row alike (the machine may be busy).
bool ruhiges_bild(fernsteuerung::Ablauf &ablauf, const QString &datei, QString *fehler)
{
    const QString zwischen = QFileInfo(datei).dir().filePath(QStringLiteral("zwischen.png"));
    bool ok = ablauf.ausfuehren({QStringLiteral("bild ") + datei}, fehler);
    for (int i = 0; ok && i < 40; ++i) {
        ok = ablauf.ausfuehren({QStringLiteral("pause 250"), QStringLiteral("bild ") + zwischen}, fehler);
        if (ok && unterschied(QImage(datei), QImage(zwischen)).isEmpty())
            return true;
        QFile::remove(datei);
        QFile::rename(zwischen, datei);
    }
    if (ok)
        *fehler = QStringLiteral("the screen did not settle: ") + datei;
    return false;
}

// One start of the program from a copy of its folder, with a document on its command line,
// its main window found and focused; its pictures go to KORVANE_BILDER when that is set.
struct Lauf {
    testumgebung::ProgrammKopie kopie;
    QTemporaryDir ablage;
    std::unique_ptr<fernsteuerung::Programm> programm;
    std::unique_ptr<fernsteuerung::Ablauf> ablauf;
    QString fehler;

    bool starten(const QByteArray &dokument, const QByteArray &tags = QByteArray())
    {
        if (!schreiben(kopie.pfad(QStringLiteral("drelkam.ini")), testumgebung::drelkam_ini()))
            return false;
        if (!tags.isEmpty() && !schreiben(kopie.pfad(QStringLiteral("plugins/tags.edt")), tags))
            return false;
        const QString datei = ablage.filePath(QStringLiteral("seite.htm"));
        if (!schreiben(datei, dokument))
            return false;
        programm = std::make_unique<fernsteuerung::Programm>(kopie.pfad(QStringLiteral("drelkam32")),
                                                             QStringList{datei},
                                                             ablage.filePath(QStringLiteral("meldungen.txt")));
        ablauf = std::make_unique<fernsteuerung::Ablauf>(*programm);
        return ablauf->ausfuehren({QStringLiteral("fenster Korvane HTML Editor 1"), QStringLiteral("fokus")},
                                  &fehler);
    }
    QString bild(const QString &name) const
    {
        return QDir(qEnvironmentVariable("KORVANE_BILDER", ablage.path())).filePath(name);
    }
    // Sends the key twice, with a settled picture before, between and after: the place of
    // what the first key showed (invalid when nothing showed), and whether the second key
    // left the screen as it was before.
    bool zeigen_und_verbergen(const QString &taste, const QString &name, QRect *panel, bool *wieder_weg)
    {
        const QString zu = bild(name + QStringLiteral("_zu.png")), offen = bild(name + QStringLiteral("_offen.png")),
                      wieder_zu = bild(name + QStringLiteral("_wieder_zu.png"));
        const QStringList tasten = {QStringLiteral("tasten ") + taste};
        if (!ruhiges_bild(*ablauf, zu, &fehler) || !ablauf->ausfuehren(tasten, &fehler) ||
            !ruhiges_bild(*ablauf, offen, &fehler) || !ablauf->ausfuehren(tasten, &fehler) ||
            !ruhiges_bild(*ablauf, wieder_zu, &fehler))
            return false;
        *panel = unterschied(QImage(zu), QImage(offen));
        *wieder_weg = unterschied(QImage(zu), QImage(wieder_zu)).isEmpty();
        return true;
    }
};

}  // namespace

class TstCodemanagerProgramm : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        ANZEIGE_NOETIG();
    }

    void alt_t_shows_and_hides_the_code_manager_and_the_engine_waits_for_a_preview()
    {
        Lauf lauf;
        QVERIFY2(lauf.starten("<p>Text</p>\r\n", "<hr>\r\n<hr>\r\n<hr>\r\n<hr>\r\n"), qPrintable(lauf.fehler));
        fernsteuerung::Ablauf &ablauf = *lauf.ablauf;
        fernsteuerung::Programm &programm = *lauf.programm;
        QString &fehler = lauf.fehler;
        QRect panel;
        bool wieder_weg = false;
        QVERIFY2(lauf.zeigen_und_verbergen(QStringLiteral("alt+t"), QStringLiteral("code"), &panel, &wieder_weg),
                 qPrintable(fehler));
        const QRect fenster = fensterplatz(ablauf.aktuelles_fenster());
        QVERIFY2(panel.isValid(), "Alt+T showed nothing");
        // At the right edge of the document area, as wide as the panel (3915 twips).
        QVERIFY2(qAbs(panel.right() - fenster.right()) < 16,
                 qPrintable(QStringLiteral("%1 / %2").arg(panel.right()).arg(fenster.right())));
        QVERIFY2(qAbs(panel.width() - 261) <= 4, qPrintable(QString::number(panel.width())));
        QVERIFY2(panel.height() > 300, qPrintable(QString::number(panel.height())));
        QVERIFY2(wieder_weg, "Alt+T again left the panel in sight");

        // Shown again, the panel starts no engine; a click on a tag previews it, and then
        // the engine runs.
        QVERIFY2(ablauf.ausfuehren({QStringLiteral("tasten alt+t"), QStringLiteral("pause 800")}, &fehler),
                 qPrintable(fehler));
        QCOMPARE(engine_prozesse(programm.pid()), 0);
        QVERIFY(fernsteuerung::klicken(ablauf.aktuelles_fenster(), panel.left() - fenster.left() + 30,
                                       panel.top() - fenster.top() + 100));
        QVERIFY2(fernsteuerung::warten([&] { return engine_prozesse(programm.pid()) > 0; }, 20000),
                 "no engine after a preview");
        QVERIFY(fernsteuerung::warten([&] { return QFile::exists(lauf.kopie.pfad(QStringLiteral("tag.htm"))); }));
        // The engine's first view makes the toolkit recreate the main window's native window:
        // it is looked up anew before it is closed.
        QVERIFY2(ablauf.ausfuehren({QStringLiteral("pause 1500"),
                                    QStringLiteral("bild ") + lauf.bild(QStringLiteral("vorschau.png")),
                                    QStringLiteral("fenster Korvane HTML Editor 1"), QStringLiteral("schliessen")},
                                   &fehler),
                 qPrintable(fehler));
        QVERIFY2(programm.endet(20000), "the program did not end");
        QCOMPARE(programm.status(), 0);
    }

    void alt_f_shows_and_hides_the_colour_manager()
    {
        Lauf lauf;
        QVERIFY2(lauf.starten("<p style=\"color: \">Text</p>\r\n"), qPrintable(lauf.fehler));
        QRect panel;
        bool wieder_weg = false;
        QVERIFY2(lauf.zeigen_und_verbergen(QStringLiteral("alt+f"), QStringLiteral("farben"), &panel, &wieder_weg),
                 qPrintable(lauf.fehler));
        const QRect fenster = fensterplatz(lauf.ablauf->aktuelles_fenster());
        QVERIFY2(panel.isValid(), "Alt+F showed nothing");
        // At the right edge, 8115 twips wide and 1515 high.
        QVERIFY2(qAbs(panel.right() - fenster.right()) < 16,
                 qPrintable(QStringLiteral("%1 / %2").arg(panel.right()).arg(fenster.right())));
        QVERIFY2(qAbs(panel.width() - 541) <= 4, qPrintable(QString::number(panel.width())));
        QVERIFY2(qAbs(panel.height() - 101) <= 4, qPrintable(QString::number(panel.height())));
        // The 16 colours in a row near its bottom left: the sixth swatch is purple.
        const QImage offen(lauf.bild(QStringLiteral("farben_offen.png")));
        bool lila = false;
        for (int y = panel.top(); y <= panel.bottom() && !lila; ++y)
            for (int x = panel.left(); x < panel.left() + 120 && !lila; ++x)
                lila = offen.pixel(x, y) == qRgb(128, 0, 128) && offen.pixel(x + 10, y) == qRgb(0, 128, 128);
        QVERIFY2(lila, "no palette of 16 colours in the panel");
        QVERIFY2(wieder_weg, "Alt+F again left the panel in sight");
        QVERIFY2(lauf.ablauf->ausfuehren({QStringLiteral("schliessen")}, &lauf.fehler), qPrintable(lauf.fehler));
        QVERIFY2(lauf.programm->endet(20000), "the program did not end");
        QCOMPARE(lauf.programm->status(), 0);
    }
};

KORVANE_TEST_MAIN(TstCodemanagerProgramm)
#include "tst_codemanager_programm.moc"
