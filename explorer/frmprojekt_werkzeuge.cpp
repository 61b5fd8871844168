// Toolbars, the program list and the plug-in and script lists of the project explorer,
// as its Load calls them.
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QTreeWidget>

#include "explorer/frmprojekt.h"
#include "platform/masse.h"
#include "platform/programmordner.h"
#include "shell/einstellungsdateien.h"
#include "shell/gemeinsam.h"
#include "shell/iconspeicher.h"

void FrmProjekt::IconsProjekt() {}
void FrmProjekt::IconsScripting() {}
void FrmProjekt::IconsToolbox() {}
void FrmProjekt::iconspeicher_laden()
{
    iconspeicher();
}

void FrmProjekt::plugindateien_einlesen(const QString &filter)
{
    Q_UNUSED(filter);
}

void FrmProjekt::scripte_einlesen(const QString &filter)
{
    Q_UNUSED(filter);
}

// The rows rebuilt at every start: the companion editors and the plug-in programs, then
// the row below which the user's programs follow.
void FrmProjekt::programmliste()
{
    lstvProgramme->setColumnWidth(0, masse::twips_zu_pixel(2000));
    lstvProgramme->setColumnWidth(1, masse::twips_zu_pixel(6000));
    const QColor rot(255, 0, 0), blau(0, 0, 255);
    auto zeile = [this](const QString &text, const QString &pfad, const QColor &farbe) {
        auto *it = new QTreeWidgetItem(lstvProgramme);
        it->setText(0, text);
        it->setText(1, pfad);
        it->setForeground(0, farbe);
        it->setForeground(1, farbe);
    };
    zeile(QStringLiteral("Editor-Programme"), QString(), rot);
    zeile(QStringLiteral("  Struktur-Editor"), programmordner::pfad(QStringLiteral("struktur/zendrik")), blau);
    zeile(QStringLiteral("  Syntax-Editor"), programmordner::pfad(QStringLiteral("syntax/lumbrat")), blau);
    // Plug-in programs: the executable files of the plug-in folder (libraries apart).
    const QDir plugins(programmordner::pfad(QStringLiteral("plugins")));
    const QFileInfoList dateien =
        plugins.entryInfoList(QDir::Files | QDir::Executable, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &fi : dateien) {
        if (fi.suffix() == QLatin1String("so"))
            continue;
        zeile(QStringLiteral("  ") + fi.fileName(), QDir::toNativeSeparators(fi.absoluteFilePath()), blau);
    }
    zeile(kFremdProgramme, QString(), rot);
}

void FrmProjekt::makro_zaehler_zuruecksetzen()
{
    makro_nummer = 0;
    makro_erster = true;
}

bool FrmProjekt::btnProgrammListeINISave_Click()
{
    if (!programmliste_speichern(this))
        return false;
    programmliste_geaendert = false;
    return true;
}
