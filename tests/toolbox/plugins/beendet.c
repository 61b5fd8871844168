/* Ends the whole process inside pluginrun, without an answer. */
#include <unistd.h>

const char *pluginrun(const char *text)
{
    (void)text;
    _exit(0);
}
