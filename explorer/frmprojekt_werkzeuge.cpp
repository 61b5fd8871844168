// Steps of the explorer's Load that belong to no page, and what the list pages of
// "P&lugins" share.
#include <QDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "explorer/frmprojekt.h"
#include "platform/masse.h"
#include "platform/werkzeugleiste.h"
#include "shell/gemeinsam.h"
#include "shell/iconspeicher.h"

void FrmProjekt::iconspeicher_laden()
{
    iconspeicher();
}

void FrmProjekt::makro_zaehler_zuruecksetzen()
{
    makro_nummer = 0;
    makro_erster = true;
}

void FrmProjekt::dateiliste_einlesen(QTreeWidget *liste, const QString &ordner, const QString &filter,
                                     const QString &namensspalte)
{
    // Two more columns, as a list view adds them: the caller clears the old ones first.
    const int spalten = liste->columnCount();
    liste->setColumnCount(spalten + 2);
    QTreeWidgetItem *kopf = liste->headerItem();
    kopf->setText(spalten, namensspalte);
    kopf->setText(spalten + 1, QStringLiteral("Pfad"));
    liste->setColumnWidth(spalten, masse::twips_zu_pixel(2000));
    liste->setColumnWidth(spalten + 1, masse::twips_zu_pixel(6000));
    // "*.*" means every file, a name without a dot too, as users type it; so does an empty
    // filter (the filter box's state at the start), as in the first listing.
    const QString muster =
        filter == QLatin1String("*.*") || filter.trimmed().isEmpty() ? QStringLiteral("*") : filter;
    const QStringList namen =
        QDir(ordner).entryList({muster}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    QList<QTreeWidgetItem *> zeilen;
    for (const QString &name : namen)
        zeilen << new QTreeWidgetItem(QStringList{name, ordner + name});
    liste->addTopLevelItems(zeilen);
}

void FrmProjekt::listenseite_aufbauen(QWidget *seite, QToolBar *leiste, QTreeWidget *liste, QWidget *dazwischen)
{
    werkzeugleiste::rahmenlos(leiste);
    liste->setRootIsDecorated(false);
    liste->setFrameShape(QFrame::Box);
    liste->setFrameShadow(QFrame::Plain);
    liste->setColumnCount(0);
    auto *spalte = new QVBoxLayout(seite);
    const int rand = masse::twips_zu_pixel(60);
    spalte->setContentsMargins(rand, rand, rand, rand);
    spalte->setSpacing(rand);
    spalte->addWidget(leiste);
    if (dazwischen)
        spalte->addWidget(dazwischen);
    spalte->addWidget(liste, 1);
}
