#include "platform/browser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QOpenGLContext>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/webmodul/webansicht.h"

// Sets the toolkit's one GL context that all others share (exported by the GUI library, not
// declared in its public headers).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace {

// The browser engine draws through a GL context shared with the toolkit's. Made here, just
// before the engine is loaded, rather than when the application starts: at every start it
// would load the GL driver for windows that mostly never show a web view.
void gemeinsamen_gl_kontext_anlegen()
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto *kontext = new QOpenGLContext;  // lives as long as the process, like the engine
    kontext->setFormat(QSurfaceFormat::defaultFormat());
    kontext->create();
    qt_gl_set_global_share_context(kontext);
}

// Tests only: the module's file where the build put it (their programs lie elsewhere).
QString &webmodul_datei()
{
    static QString datei;
    return datei;
}

// The project folder of the settings, handed to the engine's module once it is loaded.
QString &projektordner()
{
    static QString ordner;
    return ordner;
}

// The engine's module, loaded on first use: beside the program, or one folder up for the
// programs in a folder of their own (struktur/zendrik, syntax/lumbrat).
struct Webmodul {
    decltype(&korvane_web_anlegen) anlegen = nullptr;
    decltype(&korvane_web_laden) laden = nullptr;
    decltype(&korvane_web_befehl) befehl = nullptr;
    decltype(&korvane_web_vorschau) vorschau = nullptr;
    decltype(&korvane_web_kodierung) kodierung = nullptr;
    decltype(&korvane_web_projektordner) projektordner = nullptr;
};

bool webmodul_geladen = false;

const Webmodul *webmodul()
{
    static Webmodul m;
    static bool versucht = false;
    if (!versucht) {
        versucht = true;
        gemeinsamen_gl_kontext_anlegen();
        const QString hier = QCoreApplication::applicationDirPath();
        const QStringList orte = webmodul_datei().isEmpty()
            ? QStringList{hier + QStringLiteral("/webansicht.so"), hier + QStringLiteral("/../webansicht.so")}
            : QStringList{webmodul_datei()};
        for (const QString &ort : orte) {
            QLibrary lib(ort);
            if (!lib.load())
                continue;
            m.anlegen = reinterpret_cast<decltype(m.anlegen)>(lib.resolve("korvane_web_anlegen"));
            m.laden = reinterpret_cast<decltype(m.laden)>(lib.resolve("korvane_web_laden"));
            m.befehl = reinterpret_cast<decltype(m.befehl)>(lib.resolve("korvane_web_befehl"));
            m.vorschau = reinterpret_cast<decltype(m.vorschau)>(lib.resolve("korvane_web_vorschau"));
            m.kodierung = reinterpret_cast<decltype(m.kodierung)>(lib.resolve("korvane_web_kodierung"));
            m.projektordner =
                reinterpret_cast<decltype(m.projektordner)>(lib.resolve("korvane_web_projektordner"));
            if (m.anlegen && m.laden && m.befehl && m.vorschau && m.kodierung && m.projektordner) {
                m.projektordner(projektordner());
                webmodul_geladen = true;
                break;
            }
            m = Webmodul();
        }
    }
    return m.anlegen ? &m : nullptr;
}

void befehl(QWebEngineView *ansicht, int b)
{
    if (ansicht)
        webmodul()->befehl(ansicht, b);
}

// A local file's bytes in short: its size and a hash of its content. Empty for an address
// that is no local file or a file that cannot be read.
QByteArray dateistand(const QUrl &url)
{
    if (!url.isLocalFile())
        return {};
    const textdatei::Rohdatei datei = textdatei::roh_lesen(url.toLocalFile());
    if (!datei.gelesen)
        return {};
    const QByteArray &inhalt = datei.bytes;
    return QByteArray::number(inhalt.size()) + ':' + QByteArray::number(qHash(inhalt, 0x4b6f7276));
}

const char *kodierungsname(textdatei::Kodierung k)
{
    return k == textdatei::Kodierung::Windows1252 ? "windows-1252" : "utf-8";
}

}  // namespace

void Browser::webmodul_setzen(const QString &datei)
{
    webmodul_datei() = datei;
}

