#pragma once

// Positions and sizes are kept in twips in the code, so that each one reads as the layout
// gives it; this is the one place that converts them (15 twips a pixel at 96 dpi).
namespace masse {

constexpr int TWIPS_PRO_PIXEL = 15;

// Rounded to the nearest pixel, halves away from zero, so that a negative offset
// converts like its positive counterpart.
constexpr int twips_zu_pixel(int twips)
{
    return twips >= 0 ? (twips + TWIPS_PRO_PIXEL / 2) / TWIPS_PRO_PIXEL
                      : -((-twips + TWIPS_PRO_PIXEL / 2) / TWIPS_PRO_PIXEL);
}
constexpr int pixel_zu_twips(int pixel) { return pixel * TWIPS_PRO_PIXEL; }

// The screen's twips per pixel is the same in both directions here; the two names keep
// the callers readable where a horizontal and a vertical measure are converted.
constexpr int pixel_in_twips_x(int pixel) { return pixel_zu_twips(pixel); }
constexpr int pixel_in_twips_y(int pixel) { return pixel_zu_twips(pixel); }

}  // namespace masse

class QWidget;

// Geometry of widgets in twips. A placement whose width or height would be negative is
// skipped (false), as a layout step that fails is skipped.
namespace masse {

bool platzieren(QWidget *w, int links, int oben, int breite, int hoehe);
bool setze_links(QWidget *w, int links);
bool setze_oben(QWidget *w, int oben);
bool setze_breite(QWidget *w, int breite);
bool setze_hoehe(QWidget *w, int hoehe);
int links(const QWidget *w);
int oben(const QWidget *w);
int breite(const QWidget *w);
int hoehe(const QWidget *w);

}  // namespace masse
