// The tab "Plugin-&Toolbox": the result files that the toolbox saves into `pluginausgabe`,
// their insertion into the active document, and the toolbox started with nothing, the
// selection or the document's path.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QToolBar>
#include <QTreeWidget>

#include "editor/frmhaupt.h"
#include "editor/leistenbilder.h"
#include "explorer/frmprojekt.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/dialogdienst.h"
#include "platform/listenklick.h"
#include "platform/masse.h"
#include "platform/programmordner.h"
#include "platform/werkzeugleiste.h"
#include "shell/frmmdimain.h"
#include "shell/gemeinsam.h"

namespace {

QString ausgabeordner()
{
    return programmordner::pfad(QStringLiteral("pluginausgabe")) + programmordner::trenner();
}

// The toolbox runs beside the editor: nothing waits for it, and a missing program is not
// reported.
void toolbox_starten(const QStringList &argumente)
{
    QProcess::startDetached(programmordner::pfad(QStringLiteral("skarbel")), argumente);
}

// A toolbar row: what the button shows and what its key runs.
struct ToolboxTaste : werkzeugleiste::Knopf {
    void (FrmProjekt::*ziel)() = nullptr;
};

const ToolboxTaste LEISTE_TOOLBOX[] = {
    {{"toolbox", "Startet die Plugin-Toolbox ohne Parameter"}, &FrmProjekt::toolbox_ohne_parameter},
    {{"toolbox_code", "Startet die Plugin-Toolbox mit markierten Text"}, &FrmProjekt::toolbox_mit_markierung},
    {{"toolbox_datei", "Startet die Plugin-Toolbox mit Dateinamen"}, &FrmProjekt::toolbox_mit_dateiname},
    {},
    {{"script_editor", "Fügt Inhalt der Plugin-Datei ein"}, &FrmProjekt::lstvPlugins_DblClick},
    {{"toolbox_paste", "Fügt Inhalt aus der Zwischenablage ein"}, &FrmProjekt::toolbox_einfuegen},
    {},
    {{"aktualisieren", "aktualisiert die Dateiliste"}, &FrmProjekt::plugindateien_neu},
};

}  // namespace

void FrmProjekt::plugintab_aufbauen()
{
    ToolbarToolbox = new QToolBar(tabToolbox);
    ToolbarToolbox->setObjectName(QStringLiteral("ToolbarToolbox"));
    txtDateifilter = new QLineEdit(tabToolbox);
    txtDateifilter->setToolTip(QStringLiteral("Dateifilter und Suche für Plugindateien-Liste"));
    lstvPlugins = new QTreeWidget(tabToolbox);
    listenseite_aufbauen(tabToolbox, ToolbarToolbox, lstvPlugins, txtDateifilter);

    connect(txtDateifilter, &QLineEdit::returnPressed, this, [this] { txtDateifilter_KeyPress(13); });
    listenklicks(lstvPlugins, [this] { lstvPlugins_Click(); }, [this] { lstvPlugins_DblClick(); });
}

void FrmProjekt::IconsToolbox()
{
    werkzeugleiste::fuellen(ToolbarToolbox, LEISTE_TOOLBOX, [this](const QString &key) { ToolbarToolbox_ButtonClick(key); },
                            werkzeugleiste::Aussehen{QSize(18, 18),
                                                     leistenbilder::bildliste(werkzeugleiste::schluessel(LEISTE_TOOLBOX))});
}

// Adds the columns and one row per file of the output folder that matches the filter;
// clears nothing (the callers do, except the first listing at load).
void FrmProjekt::plugindateien_einlesen(const QString &filter)
{
    dateiliste_einlesen(lstvPlugins, ausgabeordner(), filter, QStringLiteral("Datei"));
}

void FrmProjekt::plugindateien_neu()
{
    lstvPlugins->setColumnCount(0);
    lstvPlugins->clear();
    plugindateien_einlesen(txtDateifilter->text());
}

void FrmProjekt::txtDateifilter_KeyPress(int KeyAscii)
{
    if (KeyAscii == 13)
        plugindateien_neu();
}

void FrmProjekt::lstvPlugins_Click()
{
    const QList<QTreeWidgetItem *> gewaehlt = lstvPlugins->selectedItems();
    if (gewaehlt.isEmpty()) {
        dialoge::hinweis(QStringLiteral("Kein Plugin vorhanden oder Code-Editor geladen!"));
        return;
    }
    plugin_pfad = gewaehlt.first()->text(1);
}

// Inserts the chosen file at the start of the active editor's selection; the selection
// stays. The steps done before a failure stay done.
void FrmProjekt::lstvPlugins_DblClick()
{
    const QString meldung =
        QStringLiteral("Keine Plugindatei vorhanden, Code-Editor geladen oder erwarteter Rückgabewert!");
    FrmHaupt *f = aktives_editorfenster();
    if (!f) {
        dialoge::hinweis(meldung);
        return;
    }
    // The start of the selection, whichever way it was made, or the caret.
    const EditorRange auswahl = f->txtEdit->GetSelectionRange(true);
    EditorRange punkt;
    punkt.StartLine = auswahl.StartLine;
    punkt.StartColumn = auswahl.StartColumn;
    const QList<QTreeWidgetItem *> gewaehlt = lstvPlugins->selectedItems();
    if (gewaehlt.isEmpty()) {
        dialoge::hinweis(meldung);
        return;
    }
    plugin_pfad = gewaehlt.first()->text(1);
    if (!f->txtEdit->InsertFromFile(plugin_pfad, punkt)) {
        dialoge::hinweis(meldung);
        return;
    }
    // The explorer is a window of its own: the focus in the text alone would leave the
    // keys with the explorer.
    frmMDIMain()->editor_aktivieren(f);
    f->txtEdit->SetFocus();
}

void FrmProjekt::ToolbarToolbox_ButtonClick(const QString &key)
{
    if (const ToolboxTaste *t = werkzeugleiste::zeile(LEISTE_TOOLBOX, key))
        (this->*(t->ziel))();
}

void FrmProjekt::toolbox_ohne_parameter()
{
    toolbox_starten({});
}

// The selection goes on the clipboard, for the toolbox to paste; without an editor window
// the clipboard keeps what it holds.
void FrmProjekt::toolbox_mit_markierung()
{
    if (FrmHaupt *f = aktives_editorfenster())
        f->txtEdit->RunEditorCommand(cmdCopy, f->txtEdit->SelText());
    toolbox_starten({QStringLiteral("2")});
}

// The document's path ("unbenannt" for an untitled one) goes on the clipboard.
void FrmProjekt::toolbox_mit_dateiname()
{
    if (FrmHaupt *f = aktives_editorfenster())
        QApplication::clipboard()->setText(f->windowTitle());
    toolbox_starten({QStringLiteral("2")});
}

void FrmProjekt::toolbox_einfuegen()
{
    if (FrmHaupt *f = aktives_editorfenster())
        f->txtEdit->RunEditorCommand(cmdPaste, f->txtEdit->SelText());
}
