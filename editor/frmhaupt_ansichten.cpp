// The view tabs, the browser panes and the image viewer of the editor window. The command
// routes reach them here; they are filled with the work on those views.
#include "editor/frmhaupt.h"

void FrmHaupt::TabStrip_Click() {}

void FrmHaupt::WebsiteBack() {}
void FrmHaupt::WebsiteForward() {}
void FrmHaupt::WebsiteRefresh() {}
void FrmHaupt::WebsiteRun() {}
void FrmHaupt::WebsiteStart() {}
void FrmHaupt::WebsiteStop() {}
void FrmHaupt::btnBack_Click() {}
void FrmHaupt::btnForward_Click() {}
void FrmHaupt::btnRefresh2_Click() {}

void FrmHaupt::BildPfad() {}
