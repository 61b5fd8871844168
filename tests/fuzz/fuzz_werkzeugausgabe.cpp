// The tool-output decoder: the bytes cut into blocks of sizes the input chooses. Output
// that is valid UTF-8 gives the same text however it is cut; any output gives text
// without zero characters and with "\n" as its only line end.
#include "fuzzumgebung.h"

#include "platform/textdatei.h"
#include "shell/konsole.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    if (groesse < 1)
        return 0;
    // The first byte seeds the block sizes (1 to 64 bytes), the rest is the output.
    unsigned zustand = daten[0] | 1u;
    const QByteArray bytes = fuzzumgebung::bytes(daten + 1, groesse - 1);
    Ausgabedekodierer stueckweise;
    QString text;
    for (qsizetype pos = 0; pos < bytes.size();) {
        zustand = zustand * 1103515245u + 12345u;
        const qsizetype n = 1 + qsizetype((zustand >> 16) % 64);
        text += stueckweise.weiter(bytes.mid(pos, n));
        pos += n;
    }
    text += stueckweise.abschliessen();
    FUZZ_PRUEFEN(!text.contains(QChar(0)));
    FUZZ_PRUEFEN(!text.contains(QLatin1Char('\r')));

    Ausgabedekodierer ganz;
    const QString am_stueck = ganz.weiter(bytes) + ganz.abschliessen();
    if (textdatei::ist_utf8(bytes)) {
        FUZZ_PRUEFEN(stueckweise.kodierung() == textdatei::Kodierung::Utf8);
        FUZZ_PRUEFEN(text == am_stueck);
    }
    return 0;
}
