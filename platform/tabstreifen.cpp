#include "platform/tabstreifen.h"

#include <QContextMenuEvent>
#include <QTabBar>
#include <QVBoxLayout>

TabStreifen::TabStreifen(QWidget *parent) : QWidget(parent), m_leiste(new QTabBar(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_leiste);
    m_leiste->setExpanding(false);
    m_leiste->setUsesScrollButtons(true);
    m_leiste->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_leiste, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i >= 0)
            emit geklickt(schluessel(i));
    });
    connect(m_leiste, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        const int i = m_leiste->tabAt(p);
        if (i >= 0)
            emit kontextmenue(schluessel(i), m_leiste->mapToGlobal(p));
    });
}

void TabStreifen::hinzufuegen(const QString &s, const QString &b, const QString &t)
{
    const int i = m_leiste->addTab(b);
    m_leiste->setTabData(i, s);
    m_leiste->setTabToolTip(i, t);
}

bool TabStreifen::entfernen(const QString &s)
{
    const int i = index_von(s);
    if (i < 0)
        return false;
    m_leiste->removeTab(i);
    return true;
}

bool TabStreifen::umbenennen(const QString &alt, const QString &neu, const QString &b, const QString &t)
{
    const int i = index_von(alt);
    if (i < 0)
        return false;
    m_leiste->setTabData(i, neu);
    m_leiste->setTabText(i, b);
    m_leiste->setTabToolTip(i, t);
    return true;
}

bool TabStreifen::auswaehlen(const QString &s)
{
    const int i = index_von(s);
    if (i < 0)
        return false;
    m_leiste->setCurrentIndex(i);
    return true;
}

void TabStreifen::leeren()
{
    while (m_leiste->count() > 0)
        m_leiste->removeTab(0);
}

int TabStreifen::anzahl() const
{
    return m_leiste->count();
}

int TabStreifen::index_von(const QString &s) const
{
    for (int i = 0; i < m_leiste->count(); ++i)
        if (m_leiste->tabData(i).toString() == s)
            return i;
    return -1;
}

QString TabStreifen::schluessel(int i) const
{
    return m_leiste->tabData(i).toString();
}

QString TabStreifen::beschriftung(int i) const
{
    return m_leiste->tabText(i);
}

QString TabStreifen::tooltip(int i) const
{
    return m_leiste->tabToolTip(i);
}

QString TabStreifen::ausgewaehlt() const
{
    const int i = m_leiste->currentIndex();
    return i < 0 ? QString() : schluessel(i);
}

void TabStreifen::setze_mehrzeilig(bool an)
{
    m_mehrzeilig = an;
}
