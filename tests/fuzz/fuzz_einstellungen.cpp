// drelkam.ini and the five list files: the first byte picks the file, the rest is its
// content. Read, save, read, save: the two saved files are the same bytes. The lines of
// drelkam.ini that were read are the lines written: a text line as it stands (as far as
// its box holds it), a check-box line as its number between blanks, the notes flag as True or
// False; a missing or invalid line ends the reading, and the lines before it still count.
// compiler.ini and the favourites and file store lists write back every line they read.
#include "fuzzumgebung.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <functional>

#include "explorer/frmprojekt.h"
#include "platform/textdatei.h"
#include "shell/einstellungsdateien.h"
#include "shell/frmrecent.h"

namespace {

// The lines that saving drelkam.ini must write after reading `gelesen`, as far as the
// reader took them: missing lines are left as they were.
QStringList ini_erwartet(FrmProjekt *p, const QStringList &gelesen)
{
    QStringList soll;
    for (const Einstellungszeile &e : einstellungszeilen()) {
        if (e.zeile > gelesen.size())
            return soll;
        const QString &wert = gelesen.at(e.zeile - 1);
        if (e.text) {
            soll << wert.left((p->*e.text)->maxLength());
            continue;
        }
        bool ok = false;
        const int w = wert.trimmed().toInt(&ok);
        if (!ok || w < 0 || w > 2)
            return soll;
        soll << QLatin1Char(' ') + QString::number(w) + QLatin1Char(' ');
    }
    if (gelesen.size() >= 22)
        soll << (gelesen.at(21) == QLatin1String("False") || gelesen.at(21) == QLatin1String("Falsch")
                     ? QStringLiteral("False")
                     : QStringLiteral("True"));
    return soll;
}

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
    bool ok = false;
    const QStringList gelesen = textdatei::zeilen_lesen(o.pfad(name), &ok);
    d.lesen(p, r);
    FUZZ_PRUEFEN(d.speichern(p, r));
    const QByteArray erst = o.lesen(name);
    const QStringList geschrieben = textdatei::zeilen_teilen(textdatei::dekodieren(erst));
    // The plain lists keep every line they read, in order.
    if (name == QLatin1String("compiler.ini") || name == QLatin1String("favoriten.ini")
        || name == QLatin1String("dateispeicher.ini"))
        FUZZ_PRUEFEN(geschrieben == gelesen);
    if (name == QLatin1String("drelkam.ini")) {
        const QStringList soll = ini_erwartet(p, ok ? gelesen : QStringList());
        FUZZ_PRUEFEN(geschrieben.size() >= soll.size());
        for (qsizetype i = 0; i < soll.size(); ++i) {
            if (geschrieben.at(i) != soll.at(i)) {
                std::fprintf(stderr, "drelkam.ini line %d: read \"%s\", written \"%s\"\n", int(i + 1),
                             qPrintable(soll.at(i)), qPrintable(geschrieben.at(i)));
                FUZZ_PRUEFEN(geschrieben.at(i) == soll.at(i));
            }
        }
    }
    d.lesen(p, r);
    FUZZ_PRUEFEN(d.speichern(p, r));
    FUZZ_PRUEFEN(o.lesen(name) == erst);
    return 0;
}
