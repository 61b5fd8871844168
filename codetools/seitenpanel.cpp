/*
 * Builds the floating side panels of an editor window from a fixed table of kinds. Each
 * Seitenpanel is a framed box with a coloured Ziehleiste header that drags it, an optional arrow
 * that folds it down to the header and an optional close mark. Below the header sits a content
 * widget of the open size. Position and size live in twips in m_links, m_oben, m_breite and
 * m_hoehe, and reach the widget through geometrie_anwenden. A drag runs through the Panelzug state
 * shared by reference. leiste_in_spalten lays a toolbar's actions out as a grid of buttons.
 */
#include "codetools/seitenpanel.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>

#include "platform/masse.h"
#include "platform/ziehleiste.h"
#include "shell/iconspeicher.h"

using masse::pixel_zu_twips;
using masse::twips_zu_pixel;

namespace seitenpanel {

const QList<Art> &arten()
{
    // Built once, at the first call, so the references art() returns stay valid for the rest of
    // the run.
    static const QList<Art> tabelle = {
        {"picTags", "lblTags", "Code-Manager", "imgPfeil", 3915, 5835, 5840, "Image1", true},
        {"picFarben", "lblFarben", "Farben-Manager", "imgPfeil2", 8115, 1515, 1520, "Image4", true},
        {"picBearbeiten", "picBearbeitenLabel", "Syntax-Manager", "imgPfeil3", 3060, 4605, 4605, "Image9", false},
        {"picFunktionsbrowser", "lblFunktionsbrowserLabel", "Funktions-Browser", "imgPfeil4", 3795, 4335, 4335,
         "Image11", true},
        {"picVollbild", "picVollbildLabel", "Vollbild", "imgPfeil5", 775, 1680, 1680, nullptr, false},
        {"picFarbe", "lblFarbe", "Farbe holen", nullptr, 1335, 2040, 2045, "Image2", true},
    };
    return tabelle;
}

const Art &art(const QString &name)
{
    for (const Art &a : arten())
        if (name == QLatin1String(a.name))
            return a;
    // An unknown name falls back to the first entry.
    return arten().first();
}

QString makronummer_text(int makro_nummer)
{
    return makro_nummer == 9 ? QStringLiteral("1") : QString::number(makro_nummer + 1);
}

}  // namespace seitenpanel

namespace {

// The header is exactly the collapsed height, so a collapsed panel shows the header and none of
// the content.
constexpr int KOPF_HOEHE = seitenpanel::EINGEKLAPPT;
constexpr int RAND = 1;  // pixels of the frame line
const QColor KOPF_FARBE(166, 202, 240);
const QColor GRAU(224, 224, 224);

QPixmap bild(const QLabel *gespeichert)
{
    // The images are kept on the icon store's labels and read back from them.
    return gespeichert->pixmap();
}

}  // namespace

