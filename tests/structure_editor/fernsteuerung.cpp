/*
 * Lets a test start the program as a separate process and drive its windows on the X display.
 * Programm launches the child with an extra environment variable and kills it on destruction if it
 * still runs. fenster polls xdotool for the child's visible windows until one has the wanted
 * title, and the returned id feeds tasten, tippen and schliessen. moeglich reports up front
 * whether a display and xdotool are there.
 */
#include "fernsteuerung.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <X11/Xlib.h>

namespace fernsteuerung {
namespace {

// Waits up to 10 seconds. ok is true only for a timely, normal exit with code 0, and stdout is
// returned either way. stderr stays on its own channel so it cannot mix into the ids callers
// parse.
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

// grund is written only on failure, so it must be valid whenever false can come back.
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

Programm::Programm(const QString &pfad, const QStringList &argumente, const QString &meldungen,
                   const QString &arbeitsordner)
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("DRELKAM_MELDUNGEN"), meldungen);
    // Dropping QT_QPA_PLATFORM keeps a platform set for the test process from passing to the
    // child, so it opens windows on the display for xdotool to find.
    umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
    m_prozess.setProcessEnvironment(umgebung);
    if (!arbeitsordner.isEmpty())
        m_prozess.setWorkingDirectory(arbeitsordner);
    m_prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_prozess.start(pfad, argumente);
    // The start result is not checked here; laeuft() tells whether the child is up.
    m_prozess.waitForStarted(10000);
}

Programm::~Programm()
{
    if (m_prozess.state() != QProcess::NotRunning) {
        m_prozess.kill();
        m_prozess.waitForFinished(5000);
    }
}

bool Programm::endet(int ms)
{
    // Returns true at once if the child has already ended, otherwise waits up to ms.
    return m_prozess.state() == QProcess::NotRunning || m_prozess.waitForFinished(ms);
}

QString fenster(qint64 pid, const QString &titel, int ms)
{
    const QDeadlineTimer frist(ms);
    // The do-while makes one search even with an expired deadline. Rounds are 100 ms apart, so the
    // default 15000 ms allows at most about 150.
    do {
        const QStringList ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--pid"), QString::number(pid)})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &id : ids) {
            QString name = xdotool({QStringLiteral("getwindowname"), id});
            // getwindowname ends its output with a newline, which is cut so the title compares
            // exactly.
            if (name.endsWith(QLatin1Char('\n')))
                name.chop(1);
            if (name == titel)
                return id;
        }
        QThread::msleep(100);
    } while (!frist.hasExpired());
    return QString();
}

bool tasten(const QString &fenster, const QStringList &tasten)
{
    bool ok = false;
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--window"), fenster} + tasten, &ok);
    return ok;
}

bool tippen(const QString &fenster, const QString &text)
{
    bool ok = false;
    xdotool({QStringLiteral("type"), QStringLiteral("--window"), fenster, text}, &ok);
    return ok;
}

bool schliessen(const QString &fenster)
{
    Display *anzeige = XOpenDisplay(nullptr);
    if (!anzeige)
        return false;
    XEvent ereignis{};
    ereignis.xclient.type = ClientMessage;
    ereignis.xclient.window = fenster.toULong();
    // WM_PROTOCOLS carrying WM_DELETE_WINDOW is the request a window manager sends for the close
    // box.
    ereignis.xclient.message_type = XInternAtom(anzeige, "WM_PROTOCOLS", False);
    ereignis.xclient.format = 32;
    ereignis.xclient.data.l[0] = long(XInternAtom(anzeige, "WM_DELETE_WINDOW", False));
    ereignis.xclient.data.l[1] = CurrentTime;
    const Status gesendet = XSendEvent(anzeige, ereignis.xclient.window, False, NoEventMask, &ereignis);
    // XFlush pushes the event out before the connection closes. The result reports only whether
    // XSendEvent accepted it, not whether the window closed.
    XFlush(anzeige);
    XCloseDisplay(anzeige);
    return gesendet != 0;
}

}  // namespace fernsteuerung
