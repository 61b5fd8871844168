/*
 * Works out a scroll bar's settings and the position texts for the image viewer; naechste rounds
 * to the nearest whole number and clamps it to the int range, so large pictures never overflow.
 */
#include "editor/bildviewer.h"

#include <cmath>
#include <limits>

namespace bildviewer {

namespace {

int naechste(double wert)
{
    const double r = std::nearbyint(wert);  // the default rounding: halves to even
    if (r > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (r < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

}  // namespace

Leiste leiste(int bild, int sichtbar)
{
    Leiste l;
    // A picture of 1000 against 400 visible gives Max 600 and LargeChange 250; a picture of 10
    // gives 2.5, which rounds to 2.
    l.Max = naechste(static_cast<double>(bild) - sichtbar);
    l.LargeChange = naechste(bild / 4.0);
    l.SmallChange = 120;
    l.Enabled = static_cast<float>(sichtbar) < bild;
    return l;
}

QString zahl(double n)
{
    const QString text = QString::number(n, 'g', 7);
    return n < 0 ? text : QLatin1Char(' ') + text;
}

QString position(double x, double y)
{
    return zahl(x) + QLatin1Char('/') + zahl(y);
}

QString einfuegung(double x, double y)
{
    return zahl(x) + QStringLiteral(", ") + zahl(y) + QStringLiteral(", ");
}

}  // namespace bildviewer
