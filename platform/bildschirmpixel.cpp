#include "platform/bildschirmpixel.h"

#include <QGuiApplication>
#include <QScreen>

#if defined(KORVANE_MIT_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <bit>
#endif

namespace bildschirmpixel {

#if defined(KORVANE_MIT_X11)
namespace {

int fehler_uebergehen(Display *, XErrorEvent *)
{
    return 0;
}

// One component of a true-colour pixel scaled to 0..255.
int komponente(unsigned long pixel, unsigned long maske)
{
    if (maske == 0)
        return 0;
    const int schieben = std::countr_zero(maske);
    const unsigned long hoechst = maske >> schieben;
    return int(((pixel & maske) >> schieben) * 255 / hoechst);
}

// The display's own pixel coordinates of a point: the toolkit scales screen contents
// about each screen's top left corner.
QPoint geraetepunkt(QPoint punkt)
{
    const QScreen *schirm = QGuiApplication::screenAt(punkt);
    if (!schirm)
        return punkt;
    const QPoint ecke = schirm->geometry().topLeft();
    const qreal faktor = schirm->devicePixelRatio();
    return ecke + QPoint(qRound((punkt.x() - ecke.x()) * faktor), qRound((punkt.y() - ecke.y()) * faktor));
}

}  // namespace
#endif

std::optional<QRgb> lesen(QPoint punkt)
{
#if defined(KORVANE_MIT_X11)
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *anzeige = x11 ? x11->display() : nullptr;
    if (!anzeige)
        return std::nullopt;
    const QPoint p = geraetepunkt(punkt);
    const int schirm = DefaultScreen(anzeige);
    if (p.x() < 0 || p.y() < 0 || p.x() >= DisplayWidth(anzeige, schirm) || p.y() >= DisplayHeight(anzeige, schirm))
        return std::nullopt;
    // One pixel of the root window holds what every program shows there. A failed request
    // must end only this read, not the program (the default handler exits).
    XErrorHandler vorher = XSetErrorHandler(fehler_uebergehen);
    XImage *bild = XGetImage(anzeige, RootWindow(anzeige, schirm), p.x(), p.y(), 1, 1, AllPlanes, ZPixmap);
    XSetErrorHandler(vorher);
    if (!bild)
        return std::nullopt;
    std::optional<QRgb> farbe;
    if (bild->red_mask && bild->green_mask && bild->blue_mask) {
        const unsigned long pixel = XGetPixel(bild, 0, 0);
        farbe = qRgb(komponente(pixel, bild->red_mask), komponente(pixel, bild->green_mask),
                     komponente(pixel, bild->blue_mask));
    }
    XDestroyImage(bild);
    return farbe;
#else
    Q_UNUSED(punkt);
    return std::nullopt;
#endif
}

}  // namespace bildschirmpixel
