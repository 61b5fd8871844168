// Moving between the open documents, the file store and session buttons, the code
// browser's button, the standard layout, the half-screen placements and full screen of the
// editor window.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QScreen>
#include <QTabBar>
#include <QTreeWidget>
#include <QUrl>

#include "editor/frmhaupt.h"
#include "editor/platzierung.h"
#include "platform/codeeditor/codeeditor.h"
#include "explorer/frmprojekt.h"
#include "platform/dialogdienst.h"
#include "platform/masse.h"
#include "platform/taskleiste.h"
#include "shell/allgemein.h"
#include "shell/einstellungsdateien.h"
#include "shell/frmmdimain.h"
#include "shell/frmnavigation.h"
#include "shell/frmrecent.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"
#include "codetools/seitenpanel.h"

namespace {

// The arrows' pressed look and click, and drops on the window combo.
class Navigationsfilter : public QObject {
public:
    // The watched controls are kept here: their last events come while the window is
    // destroyed, when its members may no longer be read.
    explicit Navigationsfilter(FrmHaupt *f)
        : QObject(f), m_f(f), m_links(f->icoPfeilLinks), m_rechts(f->icoPfeilRechts), m_fenster(f->cboFenster)
    {
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        // qobject_cast: a label being destroyed is no longer a label.
        auto *pfeil = (o == m_links || o == m_rechts) ? qobject_cast<QLabel *>(o) : nullptr;
        if (pfeil) {
            if (e->type() == QEvent::MouseButtonPress) {
                pfeil->setFrameShape(QFrame::Panel);
                pfeil->setFrameShadow(QFrame::Sunken);
                return true;
            }
            if (e->type() == QEvent::MouseButtonRelease) {
                pfeil->setFrameShape(QFrame::NoFrame);
                if (pfeil->rect().contains(static_cast<QMouseEvent *>(e)->position().toPoint())) {
                    if (o == m_links)
                        m_f->btnDateiBack_Click();
                    else
                        m_f->btnDateiVor_Click();
                }
                return true;
            }
        } else if (o == m_fenster) {
            if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
                auto *d = static_cast<QDragMoveEvent *>(e);
                d->setDropAction(Qt::CopyAction);
                d->accept();
                return true;
            }
            if (e->type() == QEvent::Drop) {
                auto *d = static_cast<QDropEvent *>(e);
                d->acceptProposedAction();
                m_f->cboFenster_Drop(d->mimeData());
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    FrmHaupt *m_f;
    const QObject *m_links;
    const QObject *m_rechts;
    const QObject *m_fenster;
};

// The document area that the window lives in, the taskbar where it reaches into that area
// and the project explorer, as the placements read them: in twips and in the area's own
// coordinates, since the window is placed there (the area has no scroll bars, so a place
// computed from the screen's size would put the window out of reach).
platzierung::Lage lage_lesen(const QMdiSubWindow *u)
{
    platzierung::Lage lage;
    const QWidget *flaeche = u->parentWidget();
    if (!flaeche)
        return lage;
    const QPoint ursprung = flaeche->mapToGlobal(QPoint(0, 0));
    const QRect innen(QPoint(0, 0), flaeche->size());
    lage.W = masse::pixel_zu_twips(innen.width());
    lage.H = masse::pixel_zu_twips(innen.height());
    lage.gezeigt = taskleiste_status();
    if (lage.gezeigt) {
        taskleiste_position(QStringLiteral("ALIGN"));
        lage.kante = taskleiste_wert;
        const taskleiste::Rechteck r = taskleiste::aktuell().rechteck;
        const QScreen *bildschirm = QApplication::primaryScreen();
        const QPoint schirm = bildschirm ? bildschirm->geometry().topLeft() : QPoint();
        const QRect teil =
            QRect(r.links, r.oben, r.rechts - r.links, r.unten - r.oben).translated(schirm - ursprung) & innen;
        // A taskbar beside the area leaves it whole; one on an edge none of the four still
        // counts, so that nothing is set then.
        if (teil.isEmpty() && taskleiste::kante(r) != 0) {
            lage.gezeigt = false;
            lage.kante.clear();
        } else {
            lage.l = masse::pixel_zu_twips(teil.left());
            lage.b = masse::pixel_zu_twips(teil.width());
            lage.h = masse::pixel_zu_twips(teil.height());
        }
    }
    FrmProjekt *p = frmProjekt();
    lage.PL = masse::links(p) - masse::pixel_zu_twips(ursprung.x());
    lage.PW = masse::breite(p);
    lage.PH = masse::hoehe(p);
    lage.PS_maximiert = p->isMaximized();
    lage.mittig = einstellung::haken(einstellung::FensterMittig) == Qt::Checked;
    return lage;
}

// The restore of a maximised or minimised window. One already normal is left as it stands:
// setting its state again would put it back to a size the document area remembered from
// before.
void normal_setzen(QMdiSubWindow *u)
{
    const Qt::WindowStates gross_klein = Qt::WindowMaximized | Qt::WindowMinimized;
    if (u->windowState() & gross_klein)
        u->setWindowState(u->windowState() & ~gross_klein);
}

platzierung::Geometrie geometrie_von(const QWidget *w)
{
    return {double(masse::links(w)), double(masse::oben(w)), double(masse::breite(w)), double(masse::hoehe(w))};
}

// One conversion at the end, the window made to lie inside its area; a place the window
// cannot take is left as it was. The edges are rounded, not the sizes, so that a window
// that ends at the area's edge ends there in pixels too.
void geometrie_setzen(QMdiSubWindow *u, platzierung::Geometrie g)
{
    if (const QWidget *flaeche = u->parentWidget())
        platzierung::einpassen(masse::breite(flaeche), masse::hoehe(flaeche), g);
    auto pixel = [](double twips) { return masse::pixel_zu_twips(masse::twips_zu_pixel(qRound(twips))); };
    const int links = pixel(g.L), oben = pixel(g.T);
    masse::platzieren(u, links, oben, pixel(g.L + g.W) - links, pixel(g.T + g.H) - oben);
}

}  // namespace

void FrmHaupt::navigation_anlegen()
{
    auto *filter = new Navigationsfilter(this);
    icoPfeilLinks->setToolTip(QStringLiteral("Zur vorherigen Datei blättern (ALT+1)"));
    icoPfeilRechts->setToolTip(QStringLiteral("Zur nächsten Datei blättern (ALT+2)"));
    icoPfeilLinks->installEventFilter(filter);
    icoPfeilRechts->installEventFilter(filter);
    cboFenster->setAcceptDrops(true);
    cboFenster->installEventFilter(filter);
    connect(cboFenster, &QComboBox::activated, this, [this](int) { cboFenster_Click(); });
}

// --- Window list ------------------------------------------------------------------------------

void FrmHaupt::cboFenster_Click()
{
    const QString text = cboFenster->currentText();
    // Only windows that are open: an empty or closed slot is passed over, never made.
    for (int i = 0; i < fensternamen.size(); ++i) {
        if (fensternamen.at(i) != text)
            continue;
        if (FrmHaupt *f = fenster_bei(i)) {
            f->aktivieren();
            frmNavigation();
            dokumenttab_auswaehlen(text);
        }
    }
    if (ist_vollbildliste) {
        picNavigate->setVisible(false);
        cboFenster->setVisible(false);
    }
}

void FrmHaupt::btnDateiBack_Click()
{
    // No wrap-around: the first entry stays; with none selected the first is taken.
    cboFenster->setCurrentIndex(qMax(0, cboFenster->currentIndex() - 1));
    cboFenster_Click();
}

void FrmHaupt::btnDateiVor_Click()
{
    const int naechster = cboFenster->currentIndex() + 1;
    if (naechster >= cboFenster->count())
        return;
    cboFenster->setCurrentIndex(naechster);
    cboFenster_Click();
}

void FrmHaupt::cboFenster_Drop(const QMimeData *daten)
{
    if (!daten || !daten->hasUrls())
        return;
    // As a drop on the view tabs: a file that does not open is reported and ends the drop.
    dateien_ablegen(daten->urls());
}

void FrmHaupt::btnDateispeicher_Click()
{
    if (MeCaption->text() == kUnbenannt)
        return;
    FrmRecent *r = frmRecent();
    r->dateispeicher_hinzufuegen(MeCaption->text());
    r->dateispeicher_speichern();
}

void FrmHaupt::btnSitzung_Click()
{
    FrmRecent *r = frmRecent();
    r->zeigen(r->SSTab->currentIndex());
}

void FrmHaupt::btnCodeBrowser_Click()
{
    if (!lstvCodeBrowser->isHidden()) {
        sichtbar_setzen(QStringLiteral("lstvCodeBrowser"), false);
        sichtbar_setzen(QStringLiteral("picSplitterCode"), false);
        codebrowser_offen = false;
    } else {
        codebrowser_einlesen();
        codebrowser_veraltet = false;
        sichtbar_setzen(QStringLiteral("lstvCodeBrowser"), true);
        sichtbar_setzen(QStringLiteral("picSplitterCode"), true);
        codebrowser_offen = true;
    }
    Form_Resize();
}

// --- Standard layout and half screens -----------------------------------------------------------

void FrmHaupt::ViewStandard()
{
    QMdiSubWindow *u = unterfenster();
    if (u) {
        normal_setzen(u);
        const platzierung::Lage lage = lage_lesen(u);
        platzierung::Geometrie g = geometrie_von(u);
        if (platzierung::standard(lage, g))
            geometrie_setzen(u, g);
    }
    Form_Resize();
    txtEdit->SetFocus();
}

void FrmHaupt::bildschirmhaelfte(platzierung::Haelfte seite)
{
    QMdiSubWindow *u = unterfenster();
    if (!u || u->isMinimized())
        return;
    normal_setzen(u);
    const platzierung::Lage lage = lage_lesen(u);
    platzierung::Geometrie g = geometrie_von(u);
    if (platzierung::haelfte(seite, lage, g))
        geometrie_setzen(u, g);
    // Typing goes on in the text, not in the button that placed the window.
    txtEdit->SetFocus();
}

void FrmHaupt::btnEditorTop_Click()
{
    bildschirmhaelfte(platzierung::Haelfte::Oben);
}

void FrmHaupt::btnEditorBottom_Click()
{
    bildschirmhaelfte(platzierung::Haelfte::Unten);
}

void FrmHaupt::btnEditorLeft_Click()
{
    bildschirmhaelfte(platzierung::Haelfte::Links);
}

void FrmHaupt::btnEditorRight_Click()
{
    bildschirmhaelfte(platzierung::Haelfte::Rechts);
}

// --- Full screen ----------------------------------------------------------------------------------

void FrmHaupt::vollbild()
{
    if (!picVollbild->isHidden()) {
        VollbildClose();
        return;
    }
    if (QMdiSubWindow *u = unterfenster())
        u->setWindowState(Qt::WindowMaximized);
    const fensterlayout::Fenster f = fensterflaeche();
    masse::setze_oben(picVollbild, masse::hoehe(picVollbild) / 2 + f.ScaleTop);
    // Sixteen widths of the bar as designed: a bar widened for its caption keeps its place.
    masse::setze_links(picVollbild, picVollbild->art().breite * 16);
    const fensterlayout::Rechteck editor = m_platz.value(QStringLiteral("txtEdit"));
    platz_setzen(QStringLiteral("txtEdit"), f.ScaleLeft, 0, editor.W, editor.H);
    sichtbar_setzen(QStringLiteral("picVollbild"), true);
    platz_setzen(QStringLiteral("txtEdit"), f.ScaleLeft, 0, f.ScaleWidth, f.ScaleHeight);
    picNavigate->setVisible(false);
    cboFenster->setVisible(false);
    ist_vollbild = true;
    ist_vollbildliste = true;
    Form_Resize();
    txtEdit->SetFocus();
}

void FrmHaupt::VollbildClose()
{
    if (QMdiSubWindow *u = unterfenster()) {
        normal_setzen(u);
        // The place it comes back to may stem from a larger area, or from before the main
        // window was made smaller.
        geometrie_setzen(u, geometrie_von(u));
    }
    sichtbar_setzen(QStringLiteral("picVollbild"), false);
    const fensterlayout::Fenster f = fensterflaeche();
    const int H_tab = m_platz.value(QStringLiteral("TabStrip")).H;
    platz_setzen(QStringLiteral("txtEdit"), f.ScaleLeft, f.ScaleTop + H_tab, f.ScaleWidth, f.ScaleHeight - H_tab);
    TabStrip->setVisible(true);
    picCodeleiste->setVisible(true);
    picNavigate->setVisible(true);
    cboFenster->setVisible(true);
    ist_vollbild = false;
    // Outside full screen a choice in the window list keeps the bar and the list.
    ist_vollbildliste = false;

    const fensterlayout::Rechteck splitter = m_platz.value(QStringLiteral("picSplitterDebug"));
    const fensterlayout::Rechteck ausgabe = m_platz.value(QStringLiteral("picDebugger"));
    if (H_tab + splitter.H + f.ScaleTop >= ausgabe.T) {
        const int splitter_oben = H_tab + f.ScaleTop;
        platz_setzen(QStringLiteral("picSplitterDebug"), splitter.L, splitter_oben, splitter.W, splitter.H);
        const int oben = splitter_oben + splitter.H;
        platz_setzen(QStringLiteral("picDebugger"), f.ScaleLeft, oben, ausgabe.W, f.ScaleHeight - oben);
        const fensterlayout::Rechteck pane = m_platz.value(QStringLiteral("picDebugger"));
        platz_setzen(QStringLiteral("txtDebugger"), fensterlayout::DEBUGGER_RAND, 0, pane.W - fensterlayout::DEBUGGER_RAND,
                     pane.H);
        for (const char *name : {"txtEdit", "lstvCodeBrowser", "picSplitterCode"}) {
            const fensterlayout::Rechteck r = m_platz.value(QString::fromLatin1(name));
            platz_setzen(QString::fromLatin1(name), r.L, r.T, r.W, splitter_oben);
        }
    }
    Form_Resize();
    txtEdit->SetFocus();
}

void FrmHaupt::VollbildFensterliste()
{
    if (!cboFenster->isHidden()) {
        picNavigate->setVisible(false);
        cboFenster->setVisible(false);
        return;
    }
    const fensterlayout::Fenster f = fensterflaeche();
    picNavigate->setVisible(true);
    masse::setze_links(picNavigate, f.ScaleLeft);
    cboFenster->setVisible(true);
    cboFenster->raise();
    masse::setze_oben(cboFenster, 0);
    masse::setze_links(cboFenster, masse::links(picNavigate) + masse::breite(picNavigate));
    masse::setze_breite(cboFenster, f.ScaleWidth - masse::breite(picNavigate));
    masse::setze_oben(picNavigate, 30);
    masse::setze_hoehe(picNavigate, masse::hoehe(cboFenster) - 30);
    masse::setze_oben(icoPfeilLinks, (masse::hoehe(picNavigate) - masse::hoehe(icoPfeilLinks)) / 2);
    masse::setze_oben(icoPfeilRechts, (masse::hoehe(picNavigate) - masse::hoehe(icoPfeilRechts)) / 2);
    picNavigate->raise();
}
