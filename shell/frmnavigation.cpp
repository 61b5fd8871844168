/*
 * A separate top-level window mirrors the document tabs: a click on a tab looks up the editor
 * window by the tab's key and activates it in the main window. The options button in the top right
 * corner and a right click on the strip both open the same menu. Its entries switch the strip
 * between several rows and one scrolling row, toggle staying on top, and hide the window.
 * Form_Load sizes the window from the main window's width and turns staying on top on, and closing
 * only hides it.
 */
#include "shell/frmnavigation.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QPushButton>

#include "explorer/frmprojekt.h"
#include "platform/einzelform.h"
#include "platform/masse.h"
#include "platform/tabstreifen.h"
#include "shell/frmmdimain.h"
#include "shell/gemeinsam.h"

KORVANE_EINZELFORM(FrmNavigation, frmNavigation)

FrmNavigation::FrmNavigation() : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(QStringLiteral("Navigation"));
    tabNavigation = new TabStreifen(this);
    btnOptionen = new QPushButton(QStringLiteral("Optionen"), this);
    mnuOptionen = new QMenu(QStringLiteral("Optionen"), this);
    mnuTabsblaettern = mnuOptionen->addAction(QStringLiteral("Tabs blättern"));
    mnuTabsblaettern->setCheckable(true);
    mnuNavigationVordergrund = mnuOptionen->addAction(QStringLiteral("Navigation im Vordergrund halten"));
    mnuNavigationVordergrund->setCheckable(true);
    mnuClose = mnuOptionen->addAction(QStringLiteral("Schließen"));

    connect(btnOptionen, &QPushButton::clicked, this,
            [this] { mnuOptionen->popup(btnOptionen->mapToGlobal(QPoint(0, btnOptionen->height()))); });
    connect(tabNavigation, &TabStreifen::kontextmenue, this,
            [this](const QString &, const QPoint &pos) { mnuOptionen->popup(pos); });
    connect(tabNavigation, &TabStreifen::geklickt, this, &FrmNavigation::tabNavigation_Click);
    connect(mnuTabsblaettern, &QAction::triggered, this, &FrmNavigation::mnuTabsblaettern_Click);
    connect(mnuNavigationVordergrund, &QAction::triggered, this, &FrmNavigation::mnuNavigationVordergrund_Click);
    connect(mnuClose, &QAction::triggered, this, &FrmNavigation::mnuClose_Click);
    // The design starts with several rows.
    tabNavigation->setze_mehrzeilig(true);
}

FrmNavigation::~FrmNavigation() = default;

// Any tabs left from an earlier load are removed first. The width comes from the main window's
// central widget and the height is 820 twips, both converted to pixels.
void FrmNavigation::Form_Load()
{
    tabNavigation->leeren();
    move(0, 0);
    const int breite = frmMDIMain() ? masse::breite(frmMDIMain()->centralWidget()) : masse::breite(this);
    resize(masse::twips_zu_pixel(breite), masse::twips_zu_pixel(820));
    Form_Resize();
    // The entry starts unchecked, so this puts the window on top and checks it.
    mnuNavigationVordergrund_Click();
}

void FrmNavigation::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    Form_Resize();
}

void FrmNavigation::Form_Resize()
{
    btnOptionen->adjustSize();
    // The button is pinned to the top right corner and raised, so the strip laid out over the
    // whole window does not cover it.
    btnOptionen->move(width() - btnOptionen->width(), 0);
    btnOptionen->raise();
    // The strip fills the window, but its tabs stop short of the button over its corner.
    tabNavigation->setGeometry(0, 0, width(), height());
    tabNavigation->setze_rand_rechts(btnOptionen->width());
}

bool FrmNavigation::im_vordergrund() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void FrmNavigation::mnuNavigationVordergrund_Click()
{
    // The window's own state decides, not the checkmark (a menu click has toggled it).
    const bool an = !im_vordergrund();
    const bool sichtbar = isVisible();
    // Changing the window flags hides a shown window in Qt, so a window that was visible is shown
    // again afterwards.
    setWindowFlag(Qt::WindowStaysOnTopHint, an);
    mnuNavigationVordergrund->setChecked(an);
    if (sichtbar)
        show();
}

// The checkmark means one scrolling row. Switching to it shrinks the window to 720 twips,
// switching back to several rows grows it to 1035 twips, and the mark is set from the new state
// rather than taken from the click.
void FrmNavigation::mnuTabsblaettern_Click()
{
    if (tabNavigation->mehrzeilig()) {
        tabNavigation->setze_mehrzeilig(false);
        mnuTabsblaettern->setChecked(true);
        resize(width(), masse::twips_zu_pixel(720));
    } else {
        tabNavigation->setze_mehrzeilig(true);
        mnuTabsblaettern->setChecked(false);
        resize(width(), masse::twips_zu_pixel(1035));
    }
    Form_Resize();
}

void FrmNavigation::closeEvent(QCloseEvent *e)
{
    // Closing the window's frame is "Schließen": it stays loaded with its tabs, and the
    // explorer's entry loses its checkmark.
    e->ignore();
    mnuClose_Click();
}

void FrmNavigation::mnuClose_Click()
{
    hide();
    if (FrmProjekt *p = frmProjekt_geladen())
        p->mnuNavigation->setChecked(false);
}

void FrmNavigation::tabNavigation_Click(const QString &schluessel)
{
    // A key that names no open editor window is ignored.
    if (FrmHaupt *f = fenster_nach_name(schluessel))
        frmMDIMain()->editor_aktivieren(f);
}
