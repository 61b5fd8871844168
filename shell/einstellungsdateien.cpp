#include "shell/einstellungsdateien.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <functional>

#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "platform/dialogdienst.h"
#include "platform/programmordner.h"
#include "platform/textdatei.h"
#include "shell/allgemein.h"
#include "shell/gemeinsam.h"

namespace {

const QString kIni = QStringLiteral("drelkam.ini");
const QString kCompiler = QStringLiteral("compiler.ini");
const QString kProgramme = QStringLiteral("programmliste.ini");
const QString kRecent = QStringLiteral("recentlist.ini");
const QString kFavoriten = QStringLiteral("favoriten.ini");
const QString kDateispeicher = QStringLiteral("dateispeicher.ini");

// A value is one line: a line break inside it would shift every later positional line.
QString eine_zeile(QString wert)
{
    // CR LF is replaced first so that it becomes one blank, not two: "a\r\nb" gives "a b".
    wert.replace(QLatin1String("\r\n"), QLatin1String(" "));
    wert.replace(QLatin1Char('\r'), QLatin1Char(' '));
    wert.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return wert;
}

QStringList listeneintraege(const QListWidget *liste)
{
    // A null list gives no lines.
    QStringList z;
    if (liste)
        for (int i = 0; i < liste->count(); ++i)
            z << eine_zeile(liste->item(i)->text());
    return z;
}

void liste_fuellen(QListWidget *liste, const QString &datei)
{
    if (!liste)
        return;
    // The list is cleared before it is filled, so a reread after a failed save shows only what the
    // file holds.
    liste->clear();
    liste->addItems(textdatei::zeilen_lesen(programmordner::pfad(datei)));
}

bool zeilen_schreiben(const QString &datei, const QStringList &zeilen)
{
    return textdatei::zeilen_schreiben(programmordner::pfad(datei), zeilen);
}

void nicht_gespeichert(const QString &datei)
{
    dialoge::hinweis(QStringLiteral("Datei: ") + programmordner::pfad(datei)
                     + QStringLiteral(" konnte nicht gespeichert werden !"));
}

// A list of the session manager written whole; a failed write is reported and the list
// shows again what the file still holds, so that nothing seems gone that comes back.
bool liste_speichern(QListWidget *liste, const QString &datei, const std::function<void()> &neu_einlesen)
{
    if (zeilen_schreiben(datei, listeneintraege(liste)))
        return true;
    nicht_gespeichert(datei);
    neu_einlesen();
    return false;
}

// A check box takes 0, 1 or 2 (blanks around the number allowed); anything else is
// something it cannot hold.
bool haken_wert(const QString &zeile, int *wert)
{
    bool ok = false;
    // The text is trimmed before toInt, so " 1 " gives 1. "3" or "x" fail, and the reader then
    // reports the file as unreadable.
    const int w = zeile.trimmed().toInt(&ok);
    if (!ok || w < 0 || w > 2)
        return false;
    *wert = w;
    return true;
}

// Check-box values as stored: 0 clear, 1 set, 2 greyed.
Qt::CheckState als_zustand(int wert)
{
    return wert == 1 ? Qt::Checked : wert == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}
int als_wert(Qt::CheckState z)
{
    return z == Qt::Checked ? 1 : z == Qt::PartiallyChecked ? 2 : 0;
}

}  // namespace

