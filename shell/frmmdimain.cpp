/*
 * Builds and drives the main window: a tab strip of open documents across the top, the file pane
 * on the left and the MDI document area filling the rest. Form_Load sizes and centres the window
 * using twips, removes the placeholder tab and fills the pane before showing the window; every
 * resize then lays the three areas out again through MDIForm_Resize. The strip's clicks, context
 * menu and middle clicks map a tab key to an editor window through fenster_nach_name or
 * fensternummer, and the "Projekt-Explorer" key is handled apart. Files dropped on the window or
 * the strip are opened one by one, and closing the window succeeds only when the project
 * explorer's ende agrees.
 */
#include "shell/frmmdimain.h"
#include "shell/dateibereich.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QTabWidget>
#include <QUrl>

#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "explorer/projekt_oeffnen.h"
#include "platform/einzelform.h"
#include "platform/masse.h"
#include "platform/dialogdienst.h"
#include "platform/tabstreifen.h"
#include "platform/ziehleiste.h"
#include "shell/allgemein.h"
#include "shell/frmrecent.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"

namespace {

// Heights of the tab strip in its two modes, and the design width of the file pane.
constexpr int kEinreihig = 375;
// Twice the single-row height, enough for two rows of tabs.
constexpr int kZweireihig = 750;
constexpr int kDateibereichBreite = 3600;
// The key of the explorer's tab. Clicks and the popup menu treat it apart from document tabs.
const QString kExplorer = QStringLiteral("Projekt-Explorer");
}  // namespace

KORVANE_EINZELFORM(FrmMDIMain, frmMDIMain)

FrmMDIMain::FrmMDIMain()
{
    setWindowTitle(QStringLiteral("Korvane HTML Editor"));
    setAcceptDrops(true);
    auto *mitte = new QWidget(this);
    setCentralWidget(mitte);

    ImageList1 = {QIcon(QStringLiteral(":/bilder/explorer.png"))};
    picNavigation = new QWidget(mitte);
    tabNavigation = new TabStreifen(picNavigation);
    // The design's placeholder tab; Load removes it.
    tabNavigation->hinzufuegen(QStringLiteral("Tab1"), QStringLiteral("Tab1"));
    masse::setze_hoehe(tabNavigation, kEinreihig);
    tabNavigation->setAcceptDrops(true);
    // The filter routes drags and drops on the strip to the main window's own drag and drop
    // handlers.
    tabNavigation->installEventFilter(this);

    dateibereich_aufbauen();
    masse::setze_breite(picProjekt, kDateibereichBreite);

    mdi = new QMdiArea(mitte);
    // The document area refuses drops itself, so files dropped on it go to the main window's
    // dropEvent.
    mdi->setAcceptDrops(false);

    mnuOptionen = new QMenu(this);
    mnuOptionenFilename = mnuOptionen->addAction(QStringLiteral("Aktionen für Datei"));
    // The first entry is a disabled heading; optionen_vorbereiten puts the file name into its
    // text.
    mnuOptionenFilename->setEnabled(false);
    mnuOptionenDateiClose = mnuOptionen->addAction(QStringLiteral("Datei schließen"));
    mnuOptionenDateispeicher = mnuOptionen->addAction(QStringLiteral("Datei in Dateispeicher"));
    mnuOptionenCopyDateiname = mnuOptionen->addAction(QStringLiteral("Dateiname kopieren"));
    mnuOptionenCopyPfad = mnuOptionen->addAction(QStringLiteral("Pfad kopieren"));
    mnuOptionenTrenner = mnuOptionen->addSeparator();
    mnuOptionenZweireihig = mnuOptionen->addAction(QStringLiteral("Tabs zweireihig"));
    mnuOptionenZweireihig->setCheckable(true);
    connect(mnuOptionenDateiClose, &QAction::triggered, this, &FrmMDIMain::mnuOptionenDateiClose_Click);
    connect(mnuOptionenDateispeicher, &QAction::triggered, this, &FrmMDIMain::mnuOptionenDateispeicher_Click);
    connect(mnuOptionenCopyDateiname, &QAction::triggered, this, &FrmMDIMain::mnuOptionenCopyDateiname_Click);
    connect(mnuOptionenCopyPfad, &QAction::triggered, this, &FrmMDIMain::mnuOptionenCopyPfad_Click);
    connect(mnuOptionenZweireihig, &QAction::triggered, this, &FrmMDIMain::mnuOptionenZweireihig_Click);

    mnuSitzung = new QMenu(QStringLiteral("Sitzung"), this);
    mnuSitzungSitzungen = mnuSitzung->addAction(QStringLiteral("Sitzungen"));
    mnuSitzungDateispeicher = mnuSitzung->addAction(QStringLiteral("Dateispeicher"));
    mnuSitzungFavoriten = mnuSitzung->addAction(QStringLiteral("Favoriten"));
    mnuSitzung->addSeparator();
    mnuSitzungManager = mnuSitzung->addAction(QStringLiteral("Manager"));
    connect(mnuSitzungSitzungen, &QAction::triggered, this, [this] { sitzung_zeigen(0); });
    connect(mnuSitzungDateispeicher, &QAction::triggered, this, [this] { sitzung_zeigen(1); });
    connect(mnuSitzungFavoriten, &QAction::triggered, this, [this] { sitzung_zeigen(2); });
    // Manager opens page 0, the same page as Sitzungen.
    connect(mnuSitzungManager, &QAction::triggered, this, [this] { sitzung_zeigen(0); });

    connect(tabNavigation, &TabStreifen::geklickt, this, &FrmMDIMain::tabNavigation_Click);
    connect(tabNavigation, &TabStreifen::kontextmenue, this, [this](const QString &s, const QPoint &pos) {
        // The document entries are hidden or relabelled for the tab under the pointer before the
        // menu pops up at the given position.
        optionen_vorbereiten(s);
        mnuOptionen->popup(pos);
    });
    connect(tabNavigation, &TabStreifen::mittelklick, this, &FrmMDIMain::tabNavigation_Mittelklick);
}