void Browser::projektordner_setzen(const QString &ordner)
{
    projektordner() = ordner;
    if (webmodul_geladen)
        webmodul()->projektordner(ordner);
}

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
    m_stand.clear();
    laden();
}

bool Browser::aktuell_zeigen(const QString &adresse)
{
    const QUrl url = url_aus_adresse(adresse);
    const QByteArray stand = dateistand(url);
    if (m_ansicht && !stand.isEmpty() && adresse == m_adresse && stand == m_geladener_stand &&
        m_kodierung == m_geladene_kodierung && gezeigte_url() == url)
        return false;
    m_adresse = adresse;
    m_stand = stand;
    laden();
    return true;
}

void Browser::laden()
{
    ++m_ladungen;
    m_geladener_stand.clear();
    if (m_ansicht)
        webmodul()->laden(m_ansicht, url_aus_adresse(m_adresse));
    else if (m_vorschau && isVisible() && !leer())
        // Made once the event that asked for the page is done: making the engine's view
        // inside a mouse event leaves that event's grab behind.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_ansicht && isVisible() && !leer())
                    ansicht_anlegen();
            },
            Qt::QueuedConnection);
}

void Browser::als_vorschau()
{
    m_vorschau = true;
}

bool Browser::leer() const
{
    return url_aus_adresse(m_adresse) == QUrl(QStringLiteral("about:blank"));
}

void Browser::GoBack()
{
    m_stand.clear();
    befehl(m_ansicht, 0);
}

void Browser::GoForward()
{
    m_stand.clear();
    befehl(m_ansicht, 1);
}

void Browser::Refresh()
{
    m_stand.clear();
    befehl(m_ansicht, 2);
}

void Browser::Stop()
{
    befehl(m_ansicht, 3);
}

void Browser::setze_kodierung(textdatei::Kodierung kodierung)
{
    m_kodierung = kodierung;
    if (m_ansicht)
        webmodul()->kodierung(m_ansicht, kodierungsname(kodierung));
}

void Browser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_ansicht && !(m_vorschau && leer()))
        ansicht_anlegen();
}

void Browser::ansicht_anlegen()
{
    const Webmodul *w = webmodul();
    if (!w)
        return;  // without the engine the pane stays empty
    m_ansicht = w->anlegen(this);
    // The view is this control's one child widget; only its signals and its address are
    // needed here, so the engine's headers stay in its module.
    m_ansicht_objekt = findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // The page takes the keys the control is given, also when it was given them before
    // the view existed.
    const bool fokus = window()->focusWidget() == this;
    setFocusProxy(m_ansicht_objekt);
    if (fokus)
        m_ansicht_objekt->setFocus();
    connect(m_ansicht_objekt, SIGNAL(loadStarted()), this, SLOT(ladung_begonnen()));
    connect(m_ansicht_objekt, SIGNAL(loadFinished(bool)), this, SLOT(ladung_beendet(bool)));
    connect(m_ansicht_objekt, SIGNAL(renderProcessTerminated(QWebEnginePage::RenderProcessTerminationStatus, int)),
            this, SLOT(anzeige_beendet()));
    if (m_vorschau)
        w->vorschau(m_ansicht);
    w->kodierung(m_ansicht, kodierungsname(m_kodierung));
    w->laden(m_ansicht, url_aus_adresse(m_adresse));
}

void Browser::ladung_begonnen()
{
    m_geladener_stand.clear();
}

// A page counts as shown as loaded only when its load ended well at the address asked for;
// a link followed inside the page or a failed load leaves nothing to keep.
void Browser::ladung_beendet(bool gut)
{
    if (gut && gezeigte_url() == url_aus_adresse(m_adresse)) {
        m_geladener_stand = m_stand;
        m_geladene_kodierung = m_kodierung;
    } else {
        m_geladener_stand.clear();
    }
}

// The engine's process that drew the page ended (it crashed, was killed or did not start):
// the view keeps no page, so the next preview loads its page anew instead of keeping one
// that is gone. It is not loaded again at once: a page that ends the process each time
// would do so without end.
void Browser::anzeige_beendet()
{
    m_geladener_stand.clear();
}

QUrl Browser::gezeigte_url() const
{
    return m_ansicht_objekt ? m_ansicht_objekt->property("url").toUrl() : QUrl();
}
