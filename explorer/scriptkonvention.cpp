/*
 * Connects the script host to the application. objekt_hinzufuegen exposes the active editor window
 * or the console under a fixed name, main_starten calls the script's Main with the editor's
 * selection, and fehlermeldung formats a failed run. The wrapper objects pass script access
 * through to their window and return empty values or do nothing when it is null. von reuses the
 * wrapper already parented to a window and creates one only when there is none, so the window's
 * deletion takes the wrapper with it.
 */
#include "explorer/scriptkonvention.h"

#include <QMdiSubWindow>

#include "editor/frmhaupt.h"
#include "explorer/frmscriptkonsole.h"
#include "platform/codeeditor/codeeditor.h"
#include "shell/gemeinsam.h"

namespace scriptkonvention {

const QString CODEEDITOR = QStringLiteral("Codeeditor");
const QString SCRIPTKONSOLE = QStringLiteral("Scriptkonsole");

void objekt_hinzufuegen(SkriptHost &host, const QString &ziel)
{
    if (ziel == CODEEDITOR) {
        // With no active editor window nothing is added under the name; main_starten reports the
        // missing window when the run starts.
        if (FrmHaupt *f = aktives_editorfenster())
            host.AddObject(CODEEDITOR, CodeeditorObjekt::von(f), true);
    } else if (ziel == SCRIPTKONSOLE) {
        host.AddObject(SCRIPTKONSOLE, ScriptkonsoleObjekt::von(frmScriptkonsole()), true);
    }
}

bool main_starten(SkriptHost &host, const QString &ziel, SkriptHost::Fehler *f)
{
    // Read now: the window may have gone while the script was prepared.
    FrmHaupt *fenster = aktives_editorfenster();
    if (!fenster) {
        // Nothing runs: what the preparation built goes now with its process.
        host.Reset();
        *f = {QStringLiteral("Kein Code-Editor geöffnet"), SkriptHost::ObjektFehlt};
        return false;
    }
    const QString wert = fenster->txtEdit->SelText();
    // The selection is always taken from the active editor window; mode only tells Main which
    // target it was prepared for: 0 for Codeeditor, 1 for any other.
    const int mode = ziel == CODEEDITOR ? 0 : 1;
    return host.Run(QStringLiteral("Main"), {wert, mode}, f);
}

QString fehlermeldung(const SkriptHost::Fehler &f)
{
    // A description "x" with number 5 gives "Script konnte nicht ausgeführt werden: ", then
    // "Beschreibung: x" and "Fehler-Nr: 5" on lines of their own, joined by CR LF.
    return QStringLiteral("Script konnte nicht ausgeführt werden: \r\nBeschreibung: ") + f.beschreibung
        + QStringLiteral("\r\nFehler-Nr: ") + QString::number(f.nummer);
}

}  // namespace scriptkonvention

// --- Objects ------------------------------------------------------------------------------

EditorTextObjekt::EditorTextObjekt(CodeEditor *editor, QObject *parent) : QObject(parent), m_editor(editor) {}

QString EditorTextObjekt::SelText() const
{
    // A null editor yields an empty string here and 0 from SelStart; the setters then do nothing.
    return m_editor ? m_editor->SelText() : QString();
}

void EditorTextObjekt::SetSelText(const QString &t)
{
    if (m_editor)
        m_editor->SetSelText(t);
}

QString EditorTextObjekt::Text() const
{
    return m_editor ? m_editor->Text() : QString();
}

void EditorTextObjekt::SetText(const QString &t)
{
    if (m_editor)
        m_editor->SetText(t);
}

int EditorTextObjekt::SelStart() const
{
    return m_editor ? m_editor->SelStart() : 0;
}

void EditorTextObjekt::SetSelStart(int s)
{
    if (m_editor)
        m_editor->SetSelStart(s);
}

CodeeditorObjekt::CodeeditorObjekt(FrmHaupt *fenster) : QObject(fenster), m_fenster(fenster)
{
    // The text object is a child of the wrapper, so it goes with it.
    m_text = new EditorTextObjekt(fenster->txtEdit, this);
}

CodeeditorObjekt *CodeeditorObjekt::von(FrmHaupt *fenster)
{
    // Only direct children are searched, so a wrapper belonging to a nested widget is never taken
    // for this window's.
    auto *o = fenster->findChild<CodeeditorObjekt *>(QString(), Qt::FindDirectChildrenOnly);
    return o ? o : new CodeeditorObjekt(fenster);
}

void CodeeditorObjekt::Show()
{
    if (!m_fenster)
        return;
    // A window held in an MDI subwindow needs its frame shown as well as the window itself.
    if (QMdiSubWindow *u = m_fenster->unterfenster())
        u->show();
    m_fenster->show();
    m_fenster->aktivieren();
}

QString CodeeditorObjekt::Caption() const
{
    return m_fenster ? m_fenster->windowTitle() : QString();
}

AusgabeObjekt::AusgabeObjekt(FrmScriptkonsole *konsole, QObject *parent) : QObject(parent), m_konsole(konsole) {}

QString AusgabeObjekt::text() const
{
    return m_konsole ? m_konsole->ausgabe_text() : QString();
}

void AusgabeObjekt::setText(const QString &t)
{
    if (m_konsole)
        m_konsole->ausgabe_setzen(t);
}

ScriptkonsoleObjekt::ScriptkonsoleObjekt(FrmScriptkonsole *konsole) : QObject(konsole), m_konsole(konsole)
{
    // The output object is the wrapper's child and is deleted with it.
    m_ausgabe = new AusgabeObjekt(konsole, this);
}

ScriptkonsoleObjekt *ScriptkonsoleObjekt::von(FrmScriptkonsole *konsole)
{
    auto *o = konsole->findChild<ScriptkonsoleObjekt *>(QString(), Qt::FindDirectChildrenOnly);
    return o ? o : new ScriptkonsoleObjekt(konsole);
}

void ScriptkonsoleObjekt::Show()
{
    if (!m_konsole)
        return;
    m_konsole->show();
    // raise and activateWindow bring the console to the front with the focus.
    m_konsole->raise();
    m_konsole->activateWindow();
}

QString ScriptkonsoleObjekt::Caption() const
{
    return m_konsole ? m_konsole->windowTitle() : QString();
}

void ScriptkonsoleObjekt::SetCaption(const QString &c)
{
    if (m_konsole)
        m_konsole->setWindowTitle(c);
}
