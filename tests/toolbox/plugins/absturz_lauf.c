/* Crashes inside pluginrun. */
#include <signal.h>

const char *pluginname(void) { return "Absturz"; }
const char *pluginrun(const char *text)
{
    (void)text;
    /* Only the run crashes; pluginname answers, so the entry still shows its information. */
    raise(SIGSEGV);
    return "nie";
}