const std::vector<Einstellungszeile> &einstellungszeilen()
{
    using F = FrmProjekt;
    using Z = einstellung::Zeile;
    // Row order must follow the enum, because zeile_von indexes this vector by line number minus
    // one: the row at index k describes line k+1.
    static const std::vector<Einstellungszeile> zeilen = {
        {Z::Projektpfad, &F::txtProjektpfad, nullptr, QStringLiteral("Projektordner"), true},
        {Z::Startdatei, &F::txtStartdatei, nullptr, QStringLiteral("HTML-Startdatei für (Projekt-) Website"), true},
        {Z::Editorkomponente, &F::txtEditorkomponente, nullptr, QStringLiteral("Editorkomponente austauschen mit anderer"), true},
        {Z::Dateiendungen, &F::txtDateiendungen, nullptr, QStringLiteral("Dateiarten, die bearbeitet werden können"), true},
        {Z::CodeBrowser, &F::txtCodeBrowser, nullptr, QStringLiteral("Suchbegriffe für den Code-Browser"), true},
        {Z::Standardsyntax, &F::txtStandardsyntax, nullptr, QStringLiteral("Standardsyntax"), true},
        {Z::BenutzerHost, &F::txtBenutzerHost, nullptr, QStringLiteral("Hostadresse für benutzerdef. Syntax (ASP, JSP ...)"), true},
        {Z::Recentanzahl, &F::txtRecentanzahl, nullptr, QStringLiteral("Maximale Einträge im Sitzungs-Manager"), true},
        {Z::Tidy, &F::txtTidy, nullptr, QStringLiteral("Pfad zu Tidy für HTML - Syntaxcheck"), true},
        {Z::PHP, &F::txtPHP, nullptr, QStringLiteral("Pfad zum PHP - Interpreter"), true},
        {Z::PHPHost, &F::txtPHPHost, nullptr, QStringLiteral("PHP - Hostadresse"), true},
        {Z::PHPHostRun, nullptr, &F::chkPHPHost, QStringLiteral("Run"), true},
        {Z::PureBasic, &F::txtPureBasic, nullptr, QStringLiteral("Pfad + Optionen des PureBasic - Compilers"), true},
        {Z::RapidQ, &F::txtRapidQ, nullptr, QStringLiteral("Pfade: Rapid-Q - Compiler, Libs, Includes, Icons"), true},
        {Z::FensterMittig, nullptr, &F::chkFenster, QStringLiteral("Code-Editor mittig laden"), true},
        {Z::Fensterspalten, &F::txtFensterspalten, nullptr, QStringLiteral("Spalten der Dateiliste"), true},
        {Z::RunWait, nullptr, &F::chkRunWait, QStringLiteral("benutz. Compiler-/Interpreterprozess abwarten"), true},
        {Z::RunSave, nullptr, &F::chkRunSave, QStringLiteral("Speichern vor Run"), true},
        {Z::AndereEditorkomponente, nullptr, &F::chkEditorkomponente, QStringLiteral("Andere Editorkomponente einsetzen"), true},
        {Z::Editorfenster, nullptr, &F::chkEditorfenster, QStringLiteral("Neuen Code-Editor beim Programmstart laden"), true},
        {Z::Sitzung, nullptr, &F::chkSitzung, QStringLiteral("Letzte Sitzung beim Programmstart öffnen"), true},
    };
    return zeilen;
}

namespace {
const Einstellungszeile &zeile_von(einstellung::Zeile z)
{
    // at() throws for a number outside 1..21 rather than reading past the table.
    return einstellungszeilen().at(z - 1);
}
}  // namespace

QString einstellung::text(Zeile zeile)
{
    const Einstellungszeile &e = zeile_von(zeile);
    // Reads the shared project explorer through the member pointer. A check-box row has no text
    // member, so it yields an empty string.
    return e.text ? (frmProjekt()->*e.text)->text() : QString();
}

Qt::CheckState einstellung::haken(Zeile zeile)
{
    const Einstellungszeile &e = zeile_von(zeile);
    return e.haken ? (frmProjekt()->*e.haken)->checkState() : Qt::Unchecked;
}

bool ini_einstellungen_einlesen(FrmProjekt *p)
{
    const QString pfad = programmordner::pfad(kIni);
    // Every failure path shows the same message naming the path and returns false. Rows already
    // applied keep their new values.
    auto fehler = [&] {
        dialoge::hinweis(QStringLiteral("Datei: ") + pfad + QStringLiteral("  konnte nicht geöffnet werden !"));
        return false;
    };
    bool gelesen = false;
    const QStringList zeilen = textdatei::zeilen_lesen(pfad, &gelesen);
    if (!gelesen)
        return fehler();
    for (const Einstellungszeile &e : einstellungszeilen()) {
        if (e.zeile > zeilen.size())
            return fehler();
        const QString &wert = zeilen.at(e.zeile - 1);
        if (e.text) {
            (p->*e.text)->setText(wert);
        } else {
            int w = 0;
            // A check-box line that is not 0, 1 or 2 ends the read as a failure.
            if (!haken_wert(wert, &w))
                return fehler();
            (p->*e.haken)->setCheckState(als_zustand(w));
        }
    }
    if (zeilen.size() < 22)
        return fehler();
    notizen_anzeigen = zeilen.at(21);
    // Anything other than "False" or "Falsch" checks the menu entry, including an empty line.
    p->mnuProjektnotizen->setChecked(notizen_anzeigen != QLatin1String("False")
                                     && notizen_anzeigen != QLatin1String("Falsch"));
    return true;
}

