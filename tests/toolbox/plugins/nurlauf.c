/* Exports pluginrun alone. */
const char *pluginrun(const char *text)
{
    (void)text;
    return "nur lauf";
}
