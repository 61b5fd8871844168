/* Answers as the selected text asks: a number gives that many bytes in lines of 63
 * characters ended by LF; a word gives bytes a plug-in may send: a leading byte-order
 * mark, Windows-1252 text, every kind of line end. */
#include <stdlib.h>
#include <string.h>

static char *antwort;

const char *pluginname(void)
{
    return "Antworten";
}

const char *pluginrun(const char *text)
{
    if (strcmp(text, "bom") == 0)
        return "\xEF\xBB\xBF" "a\xEF\xBB\xBF" "b";
    if (strcmp(text, "1252") == 0)
        return "\x80 \xE4\x81";
    if (strcmp(text, "zeilen") == 0)
        return "\n\ra\rb\nc\r\nd\r";
    const size_t laenge = strtoull(text, NULL, 10);
    free(antwort);
    antwort = malloc(laenge + 1);
    if (!antwort)
        return NULL;
    for (size_t i = 0; i < laenge; ++i)
        antwort[i] = i % 64 == 63 ? '\n' : 'x';
    antwort[laenge] = '\0';
    return antwort;
}
