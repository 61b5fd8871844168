/*
 * Builds the project explorer window and runs the program's start and end. The constructor creates
 * the five tabs, the frame with the list of open windows, the project tree with its notes and
 * their splitter, and the inner plugin tabs. Form_Load performs the start-up in a fixed order,
 * reporting each step by name to the observer that ladebeobachter holds. ende closes the editor
 * windows and the script console, asks about unsaved settings, project and program list, and then
 * ends the program. Form_Resize places the panes in twips on every resize and tab change, and the
 * splitter handlers move the boundary between tree and notes.
 */
#include "explorer/frmprojekt.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QPalette>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "editor/frmhaupt.h"
#include "explorer/frmscriptkonsole.h"
#include "platform/dialogdienst.h"
#include "platform/einzelform.h"
#include "platform/masse.h"
#include "platform/mauszeiger.h"
#include "platform/tabstreifen.h"
#include "platform/ziehleiste.h"
#include "shell/allgemein.h"
#include "shell/einstellungsdateien.h"
#include "shell/frmmdimain.h"
#include "shell/frmnavigation.h"
#include "shell/frmrecent.h"
#include "shell/frmstart.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"
#include "shell/start.h"

namespace {

const QString kExplorer = QStringLiteral("Projekt-Explorer");
// In twips. Form_Load sizes the window to this width, and schrift_anpassen fits the captions to
// it.
constexpr int kBreite = 4200;          // width of the window
// Form_Resize keeps the frame at this height at the bottom of the window, and the tab control
// takes the rest above it.
constexpr int kFrameHoehe = 2535;      // frame with the window list
constexpr int kSplitterHoehe = 60;
// After the first layout the notes keep whatever height they have, so this is only the starting
// value.
constexpr int kNotizenHoehe = 1500;    // first height of the notes pane
}  // namespace

KORVANE_EINZELFORM(FrmProjekt, frmProjekt)

std::function<void(const QString &)> &FrmProjekt::ladebeobachter()
{
    // An empty function until someone assigns one. schritt calls it only when it is set.
    static std::function<void(const QString &)> b;
    return b;
}

void FrmProjekt::schritt(const char *name)
{
    if (ladebeobachter())
        ladebeobachter()(QString::fromLatin1(name));
}

