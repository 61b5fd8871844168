// Moving between the open documents, the file store and session buttons, the code
// browser's button, the standard layout, the half-screen placements and full screen of the
// editor window. The command routes and the window's F11 reach them here; they are filled
// with the work on navigation and placement.
#include "editor/frmhaupt.h"

void FrmHaupt::btnCodeBrowser_Click() {}
void FrmHaupt::btnDateispeicher_Click() {}
void FrmHaupt::btnSitzung_Click() {}
void FrmHaupt::btnDateiBack_Click() {}
void FrmHaupt::btnDateiVor_Click() {}

void FrmHaupt::btnEditorTop_Click() {}
void FrmHaupt::btnEditorBottom_Click() {}
void FrmHaupt::btnEditorLeft_Click() {}
void FrmHaupt::btnEditorRight_Click() {}
void FrmHaupt::ViewStandard() {}

void FrmHaupt::vollbild() {}
void FrmHaupt::VollbildClose() {}
void FrmHaupt::VollbildFensterliste() {}