FrmMDIMain::~FrmMDIMain() = default;

void FrmMDIMain::Form_Load()
{
    // Only "Dateisystem" can be reached.
    TabLeft->setTabEnabled(1, false);
    // The tab is disabled as well as hidden, so it cannot be selected at all.
    TabLeft->setTabVisible(1, false);
    TabLeft->setCurrentIndex(0);

    setWindowTitle(programm_info(QStringLiteral("version"), windowTitle()));
    // The window is 1200 by 720 pixels, held in twips and converted back to pixels for resize.
    const int breite = pixel_in_twips_x(1200), hoehe = pixel_in_twips_y(720);
    resize(masse::twips_zu_pixel(breite), masse::twips_zu_pixel(hoehe));
    if (const QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect b = s->geometry();
        // Centred on the primary screen. For example, a 1920-pixel-wide screen gives a left offset
        // of (1920 − 1200) / 2 = 360 pixels, worked out in twips.
        const int links = (pixel_in_twips_x(b.width()) - breite) / 2;
        const int oben = (pixel_in_twips_y(b.height()) - hoehe) / 2;
        move(b.left() + masse::twips_zu_pixel(links), b.top() + masse::twips_zu_pixel(oben));
    }
    // Removes the "Tab1" placeholder added in the constructor, looked up by its key at index 0.
    tabNavigation->entfernen(tabNavigation->schluessel(0));

    for (Ziehleiste *z : {picSplitter, picSplitterDateisystem}) {
        // A splitter that is null is skipped.
        if (!z)
            continue;
        z->setBackgroundRole(QPalette::Button);
        z->setContentsMargins(0, 0, 0, 0);
    }
    IconsDateisystem();
    IconsWorkingset();
    refresh_filesystem(false);
    // Lays the window out once before show so that the first frame already has its final geometry.
    MDIForm_Resize();
    show();
}

void FrmMDIMain::resizeEvent(QResizeEvent *e)
{
    // The base handler runs first so that the new size is in place before the layout.
    QMainWindow::resizeEvent(e);
    MDIForm_Resize();
}

// The strips along the top and the left edge and the document area in the rest.
void FrmMDIMain::raender_setzen()
{
    QWidget *mitte = centralWidget();
    const int b = mitte->width(), h = mitte->height();
    const int oben = picNavigation->height();
    picNavigation->setGeometry(0, 0, b, oben);
    // The pane keeps its own width; only its position and height change. The document area takes
    // the width left over, and no width or height goes below zero.
    picProjekt->setGeometry(0, oben, picProjekt->width(), qMax(0, h - oben));
    mdi->setGeometry(picProjekt->width(), oben, qMax(0, b - picProjekt->width()), qMax(0, h - oben));
}

