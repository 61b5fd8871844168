// The scripts tab of the project explorer: the files of the folder "scripts", run against
// the active editor window into the editor or into the script console, or edited there.
#include <QCoreApplication>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>

#include "editor/leistenbilder.h"
#include "explorer/frmprojekt.h"
#include "explorer/frmscriptkonsole.h"
#include "explorer/scriptkonvention.h"
#include "platform/dialogdienst.h"
#include "platform/listenklick.h"
#include "platform/masse.h"
#include "platform/programmordner.h"
#include "platform/textdatei.h"
#include "platform/werkzeugleiste.h"
#include "shell/gemeinsam.h"

namespace {

// A toolbar row: what the button shows and what its key runs.
struct Taste : werkzeugleiste::Knopf {
    // The member run when the row's key is clicked; the empty rows leave it null.
    void (FrmProjekt::*klick)() = nullptr;
};

// The rows in toolbar order: one table gives fuellen its buttons, bildliste its image keys and
// ToolbarScripting_Click its lookup, so a row's key binds its image to its handler.
const Taste LEISTE_SCRIPTING[] = {
    {{"script_new", "Script-Konsole öffnen (ALT+K)"}, &FrmProjekt::btnScriptkonsole_Click},
    {{"script_edit", "Script bearbeiten (ALT+B)"}, &FrmProjekt::btnScriptEdit_Click},
    {},
    {{"script_konsole", "Scriptwerte in die Script-Konsole zurückgeben (ALT+O)"}, &FrmProjekt::btnScriptkonsoleValue_Click},
    {{"script_editor", "Scriptwerte in den Code-Editor zurückgeben (ALT+E)"}, &FrmProjekt::btnCodeeditor_Click},
    {},
    {{"aktualisieren", "aktualisiert die Dateiliste"}, &FrmProjekt::scripte_aktualisieren},
};

QString scriptordner()
{
    // The separator is appended, so that a file name can follow the folder directly.
    return programmordner::pfad(QStringLiteral("scripts")) + programmordner::trenner();
}

}  // namespace

// Must run before IconsScripting, which fills the toolbar created here.
void FrmProjekt::scripting_aufbauen()
{
    ToolbarScripting = new QToolBar(tabScripting);
    ToolbarScripting->setObjectName(QStringLiteral("ToolbarScripting"));
    lstvScript = new QTreeWidget(tabScripting);
    listenseite_aufbauen(tabScripting, ToolbarScripting, lstvScript);
    // A double click runs the selected script into the editor, wherever it hits the list.
    listenklicks(lstvScript, {}, [this] { btnCodeeditor_Click(); });

    // Each entry pairs a FrmProjekt field with its button's text, tooltip and handler, so one loop
    // builds all four.
    const struct {
        QPushButton *FrmProjekt::*knopf;
        const char *text;
        const char *tipp;
        void (FrmProjekt::*klick)();
    } knoepfe[] = {
        {&FrmProjekt::btnCodeeditor, "in Code-&Editor", "gibt Text aus dem Script in den aktuellen Code-Editor zurück",
         &FrmProjekt::btnCodeeditor_Click},
        {&FrmProjekt::btnScriptkonsoleValue, "in Scriptk&onsole", "gibt Text aus dem Script in die Scriptkonsole zurück",
         &FrmProjekt::btnScriptkonsoleValue_Click},
        {&FrmProjekt::btnScriptEdit, "Script &bearbeiten", "", &FrmProjekt::btnScriptEdit_Click},
        {&FrmProjekt::btnScriptkonsole, "Script&konsole", "lädt die Scriptkonsole", &FrmProjekt::btnScriptkonsole_Click},
    };
    for (const auto &k : knoepfe) {
        auto *b = new QPushButton(QString::fromUtf8(k.text), tabScripting);
        b->setToolTip(QString::fromUtf8(k.tipp));
        // The buttons stay hidden, but their clicks are still connected to their handlers.
        b->hide();
        connect(b, &QPushButton::clicked, this, k.klick);
        // The new button is stored through the member pointer, so the field named in the table
        // holds it afterwards.
        this->*k.knopf = b;
    }
}

