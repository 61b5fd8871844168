#pragma once
#include <QDateTime>
#include <QString>
#include <vector>

#include "shell/frmrecent.h"

class FrmProjekt;
class QCheckBox;
class QLineEdit;
FrmProjekt *frmProjekt();

// The six settings and list files of the program folder: drelkam.ini, compiler.ini,
// programmliste.ini, recentlist.ini, favoriten.ini, dateispeicher.ini. Every line ends in
// CR LF; files are written whole (a failed write leaves the old file). While the program
// runs the values live in the controls of the project explorer and the session manager.
// Each procedure takes the form whose controls it uses; by default the shared instance.

// The positional lines of drelkam.ini, by what they hold (line 22 is the notes checkmark).
namespace einstellung {
enum Zeile : int {
    Projektpfad = 1, Startdatei, Editorkomponente, Dateiendungen, CodeBrowser, Standardsyntax,
    BenutzerHost, Recentanzahl, Tidy, PHP, PHPHost, PHPHostRun, PureBasic, RapidQ, FensterMittig,
    Fensterspalten, RunWait, RunSave, AndereEditorkomponente, Editorfenster, Sitzung,
};
// The current value of a text line ("" for a check-box line).
QString text(Zeile zeile);
// The current state of a check-box line (unchecked for a text line).
Qt::CheckState haken(Zeile zeile);
}  // namespace einstellung

// One positional line of drelkam.ini (lines 1 to 21).
struct Einstellungszeile {
    int zeile;
    QLineEdit *FrmProjekt::*text;   // a text setting, or
    QCheckBox *FrmProjekt::*haken;  // a check box
    QString beschriftung;           // caption shown beside the control
    bool markiert_aenderung;        // editing it marks the settings as changed
};
const std::vector<Einstellungszeile> &einstellungszeilen();

// Returns false when the file was missing or short (the message was shown; lines read
// so far stay applied, the others keep their values).
bool ini_einstellungen_einlesen(FrmProjekt *p = frmProjekt());
// Returns false when the file could not be written (the message was shown).
bool ini_einstellungen_speichern(FrmProjekt *p = frmProjekt());

void compilerliste_einlesen(FrmProjekt *p = frmProjekt());
bool compilerliste_speichern(FrmProjekt *p = frmProjekt());

// The separator row of lstvProgramme: rows below it are the user's and are stored.
inline const QString kFremdProgramme = QStringLiteral("Fremd-Programme");
void programmliste_einlesen(FrmProjekt *p = frmProjekt());
bool programmliste_speichern(FrmProjekt *p = frmProjekt());

// Adds the current session to recentlist.ini (at exit). Within one run the block is
// written once: a later call replaces the block the first call wrote.
bool sitzung_speichern(FrmProjekt *p = frmProjekt(), FrmRecent *r = frmRecent());
// The header line of a session block for the given moment.
QString sitzungskopf(const QDateTime &zeitpunkt);
// Tests: forget the block written in this run.
void sitzung_vergessen();

void sitzungen_einlesen(FrmRecent *r = frmRecent(), FrmProjekt *p = frmProjekt());
void favoriten_einlesen(FrmRecent *r = frmRecent());
void dateispeicher_einlesen(FrmRecent *r = frmRecent());
