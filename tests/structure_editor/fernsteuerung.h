#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

// Drives a program started as a process under the test display: finds its window,
// sends it keys and text (xdotool, aimed at the window so that other windows on the
// display do not matter) and asks it to close as a window manager would.
namespace fernsteuerung {

// False (with the reason) when there is no X display or no xdotool.
bool moeglich(QString *grund);

// A started program, ended when the object goes.
class Programm {
public:
    // Logs and auto-answers the program's boxes into `meldungen` (DRELKAM_MELDUNGEN).
    Programm(const QString &pfad, const QStringList &argumente, const QString &meldungen,
             const QString &arbeitsordner = QString());
    ~Programm();
    Programm(const Programm &) = delete;
    Programm &operator=(const Programm &) = delete;

    bool laeuft() const { return m_prozess.state() != QProcess::NotRunning; }
    qint64 pid() const { return m_prozess.processId(); }
    // True when the program ended by itself within the time.
    bool endet(int ms);

private:
    QProcess m_prozess;
};

// The visible window of the process whose title is exactly `titel`; "" after the time.
QString fenster(qint64 pid, const QString &titel, int ms = 15000);

// Key names as xdotool knows them ("Down", "Tab", "shift+Tab", "space").
bool tasten(const QString &fenster, const QStringList &tasten);
bool tippen(const QString &fenster, const QString &text);

// The close request of the window's close box.
bool schliessen(const QString &fenster);

}  // namespace fernsteuerung