void FrmMDIMain::MDIForm_Resize()
{
    // A minimised window has no usable size, so the layout waits for the next resize.
    if (isMinimized())
        return;
    // Each step on its own: one that cannot be done is skipped.
    raender_setzen();
    // The strip spans picNavigation's full width and picNavigation takes the strip's height.
    // raender_setzen then runs again because its first pass used the old height.
    masse::platzieren(tabNavigation, 0, 0, masse::breite(picNavigation), masse::hoehe(tabNavigation));
    masse::setze_hoehe(picNavigation, masse::hoehe(tabNavigation));
    raender_setzen();
    const int splitter_breite = masse::breite(picSplitter);
    // The splitter sits on the pane's right edge, and TabLeft fills the pane to the left of it.
    masse::platzieren(picSplitter, masse::breite(picProjekt) - splitter_breite, 0, splitter_breite,
                      masse::hoehe(this));
    // The pane's inner height: the client area below the tab strip.
    masse::platzieren(TabLeft, 0, 0, masse::breite(picProjekt) - splitter_breite, masse::hoehe(picProjekt));
    dateibereich_layout();
}

void FrmMDIMain::closeEvent(QCloseEvent *e)
{
    // Closing the main window is the way out of the program.
    if (frmProjekt()->ende())
        e->accept();
    else
        e->ignore();
}

void FrmMDIMain::editor_aktivieren(FrmHaupt *f)
{
    if (!f)
        return;
    // The editor may sit at any depth inside its MDI subwindow, so the parents are walked up to
    // the first QMdiSubWindow.
    for (QWidget *w = f; w; w = w->parentWidget()) {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w)) {
            mdi->setActiveSubWindow(sub);
            break;
        }
    }
    // The main window itself is raised too, and the editor gets the keyboard focus.
    activateWindow();
    raise();
    f->setFocus();
}

// --- Drops -----------------------------------------------------------------------------------

void FrmMDIMain::dragEnterEvent(QDragEnterEvent *e)
{
    // Every drag is accepted as a copy, whatever it carries; what can actually be opened is sorted
    // out on drop.
    e->setDropAction(Qt::CopyAction);
    e->accept();
}

void FrmMDIMain::dropEvent(QDropEvent *e)
{
    QStringList pfade;
    // Only local file URLs are kept; any other URL is dropped without a word.
    if (e->mimeData()->hasUrls())
        for (const QUrl &u : e->mimeData()->urls())
            if (u.isLocalFile())
                pfade << u.toLocalFile();
    e->setDropAction(Qt::CopyAction);
    e->accept();
    // The drop is accepted before opening, so the source sees a copy even when nothing opens.
    dateien_ablegen(pfade);
}

void FrmMDIMain::dateien_ablegen(const QStringList &pfade)
{
    // A failure ends the drop without a word, as a file gone meanwhile does; what is there
    // and does not open (a device, FIFO or socket, a file that reads on without end) is
    // named, as the other drops do, since nothing else tells why it stays shut.
    for (const QString &p : pfade) {
        QString grund;
        // Opening stops at the first file that fails, and the later files of the drop are not
        // tried.
        if (!dokument_oeffnen(p, &grund)) {
            // A path that no longer exists gets no message. An existing one that failed is
            // reported with the reason dokument_oeffnen gave.
            if (QFileInfo::exists(p))
                ablage_nicht_geoeffnet(grund);
            return;
        }
    }
}

