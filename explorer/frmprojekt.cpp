#include "explorer/frmprojekt.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

#include "platform/einzelform.h"

namespace {
Einzelform<FrmProjekt> &form()
{
    static Einzelform<FrmProjekt> f;
    return f;
}
}  // namespace

FrmProjekt *frmProjekt()
{
    return form().holen();
}

FrmProjekt *frmProjekt_geladen()
{
    return form().falls_geladen();
}

void frmProjekt_entladen()
{
    form().entladen();
}

FrmProjekt::FrmProjekt()
{
    auto zeile = [this] { return new QLineEdit(this); };
    auto haken = [this] { return new QCheckBox(this); };
    txtProjektpfad = zeile();
    txtStartdatei = zeile();
    txtEditorkomponente = zeile();
    txtDateiendungen = zeile();
    txtCodeBrowser = zeile();
    txtStandardsyntax = zeile();
    txtBenutzerHost = zeile();
    txtRecentanzahl = zeile();
    txtTidy = zeile();
    txtPHP = zeile();
    txtPHPHost = zeile();
    chkPHPHost = haken();
    txtPureBasic = zeile();
    txtRapidQ = zeile();
    chkFenster = haken();
    txtFensterspalten = zeile();
    chkRunWait = haken();
    chkRunSave = haken();
    chkEditorkomponente = haken();
    chkEditorfenster = haken();
    chkSitzung = haken();
    mnuProjektnotizen = new QAction(QStringLiteral("Projektnotizen"), this);
    mnuProjektnotizen->setCheckable(true);

    cboBenutzerdefiniert = new QComboBox(this);
    txtBenutzerEdit = zeile();
    lstFenster = new QListWidget(this);
    lblProjekt = new QLabel(QStringLiteral("unbenannt"), this);
    lstvProgramme = new QTreeWidget(this);
    lstvProgramme->setColumnCount(2);
    mnuNavigation = new QAction(QStringLiteral("Navigation"), this);
    mnuNavigation->setCheckable(true);
}

FrmProjekt::~FrmProjekt() = default;

// The start-up sequence, the exit and the navigation window come with the explorer's own
// work; until then these do nothing.
void FrmProjekt::Form_Load() {}
void FrmProjekt::ende() {}
void FrmProjekt::Navigation() {}
void FrmProjekt::standardsyntax() {}
void FrmProjekt::fokus_auf_projekttab() {}
