#pragma once
#include <QString>

// Where the standard layout and the half-screen commands put an editor window: arithmetic on
// twips, apart from the widgets, so that every row can be checked against its formula.
namespace platzierung {

// A window's place in twips, and which of its four values a command set.
struct Geometrie {
    double L = 0, T = 0, W = 0, H = 0;
};

// What the commands read, all in the coordinates of the document area the window lives in:
// its width and height W, H (the window is placed there, so they count where the screen's
// would), the taskbar where it reaches into the area (edge "1" to "4" when it is
// permanently shown; l, b, h the left, width and height of its part in the area) and the
// project explorer.
struct Lage {
    double W = 0, H = 0;
    bool gezeigt = false;
    QString kante;
    double l = 0, b = 0, h = 0;
    double PL = 0, PW = 0, PH = 0;
    bool PS_maximiert = false;
    bool mittig = false;
};

constexpr int STANDARD_BREITE = 12000;
constexpr int STANDARD_HOEHE = 8955;

enum class Haelfte { Links, Rechts, Oben, Unten };

// The standard layout's case: 'A' centred, 'B' explorer on the right, 'C' explorer
// maximised, 'D' explorer on the left.
char standardfall(const Lage &lage);

// Applies the steps of the layout in their order to `g` (the window as it stands). A step
// whose width or height would be negative is skipped and the rest still run. False when
// nothing was to be set (a shown taskbar on an unknown edge).
bool standard(const Lage &lage, Geometrie &g);
bool haelfte(Haelfte seite, const Lage &lage, Geometrie &g);

// Makes the window lie wholly inside the area of W by H, so that its title and buttons stay
// in reach: no wider or taller than the area, and moved in across an edge it crosses. A
// window that lies inside already is left as it is.
void einpassen(double W, double H, Geometrie &g);

}  // namespace platzierung
