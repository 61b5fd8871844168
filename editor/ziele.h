#pragma once
// How the editor window's tables name the target of a route: the procedure's own name
// beside the call, so that a table row reads like the route it stands for.
#include "editor/frmhaupt.h"

// A procedure of the window, without arguments.
#define ZIEL(prozedur) FrmHaupt::Ziel{#prozedur, [](FrmHaupt &f) { static_cast<void>(f.prozedur()); }}
// A procedure of the window with one argument.
#define ZIEL_MIT(prozedur, wert) \
    FrmHaupt::Ziel{#prozedur "(" #wert ")", [](FrmHaupt &f) { static_cast<void>(f.prozedur(wert)); }}
// A procedure of the program that uses nothing of the window.
#define ZIEL_FREI(prozedur) FrmHaupt::Ziel{#prozedur, [](FrmHaupt &) { static_cast<void>(prozedur()); }}
// One of the window's popup menus at the mouse position.
#define ZIEL_POPUP(menue) FrmHaupt::Ziel{#menue, [](FrmHaupt &f) { f.popup(f.menue); }}