bool FrmMDIMain::eventFilter(QObject *o, QEvent *e)
{
    if (o == tabNavigation) {
        if (e->type() == QEvent::DragEnter) {
            dragEnterEvent(static_cast<QDragEnterEvent *>(e));
            // Returning true keeps the strip from handling the drag itself.
            return true;
        }
        if (e->type() == QEvent::Drop) {
            dropEvent(static_cast<QDropEvent *>(e));
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

// --- Tab strip ---------------------------------------------------------------------------------

void FrmMDIMain::tabNavigation_Click(const QString &schluessel)
{
    // The explorer tab brings up the project explorer. Any other key becomes a window number, and
    // 0 means no editor to activate.
    if (schluessel == kExplorer) {
        projektexplorer();
        return;
    }
    if (const int i = fensternummer(schluessel))
        editor_aktivieren(fenster_bei(i));
}

FrmHaupt *FrmMDIMain::popup_fenster() const
{
    // Returns null when there is no popup key or the popup key is the explorer tab, so the file
    // actions do nothing there.
    if (m_popup_schluessel.isEmpty() || m_popup_schluessel == kExplorer)
        return nullptr;
    return fenster_nach_name(m_popup_schluessel);
}

void FrmMDIMain::optionen_vorbereiten(const QString &schluessel)
{
    m_popup_schluessel = schluessel;
    const bool dokument = schluessel != kExplorer;
    // On the explorer tab only the two copy entries and the two-row toggle stay visible.
    for (QAction *a : {mnuOptionenFilename, mnuOptionenDateiClose, mnuOptionenDateispeicher, mnuOptionenTrenner})
        a->setVisible(dokument);
    if (!dokument)
        return;
    const int i = tabNavigation->index_von(schluessel);
    // A key that is no longer in the strip gives an empty name.
    const QString name = i < 0 ? QString() : tabNavigation->beschriftung(i);
    mnuOptionenFilename->setText(QStringLiteral("Aktionen für Datei: \"") + name + QLatin1Char('"'));
    mnuOptionenDateiClose->setText(QStringLiteral(" » schließen"));
    mnuOptionenDateispeicher->setText(QStringLiteral(" » in Dateispeicher"));
    mnuOptionenCopyDateiname->setText(QStringLiteral(" » Dateiname kopieren"));
    mnuOptionenCopyPfad->setText(QStringLiteral(" » Pfad kopieren"));
}

void FrmMDIMain::mnuOptionenDateiClose_Click()
{
    if (FrmHaupt *f = popup_fenster())
        f->schliessen();
}

void FrmMDIMain::mnuOptionenDateispeicher_Click()
{
    FrmHaupt *f = popup_fenster();
    // An unnamed document has no path to store.
    if (!f || f->MeCaption->text() == kUnbenannt)
        return;
    FrmRecent *r = frmRecent();
    r->dateispeicher_hinzufuegen(f->MeCaption->text());
    // The file store is written to disk right away.
    r->dateispeicher_speichern();
}

void FrmMDIMain::mnuOptionenCopyDateiname_Click()
{
    // Copies the tab's caption, not the editor's path; a key that is no longer in the strip copies
    // nothing.
    const int i = tabNavigation->index_von(m_popup_schluessel);
    if (i < 0)
        return;
    QClipboard *c = QGuiApplication::clipboard();
    // The clipboard is cleared before the new text is set.
    c->clear();
    c->setText(tabNavigation->beschriftung(i));
}

void FrmMDIMain::mnuOptionenCopyPfad_Click()
{
    FrmHaupt *f = popup_fenster();
    if (!f)
        return;
    QClipboard *c = QGuiApplication::clipboard();
    c->clear();
    c->setText(f->MeCaption->text());
}

void FrmMDIMain::mnuOptionenZweireihig_Click()
{
    // The strip's own mode decides (a menu click has already toggled the checkmark).
    const bool zweireihig = !tabNavigation->mehrzeilig();
    tabNavigation->setze_mehrzeilig(zweireihig);
    // The height switches between kEinreihig and kZweireihig, and picNavigation follows so that
    // the areas below it move.
    masse::setze_hoehe(tabNavigation, zweireihig ? kZweireihig : kEinreihig);
    masse::setze_hoehe(picNavigation, masse::hoehe(tabNavigation));
    mnuOptionenZweireihig->setChecked(zweireihig);
    projektexplorer();
    // The window is laid out again so that the pane and the document area start below the new
    // strip height.
    MDIForm_Resize();
}

void FrmMDIMain::tabNavigation_Mittelklick(const QString &schluessel)
{
    // The document under the pointer, as the popup's "» schließen" does.
    if (FrmHaupt *f = fenster_nach_name(schluessel))
        f->schliessen();
}

void FrmMDIMain::sitzung_zeigen(int seite)
{
    // Brought to the front too: a session manager already open behind other windows would
    // otherwise stay hidden.
    frmRecent()->zeigen(seite);
}