bool ini_einstellungen_speichern(FrmProjekt *p)
{
    QStringList zeilen;
    for (const Einstellungszeile &e : einstellungszeilen()) {
        // Check boxes are written with a blank on each side, e.g. " 1 ", which haken_wert accepts
        // because it trims.
        if (e.text)
            zeilen << eine_zeile((p->*e.text)->text());
        else
            zeilen << QLatin1Char(' ') + QString::number(als_wert((p->*e.haken)->checkState())) + QLatin1Char(' ');
    }
    zeilen << (p->mnuProjektnotizen->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    if (zeilen_schreiben(kIni, zeilen))
        return true;
    nicht_gespeichert(kIni);
    return false;
}

void compilerliste_einlesen(FrmProjekt *p)
{
    p->cboBenutzerdefiniert->clear();
    // The combo is cleared first, so repeated reads do not duplicate entries.
    p->cboBenutzerdefiniert->addItems(textdatei::zeilen_lesen(programmordner::pfad(kCompiler)));
}

bool compilerliste_speichern(FrmProjekt *p)
{
    QStringList zeilen;
    for (int i = 0; i < p->cboBenutzerdefiniert->count(); ++i)
        zeilen << eine_zeile(p->cboBenutzerdefiniert->itemText(i));
    if (zeilen_schreiben(kCompiler, zeilen))
        return true;
    dialoge::hinweis(
        QStringLiteral("Benutzerdefinierte Compiler-/Interpreterliste konnte nicht gespeichert werden!"));
    return false;
}

void programmliste_einlesen(FrmProjekt *p)
{
    for (const QString &zeile : textdatei::zeilen_lesen(programmordner::pfad(kProgramme))) {
        // Blank lines are skipped, not turned into empty rows.
        if (zeile.isEmpty())
            continue;  // a stray blank line must not hide the programs after it
        // Only the first "@" separates: a path may hold one itself.
        const int at = zeile.indexOf(QLatin1Char('@'));
        // The tree is not cleared here, so rows are appended after any already present. For
        // example, "Gimp@/usr/bin/gimp" fills column 0 with "Gimp" and column 1 with
        // "/usr/bin/gimp"; a line with no "@" leaves column 1 empty.
        auto *zeile_item = new QTreeWidgetItem(p->lstvProgramme);
        zeile_item->setText(0, at < 0 ? zeile : zeile.left(at));
        if (at >= 0)
            zeile_item->setText(1, zeile.mid(at + 1));
    }
}

bool programmliste_speichern(FrmProjekt *p)
{
    QTreeWidget *liste = p->lstvProgramme;
    // Rows up to and including the first "Fremd-Programme" row belong to the program; only the
    // rows after it are stored.
    int ab = -1;
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        if (liste->topLevelItem(i)->text(0) == kFremdProgramme) {
            ab = i;
            break;
        }
    }
    if (ab < 0)
        return true;  // no user rows to keep: the file stays as it is
    QStringList zeilen;
    for (int i = ab + 1; i < liste->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = liste->topLevelItem(i);
        // Each row becomes "name@path", the form that programmliste_einlesen splits at its first
        // "@".
        zeilen << eine_zeile(it->text(0)) + QLatin1Char('@') + eine_zeile(it->text(1));
    }
    if (zeilen_schreiben(kProgramme, zeilen))
        return true;
    dialoge::hinweis(QStringLiteral("Programmliste konnte nicht gespeichert werden!"));
    return false;
}

namespace {
// The session log as it was before this run wrote its block; set by the first write.
struct Sitzungsstand {
    // Set after the first successful write. Until then, alte_zeilen is reread from disk on each
    // call.
    bool geschrieben = false;
    // The log's lines from before this run's block. Later calls rebuild from them instead of
    // stacking one block on another.
    QStringList alte_zeilen;
};
Sitzungsstand &sitzungsstand()
{
    // A function-local static, so there is one snapshot per process.
    static Sitzungsstand s;
    return s;
}
}  // namespace

