#pragma once
#include <QString>

// The image viewer's arithmetic, apart from the widgets: how a scroll bar is set up for a
// picture, and the texts that the mouse on the picture writes.
namespace bildviewer {

// One scroll bar's set-up (twips), for a picture measure against the visible measure.
struct Leiste {
    int Max = 0;
    int LargeChange = 0;
    int SmallChange = 120;
    bool Enabled = false;
};
// Max is the part of the picture beyond the visible measure, LargeChange a quarter of the
// picture, both rounded to the nearest whole twip (halves to even); the bar is enabled
// only when the picture is larger than what shows. The ranges are 32-bit, so that a large
// picture scrolls to its end.
Leiste leiste(int bild, int sichtbar);

// A number as the position texts show it: its shortest decimal text, led by a blank when
// it is not negative.
QString zahl(double n);
// The read-out under the mouse: " 12/ 7".
QString position(double x, double y);
// The text a click writes into the document: " 12,  7, ".
QString einfuegung(double x, double y);

}  // namespace bildviewer
