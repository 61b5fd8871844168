#pragma once
#include <QString>
#include <QStringList>

#include "platform/codeeditor/codeeditor.h"

class QAbstractButton;
class QComboBox;
class QLabel;

// Syntax files (.snx in the folder "syntax"): the section reader, the registration of
// their languages on the code-editor control, the list of user syntax files and the
// procedures behind the syntax panel's buttons. The panel only wires them up.
namespace syntaxdateien {

// The ten sections in the order of the SyntaxDefinition's properties.
QStringList abschnittsnamen();
inline QString beginnmarke(const QString &abschnitt) { return QStringLiteral("##BEGIN#%1##").arg(abschnitt); }
inline QString endmarke(const QString &abschnitt) { return QStringLiteral("##END#%1##").arg(abschnitt); }

// The value of one section of the lines of a syntax file: the lines from the first begin
// marker (itself included) to the next end marker, each trimmed of blanks and followed
// by LF; lines that begin with "'" are left out. "" when the begin marker is missing.
QString abschnitt(const QStringList &zeilen, const QString &beginn, const QString &ende);

// Reads one section of the file at the program-folder path datei ("syntax/" + name);
// "" when the file cannot be read.
QString syntax_einlesen(const QString &datei, const QString &beginn, const QString &ende);

// The ten sections of a syntax file of the syntax folder as a definition, with
// LeadingSwitch True and TrailingSwitch False.
SyntaxDefinition definition_einlesen(const QString &dateiname);

// The language name of a syntax file name: the name without its last four characters.
QString sprachname(const QString &dateiname);

// Registers the language of a syntax file of the syntax folder and switches the control
// to it; sets sprachmodus to its name. False (nothing done) for a name that gives no
// language name.
bool benutzersyntax_laden(CodeEditor *control, const QString &dateiname);

// The built-in languages from the shipped syntax files; sprachmodus stays.
void syntax_php5_laden(CodeEditor *control);
void syntax_purebasic_laden(CodeEditor *control);
void syntax_rapidq_laden(CodeEditor *control);

// The user syntax files of the syntax folder ("*.snx", sorted by name regardless of case)
// without php.snx, purebasic.snx and rapidq.snx.
QStringList syntax_dateien();
// Fills cboSyntax with syntax_dateien(); a refresh replaces the list, keeping the text.
void syntax_dateien_einlesen(QComboBox *cboSyntax);

// The user-syntax flag set, the other 34 language-mode flags cleared.
void benutzersyntax_flag_setzen();

// "A&uswählen": registers the file chosen in cboSyntax. False after the message when
// nothing is chosen.
bool benutzersyntax_auswaehlen(CodeEditor *txtEdit, const QString &auswahl, QLabel *lblSprache,
                               QAbstractButton *btnBenutzer);
// btnBenutzer: the user syntax named by its caption again.
bool benutzersyntax_wieder(CodeEditor *txtEdit, const QAbstractButton *btnBenutzer, QLabel *lblSprache);
// The window load's default language given as a syntax file name.
bool syntax_benutzerdefiniert(CodeEditor *txtEdit, const QString &dateiname, QLabel *lblSprache);

// Starts the syntax-file editor (syntax/lumbrat beside the program); false if it fails.
bool syntax_editor_starten();

}  // namespace syntaxdateien
