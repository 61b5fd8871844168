// Project and notes files: whatever a file holds, the nodes read from it are written and
// read back unchanged, and the notes survive a write and a read.
#include "fuzzumgebung.h"

#include "explorer/projektdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    auto &o = fuzzumgebung::ordner();
    const QByteArray bytes = fuzzumgebung::bytes(daten, groesse);
    o.schreiben(QStringLiteral("p.hpj"), bytes);
    const projektdatei::Inhalt inhalt = projektdatei::lesen(o.pfad(QStringLiteral("p.hpj")));
    const QString ziel = o.pfad(QStringLiteral("q.hpj"));
    FUZZ_PRUEFEN(projektdatei::schreiben(ziel, inhalt.knoten));
    const projektdatei::Inhalt wieder = projektdatei::lesen(ziel);
    FUZZ_PRUEFEN(wieder.ok);
    FUZZ_PRUEFEN(wieder.knoten == inhalt.knoten);
    if (inhalt.ok)
        FUZZ_PRUEFEN(o.lesen(QStringLiteral("q.hpj")) == projektdatei::bytes(inhalt.knoten));

    o.schreiben(QStringLiteral("p.ntz"), bytes);
    bool ok = false;
    const QString notizen = projektdatei::notizen_lesen(o.pfad(QStringLiteral("p.ntz")), &ok);
    FUZZ_PRUEFEN(ok);
    FUZZ_PRUEFEN(projektdatei::notizen_schreiben(o.pfad(QStringLiteral("q.ntz")), notizen));
    FUZZ_PRUEFEN(projektdatei::notizen_lesen(o.pfad(QStringLiteral("q.ntz"))) == notizen);
    return 0;
}
