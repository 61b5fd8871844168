/*
 * Draws a strip of tabs itself, keeping them in m_tabs in insertion order and one rectangle per
 * tab in m_rechtecke, in unscrolled strip coordinates. neu_anordnen rebuilds those rectangles and
 * decides on the scroll arrows after every change to the tabs, the pictures, the margin, the mode
 * or the size. Painting, hit tests and tool tips then shift the rectangles through tab_rechteck,
 * by m_versatz (pixels, one row) or m_zeilenversatz (rows, several rows). The selection is an
 * index, m_aktuell, that removals adjust, and only a left click on a tab emits geklickt.
 */
#include "platform/tabstreifen.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>
#include <QWheelEvent>

namespace {
constexpr int kRand = 10;     // text margin inside a tab
constexpr int kMinBreite = 40;
constexpr int kBild = 16;     // edge of a tab's picture
constexpr int kPfeil = 16;    // width of a scroll arrow

QFont fett(QFont f)
{
    f.setBold(true);
    return f;
}
}  // namespace

TabStreifen::TabStreifen(QWidget *parent) : QWidget(parent)
{
    // Fixed vertically: the height comes from sizeHint, which grows with the rows in use.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMouseTracking(false);
}

int TabStreifen::tabhoehe() const
{
    // Rows are spaced by this height, and sichtbar_machen divides a rectangle's y by it to get the
    // row number.
    return fontMetrics().height() + 8;
}

// Measured in the bold face of the selected tab, so that choosing a tab neither cuts its
// caption nor moves the tabs beside it.
int TabStreifen::tabbreite(const Tab &t) const
{
    const QFontMetrics fm(fett(font()));
    const int bild = bild_von(t).isNull() ? 0 : kBild + 4;
    // Example: a caption 50 pixels wide in bold gives 50 + 20 = 70, or 70 + 20 = 90 with a
    // picture; anything below 40 is widened to 40.
    return qMax(kMinBreite, fm.horizontalAdvance(t.beschriftung) + 2 * kRand + bild);
}

QIcon TabStreifen::bild_von(const Tab &t) const
{
    // Pictures are numbered from 1, so 0 or a number past the list gives a null icon, and
    // tabbreite then reserves no room for one.
    return t.bild >= 1 && t.bild <= m_bilder.size() ? m_bilder.at(t.bild - 1) : QIcon();
}

bool TabStreifen::pfeile_noetig() const
{
    return m_pfeile;
}

int TabStreifen::sichtbare_zeilen() const
{
    // At least 1, so a strip lower than one tab still counts one visible row and the row bounds
    // computed from it stay non-negative.
    return qMax(1, height() / tabhoehe());
}

int TabStreifen::nutzbreite() const
{
    return qMax(1, width() - m_rand_rechts - (pfeile_noetig() ? 2 * kPfeil : 0));
}

QRect TabStreifen::pfeil_rechteck(bool rechts) const
{
    // Both arrows sit just right of the usable width in the top band, the left or up arrow first.
    return QRect(nutzbreite() + (rechts ? kPfeil : 0), 0, kPfeil, tabhoehe());
}

void TabStreifen::blaettern(int richtung)
{
    if (m_mehrzeilig) {
        // Rows that do not fit the height: scroll by one row.
        m_zeilenversatz = qBound(0, m_zeilenversatz + richtung, qMax(0, zeilen() - sichtbare_zeilen()));
        update();
        return;
    }
    // Scroll by one tab: the first tab that is wholly seen moves out or its left
    // neighbour moves in.
    int erster = 0;
    // The tabs of one row are in left-to-right order, so this finds the first tab starting at or
    // after the scroll position. Example: lefts 0, 70, 160 and m_versatz 70 give erster 1; a step
    // right makes tab 2 the target, so m_versatz becomes 160, held down to ende.
    while (erster < m_rechtecke.size() && m_rechtecke.at(erster).left() < m_versatz)
        ++erster;
    const int ziel = qBound(0, erster + richtung, int(m_rechtecke.size()) - 1);
    // How far the row can scroll before its last tab's right edge meets the usable width; in one
    // row only the arrows call this, and they appear only over tabs, so last() has a tab to
    // return.
    const int ende = qMax(0, m_rechtecke.last().right() + 1 - nutzbreite());
    m_versatz = qBound(0, m_rechtecke.at(ziel).left(), ende);
    update();
}

