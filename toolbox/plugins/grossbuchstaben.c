/* A plug-in shipped with the toolbox: upper-cases the selected text (ASCII letters and
 * the accented Latin letters such as ä, ö, ü; "ß" has no single upper-case letter and
 * stays). */
#include <stdlib.h>
#include <string.h>

#include "toolbox/plugin_schnittstelle.h"

/* The answer stays valid until the next run, as the interface asks. */
static char *antwort;

const char *pluginname(void)
{
    return "Großbuchstaben";
}

const char *plugindescription(void)
{
    return "Wandelt den markierten Text in Großbuchstaben um.";
}

int32_t pluginbackvalue(void)
{
    return PLUGIN_TEXT;
}

const char *pluginrun(const char *text)
{
    const size_t laenge = strlen(text);
    free(antwort);
    antwort = malloc(laenge + 1);
    if (!antwort)
        return NULL;
    for (size_t i = 0; i <= laenge; ++i) {
        unsigned char c = (unsigned char)text[i];
        if (c >= 'a' && c <= 'z')
            c = (unsigned char)(c - 'a' + 'A');
        antwort[i] = (char)c;
        /* UTF-8 of U+00E0..U+00FE is C3 A0..C3 BE; upper case is 0x20 lower, except
         * U+00F7 (division sign). */
        if (c == 0xC3 && i + 1 < laenge) {
            unsigned char folge = (unsigned char)text[i + 1];
            if (folge >= 0xA0 && folge <= 0xBE && folge != 0xB7)
                folge = (unsigned char)(folge - 0x20);
            antwort[++i] = (char)folge;
        }
    }
    return antwort;
}
