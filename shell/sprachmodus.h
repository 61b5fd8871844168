#pragma once
#include <QString>
#include <QVector>

// The language mode: one state for the whole program (shell/gemeinsam.h holds the flags
// and `sprachmodus`). A setter chooses a mode; only `modus_anwenden` brings it to a window.

void modus_html();
void modus_xml();
void modus_java();
void modus_basic();
void modus_cpp();
void modus_pascal();
void modus_sql();
void modus_text();
void modus_php();
void modus_purebasic();
void modus_rapidq();
void modus_actionscript();
void modus_asp();
void modus_aspnet_cs();
void modus_aspnet_vb();
void modus_csharp();
void modus_cfml();
void modus_css();
void modus_debuglog();
void modus_javascript();
void modus_jsp();
void modus_perl();
void modus_php5();
void modus_vbnet();
void modus_vbscript();
void modus_voicexml();
void modus_vrml();
void modus_webconfig();
void modus_wml();
void modus_xhtml();
void modus_xsd();
void modus_xsl();
void modus_xslt();

// Applies the current mode to the active editor window; with no active window it does
// nothing (reading the registry never creates a window).
void modus_anwenden();

// One row per mode with a setter, in the order of the flags.
struct Sprachmodus {
    const char *name;  // mode name as the code-editor control knows it
    bool *flag;
    void (*setzen)();
};
const QVector<Sprachmodus> &sprachmodi();

// All 35 flags: the 33 of the setters, the user syntax and "no colouring".
QVector<bool *> alle_modusflags();

// Clears every flag and sets the one given (nullptr: none).
void modusflags_setzen(bool *gesetzt);

// The entries of the language list in their order. A row without setter is one of the two
// entries that choose no mode ("Benutzersyntax", "<none>").
struct Sprachlisteneintrag {
    const char *eintrag;
    void (*setzen)();
};
const QVector<Sprachlisteneintrag> &sprachliste();
inline constexpr const char *SPRACHLISTE_BENUTZERSYNTAX = "Benutzersyntax";
inline constexpr const char *SPRACHLISTE_KEINE = "<none>";
