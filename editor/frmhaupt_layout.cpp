// The editor window's controls and their layout: one model of the panes in twips, laid out
// by the formulas of editor/layout.h and applied to the widgets.
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QTreeWidget>

#include "editor/frmhaupt.h"
#include "editor/leistenbilder.h"
#include "platform/browser.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/masse.h"
#include "platform/ziehleiste.h"
#include "shell/gemeinsam.h"

using fensterlayout::Rechteck;

namespace {

QWidget *leiste(QWidget *eltern, const char *name)
{
    auto *w = new QWidget(eltern);
    w->setObjectName(QLatin1String(name));
    return w;
}

// The two splitter bars; the window handles the drag, positions in the bar's own twips.
Ziehleiste *splitter(QWidget *eltern, const char *name, Qt::Orientation richtung)
{
    auto *w = new Ziehleiste(richtung, eltern);
    w->setObjectName(QLatin1String(name));
    w->setze_bezug(Ziehleiste::Bezug::Selbst);
    w->setze_alle_tasten(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Button, QColor(192, 192, 192));
    w->setPalette(p);
    return w;
}

// The caret's line and column: never narrower than designed, nor than its text, so that
// the strip shrinks its toolbar rather than cut a number of six or more digits.
class Positionsanzeige : public QLabel {
public:
    Positionsanzeige(int mindestbreite, QWidget *eltern) : QLabel(eltern), m_mindestbreite(mindestbreite) {}
    QSize sizeHint() const override
    {
        const QSize s = QLabel::sizeHint();
        return {qMax(s.width(), m_mindestbreite), s.height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int m_mindestbreite;
};

}  // namespace

void FrmHaupt::steuerelemente_anlegen()
{
    m_platz = fensterlayout::entwurf();
    auto merken = [this](QWidget *w) {
        m_platziert.insert(w->objectName(), w);
        return w;
    };

    TabStrip = new QTabBar(this);
    TabStrip->setObjectName(QStringLiteral("TabStrip"));
    TabStrip->setDrawBase(true);
    TabStrip->setExpanding(false);
    // Five tabs left of the navigation bar, which starts at 3900 twips.
    QFont klein = TabStrip->font();
    klein.setPixelSize(11);
    TabStrip->setFont(klein);
    TabStrip->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 2px 3px; margin-right: 1px; border: 1px solid #a0a0a0; border-bottom: none;"
        " border-top-left-radius: 3px; border-top-right-radius: 3px; background: #e2e2e2; }"
        "QTabBar::tab:selected { background: #ffffff; }"));
    const struct { const char *beschriftung, *schluessel; } tabs[] = {
        {"&Code", "code"}, {"&Vorschau", "vorschau"}, {"&Bildviewer", "viewer"},
        {"&Internet", "internet"}, {"&Diverses", "starter"}};
    for (const auto &t : tabs) {
        const int i = TabStrip->addTab(QString::fromUtf8(t.beschriftung));
        TabStrip->setTabData(i, QString::fromLatin1(t.schluessel));
    }
    merken(TabStrip);

    txtEdit = new CodeEditor(this);
    txtEdit->setObjectName(QStringLiteral("txtEdit"));
    merken(txtEdit);
    connect(txtEdit, &CodeEditor::Change, this, &FrmHaupt::txtEdit_Change);
    connect(txtEdit, &CodeEditor::SelChange, this, &FrmHaupt::txtEdit_SelChange);
    connect(txtEdit, &CodeEditor::LinesChanged, this,
            [this](int zeile, int hinzu) { m_codebrowser_zeilen.aenderung(zeile, hinzu); });

    lstvCodeBrowser = new QTreeWidget(this);
    lstvCodeBrowser->setObjectName(QStringLiteral("lstvCodeBrowser"));
    lstvCodeBrowser->setRootIsDecorated(false);
    lstvCodeBrowser->setUniformRowHeights(true);
    lstvCodeBrowser->header()->hide();
    connect(lstvCodeBrowser, &QTreeWidget::itemClicked, this, &FrmHaupt::lstvCodeBrowser_Click);
    merken(lstvCodeBrowser);
    auto *code_splitter = splitter(this, "picSplitterCode", Qt::Vertical);
    picSplitterCode = merken(code_splitter);

