// The toolbox's reader of the helper's answer: any bytes (a library can write into the
// channel) are read or refused without reading past them; what it accepts is complete.
// The input is also read as fields that are encoded as the helper writes them: the reader
// gives back exactly those fields, and refuses every cut-off part of the answer.
#include "fuzzumgebung.h"

#include <QList>
#include <QPair>

#include "toolbox/pluginwirt.h"

namespace {

// The input's parts between NUL bytes, taken as key and value by turns. Keys lose blanks
// and line ends (the header's separators) and never read "ende" (that closes the answer,
// written last); the return kind gets a decimal number, as the helper writes it.
QList<QPair<QByteArray, QByteArray>> felder_aus(const QByteArray &bytes)
{
    QList<QPair<QByteArray, QByteArray>> felder;
    const QList<QByteArray> teile = bytes.split('\0');
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        QByteArray schluessel = teile.at(i);
        schluessel.removeIf([](char c) { return c == ' ' || c == '\n'; });
        if (schluessel.isEmpty() || schluessel == "ende")
            schluessel.prepend('k');
        QByteArray wert = teile.at(i + 1);
        if (schluessel == "art")
            wert = QByteArray::number(qint32(qHash(wert)));
        felder.append({schluessel, wert});
    }
    return felder;
}

}  // namespace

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

    QByteArray antwort;
    QHash<QByteArray, QByteArray> erwartet;
    for (const auto &[schluessel, wert] : felder_aus(bytes)) {
        antwort += schluessel + ' ' + QByteArray::number(wert.size()) + '\n' + wert;
        erwartet.insert(schluessel, wert);  // a key sent twice: the later value counts
    }
    antwort += "ende 0\n";
    erwartet.insert("ende", QByteArray());
    QHash<QByteArray, QByteArray> gelesen;
    FUZZ_PRUEFEN(pluginwirt::antwort_lesen(antwort, &gelesen));
    FUZZ_PRUEFEN(gelesen == erwartet);
    QHash<QByteArray, QByteArray> teil;
    const qsizetype schnitt = qsizetype(qHash(bytes) % size_t(antwort.size()));
    FUZZ_PRUEFEN(!pluginwirt::antwort_lesen(antwort.left(schnitt), &teil));
    return 0;
}
