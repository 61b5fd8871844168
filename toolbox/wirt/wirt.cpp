// skarbel-wirt: loads one plug-in library, calls its exports and hands copies of their
// answers to the toolbox. A library that crashes, hangs or ends the process takes only
// this helper down; the toolbox sees the missing answer and keeps its pane.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

#include "toolbox/plugin_schnittstelle.h"
#include "toolbox/wirt/wirt_protokoll.h"

namespace {

using TextFunktion = const char *(*)();
using ArtFunktion = int32_t (*)();
using LaufFunktion = const char *(*)(const char *);

FILE *antwort = nullptr;

void feld(const char *schluessel, const std::string &wert)
{
    std::fprintf(antwort, "%s %zu\n", schluessel, wert.size());
    std::fwrite(wert.data(), 1, wert.size(), antwort);
}

// The library owns the string: copy it before anything else runs in the library.
std::string kopie(const char *text)
{
    return text ? std::string(text) : std::string();
}

template <typename F>
F suchen(void *bibliothek, const char *name)
{
    return reinterpret_cast<F>(dlsym(bibliothek, name));
}

}  // namespace

int main(int argc, char **argv)
{
    namespace p = wirt_protokoll;
    if (argc != 3)
        return p::EXIT_AUFRUF;
    const std::string modus = argv[1];
    const std::string pfad = argv[2];
    if (modus != p::MODUS_INFO && modus != p::MODUS_LAUF)
        return p::EXIT_AUFRUF;

    std::string eingabe;
    if (modus == p::MODUS_LAUF)
        eingabe.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());

    // The answer channel is ours alone: whatever a library prints goes to standard error.
    const int kanal = dup(STDOUT_FILENO);
    if (kanal < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        return p::EXIT_AUFRUF;
    antwort = fdopen(kanal, "wb");
    if (!antwort)
        return p::EXIT_AUFRUF;

    void *bibliothek = dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!bibliothek)
        return p::EXIT_NICHT_GELADEN;

    const auto name = suchen<TextFunktion>(bibliothek, "pluginname");
    if (modus == p::MODUS_INFO) {
        const auto beschreibung = suchen<TextFunktion>(bibliothek, "plugindescription");
        const auto art = suchen<ArtFunktion>(bibliothek, "pluginbackvalue");
        if (name)
            feld(p::FELD_NAME, kopie(name()));
        if (beschreibung)
            feld(p::FELD_BESCHREIBUNG, kopie(beschreibung()));
        if (art)
            feld(p::FELD_ART, std::to_string(art()));
    } else {
        if (name)
            name();  // called before every run, its answer unused
        const auto lauf = suchen<LaufFunktion>(bibliothek, "pluginrun");
        if (!lauf) {
            dlclose(bibliothek);
            return p::EXIT_KEIN_LAUF;
        }
        feld(p::FELD_ERGEBNIS, kopie(lauf(eingabe.c_str())));
    }
    dlclose(bibliothek);
    feld(p::FELD_ENDE, std::string());
    return std::fclose(antwort) == 0 ? 0 : p::EXIT_AUFRUF;
}
