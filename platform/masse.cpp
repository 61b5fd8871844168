/*
 * Moves and sizes widgets in twips through twips_zu_pixel, and reads their geometry back as pixels
 * times 15. A read value is therefore a multiple of 15: 100 twips become 7 pixels and read back as
 * 105. A null widget makes the setters return false and the getters return 0.
 */
#include "platform/masse.h"

#include <QWidget>

namespace masse {

bool platzieren(QWidget *w, int l, int o, int b, int h)
{
    if (!w || b < 0 || h < 0)
        return false;
    w->setGeometry(twips_zu_pixel(l), twips_zu_pixel(o), twips_zu_pixel(b), twips_zu_pixel(h));
    return true;
}

bool setze_links(QWidget *w, int l)
{
    if (!w)
        return false;
    w->move(twips_zu_pixel(l), w->y());
    return true;
}

bool setze_oben(QWidget *w, int o)
{
    if (!w)
        return false;
    w->move(w->x(), twips_zu_pixel(o));
    return true;
}

bool setze_breite(QWidget *w, int b)
{
    if (!w || b < 0)
        return false;
    w->resize(twips_zu_pixel(b), w->height());
    return true;
}

bool setze_hoehe(QWidget *w, int h)
{
    if (!w || h < 0)
        return false;
    w->resize(w->width(), twips_zu_pixel(h));
    return true;
}

int links(const QWidget *w) { return w ? pixel_zu_twips(w->x()) : 0; }
int oben(const QWidget *w) { return w ? pixel_zu_twips(w->y()) : 0; }
int breite(const QWidget *w) { return w ? pixel_zu_twips(w->width()) : 0; }
int hoehe(const QWidget *w) { return w ? pixel_zu_twips(w->height()) : 0; }

}  // namespace masse
