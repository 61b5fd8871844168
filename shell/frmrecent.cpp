/*
 * A main window with three tabs, each holding a list with its own toolbar: sessions, the file
 * store and favourites, picked by tab index 0, 1 and 2 through liste_von and liste_schreiben.
 * Form_Load reads all three lists from their files, while the toolbars are built only when the
 * window is first shown. Toolbar buttons and double clicks both end in toolbar_klick, which opens,
 * removes or clears entries. Removing or clearing rewrites that tab's list file at once, and
 * entries added from outside skip exact duplicates.
 */
#include "shell/frmrecent.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "explorer/frmprojekt.h"
#include "explorer/projekt_oeffnen.h"
#include "platform/dialogdienst.h"
#include "platform/einzelform.h"
#include "platform/masse.h"
#include "platform/werkzeugleiste.h"
#include "shell/allgemein.h"
#include "shell/einstellungsdateien.h"
#include "shell/frmmdimain.h"

KORVANE_EINZELFORM(FrmRecent, frmRecent)

namespace {
enum Tab { Sitzungen = 0, Dateispeicher = 1, Favoriten = 2 };
}  // namespace

FrmRecent::FrmRecent()
{
    setWindowTitle(QStringLiteral("Sitzungs/Favoriten-Manager"));
    SSTab = new QTabWidget(this);
    lstRecent = new QListWidget;
    lstDateispeicher = new QListWidget;
    lstFavoriten = new QListWidget;
    lstRecent->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstDateispeicher->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstFavoriten->setSelectionMode(QAbstractItemView::SingleSelection);
    ToolbarRecent = new QToolBar;
    ToolbarDateispeicher = new QToolBar;
    ToolbarFavoriten = new QToolBar;
    const struct {
        QListWidget *liste;
        QToolBar *leiste;
        const char *titel;
    } seiten[] = {{lstRecent, ToolbarRecent, "&Sitzungen"},
                  {lstDateispeicher, ToolbarDateispeicher, "&Dateispeicher"},
                  {lstFavoriten, ToolbarFavoriten, "&Favoriten"}};
    // The list and toolbar of each tab sit in a plain page with no layout, and Form_Resize gives
    // them their positions and sizes.
    for (const auto &s : seiten) {
        auto *seite = new QWidget;
        s.leiste->setParent(seite);
        s.liste->setParent(seite);
        SSTab->addTab(seite, QString::fromUtf8(s.titel));
    }
    setCentralWidget(SSTab);

    mnuDatei = menuBar()->addMenu(QStringLiteral("&Datei"));
    mnuDateiClose = mnuDatei->addAction(QStringLiteral("&Schließen"), this, &QWidget::hide);
    mnuAnsicht = menuBar()->addMenu(QStringLiteral("Ansicht"));
    mnuAnsichtVordergrund = mnuAnsicht->addAction(QStringLiteral("Im Vordergrund halten"), this,
                                                  &FrmRecent::mnuAnsichtVordergrund_Click);
    mnuAnsichtVordergrund->setCheckable(true);

    connect(SSTab, &QTabWidget::currentChanged, this, &FrmRecent::Form_Resize);
    // A double click on any list acts like the tab's open button, so favourites open through
    // favorit_oeffenen and the other lists through dateien_oeffnen.
    for (int tab : {Sitzungen, Dateispeicher, Favoriten}) {
        connect(liste_von(tab), &QListWidget::itemDoubleClicked, this,
                [this, tab] { toolbar_klick(tab, QStringLiteral("openlist")); });
    }
}

FrmRecent::~FrmRecent() = default;

// The window takes the explorer's position when the explorer is loaded. All three lists are read
// here whether or not the window is ever shown.
void FrmRecent::Form_Load()
{
    if (FrmProjekt *p = frmProjekt_geladen())
        move(p->pos());
    resize(masse::twips_zu_pixel(6000), masse::twips_zu_pixel(6500));
    Form_Resize();
    sitzungen_einlesen(this);
    favoriten_einlesen(this);
    dateispeicher_einlesen(this);
}

