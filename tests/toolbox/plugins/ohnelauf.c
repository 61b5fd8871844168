/* Information only: no pluginrun. */
#include "toolbox/plugin_schnittstelle.h"

const char *pluginname(void) { return "Ohne Lauf"; }
const char *plugindescription(void) { return "Liefert nur Informationen."; }
/* The tests expect this return kind to show as 2 with the text "Dateiname von Plugin". */
int32_t pluginbackvalue(void) { return PLUGIN_DATEINAME_VON; }
