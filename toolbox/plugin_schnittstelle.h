/*
 * The interface between the plug-in toolbox and a plug-in library.
 *
 * A plug-in is a Linux shared library (built with -fPIC -shared) named "*.so" in the
 * folder "plugins" beside the toolbox. It exports up to four C functions under exactly
 * these names; each is optional. Strings are NUL-terminated UTF-8 with CR LF line ends.
 *
 * A string a function returns belongs to the library: the toolbox copies it at once,
 * before it calls anything else in the library or unloads it, and never frees or changes
 * it. A null pointer counts as an empty string. The argument of pluginrun belongs to the
 * toolbox and is valid only during the call; it is never null (an empty selection
 * passes ""). Every use loads the library anew in a helper process and unloads it
 * afterwards, so a library keeps no state from one use to the next.
 */
#ifndef KORVANE_PLUGIN_SCHNITTSTELLE_H
#define KORVANE_PLUGIN_SCHNITTSTELLE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Return kinds of pluginbackvalue: shown to the user, they do not change a run. */
enum {
    PLUGIN_KEINE_WERTRUECKGABE = 0, /* "keine Werterückgabe" */
    PLUGIN_TEXT = 1,                /* "Text zum/vom Plugin" */
    PLUGIN_DATEINAME_VON = 2,       /* "Dateiname von Plugin" */
    PLUGIN_DATEINAME_ZUM = 3        /* "Dateiname zum Plugin" */
};

/* The plug-in's display name. */
const char *pluginname(void);
/* A description for the user. */
const char *plugindescription(void);
/* The return kind (above). */
int32_t pluginbackvalue(void);
/* Takes the selected text and returns the text that replaces the selection. */
const char *pluginrun(const char *text);

#ifdef __cplusplus
}
#endif

#endif
