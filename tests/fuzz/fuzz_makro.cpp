// Macro bytes: decoding never trusts them, encoding what was decoded gives bytes that
// decode to the same steps, and replaying them into a control leaves valid UTF-8.
#include "fuzzumgebung.h"

#include <Qsci/qsciscintilla.h>

#include "platform/codeeditor/codeeditor.h"
#include "platform/codeeditor/editormakro.h"
#include "platform/textdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    fuzzumgebung::ordner();
    const QByteArray bytes = fuzzumgebung::bytes(daten, groesse);
    QList<editormakro::Schritt> schritte;
    if (!editormakro::dekodieren(bytes, &schritte)) {
        FUZZ_PRUEFEN(schritte.isEmpty());
        return 0;
    }
    QList<editormakro::Schritt> wieder;
    FUZZ_PRUEFEN(editormakro::dekodieren(editormakro::kodieren(schritte), &wieder));
    FUZZ_PRUEFEN(wieder == schritte);

    static CodeEditor *ed = [] {
        fuzzumgebung::dialoge();
        return new CodeEditor;
    }();
    ed->SetText(QStringLiteral("a€b\r\nä\U0001F600z\r\n€"));
    EditorGlobals g;
    FUZZ_PRUEFEN(g.WriteMacroSlot(7, bytes));
    ed->RunEditorCommand(cmdPlayMacro + 7);
    QsciScintilla *sci = ed->scintilla();
    const auto laenge = sci->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const char *p = reinterpret_cast<const char *>(sci->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    FUZZ_PRUEFEN(textdatei::ist_utf8(QByteArrayView(p, qsizetype(laenge))));
    return 0;
}
