/*
 * Computes an editor window's place in twips for the standard layout and the half-screen commands,
 * and clamps a window into the area. zeile turns the taskbar's state into a table row and
 * standardfall picks the standard case. standard and haelfte then write their values through
 * Setzer, which keeps the old width or height whenever the new one would be negative. Later steps
 * in standard read values that earlier steps wrote into g, so the order of the setter calls is
 * part of the result.
 */
#include "editor/platzierung.h"

#include <QtGlobal>

namespace platzierung {

namespace {

// The four setters; a negative width or height is refused as the window system would.
struct Setzer {
    // Writes straight into the caller's geometry. A refused value leaves the previous one in
    // place.
    Geometrie &g;
    void L(double v) { g.L = v; }
    void T(double v) { g.T = v; }
    void W(double v)
    {
        if (v >= 0)
            g.W = v;
    }
    void H(double v)
    {
        if (v >= 0)
            g.H = v;
    }
};

// The taskbar's edge as a row of the tables: 1 to 4, 5 for a hidden taskbar, 0 for an edge
// the tables do not know.
int zeile(const Lage &lage)
{
    // A hidden taskbar is row 5, whatever its edge string says.
    if (!lage.gezeigt)
        return 5;
    // Only a single character from "1" to "4" is accepted. For example "3" gives 3, while "12" and
    // "" give 0.
    if (lage.kante.size() == 1 && lage.kante.at(0) >= QLatin1Char('1') && lage.kante.at(0) <= QLatin1Char('4'))
        return lage.kante.at(0).unicode() - '0';
    return 0;
}

}  // namespace

char standardfall(const Lage &lage)
{
    if (lage.mittig)
        return 'A';
    // The explorer sits on the right when its left edge lies past the middle of the area. For
    // example, W = 20000 and PL = 12000 give 10000 < 12000, so the case is 'B'. A centred layout
    // takes precedence over this test.
    if (lage.W / 2 < lage.PL)
        return 'B';
    if (lage.PS_maximiert)
        return 'C';
    return 'D';
}

bool standard(const Lage &lage, Geometrie &g)
{
    const int z = zeile(lage);
    if (z == 0)
        return false;
    Setzer s{g};
    // Local copies in double, so the half-sizes below keep their fractions.
    const double W = lage.W, H = lage.H, l = lage.l, b = lage.b, h = lage.h;
    const double PL = lage.PL, PW = lage.PW, PH = lage.PH;
    switch (standardfall(lage)) {
    case 'A':
        s.H(STANDARD_HOEHE);
        s.W(STANDARD_BREITE);
        // The width is set first, because L reads g.W. For example, with z = 1, W = 20000 and b =
        // 1000: L = (20000 - 12000) / 2 + 500 = 4500.
        s.L(z == 1 ? (W - g.W) / 2 + b / 2 : z == 2 ? (W - g.W) / 2 - b / 2 : (W - g.W) / 2);
        s.T((H - g.H) / 2);
        break;
    case 'B':
        switch (z) {
        case 1: s.L(l + b); s.W(PL - b); s.H(PH); s.T(0); break;
        case 2: s.L(0); s.W(W - PW - b); s.H(PH); s.T(0); break;
        // The width reads g.L, which was just set to 0, so it comes out as PL: the window reaches
        // up to the explorer.
        case 3: s.L(0); s.T(h); s.W(g.L + PL); s.H(PH); break;
        case 4: s.T(0); s.L(0); s.W(g.L + PL); s.H(PH); break;
        default: s.L(0); s.T(0); s.W(g.L + PL); s.H(PH); break;
        }
        break;
    case 'C':
        s.T(z == 3 ? h : 0);
        s.H(STANDARD_HOEHE);
        s.W(STANDARD_BREITE);
        // Right-aligned against the area's edge, or against the taskbar when it is on edge "2".
        s.L(z == 2 ? W - g.W - b : W - g.W);
        break;
    default:
        switch (z) {
        // The window starts at the explorer's right edge.
        case 1: s.L(PL + PW); s.T(0); s.H(PH); s.W(W - PW - b); break;
        case 2: s.L(PL + PW); s.T(0); s.W(W - PW - b); s.H(PH); break;
        case 3: s.L(PL + PW); s.T(h); s.H(PH); s.W(W - PW - PL); break;
        case 4: s.L(PL + PW); s.T(0); s.H(PH); s.W(W - PW - PL); break;
        default: s.T(0); s.L(PL + PW); s.W(W - PW - PL); s.H(PH); break;
        }
        break;
    }
    return true;
}

bool haelfte(Haelfte seite, const Lage &lage, Geometrie &g)
{
    const int z = zeile(lage);
    if (z == 0)
        return false;
    const double W = lage.W, H = lage.H, l = lage.l, b = lage.b, h = lage.h;
    // Left, Top, Width, Height for the columns "1" to "4" and hidden.
    struct Zelle {
        double L, T, W, H;
    };
    // Index z - 1 selects the row, so the hidden taskbar (row 5) uses zellen[4].
    Zelle zellen[5];
    switch (seite) {
    case Haelfte::Links:
        // For example, with the taskbar on edge "1", l = 0, b = 1000 and W = 20000, the left half
        // starts at 1000 and is 9500 wide.
        zellen[0] = {l + b, 0, W / 2 - b / 2, H};
        zellen[1] = {0, 0, W / 2 - b / 2, H};
        zellen[2] = {0, h, W / 2, H - h};
        zellen[3] = {0, 0, W / 2, H - h};
        zellen[4] = {0, 0, W / 2, H};
        break;
    case Haelfte::Rechts:
        zellen[0] = {W / 2 + b / 2, 0, W / 2 - b / 2, H};
        zellen[1] = {W / 2 - b / 2, 0, W / 2 - b / 2, H};
        zellen[2] = {W / 2, h, W / 2, H - h};
        zellen[3] = {W / 2, 0, W / 2, H - h};
        zellen[4] = {W / 2, 0, W / 2, H};
        break;
    case Haelfte::Oben:
        zellen[0] = {l + b, 0, W - b, H / 2};
        zellen[1] = {0, 0, W - b, H / 2};
        zellen[2] = {0, h, W, H / 2 - h / 2};
        zellen[3] = {0, 0, W, H / 2 - h / 2};
        zellen[4] = {0, 0, W, H / 2};
        break;
    case Haelfte::Unten:
        zellen[0] = {l + b, H / 2, W - b, H / 2};
        zellen[1] = {0, H / 2, W - b, H / 2};
        zellen[2] = {0, H / 2 + h / 2, W, H / 2 - h / 2};
        zellen[3] = {0, H / 2 - h / 2, W, H / 2 - h / 2};
        zellen[4] = {0, H / 2, W, H / 2};
        break;
    }
    const Zelle &c = zellen[z - 1];
    // Each cell goes through Setzer, so a negative width or height keeps the window's current one.
    Setzer s{g};
    s.L(c.L);
    s.T(c.T);
    s.W(c.W);
    s.H(c.H);
    return true;
}

void einpassen(double W, double H, Geometrie &g)
{
    // The size is clamped first, because the position ranges below depend on it. qMax keeps each
    // upper bound at 0 or above, so a negative area never inverts the range.
    g.W = qBound(0.0, g.W, qMax(0.0, W));
    g.H = qBound(0.0, g.H, qMax(0.0, H));
    // For example, W = 10000, g.W = 4000 and g.L = 8000 move the window to L = 6000.
    g.L = qBound(0.0, g.L, qMax(0.0, W - g.W));
    g.T = qBound(0.0, g.T, qMax(0.0, H - g.H));
}

}  // namespace platzierung
