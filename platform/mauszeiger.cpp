/*
 * Sets and clears the wait cursor on the application's stack of override cursors.
 */
#include "platform/mauszeiger.h"

#include <QCursor>
#include <QGuiApplication>

namespace mauszeiger {

void sanduhr()
{
    // An existing override cursor is replaced rather than a new one pushed, so repeated calls do
    // not deepen the stack.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void normal()
{
    // Pops every override cursor, however many were pushed, by this code or any other.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

bool ist_sanduhr()
{
    const QCursor *c = QGuiApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}

}  // namespace mauszeiger