    picDebugger = merken(leiste(this, "picDebugger"));
    txtDebugger = new QPlainTextEdit(picDebugger);
    txtDebugger->setObjectName(QStringLiteral("txtDebugger"));
    // Tool output lines up in columns.
    txtDebugger->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    merken(txtDebugger);
    icoCloseBig = new QLabel(picDebugger);
    icoCloseBig->setObjectName(QStringLiteral("icoCloseBig"));
    icoCloseBig->setPixmap(leistenbilder::schliessen(false));
    icoCloseBig->setGeometry(masse::twips_zu_pixel(60), masse::twips_zu_pixel(60), 18, 18);
    icoCloseBig->setToolTip(QStringLiteral("Ausgabe schließen"));
    icoCloseBig->installEventFilter(this);
    auto *debug_splitter = splitter(this, "picSplitterDebug", Qt::Horizontal);
    picSplitterDebug = merken(debug_splitter);
    for (Ziehleiste *z : {code_splitter, debug_splitter})
        connect(z, &Ziehleiste::gedrueckt, this, [this](QPoint p) {
            splitter_maus_runter(masse::pixel_zu_twips(p.x()), masse::pixel_zu_twips(p.y()));
        });
    connect(code_splitter, &Ziehleiste::bewegt, this,
            [this](QPoint p) { code_splitter_maus_bewegt(masse::pixel_zu_twips(p.x())); });
    connect(code_splitter, &Ziehleiste::losgelassen, this, [this] { code_splitter_maus_hoch(); });
    connect(debug_splitter, &Ziehleiste::bewegt, this,
            [this](QPoint p) { debug_splitter_maus_bewegt(masse::pixel_zu_twips(p.y())); });
    connect(debug_splitter, &Ziehleiste::losgelassen, this, [this] { debug_splitter_maus_hoch(); });

    WebBrowser = new Browser(this);
    WebBrowser->setObjectName(QStringLiteral("WebBrowser"));
    merken(WebBrowser);
    InternetBrowser = new Browser(this);
    InternetBrowser->setObjectName(QStringLiteral("InternetBrowser"));
    merken(InternetBrowser);

    // The folder view in it is made when the viewer is first shown.
    Viewer = merken(leiste(this, "Viewer"));
    picViewer = new QLabel(Viewer);
    picViewer->setObjectName(QStringLiteral("picViewer"));
    picViewer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    merken(picViewer);
    verScroll = new QScrollBar(Qt::Vertical, Viewer);
    verScroll->setObjectName(QStringLiteral("verScroll"));
    merken(verScroll);
    horScroll = new QScrollBar(Qt::Horizontal, Viewer);
    horScroll->setObjectName(QStringLiteral("horScroll"));
    merken(horScroll);
    picScrolleck = merken(leiste(this, "picScrolleck"));
    // The square covers the picture where the two scroll bars meet.
    picScrolleck->setAutoFillBackground(true);

    picNavigate = merken(leiste(this, "picNavigate"));
    icoPfeilLinks = new QLabel(picNavigate);
    icoPfeilLinks->setObjectName(QStringLiteral("icoPfeilLinks"));
    icoPfeilLinks->setPixmap(leistenbilder::pfeil(true));
    merken(icoPfeilLinks);
    icoPfeilRechts = new QLabel(picNavigate);
    icoPfeilRechts->setObjectName(QStringLiteral("icoPfeilRechts"));
    icoPfeilRechts->setPixmap(leistenbilder::pfeil(false));
    merken(icoPfeilRechts);
    lblAnker = new QLabel(this);
    lblAnker->setObjectName(QStringLiteral("lblAnker"));
    merken(lblAnker);
    cboFenster = new QComboBox(this);
    cboFenster->setObjectName(QStringLiteral("cboFenster"));
    merken(cboFenster);

