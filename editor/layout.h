#pragma once
#include <QMap>
#include <QString>

// The editor window's layout as arithmetic on the panes' twips, apart from the widgets, so
// that the formulas can be checked at any window size. The window keeps one Rechteck per
// placed control, applies the result to its widgets and reads the panes' sizes back from
// it, so that sizes the user set with the splitters survive every layout.
namespace fensterlayout {

struct Rechteck {
    int L = 0, T = 0, W = 0, H = 0;
    bool sichtbar = true;
    int rechts() const { return L + W; }
    int unten() const { return T + H; }
};

using Steuerelemente = QMap<QString, Rechteck>;

// The window's inner area and mode.
struct Fenster {
    int ScaleLeft = 0, ScaleTop = 0, ScaleWidth = 0, ScaleHeight = 0;
    bool ist_vollbild = false;
    bool ansicht_viewer = false, ansicht_internet = false, ansicht_starter = false;
};

// Design sizes the layout starts from.
inline constexpr int TABSTRIP_HOEHE = 780;
inline constexpr int SPLITTER_DICKE = 45;
inline constexpr int CODEBROWSER_BREITE = 3000;
inline constexpr int DEBUGGER_HOEHE = 1755;
inline constexpr int DEBUGGER_RAND = 360;  // strip left of the output text
inline constexpr int FILEMANAGER_BREITE = 3675;

// The controls at their design size and visibility, as a new window has them.
Steuerelemente entwurf();

// Lays out every pane (the window's Form_Resize). A step whose width or height would be
// negative is skipped: that control keeps its previous size, and the rest goes on.
void form_resize(const Fenster &f, Steuerelemente &s);

// txtDebugger inside the output pane, right of the strip for the close icon.
void ausgabetext_platzieren(Steuerelemente &s);

// The splitter drags. Positions are in the splitter's own twips; a drag starts on either
// splitter and ends with a mouse-up on either.
struct Zug {
    bool splitter_zieht = false;
    int splitter_start_x = 0, splitter_start_y = 0;
};
void splitter_druecken(Zug &z, int x, int y);
void code_splitter_ziehen(const Fenster &f, Steuerelemente &s, const Zug &z, int x);
void code_splitter_loslassen(const Fenster &f, Steuerelemente &s, Zug &z);
void debug_splitter_ziehen(const Fenster &f, Steuerelemente &s, const Zug &z, int y);
void debug_splitter_loslassen(const Fenster &f, Steuerelemente &s, Zug &z);

}  // namespace fensterlayout
