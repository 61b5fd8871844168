// The toolbox's reader of the helper's answer: any bytes (a library can write into the
// channel) are read or refused without reading past them; what it accepts is complete.
#include "fuzzumgebung.h"

#include "toolbox/pluginwirt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray bytes = fuzzumgebung::bytes(daten, groesse);
    QHash<QByteArray, QByteArray> felder;
    if (pluginwirt::antwort_lesen(bytes, &felder)) {
        FUZZ_PRUEFEN(felder.contains("ende"));
        qsizetype summe = 0;
        for (auto it = felder.cbegin(); it != felder.cend(); ++it)
            summe += it.value().size();
        FUZZ_PRUEFEN(summe <= bytes.size());
    }
    return 0;
}
