#include "platform/codeeditor/editorintern.h"

EditorRegister &EditorRegister::instanz()
{
    static EditorRegister *r = new EditorRegister;
    return *r;
}

QString EditorRegister::hotkey_schluessel(int modifiers, const QString &keyText)
{
    return QString::number(modifiers & 7) + QLatin1Char('|') + keyText.trimmed().toUpper();
}

bool EditorGlobals::RegisterSyntaxLanguage(const QString &name, const SyntaxDefinition &definition)
{
    if (name.isEmpty())
        return false;
    auto &reg = EditorRegister::instanz();
    // Every window registers its languages as it loads; the same definition again changes
    // no control's colouring.
    const auto it = reg.sprachen.constFind(name);
    if (it != reg.sprachen.constEnd() && it.value() == definition)
        return true;
    reg.sprachen.insert(name, definition);
    emit reg.sprache_registriert(name);
    return true;
}

bool EditorGlobals::RegisteredSyntax(const QString &name, SyntaxDefinition *definition) const
{
    const auto &reg = EditorRegister::instanz();
    const auto it = reg.sprachen.constFind(name);
    if (it == reg.sprachen.constEnd())
        return false;
    if (definition)
        *definition = it.value();
    return true;
}

QByteArray EditorGlobals::ReadMacroSlot(int slot) const
{
    if (slot < 0 || slot >= MacroSlots)
        return QByteArray();
    return EditorRegister::instanz().makros[slot];
}

bool EditorGlobals::WriteMacroSlot(int slot, const QByteArray &bytes)
{
    if (slot < 0 || slot >= MacroSlots)
        return false;
    auto &reg = EditorRegister::instanz();
    ++reg.fremd_geschrieben[slot];
    QList<editormakro::Schritt> schritte;
    if (!bytes.isEmpty() && !editormakro::dekodieren(bytes, &schritte)) {
        reg.makros[slot].clear();
        return false;
    }
    reg.makros[slot] = bytes;
    return true;
}

void EditorGlobals::SetRecordSlot(int slot)
{
    if (slot >= 0 && slot < MacroSlots)
        EditorRegister::instanz().aufnahme_slot = slot;
}

int EditorGlobals::RecordSlot() const { return EditorRegister::instanz().aufnahme_slot; }

bool EditorGlobals::IsRecording() const { return !EditorRegister::instanz().aufnehmender.isNull(); }

void EditorGlobals::BindHotKey(const EditorHotKey &hotkey, int command)
{
    if (hotkey.KeyText.trimmed().isEmpty())
        return;
    EditorRegister::instanz().hotkeys.insert(
        EditorRegister::hotkey_schluessel(hotkey.Modifiers, hotkey.KeyText), command);
}

int EditorGlobals::HotKeyCommand(int modifiers, const QString &keyText) const
{
    if (keyText.isEmpty())
        return 0;
    return EditorRegister::instanz().hotkeys.value(EditorRegister::hotkey_schluessel(modifiers, keyText), 0);
}
