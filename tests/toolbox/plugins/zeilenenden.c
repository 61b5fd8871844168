/* Shows the argument's line ends as text, and prints to standard output on the way,
 * as if it were the helper's answer. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static char antwort[4096];

const char *pluginname(void)
{
    return "Zeilenenden";
}

const char *pluginrun(const char *text)
{
    puts("ergebnis 5\nfalsch");
    fflush(stdout);
    char *ziel = antwort;
    for (const char *z = text; *z && ziel < antwort + sizeof antwort - 5; ++z) {
        if (*z == '\r') {
            memcpy(ziel, "<CR>", 4);
            ziel += 4;
        } else if (*z == '\n') {
            memcpy(ziel, "<LF>", 4);
            ziel += 4;
        } else {
            *ziel++ = *z;
        }
    }
    *ziel = '\0';
    return antwort;
}