QString sitzungskopf(const QDateTime &zeitpunkt)
{
    // The timestamp is day.month.year followed by hours:minutes:seconds, framed by fixed dash
    // runs.
    return QStringLiteral("---------- SITZUNG VOM ") + zeitpunkt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
        + QStringLiteral(" --------------------");
}

void sitzung_vergessen()
{
    // Resets to a fresh state, so the next sitzung_speichern reads the log from disk again.
    sitzungsstand() = Sitzungsstand();
}

bool sitzung_speichern(FrmProjekt *p, FrmRecent *r)
{
    const QStringList fensterliste = listeneintraege(p->lstFenster);
    const QStringList speicher = r ? listeneintraege(r->lstDateispeicher) : QStringList();
    const QString projekt = p->lblProjekt->text();

    // Nothing is written when the project is unnamed, the file store is empty and every window
    // entry starts with kUnbenannt.
    bool etwas = projekt != kUnbenannt || !speicher.isEmpty();
    for (const QString &e : fensterliste)
        etwas = etwas || !e.startsWith(kUnbenannt);
    if (!etwas)
        return true;

    Sitzungsstand &stand = sitzungsstand();
    if (!stand.geschrieben) {
        // A missing log counts as empty: the first session is recorded all the same.
        stand.alte_zeilen = textdatei::zeilen_lesen(programmordner::pfad(kRecent));
    }

    QStringList zeilen;
    // Block layout: header, project, window paths, file-store entries, one blank line, then the
    // old lines.
    zeilen << sitzungskopf(QDateTime::currentDateTime());
    if (projekt != kUnbenannt)
        zeilen << eine_zeile(projekt);
    for (const QString &eintrag : fensterliste) {
        const FrmHaupt *f = fenster_nach_name(eintrag);
        // Window entries are looked up by name and stored as the editor's caption. Unknown or
        // unnamed windows are left out.
        if (f && f->MeCaption && f->MeCaption->text() != kUnbenannt)
            zeilen << eine_zeile(f->MeCaption->text());
    }
    for (const QString &e : speicher)
        if (e != kUnbenannt)
            zeilen << e;
    zeilen << QStringLiteral(" ");

    // The number of old lines kept is the setting minus the window and store counts. For example,
    // a setting of 50 with 3 windows and 2 stored files keeps at most 45 old lines; a negative
    // limit keeps none.
    const long long grenze = zahlenwert(p->txtRecentanzahl->text()) - fensterliste.size() - speicher.size();
    // Old lines come from the snapshot, not from the current file, so a second call in the same
    // run replaces its own earlier block.
    for (int i = 1; i <= stand.alte_zeilen.size() && i <= grenze; ++i)
        zeilen << stand.alte_zeilen.at(i - 1);

    if (!zeilen_schreiben(kRecent, zeilen)) {
        nicht_gespeichert(kRecent);
        return false;
    }
    // Set only after a successful write, so a failed first save rereads the log next time.
    stand.geschrieben = true;
    return true;
}

void sitzungen_einlesen(FrmRecent *r, FrmProjekt *p)
{
    r->lstRecent->clear();
    const QStringList zeilen = textdatei::zeilen_lesen(programmordner::pfad(kRecent));
    for (int k = 0; k < zeilen.size(); ++k)
        if (k <= zahlenwert(p->txtRecentanzahl->text()))
            r->lstRecent->addItem(zeilen.at(k));
}

void favoriten_einlesen(FrmRecent *r)
{
    // A failed save refills this list through the same call, so the list matches the file again.
    liste_fuellen(r->lstFavoriten, kFavoriten);
}

void dateispeicher_einlesen(FrmRecent *r)
{
    liste_fuellen(r->lstDateispeicher, kDateispeicher);
}

bool FrmRecent::datei_speichern()
{
    // On a failed write the message is shown and lstRecent is refilled from the file, using the
    // shared project explorer for the line limit.
    return liste_speichern(lstRecent, kRecent, [this] { sitzungen_einlesen(this); });
}

bool FrmRecent::favoriten_speichern()
{
    return liste_speichern(lstFavoriten, kFavoriten, [this] { favoriten_einlesen(this); });
}

bool FrmRecent::dateispeicher_speichern()
{
    return liste_speichern(lstDateispeicher, kDateispeicher, [this] { dateispeicher_einlesen(this); });
}