    // The view's tool strips sit in the tab strip's area below the tabs.
    picCodeleiste = leiste(this, "picCodeleiste");
    picVorschauleiste = leiste(this, "picVorschauleiste");
    picInternetleiste = leiste(this, "picInternetleiste");
    picBildviewerleiste = leiste(this, "picBildviewerleiste");
    picStarter = leiste(this, "picStarter");
    for (QWidget *w : {picCodeleiste, picVorschauleiste, picInternetleiste, picBildviewerleiste, picStarter}) {
        w->setGeometry(masse::twips_zu_pixel(60), masse::twips_zu_pixel(360), masse::twips_zu_pixel(30000),
                       masse::twips_zu_pixel(375));
        auto *zeile = new QHBoxLayout(w);
        zeile->setContentsMargins(0, 0, 0, 0);
        zeile->setSpacing(6);
        w->hide();
    }
    seitenpanele_anlegen();
    merken(picVollbild);

    MeCaption = new QLabel(kUnbenannt, picCodeleiste);
    MeCaption->setObjectName(QStringLiteral("MeCaption"));
    // A long path gives way to the toolbar and the other labels.
    MeCaption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblSprache = new QLabel(picCodeleiste);
    lblSprache->setObjectName(QStringLiteral("lblSprache"));
    lblSprache->setMinimumWidth(masse::twips_zu_pixel(900));
    lblPositionCursor = new Positionsanzeige(masse::twips_zu_pixel(2100), picCodeleiste);
    lblPositionCursor->setObjectName(QStringLiteral("lblPositionCursor"));

    for (auto it = m_platz.cbegin(); it != m_platz.cend(); ++it)
        if (QWidget *w = m_platziert.value(it.key()))
            w->setVisible(it->sichtbar);
    platz_anwenden();
}

fensterlayout::Fenster FrmHaupt::fensterflaeche() const
{
    fensterlayout::Fenster f;
    f.ScaleWidth = masse::pixel_zu_twips(width());
    f.ScaleHeight = masse::pixel_zu_twips(height());
    f.ist_vollbild = ist_vollbild;
    f.ansicht_viewer = ansicht_viewer;
    f.ansicht_internet = ansicht_internet;
    f.ansicht_starter = ansicht_starter;
    return f;
}

void FrmHaupt::platz_anwenden()
{
    for (auto it = m_platz.cbegin(); it != m_platz.cend(); ++it) {
        QWidget *w = m_platziert.value(it.key());
        // A side panel keeps the place it was opened or dragged to.
        if (!w || qobject_cast<Seitenpanel *>(w))
            continue;
        const Rechteck &r = it.value();
        const QRect neu(masse::twips_zu_pixel(r.L), masse::twips_zu_pixel(r.T), masse::twips_zu_pixel(r.W),
                        masse::twips_zu_pixel(r.H));
        if (w->geometry() != neu)
            w->setGeometry(neu);
    }
    // Of the visibilities only the full-screen bar's is the layout's to set.
    const bool vollbildleiste = m_platz.value(QStringLiteral("picVollbild")).sichtbar;
    if (picVollbild->isHidden() == vollbildleiste)
        picVollbild->setVisible(vollbildleiste);
    leisten_stapeln();
}

void FrmHaupt::leisten_stapeln()
{
    // The tool strips lie over the panes, the side panels over both, in the order the
    // user brought them forward. In full screen with its bar the code and preview panes
    // cover the tab-strip row, strips included, so that the text is not hidden under one.
    const bool unter_den_bereichen = !picVollbild->isHidden();
    for (QWidget *w : {static_cast<QWidget *>(picCodeleiste), picVorschauleiste, picInternetleiste,
                       picBildviewerleiste, picStarter})
        if (w) {
            if (unter_den_bereichen)
                w->lower();
            else
                w->raise();
        }
    if (picNavigate)
        picNavigate->raise();
    const QObjectList kinder = children();
    for (QObject *o : kinder)
        if (auto *panel = qobject_cast<Seitenpanel *>(o))
            panel->raise();
}