Seitenpanel::Seitenpanel(const seitenpanel::Art &art, Panelzug &zug, bool *offen, QWidget *fenster)
    : QFrame(fenster), m_art(art), m_zug(zug), m_offen(offen), m_hoehe(art.anfangshoehe)
{
    setObjectName(QLatin1String(art.name));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(RAND);
    QPalette p = palette();
    // WindowText draws the plain frame line in grey; autoFillBackground makes the Window colour,
    // grey for some kinds, fill the panel.
    p.setColor(QPalette::WindowText, QColor(128, 128, 128));
    if (art.grau)
        p.setColor(QPalette::Window, GRAU);
    setPalette(p);
    setAutoFillBackground(true);

    const int kopf_px = twips_zu_pixel(KOPF_HOEHE);
    m_kopf = new Ziehleiste(this);
    m_kopf->setObjectName(QLatin1String(art.kopf));
    m_kopf->setze_bezug(Ziehleiste::Bezug::Selbst);
    m_kopf->setze_alle_tasten(true);
    QPalette kp = m_kopf->palette();
    kp.setColor(QPalette::Window, KOPF_FARBE);
    kp.setColor(QPalette::WindowText, Qt::black);
    m_kopf->setPalette(kp);
    auto *zeile = new QHBoxLayout(m_kopf);
    zeile->setContentsMargins(3, 0, 1, 0);
    zeile->setSpacing(1);
    m_titel = new QLabel(QString::fromUtf8(art.beschriftung), m_kopf);
    QFont f = m_titel->font();
    f.setPixelSize(10);
    f.setBold(true);
    m_titel->setFont(f);
    // Presses on the caption go to the header beneath, so the panel can be dragged by its title as
    // well.
    m_titel->setAttribute(Qt::WA_TransparentForMouseEvents);
    zeile->addWidget(m_titel, 1);
    Iconspeicher *speicher = iconspeicher();
    if (art.pfeil) {
        m_pfeil = new QLabel(m_kopf);
        m_pfeil->setObjectName(QLatin1String(art.pfeil));
        m_pfeil->setFixedSize(13, 13);
        m_pfeil->setCursor(Qt::PointingHandCursor);
        // The panel watches the arrow's and the close mark's mouse events in eventFilter.
        m_pfeil->installEventFilter(this);
        zeile->addWidget(m_pfeil);
        // The arrow starts pointing up, matching the open state.
        pfeil_setzen(false);
    }
    if (art.schliessen) {
        m_schliessen = new QLabel(m_kopf);
        m_schliessen->setObjectName(QLatin1String(art.schliessen));
        m_schliessen->setFixedSize(13, 13);
        m_schliessen->setPixmap(bild(speicher->imgSchliessen));
        m_schliessen->setCursor(Qt::PointingHandCursor);
        m_schliessen->setToolTip(QStringLiteral("Schließen"));
        m_schliessen->installEventFilter(this);
        zeile->addWidget(m_schliessen);
    }
    // A panel is as wide as the table says, or wider where the header's caption, arrow and
    // close mark need it in the font in use: the caption always shows whole.
    m_breite = qMax(art.breite, pixel_zu_twips(zeile->sizeHint().width() + 2 * RAND));
    const int breite_px = twips_zu_pixel(m_breite);
    // The header is inset by the frame line at the top and sides and ends at kopf_px, where the
    // content starts.
    m_kopf->setGeometry(RAND, RAND, breite_px - 2 * RAND, kopf_px - RAND);
    // Header points arrive in pixels and are turned into twips, the unit of the panel's own
    // position.
    connect(m_kopf, &Ziehleiste::gedrueckt, this,
            [this](QPoint p) { kopf_runter(pixel_zu_twips(p.x()), pixel_zu_twips(p.y())); });
    connect(m_kopf, &Ziehleiste::bewegt, this,
            [this](QPoint p) { kopf_bewegt(pixel_zu_twips(p.x()), pixel_zu_twips(p.y())); });
    connect(m_kopf, &Ziehleiste::losgelassen, this, [this] { kopf_hoch(); });
    // A double click on the header folds or unfolds the panel, as the arrow does.
    connect(m_kopf, &Ziehleiste::doppelgeklickt, this, &Seitenpanel::klappen);

    // The tools keep their expanded size; collapsing only cuts the panel off below the
    // header.
    m_inhalt = new QWidget(this);
    m_inhalt->setObjectName(QLatin1String(art.name) + QStringLiteral("Inhalt"));
    // The content's height comes from the open height, whatever the panel's start height.
    m_inhalt->setGeometry(RAND, kopf_px, breite_px - 2 * RAND,
                          qMax(0, twips_zu_pixel(art.offenhoehe) - kopf_px - RAND));
    // Panels start hidden; oeffnen_umschalten places and shows them.
    hide();
    geometrie_anwenden();
}

QString Seitenpanel::beschriftung() const
{
    return m_titel->text();
}

void Seitenpanel::geometrie_anwenden()
{
    setGeometry(twips_zu_pixel(m_links), twips_zu_pixel(m_oben), twips_zu_pixel(m_breite), twips_zu_pixel(m_hoehe));
}

void Seitenpanel::setze_links(int twips)
{
    m_links = twips;
    geometrie_anwenden();
}

void Seitenpanel::setze_oben(int twips)
{
    m_oben = twips;
    geometrie_anwenden();
}

void Seitenpanel::setze_hoehe(int twips)
{
    // A negative height is ignored and the panel keeps its size.
    if (twips < 0)
        return;
    m_hoehe = twips;
    geometrie_anwenden();
}

void Seitenpanel::pfeil_setzen(bool unten)
{
    // Requires m_pfeil: the constructor and klappen call this only when the arrow exists.
    m_pfeil_unten = unten;
    Iconspeicher *speicher = iconspeicher();
    m_pfeil->setPixmap(bild(unten ? speicher->imgPfeilUnten : speicher->imgPfeilOben));
}