void TabStreifen::neu_anordnen()
{
    const int h = tabhoehe();
    auto anordnen = [&](int breite) {
        m_rechtecke.clear();
        int x = 0, y = 0;
        for (const Tab &t : m_tabs) {
            const int b = tabbreite(t);
            // A tab starts a new row only when it would pass the width and is not the first in its
            // row, so a tab wider than the strip gets a row of its own.
            if (m_mehrzeilig && x > 0 && x + b > breite) {
                x = 0;
                y += h;
            }
            m_rechtecke << QRect(x, y, b, h);
            x += b;
        }
    };
    // Tabs that do not fit get two arrows at the right end; several rows then wrap
    // before them.
    const int breite = qMax(1, width() - m_rand_rechts);
    anordnen(breite);
    if (!m_mehrzeilig) {
        // right() + 1 is the exclusive end of the last tab; one row needs arrows once that passes
        // the width.
        m_pfeile = !m_rechtecke.isEmpty() && m_rechtecke.last().right() + 1 > breite;
    } else {
        m_pfeile = zeilen() > sichtbare_zeilen();
        // The arrows take 2 * kPfeil off the width, which can push tabs into more rows, so the
        // layout is run again with the narrower width.
        if (m_pfeile)
            anordnen(qMax(1, breite - 2 * kPfeil));
    }
    // Only the offset of the current mode is kept, clamped to the new layout; the other is zeroed
    // so tab_rechteck shifts in one direction only.
    if (m_mehrzeilig) {
        m_versatz = 0;
        m_zeilenversatz = qBound(0, m_zeilenversatz, qMax(0, zeilen() - sichtbare_zeilen()));
    } else {
        m_zeilenversatz = 0;
        if (!m_rechtecke.isEmpty())
            m_versatz = qBound(0, m_versatz, qMax(0, m_rechtecke.last().right() + 1 - nutzbreite()));
    }
    update();
}

int TabStreifen::zeilen() const
{
    // Rows are laid out in rising y, so each change of y starts a new row; an empty strip still
    // counts one row, so sizeHint keeps the height of one tab.
    int z = m_rechtecke.isEmpty() ? 1 : 0;
    int letzte = -1;
    for (const QRect &r : m_rechtecke)
        if (r.y() != letzte) {
            ++z;
            letzte = r.y();
        }
    return z;
}

QRect TabStreifen::tab_rechteck(int i) const
{
    if (i < 0 || i >= m_rechtecke.size())
        return QRect();
    // Example: a tab in row 2 (y = 2h) with m_zeilenversatz 1 is placed at y = h.
    return m_rechtecke.at(i).translated(-m_versatz, -m_zeilenversatz * tabhoehe());
}

void TabStreifen::sichtbar_machen(int i)
{
    if (i < 0 || i >= m_rechtecke.size())
        return;
    const QRect r = m_rechtecke.at(i);
    if (m_mehrzeilig) {
        const int zeile = r.y() / tabhoehe();
        // The row is brought just into view: above the seen rows it becomes the top one, below
        // them the bottom one.
        if (zeile < m_zeilenversatz)
            m_zeilenversatz = zeile;
        else if (zeile >= m_zeilenversatz + sichtbare_zeilen())
            m_zeilenversatz = zeile - sichtbare_zeilen() + 1;
        update();
        return;
    }
    // Example: a tab spanning 200..299 with nutzbreite 150 sets m_versatz to 150, so the tab's
    // right edge meets the usable width.
    if (r.left() < m_versatz)
        m_versatz = r.left();
    else if (r.right() + 1 - m_versatz > nutzbreite())
        m_versatz = r.right() + 1 - nutzbreite();
    update();
}

void TabStreifen::hinzufuegen(const QString &s, const QString &b, const QString &t)
{
    // Keys are not checked here; with two equal keys, every method that goes through index_von
    // reaches only the first.
    m_tabs.append({s, b, t});
    // The first tab added becomes the selected one.
    if (m_aktuell < 0)
        m_aktuell = 0;
    neu_anordnen();
}

bool TabStreifen::entfernen(const QString &s)
{
    const int i = index_von(s);
    if (i < 0)
        return false;
    m_tabs.removeAt(i);
    // Example: with A, B, C and B selected, removing B keeps index 1, so C is selected; removing
    // the last tab selects the new last one, and -1 when none remains.
    if (m_aktuell >= m_tabs.size())
        m_aktuell = m_tabs.size() - 1;
    else if (i < m_aktuell)
        --m_aktuell;
    neu_anordnen();
    return true;
}

