// The side panels and code tools of the editor window: the tag and snippet panel, the
// colour tools, the function and code browsers, the lists read at load and the command
// buttons of the tools strip. The command routes, Load and Activate reach them here; they
// are filled with the work on the panels and tools.
#include "editor/frmhaupt.h"

void FrmHaupt::code_manager() {}
void FrmHaupt::farbpalette() {}
void FrmHaupt::FarbeHolen() {}
void FrmHaupt::FunktionsBrowser() {}
void FrmHaupt::codebrowser_einlesen() {}

void FrmHaupt::code_dateien_einlesen() {}
void FrmHaupt::makro_dateien_einlesen() {}
void FrmHaupt::makro_hotkeys_laden() {}

void FrmHaupt::btnMatchBrace_Click() {}
void FrmHaupt::btnIndentline_Click() {}
void FrmHaupt::btnLineNumber_Click() {}
void FrmHaupt::btnWhitespace_Click() {}
void FrmHaupt::btnOptionen_Click() {}
