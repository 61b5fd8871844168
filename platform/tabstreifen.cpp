#include "platform/tabstreifen.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

namespace {
constexpr int kRand = 10;     // text margin inside a tab
constexpr int kMinBreite = 40;
}  // namespace

TabStreifen::TabStreifen(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMouseTracking(false);
}

int TabStreifen::tabhoehe() const
{
    return fontMetrics().height() + 8;
}

void TabStreifen::neu_anordnen()
{
    m_rechtecke.clear();
    const QFontMetrics fm = fontMetrics();
    const int h = tabhoehe();
    int x = 0, y = 0;
    for (const Tab &t : m_tabs) {
        const int b = qMax(kMinBreite, fm.horizontalAdvance(t.beschriftung) + 2 * kRand);
        if (m_mehrzeilig && x > 0 && x + b > width()) {
            x = 0;
            y += h;
        }
        m_rechtecke << QRect(x, y, b, h);
        x += b;
    }
    if (m_mehrzeilig)
        m_versatz = 0;
    update();
}

int TabStreifen::zeilen() const
{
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
    return m_rechtecke.at(i).translated(-m_versatz, 0);
}

void TabStreifen::sichtbar_machen(int i)
{
    if (m_mehrzeilig || i < 0 || i >= m_rechtecke.size())
        return;
    const QRect r = m_rechtecke.at(i);
    if (r.left() < m_versatz)
        m_versatz = r.left();
    else if (r.right() - m_versatz > width())
        m_versatz = r.right() - width() + 1;
    update();
}

void TabStreifen::hinzufuegen(const QString &s, const QString &b, const QString &t)
{
    m_tabs.append({s, b, t});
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
    m_tabs[i] = {neu, b, t};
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
    m_versatz = 0;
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
    for (int i = 0; i < m_rechtecke.size(); ++i)
        if (tab_rechteck(i).contains(p))
            return i;
    return -1;
}

void TabStreifen::setze_mehrzeilig(bool an)
{
    m_mehrzeilig = an;
    neu_anordnen();
    sichtbar_machen(m_aktuell);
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
    for (int i = 0; i < m_tabs.size(); ++i) {
        const QRect r = tab_rechteck(i).adjusted(0, 0, -1, -1);
        if (!r.intersects(rect()))
            continue;
        const bool aktiv = i == m_aktuell;
        p.fillRect(r, aktiv ? pal.base() : pal.button());
        p.setPen(pal.color(QPalette::Mid));
        p.drawRect(r);
        p.setPen(pal.color(aktiv ? QPalette::Text : QPalette::ButtonText));
        QFont f = font();
        f.setBold(aktiv);
        p.setFont(f);
        p.drawText(r.adjusted(kRand / 2, 0, -kRand / 2, 0), Qt::AlignCenter,
                   fontMetrics().elidedText(m_tabs.at(i).beschriftung, Qt::ElideMiddle, r.width() - kRand));
    }
}

void TabStreifen::mousePressEvent(QMouseEvent *e)
{
    const int i = tab_bei(e->position().toPoint());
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
    if (m_mehrzeilig || m_rechtecke.isEmpty())
        return;
    const int ende = m_rechtecke.last().right() + 1 - width();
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
        return true;
    }
    return QWidget::event(e);
}
