#include "platform/ziehleiste.h"

#include <QMouseEvent>

Ziehleiste::Ziehleiste(Qt::Orientation richtung, QWidget *parent) : QWidget(parent)
{
    setCursor(richtung == Qt::Horizontal ? Qt::SplitVCursor : Qt::SplitHCursor);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

QPoint Ziehleiste::im_elternteil(QMouseEvent *e) const
{
    return mapToParent(e->position().toPoint());
}

void Ziehleiste::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit gedrueckt(im_elternteil(e));
}

void Ziehleiste::mouseMoveEvent(QMouseEvent *e)
{
    if (e->buttons() & Qt::LeftButton)
        emit bewegt(im_elternteil(e));
}

void Ziehleiste::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit losgelassen(im_elternteil(e));
}
