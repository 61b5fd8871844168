/*
 * Turns presses, drags, releases and double-clicks on a bar into signals with a position, filtered
 * by which buttons count and measured in the bar's own or its parent's coordinates.
 */
#include "platform/ziehleiste.h"

#include <QMouseEvent>

Ziehleiste::Ziehleiste(Qt::Orientation richtung, QWidget *parent) : QWidget(parent)
{
    // A horizontal bar divides panes above and below, so it shows the up-down split pointer.
    setCursor(richtung == Qt::Horizontal ? Qt::SplitVCursor : Qt::SplitHCursor);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

Ziehleiste::Ziehleiste(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
}

QPoint Ziehleiste::position(QMouseEvent *e) const
{
    const QPoint p = e->position().toPoint();
    return m_bezug == Bezug::Selbst ? p : mapToParent(p);
}

bool Ziehleiste::zaehlt(Qt::MouseButtons tasten) const
{
    return m_alle_tasten ? tasten != Qt::NoButton : bool(tasten & Qt::LeftButton);
}

void Ziehleiste::mousePressEvent(QMouseEvent *e)
{
    if (zaehlt(e->button()))
        emit gedrueckt(position(e));
}

void Ziehleiste::mouseMoveEvent(QMouseEvent *e)
{
    // Moves test buttons(), the buttons held down, because button() names no button during a move.
    if (zaehlt(e->buttons()))
        emit bewegt(position(e));
}

void Ziehleiste::mouseReleaseEvent(QMouseEvent *e)
{
    if (zaehlt(e->button()))
        emit losgelassen(position(e));
}

void Ziehleiste::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (zaehlt(e->button()))
        emit doppelgeklickt();
}
