/* Never returns from pluginrun. */
#include <unistd.h>

const char *pluginname(void) { return "Haengt"; }
const char *pluginrun(const char *text)
{
    (void)text;
    for (;;)
        pause();
}
