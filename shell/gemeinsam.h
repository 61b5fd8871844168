#pragma once
#include <QPointer>
#include <QString>
#include <QVector>

class FrmHaupt;

// Program-wide shared state of the main editor. Everything starts at zero, False or "",
// and the procedures that own a value read and write it directly.

// --- Window registry -------------------------------------------------------------------
// fenster(i) holds the editor window with number i; element 0 holds none. A closed window
// leaves an empty (null) slot; no code creates a window by reading a slot.
extern QVector<QPointer<FrmHaupt>> fenster;
// Registry names parallel to fenster: path label, a blank, the window number.
extern QVector<QString> fensternamen;
extern qint16 fensternamen_max;
extern qint16 fenster_max;
extern qint16 aktives_fenster;

// The window at a number, or nullptr for an empty, closed or unknown slot.
FrmHaupt *fenster_bei(int nummer);
// The number of the slot (1 and up) that carries the registry name, or 0 when none does.
int fensternummer(const QString &registername);
// The window registered under the name, or nullptr (no such name, or its window is closed).
FrmHaupt *fenster_nach_name(const QString &registername);
// The path label of a document that has no file yet: its caption, tab and list name.
inline const QString kUnbenannt = QStringLiteral("unbenannt");
// The active editor window (fenster(aktives_fenster)) or nullptr.
FrmHaupt *aktives_editorfenster();

// --- Language mode (one state for the whole program; the flags per language are in
// shell/sprachmodus.h) --------------------------------------------------------------------
extern QString sprachmodus;
extern QString benutzersyntax_datei;
extern bool ist_benutzersyntax;
extern bool ist_ohne_syntax;  // no colouring; no operation sets it

// --- Macros ------------------------------------------------------------------------------
extern qint32 makro_nummer;
extern bool makro_neu;
extern bool makro_erster;

// --- Script console ----------------------------------------------------------------------
extern bool script_geaendert;
extern bool scriptkonsole_value;

// --- Plug-in output file last chosen in the explorer --------------------------------------
extern QString plugin_pfad;

// --- Line 22 of drelkam.ini exactly as read -----------------------------------------------
extern QString notizen_anzeigen;

// --- Taskbar values (decimal texts, twips), written only by taskleiste_position ----------
extern QString taskleiste_oben, taskleiste_links, taskleiste_breite, taskleiste_hoehe, taskleiste_wert;
