#pragma once
#include <QWidget>

// A bar the user drags: the border between two panes, or a panel's header that moves the
// panel. It reports the press, the moves and the release; the form decides what moves.
class Ziehleiste : public QWidget {
    Q_OBJECT
public:
    // Where the reported positions are measured.
    enum class Bezug { Elternteil, Selbst };

    // A splitter bar with the sizing pointer of its direction.
    explicit Ziehleiste(Qt::Orientation richtung, QWidget *parent = nullptr);
    // A bar without a sizing pointer (a header strip).
    explicit Ziehleiste(QWidget *parent = nullptr);

    void setze_bezug(Bezug bezug) { m_bezug = bezug; }
    // Every mouse button drags, not only the left one.
    void setze_alle_tasten(bool alle) { m_alle_tasten = alle; }

signals:
    void gedrueckt(QPoint p);
    void bewegt(QPoint p);
    void losgelassen(QPoint p);
    void doppelgeklickt();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    QPoint position(QMouseEvent *e) const;
    bool zaehlt(Qt::MouseButtons tasten) const;

    Bezug m_bezug = Bezug::Elternteil;
    bool m_alle_tasten = false;
};