void FrmHaupt::sichtbar_setzen(const QString &name, bool sichtbar)
{
    if (QWidget *w = m_platziert.value(name))
        w->setVisible(sichtbar);
}

// Which panes are shown is asked of the controls, not kept in flags.
void FrmHaupt::sichtbarkeit_lesen()
{
    for (auto it = m_platz.begin(); it != m_platz.end(); ++it)
        if (QWidget *w = m_platziert.value(it.key()))
            it->sichtbar = !w->isHidden();
}

void FrmHaupt::Form_Resize()
{
    sichtbarkeit_lesen();
    fensterlayout::form_resize(fensterflaeche(), m_platz);
    platz_anwenden();
    // The picture box laid out over the pane takes the held picture's size again.
    picViewer_Resize();
}

void FrmHaupt::platz_setzen(const QString &name, int links, int oben, int breite, int hoehe)
{
    if (breite < 0 || hoehe < 0)
        return;
    fensterlayout::Rechteck &r = m_platz[name];
    r.L = links;
    r.T = oben;
    r.W = breite;
    r.H = hoehe;
    if (QWidget *w = m_platziert.value(name))
        w->setGeometry(masse::twips_zu_pixel(links), masse::twips_zu_pixel(oben), masse::twips_zu_pixel(breite),
                       masse::twips_zu_pixel(hoehe));
}

void FrmHaupt::innen_fuellen(const QString &name)
{
    const fensterlayout::Fenster f = fensterflaeche();
    platz_setzen(name, f.ScaleLeft, f.ScaleTop, f.ScaleWidth, f.ScaleHeight);
}

void FrmHaupt::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
    // The views' tool strips end at the window's right edge, so that the labels behind the
    // code toolbar stay in sight; a toolbar too long for a narrow window folds its last
    // buttons into its extension menu.
    for (QWidget *w : {picCodeleiste, picVorschauleiste, picInternetleiste, picBildviewerleiste, picStarter})
        w->resize(qMax(0, width() - w->x()), w->height());
}

void FrmHaupt::icoCloseBig_Click()
{
    // The pane is no longer wanted: a later switch back to the code view leaves it closed.
    ausgabe = false;
    sichtbar_setzen(QStringLiteral("picDebugger"), false);
    sichtbar_setzen(QStringLiteral("picSplitterDebug"), false);
    Form_Resize();
}

void FrmHaupt::splitter_maus_runter(int x, int y)
{
    fensterlayout::splitter_druecken(m_zug, x, y);
}

// A splitter step works on the panes' places as the controls show them, then applies them.
template <class Schritt>
void FrmHaupt::splitter_schritt(Schritt schritt)
{
    sichtbarkeit_lesen();
    schritt(fensterflaeche());
    platz_anwenden();
}

void FrmHaupt::code_splitter_maus_bewegt(int x)
{
    splitter_schritt([&](const fensterlayout::Fenster &f) { fensterlayout::code_splitter_ziehen(f, m_platz, m_zug, x); });
}

void FrmHaupt::code_splitter_maus_hoch()
{
    splitter_schritt([&](const fensterlayout::Fenster &f) { fensterlayout::code_splitter_loslassen(f, m_platz, m_zug); });
}

void FrmHaupt::debug_splitter_maus_bewegt(int y)
{
    splitter_schritt([&](const fensterlayout::Fenster &f) { fensterlayout::debug_splitter_ziehen(f, m_platz, m_zug, y); });
}

void FrmHaupt::debug_splitter_maus_hoch()
{
    splitter_schritt([&](const fensterlayout::Fenster &f) { fensterlayout::debug_splitter_loslassen(f, m_platz, m_zug); });
}