bool TabStreifen::umbenennen(const QString &alt, const QString &neu, const QString &b, const QString &t)
{
    const int i = index_von(alt);
    if (i < 0)
        return false;
    // The picture number stays with the tab through a change of key.
    m_tabs[i] = {neu, b, t, m_tabs.at(i).bild};
    neu_anordnen();
    return true;
}

bool TabStreifen::auswaehlen(const QString &s)
{
    const int i = index_von(s);
    if (i < 0)
        return false;
    m_aktuell = i;
    sichtbar_machen(i);
    update();
    return true;
}

void TabStreifen::leeren()
{
    m_tabs.clear();
    m_aktuell = -1;
    // Reset here because neu_anordnen clamps m_versatz only while tabs exist.
    m_versatz = 0;
    m_zeilenversatz = 0;
    neu_anordnen();
}

int TabStreifen::anzahl() const
{
    return m_tabs.size();
}

int TabStreifen::index_von(const QString &s) const
{
    for (int i = 0; i < m_tabs.size(); ++i)
        if (m_tabs.at(i).schluessel == s)
            return i;
    return -1;
}

QString TabStreifen::schluessel(int i) const
{
    return i >= 0 && i < m_tabs.size() ? m_tabs.at(i).schluessel : QString();
}

QString TabStreifen::beschriftung(int i) const
{
    return i >= 0 && i < m_tabs.size() ? m_tabs.at(i).beschriftung : QString();
}

QString TabStreifen::tooltip(int i) const
{
    return i >= 0 && i < m_tabs.size() ? m_tabs.at(i).tooltip : QString();
}

QString TabStreifen::ausgewaehlt() const
{
    return schluessel(m_aktuell);
}

int TabStreifen::tab_bei(const QPoint &p) const
{
    // Everything from nutzbreite rightwards (the arrows and the kept margin) never hits a tab,
    // even where a scrolled tab's rectangle reaches into it.
    if (p.x() >= nutzbreite())
        return -1;  // the arrows or the free edge
    for (int i = 0; i < m_rechtecke.size(); ++i)
        if (tab_rechteck(i).contains(p))
            return i;
    return -1;
}

void TabStreifen::setze_bildliste(const QVector<QIcon> &bilder)
{
    m_bilder = bilder;
    // Tab widths depend on whether a tab has a picture, so the layout is redone.
    neu_anordnen();
}

bool TabStreifen::setze_bild(const QString &s, int bild)
{
    const int i = index_von(s);
    if (i < 0)
        return false;
    m_tabs[i].bild = bild;
    neu_anordnen();
    return true;
}

int TabStreifen::bild(int i) const
{
    return i >= 0 && i < m_tabs.size() ? m_tabs.at(i).bild : 0;
}

void TabStreifen::setze_rand_rechts(int pixel)
{
    m_rand_rechts = qMax(0, pixel);
    // Layout first, so that sichtbar_machen works on rectangles for the new width.
    neu_anordnen();
    sichtbar_machen(m_aktuell);
}

void TabStreifen::setze_mehrzeilig(bool an)
{
    m_mehrzeilig = an;
    neu_anordnen();
    sichtbar_machen(m_aktuell);
    // sizeHint's height depends on the mode, so the parent layout is told to ask again.
    updateGeometry();
}

QSize TabStreifen::sizeHint() const
{
    return QSize(200, tabhoehe() * (m_mehrzeilig ? zeilen() : 1));
}

QSize TabStreifen::minimumSizeHint() const
{
    return QSize(kMinBreite, tabhoehe());
}

void TabStreifen::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    neu_anordnen();
    sichtbar_machen(m_aktuell);
}

