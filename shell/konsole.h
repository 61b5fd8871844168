#pragma once
#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "platform/textdatei.h"

class QObject;
class QPlainTextEdit;

// An external tool as a setting names it, ready to start without a shell: the program and
// its arguments, the document's path always the last argument, whole.
struct Werkzeugaufruf {
    QString programm;
    QStringList argumente;
};

// Builds the call for a tool text as the user typed it (a program, possibly followed by
// options) and a document path. A text that names an existing executable file as a whole
// is that program, so an unquoted path with blanks still works; any other text is split
// as a command line (quotes group). The path is appended as one argument and never parsed.
// An empty tool text gives a call without a program, which cannot start.
Werkzeugaufruf werkzeugaufruf(const QString &werkzeug, const QString &pfad);

// Turns a tool's output, block by block as it arrives, into text. The output is read as
// UTF-8 until it turns out not to be; from then on as Windows-1252, which is what tools
// write for documents brought from Windows. Line ends become "\n" (a CR LF split across
// two blocks counts once); zero bytes are dropped rather than cutting the rest of a block.
class Ausgabedekodierer {
public:
    QString weiter(const QByteArray &bytes);
    // The tool has ended: an unfinished sequence at the very end is not UTF-8 either.
    QString abschliessen();
    textdatei::Kodierung kodierung() const { return m_kodierung; }

private:
    QString dekodieren(const QByteArray &bytes);
    QString zeilenenden(const QString &roh);

    textdatei::Kodierung m_kodierung = textdatei::Kodierung::Utf8;
    QByteArray m_rest;  // the start of a UTF-8 sequence that the next block finishes
    bool m_cr_davor = false;
};

// The text of a box that konsole_ausfuehren filled, as the tool wrote it: the box shows
// a very long line in pieces (laying out one line of megabytes again at every block would
// freeze the window), and this joins them again.
QString konsole_text(const QPlainTextEdit *box);

// What a tool run came to.
enum class Laufergebnis {
    NichtGestartet,  // the program could not be started; nothing was changed
    Beendet,         // the tool ran and ended; its output is complete
    Abgebrochen      // the tool's owner (its window) ended meanwhile; the tool was ended too
};

// Runs the tool with standard output and standard error merged and appends everything it
// writes to the text box, which is emptied once the tool has started. Events keep being
// handled while the tool runs. The box owns the run: when the box (its window) goes away,
// the tool is ended and the call returns Abgebrochen; the caller must then not touch the
// window again. The output is read as UTF-8, or as Windows-1252 once it is not valid
// UTF-8; *kodierung (when given) tells which, so that the text can be written back as the
// tool wrote it.
Laufergebnis konsole_ausfuehren(const Werkzeugaufruf &befehl, QPlainTextEdit *ausgabe,
                                textdatei::Kodierung *kodierung = nullptr);

// Runs the tool and waits for its end without taking user input meanwhile. Its standard
// output is collected into *stdout_bytes (when given); what it writes to standard error is
// dropped. When besitzer goes away during the wait, the tool is ended (Abgebrochen).
Laufergebnis werkzeug_abwarten(const Werkzeugaufruf &befehl, QObject *besitzer, QByteArray *stdout_bytes);

// The command the compile runner window runs, written by the run command before it loads
// the window, and the window it runs for (its closing ends the tool).
extern Werkzeugaufruf compile_befehl;
extern QPointer<QObject> compile_fenster;
