/* Crashes as soon as it is asked for its name. */
#include <signal.h>

const char *pluginname(void)
{
    raise(SIGSEGV);
    return "nie";
}
const char *pluginrun(const char *text) { return text; }