void FrmRecent::setVisible(bool sichtbar)
{
    // The window is loaded at every start for its lists, but most runs never show it: its
    // toolbars are built when it is first shown.
    if (sichtbar && !m_leisten_gebaut) {
        m_leisten_gebaut = true;
        IconsRecent();
        IconsDateispeicher();
        IconsFavoriten();
        // Form_Resize follows, so the current tab's list is placed below its newly filled toolbar.
        Form_Resize();
    }
    QMainWindow::setVisible(sichtbar);
}

// Any index other than 0 or 1 falls to the favourites list, and liste_schreiben below follows the
// same mapping.
QListWidget *FrmRecent::liste_von(int tab) const
{
    switch (tab) {
    case Sitzungen:
        return lstRecent;
    case Dateispeicher:
        return lstDateispeicher;
    default:
        return lstFavoriten;
    }
}

bool FrmRecent::liste_schreiben(int tab)
{
    switch (tab) {
    case Sitzungen:
        return datei_speichern();
    case Dateispeicher:
        return dateispeicher_speichern();
    default:
        return favoriten_speichern();
    }
}

// --- Toolbars ---------------------------------------------------------------------------------

void FrmRecent::toolbar_bauen(QToolBar *leiste, int tab, bool favoriten)
{
    werkzeugleiste::fuellen(
        leiste,
        {
            {"close", "Schließen", QStyle::SP_DialogCloseButton},
            {"openlist", favoriten ? "Markiertem Favorit öffnen" : "Markierte Dateien öffnen",
             QStyle::SP_DialogOpenButton},
            {"listout", "Markierte Einträge aus der Liste entfernen", QStyle::SP_DialogDiscardButton},
            {"listclear", "Gesamte Liste löschen", QStyle::SP_TrashIcon},
        },
        [this, tab](const QString &key) { toolbar_klick(tab, key); });
}

void FrmRecent::IconsRecent()
{
    toolbar_bauen(ToolbarRecent, Sitzungen, false);
}

void FrmRecent::IconsDateispeicher()
{
    toolbar_bauen(ToolbarDateispeicher, Dateispeicher, false);
}

void FrmRecent::IconsFavoriten()
{
    toolbar_bauen(ToolbarFavoriten, Favoriten, true);
}

void FrmRecent::toolbar_klick(int tab, const QString &key)
{
    QListWidget *liste = liste_von(tab);
    if (key == QStringLiteral("close")) {
        hide();
    } else if (key == QStringLiteral("openlist")) {
        // Favourites open one entry, the current one, while the other lists open every selected
        // entry.
        if (tab == Favoriten)
            favorit_oeffenen(liste);
        else
            dateien_oeffnen(liste);
        QCoreApplication::processEvents();
    } else if (key == QStringLiteral("listout")) {
        dateien_loeschen_aus_liste(liste);
        // Removing and clearing both rewrite the tab's list file straight away, so the file
        // matches the list.
        liste_schreiben(tab);
    } else if (key == QStringLiteral("listclear")) {
        liste->clear();
        liste_schreiben(tab);
    }
}

// --- Operations ---------------------------------------------------------------------------------

void FrmRecent::dateien_loeschen_aus_liste(QListWidget *liste)
{
    if (liste->count() == 0) {
        dialoge::hinweis(QStringLiteral("Kein Eintrag markiert oder in der Liste !"));
        return;
    }
    // Walks from the end, so taking an item does not shift the rows still to be checked: with rows
    // 1 and 2 marked, row 2 goes first and row 1 keeps its index.
    for (int i = liste->count() - 1; i >= 0; --i) {
        if (liste->item(i)->isSelected())
            delete liste->takeItem(i);
    }
}

