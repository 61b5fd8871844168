/* A plug-in shipped with the toolbox: writes the characters that HTML reserves as
 * entities, so that the text can be shown as it is inside a page. */
#include <stdlib.h>
#include <string.h>

#include "toolbox/plugin_schnittstelle.h"

static char *antwort;

const char *pluginname(void)
{
    return "HTML maskieren";
}

const char *plugindescription(void)
{
    return "Ersetzt & < > \" und ' im markierten Text durch HTML-Entitäten.";
}

int32_t pluginbackvalue(void)
{
    return PLUGIN_TEXT;
}

static const char *entitaet(char c)
{
    switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\'': return "&#39;";
    default: return NULL;
    }
}

const char *pluginrun(const char *text)
{
    size_t laenge = 0;
    for (const char *z = text; *z; ++z) {
        const char *e = entitaet(*z);
        laenge += e ? strlen(e) : 1;
    }
    free(antwort);
    antwort = malloc(laenge + 1);
    if (!antwort)
        return NULL;
    char *ziel = antwort;
    for (const char *z = text; *z; ++z) {
        const char *e = entitaet(*z);
        if (e) {
            memcpy(ziel, e, strlen(e));
            ziel += strlen(e);
        } else {
            *ziel++ = *z;
        }
    }
    *ziel = '\0';
    return antwort;
}
