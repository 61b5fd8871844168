#pragma once
#include <QRect>

// The screen strip that a desktop panel keeps for itself, found by comparing the screen's
// full rectangle with the rectangle left for windows. A panel that reserves no strip
// (hidden automatically, or none at all) gives an empty rectangle and is not permanent.
namespace taskleiste {

// Screen pixels, right and bottom exclusive (as a window rectangle is read).
struct Rechteck {
    int links = 0, oben = 0, rechts = 0, unten = 0;
    bool operator==(const Rechteck &) const = default;
};

struct Leiste {
    Rechteck rechteck;
    bool dauerhaft = false;  // always shown and never hidden automatically
};

// Coordinates are relative to the screen's top left corner. Where strips are kept on
// several edges, the bottom one counts first, then top, left, right.
Leiste aus_bildschirm(const QRect &voll, const QRect &verfuegbar);

// The edge the rectangle sits on: 1 left, 2 right, 3 top, 4 bottom, 0 none of these.
int kante(const Rechteck &r);

// The panel of the primary screen (or of the rectangles given by vorgeben).
Leiste aktuell();

// Tests: use these rectangles instead of the primary screen's; an empty full rectangle
// restores the live values.
void vorgeben(const QRect &voll, const QRect &verfuegbar);

}  // namespace taskleiste
