// The tab "Progra&mme": a launcher for the companion editors, the plug-in programs and the
// user's own programs, whose entries are edited in its panel and kept in programmliste.ini.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "platform/dialogdienst.h"
#include "platform/listenklick.h"
#include "platform/masse.h"
#include "platform/programmordner.h"
#include "platform/shelloeffnen.h"
#include "shell/dialoge.h"
#include "shell/einstellungsdateien.h"
#include "shell/gemeinsam.h"

namespace {

const QString kBearbeiten = QStringLiteral("Programm bearbeiten / hinzufügen");
const QString kAusblenden = QStringLiteral("Editierbereich ausblenden");
const QString kZweiLeer = QStringLiteral("  ");

// A program gets the arguments as they are, each one argument, with no shell between;
// an entry that is no executable file opens through the desktop, without arguments.
void programm_starten(const QString &pfad, const QStringList &argumente)
{
    const QFileInfo info(pfad);
    if (info.isFile() && info.isExecutable())
        QProcess::startDetached(info.absoluteFilePath(), argumente);
    else
        shell_oeffnen(pfad);
}

QString ohne_fuehrende_leerzeichen(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

QTreeWidgetItem *erste_zeile(QTreeWidget *liste, const QString &text)
{
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->text(0) == text)
            return liste->topLevelItem(i);
    return nullptr;
}

}  // namespace

void FrmProjekt::programmtab_aufbauen()
{
    lstvProgramme = new QTreeWidget(tabProgramme);
    lstvProgramme->setRootIsDecorated(false);
    lstvProgramme->setFrameShape(QFrame::Box);
    lstvProgramme->setFrameShadow(QFrame::Plain);
    chkMitDateiname = new QCheckBox(QStringLiteral("Programm mit Datei im Code-Editor starten"), tabProgramme);
    btnProgrammListeEdit = new QPushButton(kBearbeiten, tabProgramme);
    btnProgrammListeEdit->setToolTip(QStringLiteral("Zur Liste hinzufügen oder ändern"));
    btnProgrammListeINISave = new QPushButton(QStringLiteral("Programmliste speichern"), tabProgramme);

    picProgrammListeEdit = new QWidget(tabProgramme);
    txtProgrammName = new QLineEdit(picProgrammListeEdit);
    txtProgrammListe = new QLineEdit(picProgrammListeEdit);
    btnProgrammListe = new QPushButton(QStringLiteral("..."), picProgrammListeEdit);
    btnProgrammListe->setFixedWidth(masse::twips_zu_pixel(375));
    btnProgrammListeSave = new QPushButton(QStringLiteral("Eintrag hinzufügen / ändern"), picProgrammListeEdit);
    btnProgrammListeSave->setToolTip(QStringLiteral("Zur Liste hinzufügen oder ändern"));
    btnProgrammListeDelete = new QPushButton(QStringLiteral("Löschen"), picProgrammListeEdit);
    btnProgrammListeDelete->setToolTip(QStringLiteral("Markierten Eintrag löschen"));
    auto *feld = new QGridLayout(picProgrammListeEdit);
    feld->setContentsMargins(0, 0, 0, 0);
    feld->addWidget(new QLabel(QStringLiteral("Programmname"), picProgrammListeEdit), 0, 0, 1, 2);
    feld->addWidget(txtProgrammName, 1, 0, 1, 2);
    feld->addWidget(new QLabel(QStringLiteral("Programmpfad"), picProgrammListeEdit), 2, 0, 1, 2);
    feld->addWidget(txtProgrammListe, 3, 0);
    feld->addWidget(btnProgrammListe, 3, 1);
    feld->addWidget(btnProgrammListeSave, 4, 0, 1, 2);
    feld->addWidget(btnProgrammListeDelete, 5, 0, 1, 2);
    picProgrammListeEdit->hide();

    auto *spalte = new QVBoxLayout(tabProgramme);
    const int rand = masse::twips_zu_pixel(60);
    spalte->setContentsMargins(rand, rand, rand, rand);
    spalte->setSpacing(rand);
    spalte->addWidget(lstvProgramme, 1);
    spalte->addWidget(chkMitDateiname);
    spalte->addWidget(btnProgrammListeEdit);
    spalte->addWidget(btnProgrammListeINISave);
    spalte->addWidget(picProgrammListeEdit);

    listenklicks(lstvProgramme, [this] { lstvProgramme_Click(); }, [this] { lstvProgramme_DblClick(); });
    connect(btnProgrammListe, &QPushButton::clicked, this, &FrmProjekt::btnProgrammListe_Click);
    connect(btnProgrammListeEdit, &QPushButton::clicked, this, &FrmProjekt::btnProgrammListeEdit_Click);
    connect(btnProgrammListeSave, &QPushButton::clicked, this, &FrmProjekt::btnProgrammListeSave_Click);
    connect(btnProgrammListeDelete, &QPushButton::clicked, this, &FrmProjekt::btnProgrammListeDelete_Click);
    connect(btnProgrammListeINISave, &QPushButton::clicked, this, [this] { btnProgrammListeINISave_Click(); });
}

