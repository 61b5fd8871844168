/* A return kind without a text, and a run that answers with a null pointer. */
#include "toolbox/plugin_schnittstelle.h"
#include <stddef.h>

const char *pluginname(void) { return "Sieben"; }
int32_t pluginbackvalue(void) { return 7; }
const char *pluginrun(const char *text)
{
    (void)text;
    return NULL;
}