FrmProjekt::FrmProjekt()
{
    setWindowTitle(kExplorer);
    auto *mitte = new QWidget(this);
    setCentralWidget(mitte);

    SSTab1 = new QTabWidget(mitte);
    tabDateien = new QWidget;
    tabProjekte = new QWidget;
    tabConfig = new QWidget;
    tabRun = new QWidget;
    tabPlugins = new QWidget;
    SSTab1->addTab(tabDateien, QStringLiteral("Dateie&n"));
    SSTab1->addTab(tabProjekte, QStringLiteral("&Projekte"));
    SSTab1->addTab(tabConfig, QStringLiteral("&Config"));
    SSTab1->addTab(tabRun, QStringLiteral("&Run"));
    SSTab1->addTab(tabPlugins, QStringLiteral("P&lugins"));
    // Five tabs in a narrow window: tighter tabs, so that all of them show. The current one
    // stands up in the page's colour and joins the page; the others sit lower and darker
    // (the button and window colours are the same in many styles).
    const QPalette farben = SSTab1->palette();
    // Unselected tabs get the window colour darkened by 15 percent. The selected tab drops its top
    // margin and bottom border so that it joins the page.
    SSTab1->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { padding: 3px 5px; border: 1px solid palette(mid); margin-top: 2px;"
                       " background: %1; }"
                       " QTabBar::tab:selected { background: palette(window); border-bottom-color: palette(window);"
                       " margin-top: 0px; }")
            .arg(farben.color(QPalette::Window).darker(115).name()));

    SSTabPlugin = new QTabWidget(tabPlugins);
    tabProgramme = new QWidget;
    tabToolbox = new QWidget;
    tabScripting = new QWidget;
    SSTabPlugin->addTab(tabProgramme, QStringLiteral("Progra&mme"));
    SSTabPlugin->addTab(tabToolbox, QStringLiteral("Plugin-&Toolbox"));
    SSTabPlugin->addTab(tabScripting, QStringLiteral("S&cripting"));

    Frame1 = new QGroupBox(QStringLiteral("Geöffnete Dateien"), mitte);
    lstFenster = new QListWidget(Frame1);
    // Several windows can be selected at once.
    lstFenster->setSelectionMode(QAbstractItemView::ExtendedSelection);

    // Projects: tree, list of project files, path label, notes and the bar between them.
    trvProjekt = new ProjektBaum(tabProjekte);
    trvProjekt->setHeaderHidden(true);
    cboProjekte = new QComboBox(tabProjekte);
    lblProjekt = new QLabel(kUnbenannt, tabProjekte);
    txtTodo = new QPlainTextEdit(tabProjekte);
    // projekte_layout reads this height back, so it has to be set before the first layout.
    masse::setze_hoehe(txtTodo, kNotizenHoehe);
    picSplitterProjekt = new Ziehleiste(Qt::Horizontal, tabProjekte);
    // The three splitter signals map to the press, move and release handlers below.
    connect(picSplitterProjekt, &Ziehleiste::gedrueckt, this, &FrmProjekt::splitter_gedrueckt);
    connect(picSplitterProjekt, &Ziehleiste::bewegt, this, &FrmProjekt::splitter_bewegt);
    connect(picSplitterProjekt, &Ziehleiste::losgelassen, this, &FrmProjekt::splitter_losgelassen);

    // The settings pages are built before schrift_anpassen, which measures the captions on them.
    programmtab_aufbauen();
    plugintab_aufbauen();

    scripting_aufbauen();

    einstellungsseiten_aufbauen();
    schrift_anpassen();

    menues_aufbauen();

    // Each tab lays out its page differently, so a tab change needs a new layout.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { Form_Resize(); });
    connect(SSTabPlugin, &QTabWidget::currentChanged, this, [this] { Form_Resize(); });
    einstellungen_verbinden();
}

FrmProjekt::~FrmProjekt() = default;

void FrmProjekt::schrift_anpassen()
{
    // The window is only 4200 twips wide: its face is made small (and narrow, where the
    // system has a narrow face) until every settings caption fits between the margins.
    QStringList texte, haken;
    // Collects every label and checkbox caption on the Config and Run pages.
    for (QWidget *seite : {tabConfig, tabRun}) {
        for (QLabel *l : seite->findChildren<QLabel *>())
            texte << l->text();
        for (QCheckBox *c : seite->findChildren<QCheckBox *>())
            haken << c->text();
    }
    // The extra room a checkbox needs beside its text: the indicator, the spacing and 4 pixels.
    const int kasten = style()->pixelMetric(QStyle::PM_IndicatorWidth)
        + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + 4;
    // The space available is the window width less 240 twips of margins, less 4 more pixels.
    const int platz = masse::twips_zu_pixel(kBreite - 240) - 4;
    QFont f = font();
    f.setStretch(QFont::SemiCondensed);
    // Starts at 8 points at most, or at the current size if that is smaller.
    f.setPointSizeF(qMin(f.pointSizeF(), 8.0));
    auto breitester = [&](const QFont &schrift) {
        const QFontMetrics fm(schrift);
        int b = 0;
        for (const QString &t : texte)
            b = qMax(b, fm.horizontalAdvance(t));
        for (const QString &t : haken)
            b = qMax(b, fm.horizontalAdvance(t) + kasten);
        return b;
    };
    // Shrinks in half-point steps, but never below 6.5 points. From 8 that is at most three steps
    // (7.5, 7, 6.5), and at 6.5 it stops even if a caption still does not fit.
    while (f.pointSizeF() > 6.5 && breitester(f) > platz)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    setFont(f);
}

// --- Start ----------------------------------------------------------------------------------