void TabStreifen::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette pal = palette();
    const bool pfeile = pfeile_noetig();
    p.save();
    // While arrows show, tabs are clipped at the usable width so that none draws under the arrows.
    p.setClipRect(QRect(0, 0, pfeile ? nutzbreite() : width(), height()));
    for (int i = 0; i < m_tabs.size(); ++i) {
        // One pixel off the right and bottom so that drawRect's outline stays within the tab's
        // rectangle.
        const QRect r = tab_rechteck(i).adjusted(0, 0, -1, -1);
        if (!r.intersects(rect()))
            continue;
        const bool aktiv = i == m_aktuell;
        p.fillRect(r, aktiv ? pal.base() : pal.button());
        p.setPen(pal.color(QPalette::Mid));
        p.drawRect(r);
        QRect innen = r.adjusted(kRand / 2, 0, -kRand / 2, 0);
        const QIcon ikon = bild_von(m_tabs.at(i));
        if (!ikon.isNull()) {
            ikon.paint(&p, QRect(innen.left(), r.center().y() - kBild / 2 + 1, kBild, kBild));
            innen.setLeft(innen.left() + kBild + 4);
        }
        p.setPen(pal.color(aktiv ? QPalette::Text : QPalette::ButtonText));
        // The selected tab is drawn bold, the face tabbreite measures every tab in, so its caption
        // fits; other captions are elided in the middle only when too little room is left.
        const QFont f = aktiv ? fett(font()) : font();
        p.setFont(f);
        p.drawText(innen, Qt::AlignCenter,
                   QFontMetrics(f).elidedText(m_tabs.at(i).beschriftung, Qt::ElideMiddle, innen.width()));
    }
    p.restore();
    if (pfeile) {
        // One row that does not fit: two arrows scroll it a tab at a time.
        for (bool rechts : {false, true}) {
            QStyleOption o;
            o.initFrom(this);
            o.rect = pfeil_rechteck(rechts);
            p.fillRect(o.rect, pal.button());
            p.setPen(pal.color(QPalette::Mid));
            p.drawRect(o.rect.adjusted(0, 0, -1, -1));
            // In several rows the arrows scroll by rows, so they point up and down.
            const QStyle::PrimitiveElement pfeil =
                m_mehrzeilig ? (rechts ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowUp)
                             : (rechts ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowLeft);
            style()->drawPrimitive(pfeil, &o, &p, this);
        }
    }
}

void TabStreifen::mousePressEvent(QMouseEvent *e)
{
    const QPoint pos = e->position().toPoint();
    // Arrows are checked before tabs; tab_bei refuses that area anyway.
    if (e->button() == Qt::LeftButton && pfeile_noetig()) {
        for (bool rechts : {false, true}) {
            if (pfeil_rechteck(rechts).contains(pos)) {
                blaettern(rechts ? 1 : -1);
                return;
            }
        }
    }
    const int i = tab_bei(pos);
    switch (e->button()) {
    case Qt::LeftButton:
        if (i >= 0) {
            m_aktuell = i;
            sichtbar_machen(i);
            update();
            emit geklickt(schluessel(i));
        }
        break;
    case Qt::RightButton:
        // A press beside the tabs reports the selected tab's key, which is empty when there are no
        // tabs.
        emit kontextmenue(i >= 0 ? schluessel(i) : ausgewaehlt(), e->globalPosition().toPoint());
        break;
    case Qt::MiddleButton:
        emit mittelklick(i >= 0 ? schluessel(i) : ausgewaehlt());
        break;
    default:
        break;
    }
}

void TabStreifen::wheelEvent(QWheelEvent *e)
{
    if (m_rechtecke.isEmpty())
        return;
    if (m_mehrzeilig) {
        // Each wheel event moves one row, whatever its size; turning up scrolls back toward the
        // first row.
        if (e->angleDelta().y() != 0)
            blaettern(e->angleDelta().y() > 0 ? -1 : 1);
        return;
    }
    const int ende = m_rechtecke.last().right() + 1 - nutzbreite();
    // One usual notch of 120 moves 30 pixels; turning up (a positive delta) scrolls toward the
    // first tab.
    m_versatz = qBound(0, m_versatz - e->angleDelta().y() / 4, qMax(0, ende));
    update();
}

bool TabStreifen::event(QEvent *e)
{
    if (e->type() == QEvent::ToolTip) {
        auto *h = static_cast<QHelpEvent *>(e);
        const int i = tab_bei(h->pos());
        if (i >= 0 && !tooltip(i).isEmpty())
            QToolTip::showText(h->globalPos(), tooltip(i), this, tab_rechteck(i));
        else
            QToolTip::hideText();
        // Handled either way, so the base class shows no tool tip of its own.
        return true;
    }
    return QWidget::event(e);
}
