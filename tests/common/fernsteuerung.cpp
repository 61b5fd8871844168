/*
 * Drives a program under test from outside on an X display: it starts the program, on an Xvfb
 * display of its own when one can be had, finds its windows through xdotool, sends keys, clicks,
 * drops and close requests, and takes pictures of the screen to wait for changes and find where
 * they are. Programm owns the program's process and the display server. Its constructor points
 * DISPLAY at the new display, so every later xdotool call, picture and X connection made here goes
 * there. Its destructor closes the windows, judges how the program ended and puts DISPLAY back.
 * Ablauf runs text steps against one program, keeping a current window and a remembered picture
 * from step to step.
 */
#include "fernsteuerung.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <poll.h>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace fernsteuerung {
namespace {

// Returns xdotool's standard output even when it failed. The output is often empty then, so
// callers that pass no ok judge by the text alone. ok is true only when xdotool ended within 10 s,
// normally, with status 0.
QString xdotool(const QStringList &argumente, bool *ok = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QStringLiteral("xdotool"), argumente);
    const bool fertig = p.waitForFinished(10000);
    if (ok)
        *ok = fertig && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

// Reads the whole root window of the current DISPLAY, pixel by pixel, into an RGB32 image. Gives a
// null image when no display opens.
QImage bildschirm()
{
    Display *d = XOpenDisplay(nullptr);
    if (!d)
        return QImage();
    XSync(d, False);
    const Window wurzel = DefaultRootWindow(d);
    XWindowAttributes a;
    QImage bild;
    if (XGetWindowAttributes(d, wurzel, &a)) {
        if (XImage *x = XGetImage(d, wurzel, 0, 0, a.width, a.height, AllPlanes, ZPixmap)) {
            bild = QImage(a.width, a.height, QImage::Format_RGB32);
            for (int y = 0; y < a.height; ++y) {
                auto *zeile = reinterpret_cast<QRgb *>(bild.scanLine(y));
                for (int xp = 0; xp < a.width; ++xp) {
                    const unsigned long p = XGetPixel(x, xp, y);
                    // Takes red from bits 16 to 23 and green from bits 8 to 15, as on the 24-bit
                    // screens started here. Pixel 0x336699, for example, gives qRgb(0x33, 0x66,
                    // 0x99).
                    zeile[xp] = qRgb(int((p & x->red_mask) >> 16), int((p & x->green_mask) >> 8), int(p & x->blue_mask));
                }
            }
            XDestroyImage(x);
        }
    }
    XCloseDisplay(d);
    return bild;
}

// grund is written only when the result is false, so it must point somewhere whenever the call can
// fail.
bool moeglich(QString *grund)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        *grund = QStringLiteral("no X display");
        return false;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        *grund = QStringLiteral("xdotool is not installed");
        return false;
    }
    return true;
}

namespace {

// A display of the program's own: other tests on the shared display raise, move and
// activate their windows, which takes the focus or draws over a picture of this one.
bool anzeige_starten(QProcess &server, QString *name)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        return false;
    // The first number to try depends on the pid, so tests started together mostly try different
    // ranges. For pid 12345: 12345 % 50 = 45, so it tries 90 + 45 * 4 = 270 up to 309.
    for (int nummer = 90 + int(QCoreApplication::applicationPid() % 50) * 4, versuche = 0; versuche < 40;
         ++nummer, ++versuche) {
        // A lock file means another server holds or held the number, so none is started on it.
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(nummer)))
            continue;
        const QString anzeige = QStringLiteral(":%1").arg(nummer);
        // The server writes its number only once it holds the display and takes
        // connections; a server that lost the number to another test's ends without it, so
        // a display that another's server holds is never taken for this one. Without
        // -noreset it would start over when the check below lets go of it, and refuse the
        // program if that connects just then.
        server.start(QStringLiteral("Xvfb"), {anzeige, QStringLiteral("-displayfd"), QStringLiteral("1"),
                                              QStringLiteral("-noreset"), QStringLiteral("-screen"),
                                              QStringLiteral("0"), QStringLiteral("1920x1080x24"),
                                              QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        // When Xvfb cannot start at all, further numbers would fail the same way.
        if (!server.waitForStarted(5000))
            return false;
        const QDeadlineTimer frist(10000);
        QByteArray ausgabe;
        // Reads until a full line arrives, 10 s pass or the server dies. Each wait lasts between 1
        // and 200 ms, so the deadline and the server's state are checked often.
        while (!ausgabe.contains('\n') && !frist.hasExpired() && server.state() == QProcess::Running) {
            server.waitForReadyRead(int(qBound(qint64(1), frist.remainingTime(), qint64(200))));
            ausgabe += server.readAllStandardOutput();
        }
        // The display counts only when the server wrote the very number it was given and still
        // runs. A test connection then proves that clients get in.
        if (ausgabe.trimmed() == QByteArray::number(nummer) && server.state() == QProcess::Running) {
            if (Display *d = XOpenDisplay(anzeige.toLatin1().constData())) {
                XCloseDisplay(d);
                *name = anzeige;
                return true;
            }
        }
        // The same QProcess is reused for the next number, so the failed server must be gone
        // first.
        server.kill();
        server.waitForFinished(2000);
    }
    return false;
}

}  // namespace

