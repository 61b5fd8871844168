/*
 * Reads the Caps, Scroll and Num Lock lamps from the X11 display through the XKB extension, each
 * looked up by indicator name. Without X11 support or without a display, the returned Zustand
 * keeps bekannt false and every lamp off.
 */
#include "syntax_editor/sperrtasten.h"

#include <QGuiApplication>

#if defined(KORVANE_MIT_X11)
#include <X11/XKBlib.h>
#endif

namespace sperrtasten {

Zustand lesen()
{
    Zustand z;
#if defined(KORVANE_MIT_X11)
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *anzeige = x11 ? x11->display() : nullptr;
    if (!anzeige)
        return z;
    // Named indicators, because the bit of each lamp depends on the keyboard map.
    const auto an = [anzeige](const char *name) {
        Bool ein = False;
        const Atom atom = XInternAtom(anzeige, name, True);
        // A name the server does not know gives None, and that case or a failed query counts as
        // off.
        if (atom == None || !XkbGetNamedIndicator(anzeige, atom, nullptr, &ein, nullptr, nullptr))
            return false;
        return ein == True;
    };
    z.bekannt = true;
    z.caps = an("Caps Lock");
    z.scroll = an("Scroll Lock");
    z.num = an("Num Lock");
#endif
    return z;
}

}  // namespace sperrtasten