void FrmProjekt::Form_Load()
{
    // Each step name goes to the load observer before the step runs.
    schritt("frmStart");
    mauszeiger::sanduhr();
    frmStart()->show();
    // The start window is repainted at once, so that it shows during the long start-up below.
    frmStart()->repaint();

    schritt("platzieren");
    // The current position stays when the taskbar is shown but its edge is none of "1" to "4".
    int links = masse::links(this), oben = masse::oben(this);
    if (taskleiste_status()) {
        taskleiste_position(QStringLiteral("ALIGN"));
        if (taskleiste_wert == QLatin1String("1")) {
            // On edge "1" the window starts right of the taskbar: its left plus its width.
            links = taskleiste_links.toInt() + taskleiste_breite.toInt();
            oben = 0;
        } else if (taskleiste_wert == QLatin1String("2") || taskleiste_wert == QLatin1String("4")) {
            links = 0;
            oben = 0;
        } else if (taskleiste_wert == QLatin1String("3")) {
            links = 0;
            // On edge "3" the window starts below the taskbar.
            oben = taskleiste_hoehe.toInt();
        }
    } else {
        // A hidden taskbar puts the window at the top left.
        links = 0;
        oben = 0;
    }
    move(masse::twips_zu_pixel(links), masse::twips_zu_pixel(oben));

    schritt("groesse");
    // The main window's inner height less 600 twips, never below 0.
    const int hoehe = masse::hoehe(frmMDIMain()->centralWidget()) - 600;
    resize(masse::twips_zu_pixel(kBreite), masse::twips_zu_pixel(qMax(0, hoehe)));
    show();

    schritt("ini_einstellungen_einlesen");
    ini_einstellungen_einlesen(this);
    // Cleared after reading, so that ende asks about saving only for changes made afterwards.
    einstellungen_geaendert = false;

    schritt("standardsyntax");
    const QString syntax = txtStandardsyntax->text();
    // An empty setting falls back to HTML. A name ending in ".snx" is kept directly as the
    // language mode. Any other name goes through standardsyntax.
    if (syntax.isEmpty())
        standardsyntax(QStringLiteral("HTML"));
    else if (syntax.right(4) == QLatin1String(".snx"))
        sprachmodus = syntax;
    else
        standardsyntax(syntax);

    schritt("IconsProjekt");
    IconsProjekt();
    schritt("IconsScripting");
    IconsScripting();
    schritt("IconsToolbox");
    IconsToolbox();

    schritt("registerzaehler");
    fensternamen_max = 0;
    fenster_max = 0;

    schritt("tabNavigation");
    TabStreifen *tabs = frmMDIMain()->tabNavigation;
    tabs->hinzufuegen(kExplorer, kExplorer, kExplorer);
    tabs->setze_bildliste(frmMDIMain()->ImageList1);
    // The explorer's tab shows image 1 of the main window's image list, and is selected.
    tabs->setze_bild(kExplorer, 1);
    tabs->auswaehlen(kExplorer);

    if (chkEditorfenster->checkState() == Qt::Checked) {
        schritt("neues_dokument");
        neues_dokument();
    }

    schritt("Iconspeicher");
    iconspeicher_laden();

    schritt("compilerliste_einlesen");
    compilerliste_einlesen(this);

    schritt("projekte_einlesen");
    // 250 twips of indentation per tree level.
    trvProjekt->setIndentation(masse::twips_zu_pixel(250));
    trvProjekt->setRootIsDecorated(true);
    projekte_einlesen();
    ordneransicht_starten();
    projekt_geaendert = false;

    // From here on a step that fails is skipped.
    schritt("fensterspalten");
    // Non-numeric or out-of-range text is clamped to 0..1000. For example "5000" gives 1000
    // columns.
    fensterspalten_setzen(int(qBound(0LL, zahlenwert(txtFensterspalten->text()), 1000LL)));

    schritt("programmliste");
    programmliste();
    schritt("programmliste_einlesen");
    programmliste_einlesen(this);

    schritt("plugindateien_einlesen");
    plugindateien_einlesen(QStringLiteral("*.*"));
    schritt("scripte_einlesen");
    scripte_einlesen(QStringLiteral("*.*"));

    schritt("standardsyntaxliste_einlesen");
    standardsyntaxliste_einlesen();
    schritt("syntax_dateien_einlesen_auswahl");
    syntax_dateien_einlesen_auswahl();

    schritt("frmStart_entladen");
    frmStart_entladen();

    schritt("notizen");
    // The notes are shown unless the setting is exactly "False" or "Falsch". An empty value shows
    // them.
    const bool notizen = notizen_anzeigen != QLatin1String("False") && notizen_anzeigen != QLatin1String("Falsch");
    txtTodo->setVisible(notizen);
    picSplitterProjekt->setVisible(notizen);
    mnuProjektnotizen->setChecked(notizen);
    // A new layout, so that the tree fills the notes' space when the notes are hidden.
    Form_Resize();

    schritt("frmRecent");
    frmRecent();

    if (chkSitzung->checkState() == Qt::Checked) {
        schritt("letzte_sitzung_oeffnen");
        letzte_sitzung_oeffnen();
    }

    schritt("makro_zaehler");
    makro_zaehler_zuruecksetzen();
    mauszeiger::normal();
}