void FrmRecent::dateien_oeffnen(QListWidget *liste)
{
    // The entries are taken first: opening a project or a document may run events that
    // change the list.
    QStringList markiert;
    for (int i = 0; i < liste->count(); ++i) {
        if (liste->item(i)->isSelected())
            markiert << liste->item(i)->text();
    }
    for (const QString &eintrag : markiert)
        eintrag_oeffnen(eintrag);
}

void FrmRecent::dateispeicher_hinzufuegen(const QString &pfad)
{
    // Only an exact, case-sensitive match counts as already present, so two spellings of one path
    // that differ in case are both kept.
    if (lstDateispeicher->findItems(pfad, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
        lstDateispeicher->addItem(pfad);
}

void FrmRecent::favorit_hinzufuegen(const QString &pfad)
{
    if (lstFavoriten->findItems(pfad, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
        lstFavoriten->addItem(pfad);
}

void FrmRecent::favorit_oeffenen(QListWidget *liste)
{
    QListWidgetItem *item = liste->currentItem();
    // An empty list or no current entry gives the same message as a path the pane rejects, because
    // dateibereich_ordner_setzen is not called without an item.
    if (!item || !frmMDIMain()->dateibereich_ordner_setzen(item->text()))
        dialoge::hinweis(QStringLiteral("Favorit nicht vorhanden!"));
}

void FrmRecent::mnuAnsichtVordergrund_Click()
{
    // The window's own state decides, not the checkmark: the menu toggles the mark itself
    // before this runs.
    const bool jetzt_oben = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    const QRect lage = geometry();
    const bool sichtbar = isVisible();
    // Changing the flags hides a shown window in Qt and may move it, so the old geometry is put
    // back and a visible window is shown again.
    setWindowFlag(Qt::WindowStaysOnTopHint, !jetzt_oben);
    setGeometry(lage);
    if (sichtbar)
        show();
    mnuAnsichtVordergrund->setChecked(!jetzt_oben);
}

void FrmRecent::zeigen(int tab)
{
    SSTab->setCurrentIndex(tab);
    show();
    raise();
    activateWindow();
}

// --- Layout and closing ---------------------------------------------------------------------------

void FrmRecent::Form_Resize()
{
    const int tab = SSTab->currentIndex();
    QListWidget *liste = liste_von(tab);
    QWidget *seite = SSTab->currentWidget();
    if (!seite)
        return;
    const QStringList titel{QStringLiteral("&Sitzungen"), QStringLiteral("&Dateispeicher"),
                            QStringLiteral("&Favoriten")};
    if (!titel.contains(SSTab->tabText(tab)))
        return;
    // Lengths as designed, in twips from the tab control's corner.
    const int versatz = seite->mapTo(SSTab, QPoint(0, 0)).y();
    // Example: a tab control 6000 twips wide and 6500 high leaves the list 5880 by 5720 twips, 60
    // twips from the left edge. The page's own offset inside the tab control is subtracted, so the
    // list's top lands 780 twips below the tab control's corner. A control too small for these
    // margins leaves the list where it was.
    const int breite = masse::pixel_zu_twips(SSTab->width()) - 120;
    const int hoehe = masse::pixel_zu_twips(SSTab->height()) - 780;
    QToolBar *leiste = tab == Sitzungen ? ToolbarRecent : tab == Dateispeicher ? ToolbarDateispeicher : ToolbarFavoriten;
    // The toolbar spans the top of the page at its preferred height.
    leiste->setGeometry(0, 0, seite->width(), leiste->sizeHint().height());
    if (breite >= 0 && hoehe >= 0)
        liste->setGeometry(masse::twips_zu_pixel(60), masse::twips_zu_pixel(780) - versatz,
                           masse::twips_zu_pixel(breite), masse::twips_zu_pixel(hoehe));
    listbreite_setzen(this, liste, false);
}

void FrmRecent::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

void FrmRecent::closeEvent(QCloseEvent *e)
{
    // The close box unloads the window; the next use loads it anew.
    e->accept();
    // Unloading discards the window, so a new load reads back the lists as they were last written
    // to their files.
    frmRecent_entladen();
}