bool Seitenpanel::oeffnen_umschalten(int editor_oben, int innenbreite)
{
    // A visible panel is hidden and false is returned; hiding here does not run geschlossen,
    // unlike the close mark.
    if (!isHidden()) {
        hide();
        if (m_offen)
            *m_offen = false;
        return false;
    }
    m_oben = editor_oben;
    // The right edge meets the inner width: with an inner width of 12000 twips and a width of
    // 3915, the left edge is 8085. The height, collapsed or not, stays as it was.
    m_links = innenbreite - m_breite;
    geometrie_anwenden();
    // Raised before showing, so it appears above the editor and any other panel.
    raise();
    show();
    if (m_offen)
        *m_offen = true;
    return true;
}

void Seitenpanel::schliessen()
{
    hide();
    if (m_offen)
        *m_offen = false;
    // geschlossen is called only when it is set.
    if (geschlossen)
        geschlossen();
}

void Seitenpanel::klappen()
{
    const bool mit_pfeil = m_pfeil != nullptr;
    if (mit_pfeil)
        raise();
    // Any height but the collapsed one counts as open, so a start height that differs from
    // offenhoehe collapses on the first fold.
    if (m_hoehe != seitenpanel::EINGEKLAPPT) {
        setze_hoehe(seitenpanel::EINGEKLAPPT);
        if (mit_pfeil)
            pfeil_setzen(true);
    } else {
        setze_hoehe(m_art.offenhoehe);
        if (mit_pfeil)
            pfeil_setzen(false);
    }
}

void Seitenpanel::kopf_runter(int x, int y)
{
    // The flag and the grab point live in the Panelzug shared by reference, not in the panel.
    m_zug.panel_ziehen = true;
    m_zug.ziehen_x = x;
    m_zug.ziehen_y = y;
    raise();
}

void Seitenpanel::kopf_bewegt(int x, int y)
{
    if (!m_zug.panel_ziehen)
        return;
    // The grab point is not updated: each move adds the distance from it. This keeps the same spot
    // of the header under the pointer as long as points come relative to the header, which moves
    // along with the panel.
    m_links += x - m_zug.ziehen_x;
    m_oben += y - m_zug.ziehen_y;
    geometrie_anwenden();
}

void Seitenpanel::kopf_hoch()
{
    m_zug.panel_ziehen = false;
}

bool Seitenpanel::eventFilter(QObject *o, QEvent *e)
{
    if ((o == m_pfeil || o == m_schliessen) && e->type() == QEvent::MouseButtonRelease) {
        auto *m = static_cast<QMouseEvent *>(e);
        // The action runs only when the left button is released over the label, so pressing and
        // moving off cancels it.
        if (m->button() == Qt::LeftButton && static_cast<QWidget *>(o)->rect().contains(m->position().toPoint())) {
            if (o == m_pfeil)
                klappen();
            else
                schliessen();
        }
        // Every release on the two labels is consumed, whatever the button.
        return true;
    }
    return QFrame::eventFilter(o, e);
}

void leiste_in_spalten(QToolBar *leiste, QWidget *flaeche, int spalten)
{
    // The bar stays in place beneath with its own buttons; these show the same actions, and
    // so run the same commands, in the rows that the narrow panel has room for.
    auto *gitter = new QWidget(flaeche);
    gitter->setObjectName(leiste->objectName() + QStringLiteral("Zeilen"));
    gitter->setAutoFillBackground(true);
    auto *g = new QGridLayout(gitter);
    g->setContentsMargins(1, 1, 1, 1);
    g->setSpacing(0);
    int i = 0;
    for (QAction *a : leiste->actions()) {
        if (a->isSeparator())
            continue;
        auto *b = new QToolButton(gitter);
        b->setAutoRaise(true);
        b->setIconSize(leiste->iconSize());
        // The buttons share the bar's actions, so their enabled and checked state follows the
        // action, as the bar's does.
        b->setDefaultAction(a);
        // Actions fill rows first: with 3 columns the seventh action (i = 6) goes to row 2, column
        // 0.
        g->addWidget(b, i / spalten, i % spalten);
        ++i;
    }
    // An empty stretching row below the last one keeps the buttons at the top.
    g->setRowStretch(g->rowCount(), 1);
    // Beneath, the bar keeps the length that shows all its buttons.
    if (flaeche->layout())
        flaeche->layout()->removeWidget(leiste);
    leiste->setGeometry(QRect(QPoint(0, 0), leiste->sizeHint()));
    // The grid covers the area as it is now and lies above the bar.
    gitter->setGeometry(flaeche->rect());
    gitter->raise();
}