// --- End -------------------------------------------------------------------------------------

bool FrmProjekt::ende()
{
    // Once the program has ended, later calls, such as the close event it triggers, just agree.
    if (m_beendet)
        return true;
    // A call made while ende is already running is refused. The guard below clears the flag on
    // every return, early ones included.
    if (m_im_ende)
        return false;
    m_im_ende = true;
    struct Zuruecksetzen {
        bool &b;
        ~Zuruecksetzen() { b = false; }
    } zurueck{m_im_ende};

    // The session log first, while every window and list is still there.
    sitzung_speichern(this, frmRecent());
    frmRecent_entladen();

    if (lstFenster->count() > 0) {
        // In the order of their numbers, the oldest window first.
        QList<int> nummern;
        for (int k = 0; k < lstFenster->count(); ++k)
            if (const int i = fensternummer(lstFenster->item(k)->text()))
                nummern << i;
        // Ascending numbers. Names for which fensternummer returns 0 were skipped above.
        std::sort(nummern.begin(), nummern.end());
        for (const int i : nummern) {
            FrmHaupt *f = fenster_bei(i);
            // A confirmed save that failed keeps its window, and the program with it.
            if (f && !f->schliessen())
                return false;
        }
    }
    // The script console as by its close box: a script that cannot be written keeps it.
    if (FrmScriptkonsole *k = frmScriptkonsole_geladen(); k && !k->schliessen())
        return false;

    const QString titel = QStringLiteral("Speicherabfrage");
    const QString frage = QStringLiteral("\r\nÄnderungen jetzt speichern ?");
    // Each question is asked only when its flag is set. Answering no goes on without saving, while
    // yes followed by a failed save cancels the whole end.
    if (einstellungen_geaendert
        && dialoge::frage_ja(QStringLiteral("Projektexplorer: Einstellungen geändert !") + frage, titel)
        && !btnINISave_Click())
        return false;
    if (projekt_geaendert
        && dialoge::frage_ja(QStringLiteral("Projektexplorer: Projekt geändert !") + frage, titel)
        && !mnuProjektSpeichern_Click())
        return false;
    if (programmliste_geaendert
        && dialoge::frage_ja(QStringLiteral("Plugins: Programmliste geändert !") + frage, titel)
        && !btnProgrammListeINISave_Click())
        return false;

    for (QString &name : fensternamen)
        name.clear();
    // Set before programm_beenden, so that a close event arriving from it finds the end already
    // done.
    m_beendet = true;
    programm_beenden();
    return true;
}

void FrmProjekt::closeEvent(QCloseEvent *e)
{
    // The window closes only when ende agrees, otherwise it stays open.
    if (ende())
        e->accept();
    else
        e->ignore();
}

// --- Activation and tabs -------------------------------------------------------------------------

void FrmProjekt::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    // Runs only when the window gains activation, not when it loses it.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void FrmProjekt::Form_Activate()
{
    // Does nothing while the main window is not loaded.
    if (FrmMDIMain *m = frmMDIMain_geladen())
        m->tabNavigation->auswaehlen(kExplorer);
}

void FrmProjekt::fokus_auf_projekttab()
{
    SSTab1->setCurrentWidget(tabProjekte);
    SSTab1->setFocus();
}