// The rows rebuilt at every start: the companion editors and the plug-in programs, then
// the row below which the user's programs follow. Clears nothing.
void FrmProjekt::programmliste()
{
    lstvProgramme->setColumnCount(2);
    lstvProgramme->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Pfad")});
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
    zeile(kZweiLeer + QStringLiteral("Struktur-Editor"), programmordner::pfad(QStringLiteral("struktur/zendrik")),
          blau);
    zeile(kZweiLeer + QStringLiteral("Syntax-Editor"), programmordner::pfad(QStringLiteral("syntax/lumbrat")), blau);
    // Plug-in programs: the executable files of the plug-in folder; the libraries there
    // belong to the toolbox.
    const QDir plugins(programmordner::pfad(QStringLiteral("plugins")));
    const QFileInfoList dateien =
        plugins.entryInfoList(QDir::Files | QDir::Executable, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &fi : dateien) {
        if (QLibrary::isLibrary(fi.fileName()))
            continue;
        QString name = fi.fileName();
        if (name.endsWith(QLatin1String(".exe")))
            name.chop(4);
        zeile(kZweiLeer + name, programmordner::pfad(QStringLiteral("plugins/") + fi.fileName()), blau);
    }
    zeile(kFremdProgramme, QString(), rot);
}

void FrmProjekt::lstvProgramme_Click()
{
    const QList<QTreeWidgetItem *> gewaehlt = lstvProgramme->selectedItems();
    if (gewaehlt.isEmpty())
        return;
    programmname = ohne_fuehrende_leerzeichen(gewaehlt.first()->text(0));
    txtProgrammName->setText(programmname);
    txtProgrammListe->setText(gewaehlt.first()->text(1));
}

void FrmProjekt::lstvProgramme_DblClick()
{
    const QList<QTreeWidgetItem *> gewaehlt = lstvProgramme->selectedItems();
    if (gewaehlt.isEmpty()) {
        dialoge::hinweis(QStringLiteral("Kein Programm vorhanden !"));
        return;
    }
    const QString pfad = gewaehlt.first()->text(1);
    if (pfad.isEmpty())
        return;  // a header row
    if (chkMitDateiname->checkState() != Qt::Checked) {
        programm_starten(pfad, {});
        return;
    }
    // The document's path: only a saved document has one (no window made for asking).
    FrmHaupt *f = aktives_editorfenster();
    const QString dokument = f ? f->MeCaption->text() : QStringLiteral("unbenannt");
    if (dokument == QLatin1String("unbenannt")) {
        dialoge::hinweis(QStringLiteral("Datei ist nicht gespeichert!"));
        return;
    }
    programm_starten(pfad, {dokument});
}

void FrmProjekt::btnProgrammListe_Click()
{
    const QString pfad = datei_oeffnen_dialog(this, QStringLiteral("*.exe|*.exe|*.*|*.*"),
                                              QStringLiteral("Programm suchen"), QString());
    if (pfad.isEmpty()) {
        dialoge::hinweis(QStringLiteral("Kein Programm ausgewählt!"));
        return;
    }
    txtProgrammListe->setText(pfad);
    einstellungen_geaendert = true;
}

void FrmProjekt::btnProgrammListeEdit_Click()
{
    if (picProgrammListeEdit->isHidden()) {
        picProgrammListeEdit->show();
        btnProgrammListeEdit->setText(kAusblenden);
        return;
    }
    picProgrammListeEdit->hide();
    btnProgrammListeEdit->setText(kBearbeiten);
    txtProgrammName->clear();
    txtProgrammListe->clear();
}

// Adds the entry, or replaces the row last clicked; either way the entry goes to the end.
// A refused entry marks the list as changed too.
void FrmProjekt::btnProgrammListeSave_Click()
{
    const QString name = txtProgrammName->text();
    const QString pfad = txtProgrammListe->text();
    if (name.isEmpty() || pfad.isEmpty()) {
        dialoge::hinweis(QStringLiteral("Kein Programmname vergeben und/oder kein Programm gewählt!"));
    } else if (name.contains(QLatin1Char('@'))) {
        // The list file separates name and path at the first "@".
        dialoge::hinweis(QStringLiteral("Der Programmname darf kein @ enthalten!"));
    } else {
        if (QTreeWidgetItem *alt = erste_zeile(lstvProgramme, kZweiLeer + programmname)) {
            delete alt;
            programmname.clear();
        }
        new QTreeWidgetItem(lstvProgramme, QStringList{kZweiLeer + name, pfad});
    }
    programmliste_geaendert = true;
}

void FrmProjekt::btnProgrammListeDelete_Click()
{
    if (txtProgrammListe->text().isEmpty()) {
        dialoge::hinweis(QStringLiteral("Kein Programm zum Löschen ausgewählt!"));
        return;
    }
    // A name typed by hand that no row carries removes nothing and changes nothing.
    if (QTreeWidgetItem *z = erste_zeile(lstvProgramme, kZweiLeer + txtProgrammName->text())) {
        delete z;
        programmliste_geaendert = true;
    }
}

// The flag stays set when the file could not be written, so that the exit asks again.
bool FrmProjekt::btnProgrammListeINISave_Click()
{
    if (!programmliste_speichern(this))
        return false;
    programmliste_geaendert = false;
    return true;
}
