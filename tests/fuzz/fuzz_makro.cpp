// Macro bytes: decoding never trusts them, encoding what was decoded gives bytes that
// decode to the same steps, and replaying them into a control leaves valid UTF-8.
//
// Input: the macro's bytes, then optionally a NUL byte and the document it plays on:
//   [repeats] [bytes...]
// the bytes (decoded as a file's) repeated 1 to 2^17 times, so that searches run over long
// lines and long documents. Without a NUL the macro plays on a short text of mixed lines.
#include "fuzzumgebung.h"

#include <Qsci/qsciscintilla.h>

#include "platform/codeeditor/codeeditor.h"
#include "platform/codeeditor/editormakro.h"
#include "platform/textdatei.h"

namespace {

// Documents stay below a few megabytes, as a file that one opens to edit.
constexpr qsizetype kHoechstens = 2 * 1024 * 1024;

QString dokument(const QByteArray &beschreibung)
{
    if (beschreibung.isEmpty())
        return QStringLiteral("a€b\r\nä\U0001F600z\r\n€");
    const QString stueck = textdatei::dekodieren(beschreibung.mid(1));
    const qsizetype mal = qsizetype(1) << (static_cast<unsigned char>(beschreibung[0]) % 18);
    return stueck.repeated(qMin(mal, kHoechstens / qMax(stueck.size(), qsizetype(1))));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    fuzzumgebung::ordner();
    const QByteArray eingabe = fuzzumgebung::bytes(daten, groesse);
    const qsizetype trenner = eingabe.indexOf('\0');
    const QByteArray bytes = trenner < 0 ? eingabe : eingabe.left(trenner);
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
    ed->SetText(dokument(trenner < 0 ? QByteArray() : eingabe.mid(trenner + 1)));
    EditorGlobals g;
    FUZZ_PRUEFEN(g.WriteMacroSlot(7, bytes));
    ed->RunEditorCommand(cmdPlayMacro + 7);
    QsciScintilla *sci = ed->scintilla();
    const auto laenge = sci->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const char *p = reinterpret_cast<const char *>(sci->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    FUZZ_PRUEFEN(textdatei::ist_utf8(QByteArrayView(p, qsizetype(laenge))));
    return 0;
}