void FrmProjekt::Navigation()
{
    FrmNavigation *n = frmNavigation();
    n->show();
    // The navigation window is placed 300 twips above the bottom of the main window's inner area,
    // at its left edge.
    const int oben = masse::hoehe(frmMDIMain()->centralWidget()) - masse::hoehe(n) - 300;
    n->move(0, masse::twips_zu_pixel(oben));
    mnuNavigation->setChecked(true);
}

// --- Layout ----------------------------------------------------------------------------------------

void FrmProjekt::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

void FrmProjekt::fensterspalten_setzen(int spalten)
{
    // Entries run top to bottom and wrap into the given number of columns.
    const bool mehrere = spalten > 1;
    // With wrapping on, entries fill a column top to bottom before moving to the next one.
    lstFenster->setFlow(QListView::TopToBottom);
    lstFenster->setWrapping(mehrere);
    // Stored so that Form_Resize can apply the same count again at the list's new width.
    lstFenster->setProperty("spalten", spalten);
    if (mehrere) {
        // For example, a 300-pixel viewport with 3 columns gives cells 100 pixels wide. The cell
        // width is at least 1.
        const int b = qMax(1, lstFenster->viewport()->width() / spalten);
        lstFenster->setGridSize(QSize(b, lstFenster->fontMetrics().height() + 4));
    } else {
        // One column or fewer: no wrapping and the default grid.
        lstFenster->setGridSize(QSize());
    }
}

void FrmProjekt::Form_Resize()
{
    QWidget *innen = centralWidget();
    const int ib = masse::breite(innen), ih = masse::hoehe(innen);
    masse::platzieren(Frame1, 0, ih - kFrameHoehe, ib, kFrameHoehe);
    // The list sits inside the frame with 60 twips of margin on each side, below the frame's
    // caption.
    masse::platzieren(lstFenster, 60, 240, masse::breite(Frame1) - 120, 2205);
    // The tab control fills what remains above the frame, less a 45-twip gap.
    masse::platzieren(SSTab1, 0, 0, ib, ih - masse::hoehe(Frame1) - 45);
    // Recomputes the column width for the list's new size.
    fensterspalten_setzen(lstFenster->property("spalten").toInt());

    QWidget *seite = SSTab1->currentWidget();
    const int tb = masse::breite(SSTab1);
    const int th = masse::hoehe(SSTab1);
    if (seite == tabProjekte) {
        projekte_layout();
    } else if (seite == tabDateien) {
        // Measures of the tab control; the page starts below the tab row.
        const int kopf = th - masse::hoehe(tabDateien);
        // kopf is the height of the tab row: the tab control's height less the page's. For
        // example, th = 6000 and a 5600-high page give kopf = 400, which puts FileManager 380
        // twips down on the page.
        masse::platzieren(FileManager, 60, 780 - kopf, tb - 120, th - 840);
    } else if (seite == tabConfig || seite == tabRun) {
        einstellungen_layout(seite);
    } else if (seite == tabPlugins) {
        const int kopf = th - masse::hoehe(tabPlugins);
        // The plugin tabs are placed with the same tab-row correction as the files page.
        masse::platzieren(SSTabPlugin, 60, 360 - kopf, tb - 120, th - 440);
        QWidget *innenseite = SSTabPlugin->currentWidget();
        // On pages without a layout, each direct tree child keeps its top and is stretched to the
        // page width less 120 and to 60 twips above the bottom.
        const int ib2 = masse::breite(innenseite), ih2 = masse::hoehe(innenseite);
        // A page with a layout of its own places its controls itself.
        if (!innenseite->layout())
            for (QWidget *liste : innenseite->findChildren<QTreeWidget *>(Qt::FindDirectChildrenOnly))
                masse::platzieren(liste, 60, masse::oben(liste), ib2 - 120, ih2 - masse::oben(liste) - 60);
    }
}