// The private display is set up before the environment is copied below, so the program inherits
// the new DISPLAY. If no display comes up, DISPLAY stays as it was and m_alte_anzeige stays empty.
Programm::Programm(const QString &pfad, const QStringList &argumente, const QString &meldungen,
                   const QString &arbeitsordner)
    : m_protokoll(meldungen)
{
    QString anzeige;
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (anzeige_starten(m_server, &anzeige)) {
        // Everything the test starts from now on (xdotool, pictures) and the X calls of
        // this harness go to the program's display.
        m_alte_anzeige = qgetenv("DISPLAY");
        qputenv("DISPLAY", anzeige.toLatin1());
    }
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // The program learns the log's path from this variable. m_protokoll keeps the same path for
    // the log steps.
    umgebung.insert(QStringLiteral("DRELKAM_MELDUNGEN"), meldungen);
    // Without the variable the program uses the X display rather than whatever platform the test's
    // own environment names.
    umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
    m_prozess.setProcessEnvironment(umgebung);
    if (!arbeitsordner.isEmpty())
        m_prozess.setWorkingDirectory(arbeitsordner);
    m_prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_prozess.start(pfad, argumente);
    m_prozess.waitForStarted(10000);
}

// The closing order matters. After a failed test no window is closed and no further failure is
// reported. Otherwise the program gets up to 30 s to end once its windows are closed.
Programm::~Programm()
{
    const bool gescheitert = QTest::currentTestFailed();
    QString fehler;
    if (laeuft() && !gescheitert && !fenster_schliessen_bis_zum_ende(30000))
        fehler = QStringLiteral("did not end when its windows were closed");
    // A program still running is killed in every case, so no process outlives the test.
    if (laeuft()) {
        m_prozess.kill();
        m_prozess.waitForFinished(5000);
    } else if (!gescheitert && !m_status_gelesen && status() != 0) {
        fehler = m_prozess.exitStatus() == QProcess::CrashExit
                     ? QStringLiteral("crashed")
                     : QStringLiteral("ended with status %1").arg(m_prozess.exitCode());
    }
    if (!fehler.isEmpty())
        QTest::qFail(qPrintable(m_prozess.program() + QLatin1Char(' ') + fehler), __FILE__, __LINE__);
    // DISPLAY goes back only here, so it names the private display for the Programm's whole life.
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(3000)) {
            m_server.kill();
            m_server.waitForFinished(2000);
        }
        qputenv("DISPLAY", m_alte_anzeige);
    }
}

// Returns at once when the program is not running; otherwise it waits up to ms.
bool Programm::endet(int ms)
{
    return m_prozess.state() == QProcess::NotRunning || m_prozess.waitForFinished(ms);
}

// Returns -1 while the program runs and after a crash, otherwise its exit code. Reading a finished
// status marks it as seen, which stops the destructor from failing the test over it.
int Programm::status() const
{
    if (m_prozess.state() != QProcess::NotRunning)
        return -1;
    m_status_gelesen = true;
    return m_prozess.exitStatus() == QProcess::NormalExit ? m_prozess.exitCode() : -1;
}

// Asks every visible window of the process to close, over and over, until the program ends or the
// time runs out. The answer is whether it ended.
bool Programm::fenster_schliessen_bis_zum_ende(int ms)
{
    const QDeadlineTimer frist(ms);
    while (laeuft() && !frist.hasExpired()) {
        const QStringList ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--pid"), QString::number(pid())})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &id : ids)
            schliessen(id);
        // Time for its questions (answered by the log) and its end before the windows left
        // are asked again.
        m_prozess.waitForFinished(3000);
    }
    return !laeuft();
}

