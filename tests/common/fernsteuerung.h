#pragma once
#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

// Drives a program started as a process under the test display, as a user would from
// outside: finds its windows by their titles, gives a window the input focus (there is no
// window manager under Xvfb), sends it keys and text (as events aimed at the window, so that
// other windows on the display do not matter) and clicks (xdotool), asks it to close as a
// window manager would, and reads what it wrote.
namespace fernsteuerung {

// False (with the reason) when there is no X display or no xdotool.
bool moeglich(QString *grund);

// The opening of a test that drives windows on the X display: skips the test, with the
// reason, when there is no display or no xdotool.
#define ANZEIGE_NOETIG()                                  \
    do {                                                  \
        QString grund_;                                   \
        if (!fernsteuerung::moeglich(&grund_))            \
            QSKIP(qPrintable(grund_));                    \
    } while (0)

// A started program, ended when the object goes. It runs on a display of its own (a
// private X server, while the object lives the test's DISPLAY), so that what other tests
// show on the shared display takes neither its focus nor a place in its pictures.
//
// Its end is judged even where the test does not look at it: a program's end (its
// destructors) is where a read of freed memory shows. One that still runs when the object
// goes is ended as its user would end it, by closing its windows; it must then end, and
// every program must have ended with status 0 unless the test read its status after the
// end and judged that itself. Otherwise the test fails. After a failure of the test the
// program is only stopped.
class Programm {
public:
    // Logs and auto-answers the program's boxes into `meldungen` (DRELKAM_MELDUNGEN).
    Programm(const QString &pfad, const QStringList &argumente, const QString &meldungen,
             const QString &arbeitsordner = QString());
    ~Programm();
    Programm(const Programm &) = delete;
    Programm &operator=(const Programm &) = delete;

    bool laeuft() const { return m_prozess.state() != QProcess::NotRunning; }
    // The file its boxes are logged into.
    QString protokoll() const { return m_protokoll; }
    qint64 pid() const { return m_prozess.processId(); }
    // True when the program ended by itself within the time.
    bool endet(int ms);
    // The exit status of an ended program; -1 after a crash or while it runs.
    int status() const;

private:
    // Closes the program's windows, again while it shows any, until it ends.
    bool fenster_schliessen_bis_zum_ende(int ms);

    QProcess m_server;  // the program's display
    QByteArray m_alte_anzeige;
    QProcess m_prozess;
    QString m_protokoll;
    mutable bool m_status_gelesen = false;
};

// The visible window of the process whose title is exactly `titel`; "" after the time.
QString fenster(qint64 pid, const QString &titel, int ms = 15000);
// The same for a title that begins with `anfang` (a main window adds its document's name).
QString fenster_mit_anfang(qint64 pid, const QString &anfang, int ms = 15000);

// The visible window titled exactly `titel` of a process running the program file
// `programm`: a program that the tested one started and whose process id the test does not
// know. "" after the time; *pid then names that process.
QString fenster_von_programm(const QString &programm, const QString &titel, qint64 *pid = nullptr,
                             int ms = 15000);

// Gives the window the input focus, which makes it the program's active window.
bool fokus(const QString &fenster);

// Keys as X names them, modifiers joined by "+" ("Down", "Tab", "shift+Tab", "alt+s",
// "space"), and text; sent to the window as its own events, wherever the focus lies.
bool tasten(const QString &fenster, const QStringList &tasten);
bool tippen(const QString &fenster, const QString &text);
// A click of the mouse button (1 left, 3 right) at the point of the window.
bool klicken(const QString &fenster, int x, int y, int taste = 1);
// Brings the window above the others on the display, so that a click at its point reaches
// it (there is no window manager to do it).
bool heben(const QString &fenster);
// A double click of the left button at the point of the window.
bool doppelklicken(const QString &fenster, int x, int y);

// Drops the file on the point of the window as another program's drag would end there
// (the XDND protocol, the file as "text/uri-list"); false when the window takes no drops,
// refuses this one or does not finish it in time.
bool ablegen(const QString &fenster, int x, int y, const QString &pfad);

// The window's place and size on the screen; an empty rectangle when it is unknown.
QRect geometrie(const QString &fenster);
// Moves and sizes the window as a window manager would, and waits until it has taken the
// place (false after the time).
bool geometrie_setzen(const QString &fenster, const QRect &platz, int ms = 10000);

// The close request of the window's close box.
bool schliessen(const QString &fenster);

// The whole screen, read straight from the display (so that no outside tool has to be
// installed for it); a null image when there is no display.
QImage bildschirm();

// Waits until the test holds; false after the time.
bool warten(const std::function<bool()> &bedingung, int ms = 10000);

// The bytes of a file the program wrote; "<fehlt>" when there is none.
QByteArray lesen(const QString &pfad);

// The lines of the message log (DRELKAM_MELDUNGEN), each "icon|title|text"; none when the
// program showed nothing.
QStringList meldungen(const QString &protokoll);

// A whole-program case as a list of steps, each a word and its argument:
//   "fenster <title start>"  wait for the window and make it the one the next steps use
//   "fokus"                   give that window the input focus
//   "tastatur"                make the window that holds the display's input focus the one
//                             the next steps use: keys then go where a keyboard's would
//   "tasten <keys ...>"       xdotool key names, separated by blanks
//   "tippen <text>"           type the text
//   "klick <x> <y> [button]"  click at the point of the window (1 left, 3 right)
//   "doppelklick <x> <y>"     double click at the point of the window
//   "warte <title start>"     wait until a window with that title shows
//   "warte-fokus <title start>"  wait until that window holds the display's input focus,
//                             which the program gives it once it has done what the keys
//                             before asked for (a document opened shows the main window)
//   "meldungen <n>"           wait until the program has shown n boxes (its message log)
//   "schliessen"              close the window as its close box would
//   "pause <ms>"              let the program work
//   "bild <file>"             a picture of the whole display, for looking at a failing case
//   "merken"                  remember a picture of the display, for the next two steps
//   "neues-bild [file]"       wait until the display differs from the one remembered and
//                             holds still; remember that one (and keep it in the file)
//   "doppelklick-geaendert"   the same wait, then a double click in the middle of the row
//                             of pixels that changed most: on the list row or button that
//                             the keys before made current
//   "geometrie <x> <y> <w> <h>"  move and size the window, and wait until it has them
//   "ablegen <x> <y> <file>"  drop the file on the point of the window, as from another
//                             program, and wait until the window has taken the drop
// Runs the steps in order; the first that fails ends the run with its reason.
class Ablauf {
public:
    explicit Ablauf(const Programm &programm) : m_programm(programm) {}
    bool ausfuehren(const QStringList &schritte, QString *fehler);
    QString aktuelles_fenster() const { return m_fenster; }

private:
    const Programm &m_programm;
    QString m_fenster;
    QImage m_gemerkt;
};

// The display once it differs from `vorher` (beyond a blinking caret) and has held still
// over three pictures (a program slowed down by a busy machine may pause half-way through
// painting); a null picture after the time.
QImage neues_bild(const QImage &vorher, int ms = 30000);
// Two pictures of the same state: they differ at most in a blinking caret.
bool gleich(const QImage &a, const QImage &b);

}  // namespace fernsteuerung