void FrmProjekt::IconsScripting()
{
    werkzeugleiste::fuellen(ToolbarScripting, LEISTE_SCRIPTING, [this](const QString &k) { ToolbarScripting_Click(k); },
                            werkzeugleiste::Aussehen{QSize(18, 18), leistenbilder::bildliste(
                                                                        werkzeugleiste::schluessel(LEISTE_SCRIPTING))});
}

void FrmProjekt::ToolbarScripting_Click(const QString &schluessel)
{
    // A key with no row in the table runs nothing.
    if (const Taste *t = werkzeugleiste::zeile(LEISTE_SCRIPTING, schluessel))
        (this->*t->klick)();
}

void FrmProjekt::scripte_aktualisieren()
{
    lstvScript->clear();
    // clear() removes the rows only, so the columns are reset as well before the list is read
    // again.
    lstvScript->setColumnCount(0);
    scripte_einlesen(QStringLiteral("*.*"));
}

void FrmProjekt::scripte_einlesen(const QString &filter)
{
    dateiliste_einlesen(lstvScript, scriptordner(), filter, QStringLiteral("Name"));
}

bool FrmProjekt::SC_compile(const QString &objekt, SkriptHost::Fehler *fehler)
{
    // The reset comes before every check, so SC is reset even when no script is selected or the
    // file cannot be read.
    SC.Reset();
    QTreeWidgetItem *zeile = lstvScript->currentItem();
    // A current row that is not selected counts as no script.
    if (!zeile || !zeile->isSelected()) {
        *fehler = {QStringLiteral("Kein Script ausgewählt"), SkriptHost::DateiFehlt};
        return false;
    }
    // Column 1 is read as the script file's path.
    const QString pfad = zeile->text(1);
    bool gelesen = false;
    QString grund;
    const QString code = textdatei::lesen(pfad, &gelesen, nullptr, &grund);
    if (!gelesen) {
        *fehler = {textdatei::mit_grund(QStringLiteral("Scriptdatei konnte nicht gelesen werden: ") + pfad, grund),
                   SkriptHost::DateiFehlt};
        return false;
    }
    // The target object is added to SC before the script's code.
    scriptkonvention::objekt_hinzufuegen(SC, objekt);
    SC.AddCode(code);
    // Paints and timers once; what the user does meanwhile waits for the run.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}

void FrmProjekt::script_ausfuehren(const QString &ziel)
{
    SkriptHost::Fehler f;
    // Through the short-circuit, main_starten runs only after a successful compile; a failure in
    // either step fills f and shows one critical message.
    if (!SC_compile(ziel, &f) || !scriptkonvention::main_starten(SC, ziel, &f))
        dialoge::hinweis(scriptkonvention::fehlermeldung(f), dialoge::Symbol::Kritisch);
}

void FrmProjekt::btnCodeeditor_Click()
{
    script_ausfuehren(scriptkonvention::CODEEDITOR);
}

void FrmProjekt::btnScriptkonsoleValue_Click()
{
    // The flag is set before the run starts.
    scriptkonsole_value = true;
    script_ausfuehren(scriptkonvention::SCRIPTKONSOLE);
}

void FrmProjekt::btnScriptEdit_Click()
{
    QTreeWidgetItem *zeile = lstvScript->currentItem();
    if (!zeile || !zeile->isSelected())
        return;
    FrmScriptkonsole *k = frmScriptkonsole();
    k->show();
    // The console is shown first, then loads the file from column 1 together with the text of
    // column 0.
    k->script_laden(zeile->text(1), zeile->text(0));
}

void FrmProjekt::btnScriptkonsole_Click()
{
    FrmScriptkonsole *k = frmScriptkonsole();
    k->show();
    // Raising and activating brings a console that is already open to the front.
    k->raise();
    k->activateWindow();
}
