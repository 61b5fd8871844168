#include "platform/webmodul/webansicht.h"

#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QQuickWindow>
#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <unistd.h>

namespace {

// The project folder of the settings, as the program last handed it over.
QString &projektordner()
{
    static QString ordner;
    return ordner;
}

// A path as the file system resolves it, links followed, so that a link inside a page's
// folder does not lead out of it; a file that does not exist counts where its folder is.
QString aufgeloest(const QString &pfad)
{
    const QFileInfo datei(pfad);
    QString echt = datei.canonicalFilePath();
    if (echt.isEmpty()) {
        const QString ordner = datei.absoluteDir().canonicalPath();
        echt = ordner.isEmpty() ? QDir::cleanPath(datei.absoluteFilePath()) : ordner + u'/' + datei.fileName();
    }
    return echt;
}

bool liegt_in(const QString &pfad, const QString &ordner)
{
    if (ordner.isEmpty())
        return false;
    return pfad.startsWith(ordner.endsWith(u'/') ? ordner : ordner + u'/');
}

// What a page shown from a file may load from files: its own folder and everything below
// it, or the whole project folder when the page lies in it (so that "../css/site.css"
// works across a site's folders). Nothing for a page that is no file.
bool im_eigenen_ort(const QUrl &seite, const QUrl &datei)
{
    if (!seite.isLocalFile())
        return false;
    const QString seitenpfad = aufgeloest(seite.toLocalFile());
    QString ort = QFileInfo(seitenpfad).absolutePath();
    if (QDir::isAbsolutePath(projektordner())) {
        const QString projekt = aufgeloest(projektordner());
        if (liegt_in(seitenpfad, projekt))
            ort = projekt;
    }
    return liegt_in(aufgeloest(datei.toLocalFile()), ort);
}

// A page's scripts read no file URL, and a page shows no file from outside its own place.
// By default the engine lets a page shown from a file read any local file (XMLHttpRequest,
// fetch, or a frame whose text it reads) and send it anywhere; what it names as a script,
// style sheet or text track also reveals a file's text (an error message quoting its first
// line, the rules of a style sheet, globals set by "KEY=value" lines) or that it exists.
// Turning LocalContentCanAccessFileUrls off would stop that, but this engine then loads
// nothing from a file for such a page, not even its own pictures and style sheets. So the
// setting stays on, and every request for a file URL is refused except a page itself and
// what a page shows from its own place: pictures, style sheets, scripts, fonts, sound and
// video. Requests over the network pass as they are.
class DateiLesenSperren : public QWebEngineUrlRequestInterceptor {
public:
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (!info.requestUrl().isLocalFile())
            return;
        switch (info.resourceType()) {
        case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
            return;
        case QWebEngineUrlRequestInfo::ResourceTypeStylesheet:
        case QWebEngineUrlRequestInfo::ResourceTypeScript:
        case QWebEngineUrlRequestInfo::ResourceTypeImage:
        case QWebEngineUrlRequestInfo::ResourceTypeFontResource:
        case QWebEngineUrlRequestInfo::ResourceTypeMedia:
        case QWebEngineUrlRequestInfo::ResourceTypeFavicon:
            if (im_eigenen_ort(info.firstPartyUrl(), info.requestUrl()))
                return;
            break;
        default:
            break;
        }
        info.block(true);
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
        // The engine's view draws through the toolkit's software renderer. Drawing into a
        // texture would make the toolkit compose the whole window with OpenGL, which it can
        // do only by destroying the window's native window and making it anew when the
        // first view joins it: keys and clicks on their way to the old one would be lost.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        auto *s = new DateiLesenSperren;  // lives as long as the engine
        QWebEngineProfile *profil = QWebEngineProfile::defaultProfile();
        profil->setUrlRequestInterceptor(s);
        // Local files stay within a page's own place (above), so a page shown from a file
        // may load its style sheets, scripts and pictures from the network, which the
        // engine otherwise refuses it.
        profil->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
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

Q_DECL_EXPORT void korvane_web_projektordner(const QString &ordner)
{
    projektordner() = ordner;
}
}
