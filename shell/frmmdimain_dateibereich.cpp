// The file pane of the main window: its place on the left edge is laid out by the main
// window; its pages, toolbars and lists are built here.
#include <QLabel>
#include <QTabWidget>

#include "platform/masse.h"
#include "platform/ziehleiste.h"
#include "shell/frmmdimain.h"

void FrmMDIMain::dateibereich_aufbauen()
{
    TabLeft = new QTabWidget(picProjekt);
    TabLeft->addTab(new QWidget, QStringLiteral("Dateisystem"));
    TabLeft->addTab(new QWidget, QStringLiteral("Workingset"));
    picSplitter = new Ziehleiste(Qt::Vertical, picProjekt);
    masse::setze_breite(picSplitter, 60);
    picSplitterDateisystem = new Ziehleiste(Qt::Horizontal, TabLeft->widget(0));
    masse::setze_hoehe(picSplitterDateisystem, 60);
    icoAusblenden = new QLabel(picProjekt);
}

// Inner layout of the pane and the place of the hide icon.
void FrmMDIMain::dateibereich_layout() {}

void FrmMDIMain::IconsDateisystem() {}
void FrmMDIMain::IconsWorkingset() {}
void FrmMDIMain::refresh_filesystem(bool neu)
{
    Q_UNUSED(neu);
}