namespace {

// Searches the visible windows of the process every 100 ms and returns the first one whose title
// passes. The do-while makes at least one search even when ms is 0. Returns an empty string after
// the time.
QString suchen(qint64 pid, const std::function<bool(const QString &)> &passt, int ms)
{
    const QDeadlineTimer frist(ms);
    do {
        const QStringList ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--pid"), QString::number(pid)})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &id : ids) {
            QString name = xdotool({QStringLiteral("getwindowname"), id});
            // xdotool ends the title with a newline, which would otherwise spoil the exact
            // comparison.
            if (name.endsWith(QLatin1Char('\n')))
                name.chop(1);
            if (passt(name))
                return id;
        }
        QThread::msleep(100);
    } while (!frist.hasExpired());
    return QString();
}

}  // namespace

// The title must match exactly.
QString fenster(qint64 pid, const QString &titel, int ms)
{
    return suchen(pid, [&titel](const QString &name) { return name == titel; }, ms);
}

// Only the start of the title must match. Ablauf uses this for titles that carry a file name or a
// mark of change after a fixed start.
QString fenster_mit_anfang(qint64 pid, const QString &anfang, int ms)
{
    return suchen(pid, [&anfang](const QString &name) { return name.startsWith(anfang); }, ms);
}

// The answer is true only once getwindowfocus names this window.
bool fokus(const QString &fenster)
{
    // A program still starting may give the focus to another of its windows: ask again
    // until the display names this window.
    const QDeadlineTimer frist(10000);
    do {
        xdotool({QStringLiteral("windowfocus"), fenster});
        QThread::msleep(300);
        QString hat = xdotool({QStringLiteral("getwindowfocus")});
        // The id is compared as the decimal text xdotool prints, so the window must be given in
        // that form.
        if (hat.trimmed() == fenster) {
            // The program takes the focus when it reads the event.
            QThread::msleep(200);
            return true;
        }
    } while (!frist.hasExpired());
    return false;
}

// x and y are relative to the window. taste is the mouse button, where 1 is the left one. The
// result is only xdotool's success, not proof that the program reacted.
bool klicken(const QString &fenster, int x, int y, int taste)
{
    bool ok = false;
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), fenster, QString::number(x), QString::number(y),
             QStringLiteral("click"), QString::number(taste)},
            &ok);
    return ok;
}

bool heben(const QString &fenster)
{
    bool ok = false;
    xdotool({QStringLiteral("windowraise"), fenster}, &ok);
    return ok;
}

bool doppelklicken(const QString &fenster, int x, int y)
{
    // Both clicks without a pause between them: on a busy machine a pause lets xdotool
    // wait so long that the second click no longer makes a double click.
    bool ok = false;
    // Sends two presses of button 1 with a delay of 0 between them.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), fenster, QString::number(x), QString::number(y),
             QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
             QStringLiteral("0"), QStringLiteral("1")},
            &ok);
    return ok;
}

// "--shell" prints lines such as "X=10", "Y=20", "WIDTH=640" and "HEIGHT=480", which give
// QRect(10, 20, 640, 480). A key that is missing counts as 0.
QRect geometrie(const QString &fenster)
{
    bool ok = false;
    const QStringList zeilen = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), fenster}, &ok)
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!ok)
        return QRect();
    QMap<QString, int> werte;
    for (const QString &z : zeilen) {
        const int gleich = z.indexOf(QLatin1Char('='));
        // gleich > 0 skips lines without a key before the '='.
        if (gleich > 0)
            werte.insert(z.left(gleich), z.mid(gleich + 1).toInt());
    }
    return QRect(werte.value(QStringLiteral("X")), werte.value(QStringLiteral("Y")), werte.value(QStringLiteral("WIDTH")),
                 werte.value(QStringLiteral("HEIGHT")));
}

bool geometrie_setzen(const QString &fenster, const QRect &platz, int ms)
{
    xdotool({QStringLiteral("windowmove"), fenster, QString::number(platz.x()), QString::number(platz.y())});
    xdotool({QStringLiteral("windowsize"), fenster, QString::number(platz.width()), QString::number(platz.height())});
    // The results of the two moves are not checked. Success is judged only by the geometry the
    // server then reports.
    return warten([&] { return geometrie(fenster) == platz; }, ms);
}

