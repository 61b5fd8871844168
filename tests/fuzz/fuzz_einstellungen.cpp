// drelkam.ini and the five list files: the first byte picks the file, the rest is its
// content. Read, save, read, save: the two saved files are the same bytes.
#include "fuzzumgebung.h"

#include <QListWidget>
#include <QTreeWidget>
#include <functional>

#include "explorer/frmprojekt.h"
#include "shell/einstellungsdateien.h"
#include "shell/frmrecent.h"

namespace {

struct Datei {
    const char *name;
    std::function<void(FrmProjekt *, FrmRecent *)> lesen;
    std::function<bool(FrmProjekt *, FrmRecent *)> speichern;
};

const std::vector<Datei> &dateien()
{
    static const std::vector<Datei> d = {
        {"drelkam.ini", [](FrmProjekt *p, FrmRecent *) { ini_einstellungen_einlesen(p); },
         [](FrmProjekt *p, FrmRecent *) { return ini_einstellungen_speichern(p); }},
        {"compiler.ini", [](FrmProjekt *p, FrmRecent *) { compilerliste_einlesen(p); },
         [](FrmProjekt *p, FrmRecent *) { return compilerliste_speichern(p); }},
        {"programmliste.ini",
         [](FrmProjekt *p, FrmRecent *) {
             p->lstvProgramme->clear();
             new QTreeWidgetItem(p->lstvProgramme, QStringList{QStringLiteral("Editor-Programme"), QString()});
             new QTreeWidgetItem(p->lstvProgramme, QStringList{kFremdProgramme, QString()});
             programmliste_einlesen(p);
         },
         [](FrmProjekt *p, FrmRecent *) { return programmliste_speichern(p); }},
        {"recentlist.ini", [](FrmProjekt *p, FrmRecent *r) { sitzungen_einlesen(r, p); },
         [](FrmProjekt *, FrmRecent *r) { return r->datei_speichern(); }},
        {"favoriten.ini", [](FrmProjekt *, FrmRecent *r) { favoriten_einlesen(r); },
         [](FrmProjekt *, FrmRecent *r) { return r->favoriten_speichern(); }},
        {"dateispeicher.ini", [](FrmProjekt *, FrmRecent *r) { dateispeicher_einlesen(r); },
         [](FrmProjekt *, FrmRecent *r) { return r->dateispeicher_speichern(); }},
    };
    return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    if (groesse == 0)
        return 0;
    auto &o = fuzzumgebung::ordner();
    fuzzumgebung::dialoge();
    static FrmProjekt *p = new FrmProjekt;
    static FrmRecent *r = new FrmRecent;
    const Datei &d = dateien().at(daten[0] % dateien().size());
    const QString name = QString::fromLatin1(d.name);
    o.schreiben(name, fuzzumgebung::bytes(daten + 1, groesse - 1));
    d.lesen(p, r);
    FUZZ_PRUEFEN(d.speichern(p, r));
    const QByteArray erst = o.lesen(name);
    d.lesen(p, r);
    FUZZ_PRUEFEN(d.speichern(p, r));
    FUZZ_PRUEFEN(o.lesen(name) == erst);
    return 0;
}
