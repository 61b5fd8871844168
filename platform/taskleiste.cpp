/*
 * Derives a desktop panel's strip from the gap between a screen's full and available rectangles,
 * taken from the primary screen or, while set, from the pair stored by vorgeben. That pair lives
 * in two function-local statics shared by vorgeben and aktuell.
 */
#include "platform/taskleiste.h"

#include <QGuiApplication>
#include <QScreen>

namespace taskleiste {
namespace {

QRect &vorgabe_voll()
{
    static QRect r;
    return r;
}
QRect &vorgabe_verfuegbar()
{
    static QRect r;
    return r;
}

}  // namespace

Leiste aus_bildschirm(const QRect &voll, const QRect &verfuegbar)
{
    Leiste l;
    if (voll.isEmpty() || verfuegbar.isEmpty() || verfuegbar == voll)
        return l;
    // Relative to the screen, exclusive right and bottom.
    const int vb = voll.width(), vh = voll.height();
    const int al = verfuegbar.left() - voll.left(), at = verfuegbar.top() - voll.top();
    const int ar = al + verfuegbar.width(), ab = at + verfuegbar.height();
    // Example: full 1920 x 1080 and available 0, 0, 1920 x 1040 give ab 1040, so the strip is {0,
    // 1040, 1920, 1080}.
    if (ab < vh)
        l.rechteck = {0, ab, vb, vh};
    else if (at > 0)
        l.rechteck = {0, 0, vb, at};
    else if (al > 0)
        l.rechteck = {0, 0, al, vh};
    else if (ar < vb)
        l.rechteck = {ar, 0, vb, vh};
    else
        return l;
    l.dauerhaft = true;
    return l;
}

int kante(const Rechteck &r)
{
    // A strip at the top left corner is told by its shape: taller than wide is left, wider than
    // tall is top, square is none.
    if (r.oben < 1 && r.links < 1) {
        if (r.rechts < r.unten)
            return 1;
        if (r.rechts > r.unten)
            return 3;
        return 0;
    }
    if (r.oben < 1 && r.links > 0)
        return 2;
    if (r.links < 1 && r.oben > 0)
        return 4;
    return 0;
}

Leiste aktuell()
{
    // Stored rectangles win over the screen; without a primary screen the result is an empty,
    // non-permanent panel.
    if (!vorgabe_voll().isEmpty())
        return aus_bildschirm(vorgabe_voll(), vorgabe_verfuegbar());
    const QScreen *s = QGuiApplication::primaryScreen();
    if (!s)
        return Leiste();
    return aus_bildschirm(s->geometry(), s->availableGeometry());
}

void vorgeben(const QRect &voll, const QRect &verfuegbar)
{
    vorgabe_voll() = voll;
    vorgabe_verfuegbar() = verfuegbar;
}

}  // namespace taskleiste
