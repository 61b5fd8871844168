#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <iterator>

// The language mode: one state for the whole program. `sprachmodus` (shell/gemeinsam.h)
// holds its name, the flags below say which language it is; only `modus_anwenden`
// brings it to a window.

// Every language mode, once. The mode flags, the setters, the editor's language list and
// the explorer's default-language list all come from this table.
struct Sprache {
    const char *name;     // mode name, as the code-editor control knows it
    const char *eintrag;  // spelling in the editor's language list
    int listenplatz;      // place in that list (0 at the top)
};
inline constexpr Sprache kSprachen[] = {
    {"HTML", "HTML", 0},
    {"XML", "XML", 2},
    {"Java", "Java", 3},
    {"Basic", "Basic", 13},
    {"C/C++", "C/C++", 4},
    {"Pascal", "Pascal", 5},
    {"SQL", "SQL", 6},
    {"Text", "Text", 7},
    {"PHP", "PHP", 8},
    {"PureBasic", "PureBasic", 9},
    {"Rapid-Q", "RapidQ", 10},
    {"ActionScript", "ActionScript", 14},
    {"ASP", "ASP", 15},
    {"ASP.NET(C#)", "ASP.NET-C#", 16},
    {"ASP.NET(VB.NET)", "ASP.NET-VB", 17},
    {"C#", "C#", 18},
    {"CFML", "CFML", 1},
    {"CSS", "CSS", 19},
    {"Debug_Log", "Debug_Log", 20},
    {"JavaScript", "JavaScript", 21},
    {"JSP", "JSP", 22},
    {"Perl", "Perl", 23},
    {"PHP5", "PHP5", 24},
    {"VB.NET", "VB.NET", 25},
    {"VBScript", "VBScript", 26},
    {"VoiceXML", "VoiceXML", 27},
    {"VRML", "VRML", 28},
    {"Web.Config", "Web.Config", 29},
    {"WML", "WML", 30},
    {"XHTML", "XHTML", 31},
    {"XSD", "XSD", 32},
    {"XSL", "XSL", 33},
    {"XSLT", "XSLT", 34},
};
inline constexpr int kSprachenAnzahl = int(std::size(kSprachen));

// The two entries of the language list that choose no mode, and their places.
inline constexpr const char *SPRACHLISTE_BENUTZERSYNTAX = "Benutzersyntax";
inline constexpr const char *SPRACHLISTE_KEINE = "<none>";
inline constexpr int kPlatzBenutzersyntax = 11;
inline constexpr int kPlatzKeine = 12;

// One flag per row of kSprachen.
extern bool ist_sprache[kSprachenAnzahl];

// The row of a mode name (exact case), or -1.
int sprache_nummer(const QString &name);
// The flag of a mode name; a name that is no mode gets a flag that no setter touches.
bool &ist_modus(const QString &name);
// Makes the row the mode: its name and only its flag. A row out of range changes nothing.
void modus_setzen(int nummer);
// The same by mode name; false (nothing changed) for a name that is no mode.
bool modus_setzen(const QString &name);

// Applies the current mode to the active editor window; with no active window it does
// nothing (reading the registry never creates a window).
void modus_anwenden();

// All 35 flags: one per language, the user syntax and "no colouring".
QVector<bool *> alle_modusflags();
// Clears every flag and sets the one given (nullptr: none).
void modusflags_setzen(bool *gesetzt);

// The editor's language list, in its order; an entry's row in kSprachen, or -1 for the
// two entries that choose no mode.
QStringList sprachliste();
int sprachliste_nummer(const QString &eintrag);
// The explorer's default-language list: "<none>", then every mode name by the alphabet.
QStringList standardsprachen();

// The language a new window takes for a default language that is no syntax file: the
// name as the control knows it, or "Text" for "<none>" and a name the control does not
// know (which then colours nothing, as "Text" does).
QString fenstersprache(const QString &standard);
