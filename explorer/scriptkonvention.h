#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/skripthost.h"

class CodeEditor;
class FrmHaupt;
class FrmScriptkonsole;

// What the scripts tab and the script console share: an editor script defines
// `Main(wert, mode)`; `wert` is the active editor's selected text, `mode` 0 sends the
// result into the editor (object "Codeeditor"), 1 into the console (object
// "Scriptkonsole"). Exactly one of the two objects is known to a run, its members usable
// without its name as well.
namespace scriptkonvention {

extern const QString CODEEDITOR;     // "Codeeditor"
extern const QString SCRIPTKONSOLE;  // "Scriptkonsole"

// Adds the object the target names: the active editor window or the console (loaded
// when it is not). No editor window adds nothing; the run reports it.
void objekt_hinzufuegen(SkriptHost &host, const QString &ziel);
// Runs `Main` with the active editor's selection and the target's mode. False with *f
// set when there is no editor window or the run fails.
bool main_starten(SkriptHost &host, const QString &ziel, SkriptHost::Fehler *f);
// The report of a failed run: three lines joined by CR LF.
QString fehlermeldung(const SkriptHost::Fehler &f);

}  // namespace scriptkonvention

// The text of an editor control as scripts reach it (`txtEdit` of "Codeeditor").
class EditorTextObjekt : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString SelText READ SelText WRITE SetSelText)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(int SelStart READ SelStart WRITE SetSelStart)
public:
    EditorTextObjekt(CodeEditor *editor, QObject *parent);
    QString SelText() const;
    void SetSelText(const QString &t);
    QString Text() const;
    void SetText(const QString &t);
    int SelStart() const;
    void SetSelStart(int s);

private:
    QPointer<CodeEditor> m_editor;
};

// "Codeeditor": an editor window. Its caption is the document's path and names the
// window in the registry, so scripts read it only.
class CodeeditorObjekt : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption)
    Q_PROPERTY(QObject *txtEdit READ txtEdit CONSTANT)
public:
    explicit CodeeditorObjekt(FrmHaupt *fenster);
    // The window's object, made on first use and living as long as the window.
    static CodeeditorObjekt *von(FrmHaupt *fenster);
    Q_INVOKABLE void Show();
    QString Caption() const;
    QObject *txtEdit() const { return m_text; }

private:
    QPointer<FrmHaupt> m_fenster;
    EditorTextObjekt *m_text = nullptr;
};

// `ScriptDebug` of "Scriptkonsole": the output pane's text, lines joined by CR LF.
class AusgabeObjekt : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString Text READ text WRITE setText)
public:
    AusgabeObjekt(FrmScriptkonsole *konsole, QObject *parent);
    QString text() const;
    void setText(const QString &t);

private:
    QPointer<FrmScriptkonsole> m_konsole;
};

// "Scriptkonsole": the console window.
class ScriptkonsoleObjekt : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QObject *ScriptDebug READ ScriptDebug CONSTANT)
public:
    explicit ScriptkonsoleObjekt(FrmScriptkonsole *konsole);
    static ScriptkonsoleObjekt *von(FrmScriptkonsole *konsole);
    Q_INVOKABLE void Show();
    QString Caption() const;
    void SetCaption(const QString &c);
    QObject *ScriptDebug() const { return m_ausgabe; }

private:
    QPointer<FrmScriptkonsole> m_konsole;
    AusgabeObjekt *m_ausgabe = nullptr;
};
