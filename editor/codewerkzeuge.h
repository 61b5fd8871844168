#pragma once
#include <QString>

class CodeEditor;
class FrmHaupt;

// Procedures of the code tools (codetools/) that the editor window's Load, Unload and
// syntax panel call.
void code_einstellungen_setzen(FrmHaupt *fenster);
void code_einstellungen_speichern(FrmHaupt *fenster);
void syntax_php5_laden(CodeEditor *steuerelement);
void syntax_purebasic_laden(CodeEditor *steuerelement);
void syntax_rapidq_laden(CodeEditor *steuerelement);
void syntax_dateien_einlesen(FrmHaupt *fenster);
void syntax_benutzerdefiniert(FrmHaupt *fenster, const QString &name);
void benutzersyntax_laden(CodeEditor *steuerelement, const QString &dateiname);
