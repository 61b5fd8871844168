// Steps of the editor window that the view tabs, the side panels' lists, the macros, the
// code browser and full screen fill in; they keep their place in Load, Activate and the
// key handling.
#include "editor/frmhaupt.h"

void FrmHaupt::TabStrip_Click() {}
void FrmHaupt::code_dateien_einlesen() {}
void FrmHaupt::makro_dateien_einlesen() {}
void FrmHaupt::makro_hotkeys_laden() {}
void FrmHaupt::codebrowser_einlesen() {}
void FrmHaupt::vollbild() {}
