#include "platform/webmodul/webansicht.h"

#include <QLayout>
#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <unistd.h>

namespace {

// A page's scripts read no file URL: by default the engine lets a page shown from a file
// read any local file (XMLHttpRequest, fetch, or a frame whose text it reads) and send
// it anywhere. Turning LocalContentCanAccessFileUrls off would stop that, but this engine
// then loads nothing from a file for such a page, not even its own pictures and style
// sheets. So the setting stays on, and every request for a file URL is refused except a
// page itself and what a page shows: pictures, style sheets, scripts, fonts, sound and
// video. Requests over the network pass as they are.
class DateiLesenSperren : public QWebEngineUrlRequestInterceptor {
public:
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (!info.requestUrl().isLocalFile())
            return;
        switch (info.resourceType()) {
        case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
        case QWebEngineUrlRequestInfo::ResourceTypeStylesheet:
        case QWebEngineUrlRequestInfo::ResourceTypeScript:
        case QWebEngineUrlRequestInfo::ResourceTypeImage:
        case QWebEngineUrlRequestInfo::ResourceTypeFontResource:
        case QWebEngineUrlRequestInfo::ResourceTypeMedia:
        case QWebEngineUrlRequestInfo::ResourceTypeFavicon:
            return;
        default:
            info.block(true);
        }
    }
};

}  // namespace

extern "C" {

Q_DECL_EXPORT QWebEngineView *korvane_web_anlegen(QWidget *eltern)
{
    // Every view of the program shows its pages through the default profile.
    static DateiLesenSperren *sperre = [] {
        // The engine's sandbox does not run as root: at the first page the engine would
        // end the whole program. Other users keep it. Set before the engine starts, which
        // it does with the profile.
        if ((::getuid() == 0 || ::geteuid() == 0) && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        auto *s = new DateiLesenSperren;  // lives as long as the engine
        QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(s);
        return s;
    }();
    Q_UNUSED(sperre);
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
