// The file pane of the main window: drives, folders and the files of the folder through
// the name filter, opened by double click.
#include <QCursor>
#include <QLineEdit>
#include <QMenu>

#include "explorer/frmprojekt.h"
#include "explorer/projekt_oeffnen.h"
#include "platform/mauszeiger.h"
#include "shell/allgemein.h"
#include "shell/dateibereich.h"
#include "shell/dialoge.h"
#include "shell/einstellungsdateien.h"
#include "shell/frmmdimain.h"
#include "shell/frmrecent.h"
#include "shell/register.h"
#include "shell/verzeichnisliste.h"

// Creates the pane inside the central widget and copies its child widgets into this window's
// fields, so the rest of the main window reaches them as its own members. Width changes of the
// pane run MDIForm_Resize, which lays the editor area out beside it.
void FrmMDIMain::dateibereich_aufbauen()
{
    picProjekt = new Dateibereich(centralWidget());
    TabLeft = picProjekt->TabLeft;
    picSplitter = picProjekt->picSplitter;
    picSplitterDateisystem = picProjekt->picSplitterDateisystem;
    icoAusblenden = picProjekt->icoAusblenden;
    picProjekt->breite_geaendert = [this] { MDIForm_Resize(); };
    // Editable is what the settings' extension list names.
    picProjekt->bearbeitbar = [](const QString &name) {
        // While the explorer is not loaded, no file counts as editable, whatever its name.
        return frmProjekt_geladen()
               && endung_in_liste(name, QStringLiteral("|"), einstellung::text(einstellung::Dateiendungen));
    };
    connect(picProjekt, &Dateibereich::ToolbarDateisystem_ButtonClick, this,
            &FrmMDIMain::ToolbarDateisystem_ButtonClick);
    connect(picProjekt, &Dateibereich::lstView_DblClick, this, &FrmMDIMain::lstView_DblClick);
    // The marks follow the extension list, which the explorer reads after the main window
    // exists and the user may change.
    if (FrmProjekt *p = frmProjekt_geladen())
        connect(p->txtDateiendungen, &QLineEdit::textChanged, picProjekt, &Dateibereich::SetEntryIconFillist);
}

void FrmMDIMain::dateibereich_layout()
{
    picProjekt->anordnen();
}

void FrmMDIMain::IconsDateisystem()
{
    picProjekt->IconsDateisystem();
}

void FrmMDIMain::IconsWorkingset()
{
    picProjekt->IconsWorkingset();
}

void FrmMDIMain::refresh_filesystem(bool neu)
{
    picProjekt->refresh_filesystem(neu);
}

void FrmMDIMain::arbeitsverzeichnis_waehlen()
{
    // A cancelled dialog keeps the folder.
    const QString ordner = ordner_waehlen(QStringLiteral("Arbeitsverzeichnis wählen"));
    if (!ordner.isEmpty())
        picProjekt->lstDir->setPath(ordner);
}

bool FrmMDIMain::dateibereich_ordner_setzen(const QString &ordner)
{
    return picProjekt->lstDir->setPath(ordner);
}

// Dispatches the pane's toolbar by key, and an unknown key does nothing. The favourite button adds
// the pane's current folder, which favorit_hinzufuegen skips when it is already listed, and then
// writes the favourites file at once.
void FrmMDIMain::ToolbarDateisystem_ButtonClick(const QString &key)
{
    if (key == QStringLiteral("explorer")) {
        projektexplorer();
    } else if (key == QStringLiteral("browsefolder")) {
        arbeitsverzeichnis_waehlen();
    } else if (key == QStringLiteral("recent")) {
        // The recent button shows the session menu at the mouse pointer rather than under the
        // button.
        mnuSitzung->popup(QCursor::pos());
    } else if (key == QStringLiteral("favoriten")) {
        FrmRecent *r = frmRecent();
        r->favorit_hinzufuegen(picProjekt->dateiordner());
        r->favoriten_speichern();
    } else if (key == QStringLiteral("aktualisieren")) {
        refresh_filesystem(true);
    }
}

void FrmMDIMain::lstView_DblClick(const QString &pfad)
{
    // With no extension list configured, or no path, a double click opens nothing. Otherwise
    // nach_einstellung_oeffnen decides how to open the file, with datei_oeffnen as its opener,
    // between the two mauszeiger calls.
    if (einstellung::text(einstellung::Dateiendungen).isEmpty() || pfad.isEmpty())
        return;
    mauszeiger::sanduhr();
    nach_einstellung_oeffnen(pfad, QStringLiteral("|"), [](const QString &p) { datei_oeffnen(p); });
    mauszeiger::normal();
}