// Looks at every visible window with a non-empty name ("." as pattern), from any process. It takes
// the first whose title matches exactly and whose process runs the same executable file as
// programm.
QString fenster_von_programm(const QString &programm, const QString &titel, qint64 *pid, int ms)
{
    const QString datei = QFileInfo(programm).canonicalFilePath();
    const QDeadlineTimer frist(ms);
    do {
        const QStringList ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--name"), QStringLiteral(".")})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &id : ids) {
            QString name = xdotool({QStringLiteral("getwindowname"), id});
            if (name.endsWith(QLatin1Char('\n')))
                name.chop(1);
            if (name != titel)
                continue;
            // A failed lookup gives 0, and such a window is skipped.
            const qint64 p = xdotool({QStringLiteral("getwindowpid"), id}).trimmed().toLongLong();
            // Both sides are resolved to canonical paths, so a link or a relative path to the same
            // binary still matches.
            if (p > 0 && QFileInfo(QStringLiteral("/proc/%1/exe").arg(p)).canonicalFilePath() == datei) {
                if (pid)
                    *pid = p;
                return id;
            }
        }
        QThread::msleep(100);
    } while (!frist.hasExpired());
    return QString();
}

// Pictures of the same size count as equal with up to 200 differing pixels, so a caret or a
// similar small spot does not count as a change. The loop stops at the 201st difference.
bool gleich(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    int anders = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *za = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *zb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (za[x] != zb[x] && ++anders > 200)
                return false;
    }
    return true;
}

// Returns a picture that differs from vorher and came out the same three times in a row, 200 ms
// apart: A, then B, B, B returns the last B. Gives a null image when no such picture appears
// before the time runs out.
QImage neues_bild(const QImage &vorher, int ms)
{
    const QDeadlineTimer frist(ms);
    QImage letztes = bildschirm();
    int ruhig = 0;
    while (!frist.hasExpired()) {
        QThread::msleep(200);
        const QImage jetzt = bildschirm();
        // Any change between two pictures, or a picture equal to vorher, sets the count back to 0.
        ruhig = gleich(jetzt, letztes) && !gleich(jetzt, vorher) ? ruhig + 1 : 0;
        if (ruhig == 2)
            return jetzt;
        letztes = jetzt;
    }
    return QImage();
}

namespace {

// The middle of what changed between the pictures within the area: on the row of pixels
// that changed most (a selected row or a pressed button changes across its whole width;
// a focus frame or a caret elsewhere changes a few pixels), halfway between the first and
// the last change of that row. A null point when nothing changed.
QPoint aenderung(const QImage &a, const QImage &b, const QRect &bereich)
{
    // Only pixels inside both pictures and the area are compared.
    const QRect flaeche = bereich & a.rect() & b.rect();
    int beste_zeile = -1, meiste = 0, links = 0, rechts = 0;
    for (int y = flaeche.top(); y <= flaeche.bottom(); ++y) {
        int n = 0, erste = -1, letzte = -1;
        for (int x = flaeche.left(); x <= flaeche.right(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++n;
                if (erste < 0)
                    erste = x;
                letzte = x;
            }
        }
        // The comparison is strict, so of rows with equal counts the upper one wins. If row 50
        // changes from x = 100 to x = 299, the point is (199, 50).
        if (n > meiste) {
            meiste = n;
            beste_zeile = y;
            links = erste;
            rechts = letzte;
        }
    }
    return beste_zeile < 0 ? QPoint() : QPoint((links + rechts) / 2, beste_zeile);
}

}  // namespace

