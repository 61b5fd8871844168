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

// --- Language mode (one state for the whole program) -----------------------------------
extern QString sprachmodus;
extern QString benutzersyntax_datei;
extern bool ist_html, ist_xml, ist_java, ist_basic, ist_cpp, ist_pascal, ist_sql, ist_text, ist_php,
    ist_purebasic, ist_rapidq, ist_actionscript, ist_asp, ist_aspnet_cs, ist_aspnet_vb, ist_csharp, ist_cfml,
    ist_css, ist_debuglog, ist_javascript, ist_jsp, ist_perl, ist_php5, ist_vbnet, ist_vbscript,
    ist_voicexml, ist_vrml, ist_webconfig, ist_wml, ist_xhtml, ist_xsd, ist_xsl, ist_xslt;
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
