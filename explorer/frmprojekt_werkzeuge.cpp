// Toolbars of the project explorer as its Load calls them (the plug-in, program and
// script tabs have files of their own).
#include "explorer/frmprojekt.h"
#include "shell/gemeinsam.h"
#include "shell/iconspeicher.h"

void FrmProjekt::iconspeicher_laden()
{
    iconspeicher();
}

void FrmProjekt::makro_zaehler_zuruecksetzen()
{
    makro_nummer = 0;
    makro_erster = true;
}
