#include "platform/browser.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

Browser::Browser(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

Browser::~Browser() = default;

QUrl Browser::url_aus_adresse(const QString &adresse)
{
    const QString a = adresse.trimmed();
    if (a.isEmpty() || a.compare(QLatin1String("about:"), Qt::CaseInsensitive) == 0)
        return QUrl(QStringLiteral("about:blank"));
    if (a.startsWith(QLatin1String("about:"), Qt::CaseInsensitive))
        return QUrl(a);
    // A full file path (the preview pages the editor writes, a project's start file).
    if (QDir::isAbsolutePath(a) && (QFileInfo::exists(a) || !a.contains(QLatin1String("://"))))
        return QUrl::fromLocalFile(a);
    return QUrl::fromUserInput(a);
}

void Browser::Navigate(const QString &adresse)
{
    m_adresse = adresse;
    if (m_ansicht)
        m_ansicht->setUrl(url_aus_adresse(adresse));
}

void Browser::GoBack()
{
    if (m_ansicht)
        m_ansicht->back();
}

void Browser::GoForward()
{
    if (m_ansicht)
        m_ansicht->forward();
}

void Browser::Refresh()
{
    if (m_ansicht)
        m_ansicht->reload();
}

void Browser::Stop()
{
    if (m_ansicht)
        m_ansicht->stop();
}

void Browser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_ansicht)
        ansicht_anlegen();
}

void Browser::ansicht_anlegen()
{
    m_ansicht = new QWebEngineView(this);
    layout()->addWidget(m_ansicht);
    m_ansicht->setUrl(url_aus_adresse(m_adresse));
}
