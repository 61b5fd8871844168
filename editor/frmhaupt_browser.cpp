// The two browser panes of the editor window: the internet pane with its address combo
// and buttons, and the preview's commands. Neither touches the other's browser.
#include <QComboBox>
#include <QLineEdit>

#include "editor/frmhaupt.h"
#include "platform/browser.h"
#include "platform/dialogdienst.h"
#include "platform/programmordner.h"
#include "shell/allgemein.h"
#include "shell/einstellungsdateien.h"

void FrmHaupt::WebsiteStart()
{
    const QString adresse = cboAdresse->currentText();
    InternetBrowser->Navigate(adresse);
    if (!adresse.isEmpty())
        cboAdresse->addItem(adresse);
}

void FrmHaupt::WebsiteStop()
{
    InternetBrowser->Stop();
}

void FrmHaupt::btnBack_Click()
{
    InternetBrowser->GoBack();
}

void FrmHaupt::btnForward_Click()
{
    InternetBrowser->GoForward();
}

void FrmHaupt::btnRefresh2_Click()
{
    InternetBrowser->Refresh();
}

void FrmHaupt::WebsiteBack()
{
    WebBrowser->GoBack();
}

void FrmHaupt::WebsiteForward()
{
    WebBrowser->GoForward();
}

void FrmHaupt::WebsiteRefresh()
{
    WebBrowser->Refresh();
}

void FrmHaupt::WebsiteRun()
{
    // Without either setting the address would name the file system's root.
    const QString ordner = einstellung::text(einstellung::Projektpfad);
    const QString start = einstellung::text(einstellung::Startdatei);
    if (ordner.isEmpty() || start.isEmpty()) {
        dialoge::hinweis(QStringLiteral("Kein Projektordner bzw. keine korrekte Startdatei angegeben !"));
        return;
    }
    QString datei = start;
    while (datei.startsWith(programmordner::trenner()))
        datei.remove(0, 1);
    seite_zeigen(backslash_anhaengen(ordner) + datei);
}
