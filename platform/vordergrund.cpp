#include "platform/vordergrund.h"

#include <QWidget>

namespace vordergrund {

void halten(QWidget *fenster, bool oben)
{
    // Changing the flag re-creates the native window, which hides it and may move it.
    const QRect lage = fenster->geometry();
    const bool sichtbar = fenster->isVisible();
    fenster->setWindowFlag(Qt::WindowStaysOnTopHint, oben);
    fenster->setGeometry(lage);
    if (sichtbar)
        fenster->show();
}

}  // namespace vordergrund
