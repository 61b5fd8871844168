// The project explorer's projects: the list of project files, the last session and the
// project save, as the explorer's Load and exit call them.
#include "explorer/frmprojekt.h"

void FrmProjekt::projekte_einlesen() {}

void FrmProjekt::letzte_sitzung_oeffnen() {}

bool FrmProjekt::mnuProjektSpeichern_Click()
{
    return true;
}
