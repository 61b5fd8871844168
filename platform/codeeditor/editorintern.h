#pragma once
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>

#include "platform/codeeditor/codeeditor.h"

// State shared by every code-editor control for the whole run (behind EditorGlobals).
class EditorRegister : public QObject {
    Q_OBJECT
public:
    static EditorRegister &instanz();

    QMap<QString, SyntaxDefinition> sprachen;   // registered languages by exact name
    QByteArray makros[EditorGlobals::MacroSlots];
    int aufnahme_slot = 0;
    int fremd_geschrieben[EditorGlobals::MacroSlots] = {};  // writes to a slot not by a recording
    QPointer<CodeEditor> aufnehmender;           // the control that records, if any
    QHash<QString, int> hotkeys;                 // "modifiers|KEYTEXT" -> command

    static QString hotkey_schluessel(int modifiers, const QString &keyText);

signals:
    // A language was registered (again): controls showing it build their colouring anew.
    void sprache_registriert(const QString &name);
};
