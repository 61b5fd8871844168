#pragma once
#include <QPoint>
#include <QRgb>
#include <optional>

// Reads single pixels of the whole display, whichever program shows them: the colour tools
// follow the pointer over other programs too. Works on an X display (the programs run on
// the xcb platform); elsewhere, and wherever the display cannot report the pixel, the read
// fails.
namespace bildschirmpixel {

// The colour of the display's pixel at the point, in the toolkit's screen coordinates.
// No value when it could not be read (no X display, a point off the screen, an error).
std::optional<QRgb> lesen(QPoint punkt);

}  // namespace bildschirmpixel
