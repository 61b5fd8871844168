// code.cfg: any file applies to a control without harm, and what the control then holds
// is written, read and written again to the same lines.
#include "fuzzumgebung.h"

#include "codetools/codeeinstellungen.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/textdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    auto &o = fuzzumgebung::ordner();
    fuzzumgebung::dialoge();
    static CodeEditor *a = new CodeEditor;
    static CodeEditor *b = new CodeEditor;
    o.schreiben(QStringLiteral("code.cfg"), fuzzumgebung::bytes(daten, groesse));
    codeeinstellungen::code_einstellungen_setzen(a);
    FUZZ_PRUEFEN(codeeinstellungen::code_einstellungen_speichern(a));
    const QByteArray erst = o.lesen(QStringLiteral("code.cfg"));
    codeeinstellungen::code_einstellungen_setzen(b);
    FUZZ_PRUEFEN(codeeinstellungen::code_einstellungen_speichern(b));
    FUZZ_PRUEFEN(o.lesen(QStringLiteral("code.cfg")) == erst);
    FUZZ_PRUEFEN(textdatei::zeilen_teilen(QString::fromUtf8(erst)).size() == 44);
    return 0;
}
