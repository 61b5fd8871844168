#include "platform/webmodul/webansicht.h"

#include <QLayout>
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineView>

extern "C" {

Q_DECL_EXPORT QWebEngineView *korvane_web_anlegen(QWidget *eltern)
{
    auto *ansicht = new QWebEngineView(eltern);
    if (eltern && eltern->layout())
        eltern->layout()->addWidget(ansicht);
    return ansicht;
}

Q_DECL_EXPORT void korvane_web_laden(QWebEngineView *ansicht, const QUrl &url)
{
    ansicht->setUrl(url);
}

Q_DECL_EXPORT void korvane_web_befehl(QWebEngineView *ansicht, int befehl)
{
    switch (befehl) {
    case 0: ansicht->back(); break;
    case 1: ansicht->forward(); break;
    case 2: ansicht->reload(); break;
    case 3: ansicht->stop(); break;
    default: break;
    }
}

Q_DECL_EXPORT void korvane_web_vorschau(QWebEngineView *ansicht)
{
    QWebEngineSettings *e = ansicht->settings();
    e->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    e->setDefaultTextEncoding(QStringLiteral("utf-8"));
}

Q_DECL_EXPORT void korvane_web_kodierung(QWebEngineView *ansicht, const char *kodierung)
{
    ansicht->settings()->setDefaultTextEncoding(QString::fromLatin1(kodierung));
}
}
