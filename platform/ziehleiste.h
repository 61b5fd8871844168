#pragma once
#include <QWidget>

// A bar the user drags to move the border between two panes. It reports the press, the
// moves and the release in its parent's coordinates; the form decides where panes go.
class Ziehleiste : public QWidget {
    Q_OBJECT
public:
    explicit Ziehleiste(Qt::Orientation richtung, QWidget *parent = nullptr);

signals:
    void gedrueckt(QPoint p);
    void bewegt(QPoint p);
    void losgelassen(QPoint p);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QPoint im_elternteil(QMouseEvent *e) const;
};
