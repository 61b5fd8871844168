// The text-file reader: any bytes decode, and encoding them again in the encoding found
// gives the same bytes.
#include "fuzzumgebung.h"

#include "platform/textdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray bytes = fuzzumgebung::bytes(daten, groesse);
    textdatei::Kodierung k;
    const QString text = textdatei::dekodieren(bytes, &k);
    bool ok = false;
    FUZZ_PRUEFEN(textdatei::kodieren(text, k, &ok) == bytes);
    FUZZ_PRUEFEN(ok);
    FUZZ_PRUEFEN((k != textdatei::Kodierung::Windows1252) == textdatei::ist_utf8(bytes));
    const QStringList zeilen = textdatei::zeilen_teilen(text);
    for (const QString &z : zeilen)
        FUZZ_PRUEFEN(!z.contains(QLatin1Char('\n')) && !z.contains(QLatin1Char('\r')));
    return 0;
}
