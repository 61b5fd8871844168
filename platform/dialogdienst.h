#pragma once
#include <QString>
#include <QStringList>

class QWidget;

// Every message box, question, input box and file or folder dialog of the four programs
// goes through this service, so that tests can read each message and script each answer
// and whole-program checks can log them (DRELKAM_MELDUNGEN).
namespace dialoge {

// Fixed numbers, as the message log writes them ("icon|title|text"), so that the logs of
// every program and every run read alike.
enum class Symbol { Keins = 0, Kritisch = 16, Frage = 32, Ausruf = 48, Information = 64 };
enum class Knoepfe { Ok = 0, OkAbbrechen = 1, JaNeinAbbrechen = 3, JaNein = 4 };
enum class Antwort { Ok = 1, Abbrechen = 2, Ja = 6, Nein = 7 };

struct Dateiwahl {
    QString titel;
    QString ordner;       // initial folder; empty leaves the choice to the system
    QString filter;       // "|"-separated pairs: "HTML|*.htm;*.html|Alle Dateien|*.*"
    QString dateiname;    // proposed name
    bool ueberschreiben_fragen = true;  // save dialogs: ask before replacing a file
    int filter_index = 0;       // the filter pair shown first (0 = the first pair)
    QString standardendung;     // save dialogs: added to a typed name without extension
};

class Dialogdienst {
public:
    virtual ~Dialogdienst() = default;
    virtual Antwort meldung(const QString &text, Knoepfe knoepfe, Symbol symbol,
                            const QString &titel) = 0;
    // Returns the typed text; *ok false when cancelled.
    virtual QString eingabe(const QString &text, const QString &titel, const QString &vorgabe,
                            bool *ok) = 0;
    // Return the chosen path, or "" when the user cancels.
    virtual QString datei_oeffnen(const Dateiwahl &wahl) = 0;
    virtual QString datei_speichern(const Dateiwahl &wahl) = 0;
    // Several existing files at once; empty when cancelled. By default one file through
    // datei_oeffnen.
    virtual QStringList dateien_oeffnen(const Dateiwahl &wahl);
    virtual QString ordner_waehlen(const QString &titel, const QString &start) = 0;
    // Shows a form modally and returns when it is hidden or closed.
    virtual void form_modal(QWidget *form);
};

// The service in use: the installed one, else the logging one when DRELKAM_MELDUNGEN
// names a file, else the real dialogs.
Dialogdienst &dienst();

// Installs a service (tests); nullptr restores the default. The caller keeps ownership.
void setzen(Dialogdienst *d);

// The parent window for real dialogs (the active window when unset).
void setze_elternfenster(QWidget *w);

// A box without a title of its own shows the program's name.
QString standardtitel(const QString &titel);

// The real message box for a text, ready to show (the caller owns it). It is as wide as
// its longest line, up to the screen's width less a margin: a line breaks only where it
// must. Shown, it stands centred on its parent (on the screen without one), wholly on the
// screen.
QWidget *meldungsbox(const QString &text, Knoepfe knoepfe, Symbol symbol, const QString &titel,
                     QWidget *eltern = nullptr);

// Converts a "|"-separated filter into Qt's ";;"-separated form.
QString qt_filter(const QString &filter);

// Short forms.
Antwort MsgBox(const QString &text, Knoepfe knoepfe = Knoepfe::Ok, Symbol symbol = Symbol::Keins,
               const QString &titel = QString());
inline void hinweis(const QString &text, Symbol symbol = Symbol::Ausruf, const QString &titel = QString())
{
    MsgBox(text, Knoepfe::Ok, symbol, titel);
}
inline bool frage_ja(const QString &text, const QString &titel = QString(), Symbol symbol = Symbol::Frage)
{
    return MsgBox(text, Knoepfe::JaNein, symbol, titel) == Antwort::Ja;
}
QString InputBox(const QString &text, const QString &titel = QString(), const QString &vorgabe = QString(),
                 bool *ok = nullptr);

}  // namespace dialoge