// The condition is checked before any wait, so one already true returns true at once. After that
// it is checked every 50 ms.
bool warten(const std::function<bool()> &bedingung, int ms)
{
    const QDeadlineTimer frist(ms);
    while (!bedingung()) {
        if (frist.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    // An unreadable file gives a marker text instead of an empty array, so a comparison with
    // expected content fails visibly.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// Gives the log's non-empty lines, or an empty list when the log cannot be read.
QStringList meldungen(const QString &protokoll)
{
    QFile f(protokoll);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Each step is a word followed by the rest of the line. m_fenster, set by "fenster" or "tastatur",
// is the window the later steps act on. An unknown word leaves ok false, so it fails like any
// other step. The first failing step stops the run and is named in fehler.
bool Ablauf::ausfuehren(const QStringList &schritte, QString *fehler)
{
    for (const QString &schritt : schritte) {
        const int blank = schritt.indexOf(QLatin1Char(' '));
        const QString wort = blank < 0 ? schritt : schritt.left(blank);
        const QString rest = blank < 0 ? QString() : schritt.mid(blank + 1);
        bool ok = false;
        if (wort == QLatin1String("fenster")) {
            // "fenster TITLE" makes the first window whose title starts with TITLE the current
            // window.
            m_fenster = fenster_mit_anfang(m_programm.pid(), rest);
            ok = !m_fenster.isEmpty();
        } else if (wort == QLatin1String("fokus")) {
            ok = fokus(m_fenster);
        } else if (wort == QLatin1String("tastatur")) {
            // "tastatur" makes the window that holds the focus now the current one, such as a
            // dialog that keys have just opened.
            m_fenster = xdotool({QStringLiteral("getwindowfocus")}).trimmed();
            ok = !m_fenster.isEmpty();
        } else if (wort == QLatin1String("tasten")) {
            // "tasten ctrl+s Return" sends each combination separated by blanks, one after the
            // other.
            ok = tasten(m_fenster, rest.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        } else if (wort == QLatin1String("tippen")) {
            ok = tippen(m_fenster, rest);
        } else if (wort == QLatin1String("warte")) {
            // "warte TITLE" only waits for such a window to appear; the current window stays as it
            // was.
            ok = !fenster_mit_anfang(m_programm.pid(), rest).isEmpty();
        } else if (wort == QLatin1String("warte-fokus")) {
            const QString w = fenster_mit_anfang(m_programm.pid(), rest);
            // The window must appear and then get the focus within warten's default time.
            ok = !w.isEmpty() && warten([&] { return xdotool({QStringLiteral("getwindowfocus")}).trimmed() == w; });
        } else if (wort == QLatin1String("schliessen")) {
            ok = schliessen(m_fenster);
        } else if (wort == QLatin1String("klick")) {
            const QStringList z = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // "klick 10 20" clicks button 1, and "klick 10 20 3" clicks button 3.
            ok = z.size() >= 2 && klicken(m_fenster, z.at(0).toInt(), z.at(1).toInt(), z.size() > 2 ? z.at(2).toInt() : 1);
        } else if (wort == QLatin1String("doppelklick")) {
            const QStringList z = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ok = z.size() == 2 && doppelklicken(m_fenster, z.at(0).toInt(), z.at(1).toInt());
        } else if (wort == QLatin1String("bild")) {
            const QImage bild = bildschirm();
            ok = !bild.isNull() && bild.save(rest, "PNG");
        } else if (wort == QLatin1String("ablegen")) {
            // The path is the rest of the line: it may hold blanks.
            const QStringList z = rest.split(QLatin1Char(' '));
            // "ablegen 30 40 /tmp/a b.txt" gives x 30, y 40 and the path "/tmp/a b.txt". Empty
            // parts are kept, so double blanks in the path survive.
            ok = z.size() >= 3
                 && ablegen(m_fenster, z.at(0).toInt(), z.at(1).toInt(), z.mid(2).join(QLatin1Char(' ')));
        } else if (wort == QLatin1String("geometrie")) {
            const QStringList z = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // "geometrie X Y WIDTH HEIGHT" needs exactly four numbers.
            ok = z.size() == 4
                 && geometrie_setzen(m_fenster, QRect(z.at(0).toInt(), z.at(1).toInt(), z.at(2).toInt(), z.at(3).toInt()));
        } else if (wort == QLatin1String("pause")) {
            QThread::msleep(rest.toULong());
            ok = true;
        } else if (wort == QLatin1String("meldungen")) {
            const int n = rest.toInt();
            // "meldungen N" waits until the log holds at least N non-empty lines.
            ok = warten([&] { return meldungen(m_programm.protokoll()).size() >= n; });
        } else if (wort == QLatin1String("merken")) {
            m_gemerkt = bildschirm();
            ok = !m_gemerkt.isNull();
        } else if (wort == QLatin1String("neues-bild") || wort == QLatin1String("doppelklick-geaendert")) {
            const QImage neu = neues_bild(m_gemerkt);
            ok = !neu.isNull() && (rest.isEmpty() || neu.save(rest, "PNG"));
            if (ok && wort == QLatin1String("doppelklick-geaendert")) {
                // The window's place, and the change within it, in the window's points.
                const QRect fenster = geometrie(m_fenster);
                const QPoint punkt = aenderung(m_gemerkt, neu, fenster);
                // doppelklicken takes positions inside the window. A window at (100, 50) with a
                // change at (300, 200) gets its double click at (200, 150).
                ok = !punkt.isNull() && doppelklicken(m_fenster, punkt.x() - fenster.x(), punkt.y() - fenster.y());
            }
            // The new picture becomes the remembered one, so the next such step compares with it.
            m_gemerkt = neu;
        }
        if (!ok) {
            *fehler = QStringLiteral("step failed: ") + schritt;
            return false;
        }
    }
    return true;
}

namespace {

// Key events go to the window itself, as a window event, never through the display's
// input devices: with several programs on one display the focus may lie anywhere, and a
// key pressed on the device stays pressed for the next program if its release is lost.
class Tastatur {
public:
    // The window id is the decimal text xdotool prints. Text that is not a number gives 0, and
    // offen() is then false.
    explicit Tastatur(const QString &fenster) : m_d(XOpenDisplay(nullptr)), m_w(fenster.toULong()) {}
    ~Tastatur()
    {
        if (m_d) {
            XFlush(m_d);
            XCloseDisplay(m_d);
        }
    }
    bool offen() const { return m_d && m_w; }

    // "alt+shift+n", "ctrl+f", "Return", "F11", "less".
    bool kombination(const QString &text)
    {
        // Every part before the last is a modifier, pressed in this order. The last part is an X
        // keysym name such as "n", "Return" or "F11".
        const QStringList teile = text.split(QLatin1Char('+'));
        unsigned int zustand = 0;
        QList<KeyCode> gedrueckt;
        for (int i = 0; i + 1 < teile.size(); ++i) {
            const QString m = teile.at(i).toLower();
            KeySym sym = NoSymbol;
            unsigned int maske = 0;
            if (m == QLatin1String("ctrl")) {
                sym = XK_Control_L;
                maske = ControlMask;
            } else if (m == QLatin1String("alt")) {
                sym = XK_Alt_L;
                maske = Mod1Mask;
            } else if (m == QLatin1String("shift")) {
                sym = XK_Shift_L;
                maske = ShiftMask;
            } else {
                // Only ctrl, alt and shift are known, in any case; any other modifier makes the
                // combination fail.
                return false;
            }
            const KeyCode code = XKeysymToKeycode(m_d, sym);
            senden(KeyPress, code, zustand);
            // Each event carries the modifiers held before it. For "ctrl+shift+n", Control is
            // pressed with state 0, Shift with ControlMask, and n with Control and Shift.
            zustand |= maske;
            // Prepending releases the modifiers in reverse order: Shift first, then Control.
            gedrueckt.prepend(code);
        }
        const KeySym sym = XStringToKeysym(teile.last().toLatin1().constData());
        if (sym == NoSymbol || !taste(sym, zustand))
            return false;
        for (const KeyCode code : gedrueckt) {
            senden(KeyRelease, code, zustand);
            // The state of an event names the modifiers held before it.
            if (code == XKeysymToKeycode(m_d, XK_Control_L))
                zustand &= ~ControlMask;
            else if (code == XKeysymToKeycode(m_d, XK_Alt_L))
                zustand &= ~Mod1Mask;
            else
                zustand &= ~ShiftMask;
        }
        return true;
    }

    // Maps each UTF-16 unit to a keysym. Latin-1 characters are their own keysym, so 'é' is 0xE9.
    // Others get the Unicode keysym 0x01000000 | code, so '€' is 0x010020AC.
    bool text(const QString &text)
    {
        for (const QChar c : text) {
            const char32_t u = c.unicode();
            const KeySym sym = u < 0x100 ? KeySym(u) : KeySym(0x01000000 | u);
            if (!taste(sym, 0))
                return false;
        }
        return true;
    }

private:
    // Presses and releases the key of the symbol, with Shift where the symbol needs it.
    bool taste(KeySym sym, unsigned int zustand)
    {
        const KeyCode code = XKeysymToKeycode(m_d, sym);
        // A symbol that no key of the keymap carries cannot be typed, and the call fails.
        if (!code)
            return false;
        // A symbol found only on a key's second level gets Shift added. On a key that carries 'a'
        // and 'A', for example, "A" is sent with ShiftMask.
        if (XkbKeycodeToKeysym(m_d, code, 0, 0) != sym && XkbKeycodeToKeysym(m_d, code, 0, 1) == sym)
            zustand |= ShiftMask;
        senden(KeyPress, code, zustand);
        senden(KeyRelease, code, zustand);
        return true;
    }

    void senden(int art, KeyCode code, unsigned int zustand)
    {
        XEvent e{};
        e.xkey.type = art;
        e.xkey.display = m_d;
        e.xkey.window = m_w;
        e.xkey.root = DefaultRootWindow(m_d);
        e.xkey.subwindow = None;
        e.xkey.time = CurrentTime;
        e.xkey.same_screen = True;
        e.xkey.keycode = code;
        e.xkey.state = zustand;
        // The event goes to the window through the program's own connection. Unlike a real key
        // press, it moves neither the display's focus nor the state of its devices.
        XSendEvent(m_d, m_w, True, art == KeyPress ? KeyPressMask : KeyReleaseMask, &e);
        XFlush(m_d);
        // The program reads each key as a user's, one after the other.
        QThread::msleep(5);
    }

    // A connection of its own for each Tastatur, closed with it after a last flush.
    Display *m_d;
    Window m_w;
};

}  // namespace

bool tasten(const QString &fenster, const QStringList &tasten)
{
    Tastatur t(fenster);
    if (!t.offen())
        return false;
    for (const QString &k : tasten)
        if (!t.kombination(k))
            return false;
    return true;
}

bool tippen(const QString &fenster, const QString &text)
{
    Tastatur t(fenster);
    return t.offen() && t.text(text);
}

namespace {

// The source side of a drag and drop between programs (the XDND protocol): an unmapped
// window of its own owns the selection "XdndSelection", the messages go to the target's
// top-level window, and the file's URL is handed over when the target asks for the
// selection as "text/uri-list".
class Ablage {
public:
    // Each drop opens a connection of its own; m_d is null when no display opens.
    Ablage() : m_d(XOpenDisplay(nullptr)) {}
    ~Ablage()
    {
        if (!m_d)
            return;
        if (m_quelle)
            XDestroyWindow(m_d, m_quelle);
        XCloseDisplay(m_d);
    }

    bool ausfuehren(Window ziel, int x, int y, const QString &pfad)
    {
        if (!m_d || !ziel)
            return false;
        m_ziel = ziel;
        // A text/uri-list entry ends in CR LF.
        m_uri = QUrl::fromLocalFile(pfad).toEncoded() + "\r\n";
        m_uri_liste = atom("text/uri-list");
        // The messages go out in the lower of the target's version and the protocol's
        // last one, 5.
        const long version = qMin(5L, bewusst());
        // A version below 1 means the target window declares no XDND support.
        if (version < 1)
            return false;
        const Window wurzel = DefaultRootWindow(m_d);
        int wx = 0, wy = 0;
        Window kind = None;
        // XdndPosition carries a position on the root window, so the window position is translated
        // into root coordinates first.
        if (!XTranslateCoordinates(m_d, ziel, wurzel, x, y, &wx, &wy, &kind))
            return false;
        // An unmapped 1x1 window serves as the source, so the drop never shows on the screen.
        m_quelle = XCreateSimpleWindow(m_d, wurzel, 0, 0, 1, 1, 0, 0, 0);
        XSetSelectionOwner(m_d, atom("XdndSelection"), m_quelle, CurrentTime);
        // If the selection could not be taken, the target could not read the URL from it.
        if (XGetSelectionOwner(m_d, atom("XdndSelection")) != m_quelle)
            return false;

        // The version goes in the top byte of the second word, and the single offered type in the
        // third. With bit 0 of that word clear, the offered types are only those in the message.
        senden("XdndEnter", {long(version << 24), long(m_uri_liste), 0, 0});
        // The root position is packed as x in the high 16 bits and y in the low ones: (300, 200)
        // gives 300 << 16 | 200 = 19661000.
        senden("XdndPosition", {0, long(wx) << 16 | wy, CurrentTime, long(atom("XdndActionCopy"))});
        XClientMessageEvent status{};
        if (!warten_auf("XdndStatus", &status, 10000))
            return false;
        // Bit 0 of the status's second word says whether the target takes the drop. Otherwise the
        // drag is ended with XdndLeave.
        if (!(status.data.l[1] & 1)) {
            senden("XdndLeave", {0, 0, 0, 0});
            return false;
        }
        senden("XdndDrop", {0, CurrentTime, 0, 0});
        // The target reads the selection while it takes the drop, and says when it is done;
        // opening what was dropped may take a while on a busy machine.
        XClientMessageEvent fertig{};
        // Success needs XdndFinished and also that the URL was actually handed over through the
        // selection.
        return warten_auf("XdndFinished", &fertig, 30000) && m_abgegeben;
    }

private:
    // The atom is created if the server does not have it yet.
    Atom atom(const char *name) { return XInternAtom(m_d, name, False); }

    // The XDND version the target window declares; 0 when it takes no drops.
    long bewusst()
    {
        Atom typ = None;
        int format = 0;
        unsigned long anzahl = 0, rest = 0;
        unsigned char *daten = nullptr;
        long version = 0;
        // XdndAware holds one 32-bit item of type ATOM whose value is the target's XDND version
        // number.
        if (XGetWindowProperty(m_d, m_ziel, atom("XdndAware"), 0, 1, False, XA_ATOM, &typ, &format, &anzahl, &rest,
                               &daten)
                == Success
            && typ == XA_ATOM && format == 32 && anzahl == 1)
            version = long(*reinterpret_cast<Atom *>(daten));
        if (daten)
            XFree(daten);
        return version;
    }

    // A message to the target; the first word is always the source window.
    void senden(const char *art, std::initializer_list<long> werte)
    {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.display = m_d;
        e.xclient.window = m_ziel;
        e.xclient.message_type = atom(art);
        e.xclient.format = 32;
        // The remaining values fill the words from the second one on, at most four of them.
        e.xclient.data.l[0] = long(m_quelle);
        int i = 1;
        for (const long w : werte)
            e.xclient.data.l[i++] = w;
        // With no event mask the message goes to the client that created the target window.
        XSendEvent(m_d, m_ziel, False, NoEventMask, &e);
        XFlush(m_d);
    }

    // Hands the URL to a target that asks for it as a list of URLs; refuses other types.
    void antworten(const XSelectionRequestEvent &r)
    {
        XEvent antwort{};
        antwort.xselection.type = SelectionNotify;
        antwort.xselection.display = m_d;
        antwort.xselection.requestor = r.requestor;
        antwort.xselection.selection = r.selection;
        antwort.xselection.target = r.target;
        antwort.xselection.time = r.time;
        antwort.xselection.property = None;
        // A requester that names no property gets the answer in a property named after the target
        // type.
        const Atom eigenschaft = r.property != None ? r.property : r.target;
        if (r.target == m_uri_liste) {
            XChangeProperty(m_d, r.requestor, eigenschaft, m_uri_liste, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char *>(m_uri.constData()), int(m_uri.size()));
            antwort.xselection.property = eigenschaft;
            m_abgegeben = true;
        } else if (r.target == atom("TARGETS")) {
            const Atom typen[] = {atom("TARGETS"), m_uri_liste};
            XChangeProperty(m_d, r.requestor, eigenschaft, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char *>(typen), 2);
            antwort.xselection.property = eigenschaft;
        }
        XSendEvent(m_d, r.requestor, False, NoEventMask, &antwort);
        XFlush(m_d);
    }

    // Waits for the target's message of that kind, answering its requests for the
    // selection meanwhile; false after the time.
    bool warten_auf(const char *art, XClientMessageEvent *nachricht, int ms)
    {
        const Atom gesucht = atom(art);
        const QDeadlineTimer frist(ms);
        while (!frist.hasExpired()) {
            // Drains every queued event. Selection requests are answered whenever they come, so
            // the target can read the URL while it handles the drop. Messages of other kinds or
            // from other windows are read and dropped.
            while (XPending(m_d)) {
                XEvent e;
                XNextEvent(m_d, &e);
                if (e.type == SelectionRequest) {
                    antworten(e.xselectionrequest);
                } else if (e.type == ClientMessage && e.xclient.message_type == gesucht
                           && Window(e.xclient.data.l[0]) == m_ziel) {
                    *nachricht = e.xclient;
                    return true;
                }
            }
            // Sleeps on the connection for up to 50 ms, so the wait does not spin.
            pollfd p{ConnectionNumber(m_d), POLLIN, 0};
            poll(&p, 1, 50);
        }
        return false;
    }

    Display *m_d;
    Window m_ziel = None, m_quelle = None;
    Atom m_uri_liste = None;
    QByteArray m_uri;
    // Set only when the URL was written for the target.
    bool m_abgegeben = false;
};

}  // namespace

bool ablegen(const QString &fenster, int x, int y, const QString &pfad)
{
    Ablage a;
    // x and y are relative to the window, whose id comes as decimal text.
    return a.ausfuehren(fenster.toULong(), x, y, pfad);
}

// Asks the window to close the way a window manager's close button does. The program may ask
// questions first or refuse to close.
bool schliessen(const QString &fenster)
{
    Display *anzeige = XOpenDisplay(nullptr);
    if (!anzeige)
        return false;
    XEvent ereignis{};
    ereignis.xclient.type = ClientMessage;
    ereignis.xclient.window = fenster.toULong();
    ereignis.xclient.message_type = XInternAtom(anzeige, "WM_PROTOCOLS", False);
    ereignis.xclient.format = 32;
    ereignis.xclient.data.l[0] = long(XInternAtom(anzeige, "WM_DELETE_WINDOW", False));
    ereignis.xclient.data.l[1] = CurrentTime;
    const Status gesendet = XSendEvent(anzeige, ereignis.xclient.window, False, NoEventMask, &ereignis);
    XFlush(anzeige);
    XCloseDisplay(anzeige);
    // True only means the request was sent; it says nothing about whether the window closed.
    return gesendet != 0;
}

}  // namespace fernsteuerung
