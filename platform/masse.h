#pragma once

// Positions and sizes are kept in twips in the code, as the forms were laid out; this is
// the one place that converts them (15 twips a pixel at 96 dpi).
namespace masse {

constexpr int TWIPS_PRO_PIXEL = 15;

constexpr int twips_zu_pixel(int twips) { return twips / TWIPS_PRO_PIXEL; }
constexpr int pixel_zu_twips(int pixel) { return pixel * TWIPS_PRO_PIXEL; }

}  // namespace masse
