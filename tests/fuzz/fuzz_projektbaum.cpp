// The project tree built from a project file: whatever the file holds (a chain as deep as
// the input allows, too), the tree takes the nodes read, gives them back in file order,
// removes a node with everything below it, and is cleared or deleted without recursion.
// The stack is limited to 256 KiB, so that a recursion over the input's depth ends as a
// stack overflow long before the input's size runs out.
#include "fuzzumgebung.h"

#include <sys/resource.h>

#include "explorer/projektbaum.h"
#include "explorer/projektdatei.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    rlimit grenze{};
    if (getrlimit(RLIMIT_STACK, &grenze) == 0) {
        grenze.rlim_cur = 256 << 10;
        setrlimit(RLIMIT_STACK, &grenze);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    auto &o = fuzzumgebung::ordner();
    o.schreiben(QStringLiteral("p.hpj"), fuzzumgebung::bytes(daten, groesse));
    const projektdatei::Inhalt inhalt = projektdatei::lesen(o.pfad(QStringLiteral("p.hpj")));

    auto baum = std::make_unique<ProjektBaum>();
    const bool ok = baum->einlesen(inhalt.knoten);
    // Read nodes all have a parent read before them and keys of their own.
    FUZZ_PRUEFEN(ok || !inhalt.ok);
    if (ok)
        FUZZ_PRUEFEN(baum->knotenliste() == inhalt.knoten);
    const int anzahl = baum->anzahl();

    // A node picked by the input's size goes with everything below it (a node without a
    // key cannot be named).
    const QString schluessel =
        anzahl > 0 ? baum->knotenliste().at(qsizetype(groesse % size_t(anzahl))).schluessel : QString();
    if (!schluessel.isEmpty()) {
        const projektdatei::Knoten k{QString(), schluessel, QString()};
        int darunter = 0;
        QList<QTreeWidgetItem *> offen{baum->knoten(k.schluessel)};
        while (!offen.isEmpty()) {
            QTreeWidgetItem *i = offen.takeLast();
            ++darunter;
            for (int c = 0; c < i->childCount(); ++c)
                offen << i->child(c);
        }
        FUZZ_PRUEFEN(baum->entfernen(k.schluessel));
        FUZZ_PRUEFEN(!baum->enthaelt(k.schluessel));
        FUZZ_PRUEFEN(baum->anzahl() == anzahl - darunter);
        FUZZ_PRUEFEN(baum->knotenliste().size() == anzahl - darunter);
    }

    // Every other input is cleared; the rest goes with the widget.
    if (groesse % 2 == 0) {
        baum->leeren();
        FUZZ_PRUEFEN(baum->anzahl() == 0 && baum->topLevelItemCount() == 0);
        FUZZ_PRUEFEN(baum->einlesen(inhalt.knoten) == ok);
    }
    baum.reset();
    return 0;
}
