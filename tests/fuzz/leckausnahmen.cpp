// The font library keeps what it reads at the first text layout until the process ends,
// out of reach of any pointer LeakSanitizer finds. A target started by hand on an input,
// without run.sh's options, reports leaks: those of this code, not that one.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