void FrmProjekt::projekte_layout()
{
    const int tb = masse::breite(SSTab1), th = masse::hoehe(SSTab1);
    // The tab row's height, which is subtracted from every top below.
    const int kopf = th - masse::hoehe(tabProjekte);
    // Positions below are measured from the tab control's top; the page starts lower.
    auto platz = [kopf](QWidget *w, int l, int o, int b, int h) { return masse::platzieren(w, l, o - kopf, b, h); };
    const int baum_oben = 1020;
    // The combo box leaves 780 twips free on its right.
    platz(cboProjekte, 60, 420, tb - 780, masse::hoehe(cboProjekte));
    platz(lblProjekt, 60, 780, tb - 120, 225);
    if (txtTodo->isVisibleTo(this)) {
        const int nh = masse::hoehe(txtTodo);
        // The notes keep their current height, so only the tree grows or shrinks. For example, th
        // = 6000 and nh = 1500 give a tree 3340 high and the splitter at 4360.
        int baum_hoehe = th - nh - 1160;
        // The splitter stays at least 240 twips below the tree's top, however small the window
        // gets.
        int splitter_oben = qMax(baum_oben + baum_hoehe, baum_oben + 240);
        platz(picSplitterProjekt, 60, splitter_oben, tb - 120, kSplitterHoehe);
        const int notiz_oben = splitter_oben + kSplitterHoehe;
        // Without the clamp above this gives back nh. In the example, the notes start at 4420 and
        // are 6000 - 4420 - 80 = 1500 high.
        platz(txtTodo, 60, notiz_oben, tb - 120, th - notiz_oben - 80);
        // The tree reaches 10 twips under the splitter. In the example it is 4360 - 1020 + 10 =
        // 3350 high.
        baum_hoehe = splitter_oben - baum_oben + 10;
        platz(trvProjekt, 60, baum_oben, tb - 120, baum_hoehe);
    } else {
        // Without the notes the tree takes the whole height below its top.
        platz(trvProjekt, 60, baum_oben, tb - 120, th - 1080);
    }
}

// --- Splitter between project tree and notes -------------------------------------------------------

void FrmProjekt::splitter_gedrueckt(QPoint p)
{
    m_ziehen = true;
    // The anchor is kept in twips, like every position in the layout.
    m_ziehpunkt = QPoint(masse::pixel_zu_twips(p.x()), masse::pixel_zu_twips(p.y()));
}

void FrmProjekt::splitter_bewegt(QPoint p)
{
    if (!m_ziehen)
        return;
    const int y = masse::pixel_zu_twips(p.y());
    // The splitter moves by the difference since the last event, and the anchor follows, so each
    // move adds only the new difference.
    const int oben = masse::oben(picSplitterProjekt) + (y - m_ziehpunkt.y());
    m_ziehpunkt.setY(y);
    // These are page coordinates, so no tab-row correction is needed here.
    const int th = masse::hoehe(tabProjekte);
    masse::setze_oben(picSplitterProjekt, oben);
    const int notiz_oben = oben + masse::hoehe(picSplitterProjekt);
    masse::platzieren(txtTodo, masse::links(txtTodo), notiz_oben, masse::breite(txtTodo), th - notiz_oben - 80);
    // The tree now ends exactly at the splitter. The 10-twip overlap is restored on release.
    masse::setze_hoehe(trvProjekt, oben - masse::oben(trvProjekt));
}

void FrmProjekt::splitter_losgelassen(QPoint p)
{
    // The release point is applied as a last move before clamping.
    splitter_bewegt(p);
    m_ziehen = false;
    const int th = masse::hoehe(tabProjekte);
    const int baum_oben = masse::oben(trvProjekt);
    // The splitter is held between 240 twips below the tree's top and 365 twips above the page
    // bottom. For example, on a 5600-high page it can go no lower than 5235, which leaves the
    // notes 225 twips high.
    const int oben = qMax(baum_oben + 240, qMin(masse::oben(picSplitterProjekt), th - 365));
    masse::setze_oben(picSplitterProjekt, oben);
    const int notiz_oben = oben + masse::hoehe(picSplitterProjekt);
    masse::platzieren(txtTodo, masse::links(txtTodo), notiz_oben, masse::breite(txtTodo), th - notiz_oben - 80);
    masse::setze_hoehe(trvProjekt, oben - baum_oben + 10);
    // The full layout keeps the notes' new height, so the dropped position survives it.
    Form_Resize();
}
