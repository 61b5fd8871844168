#pragma once

// What the toolbox and its helper process "skarbel-wirt" agree on. The helper is started
// as  skarbel-wirt info <library>  or  skarbel-wirt lauf <library>  (the selected text on
// standard input) and answers on standard output with fields "<key> <length>\n<bytes>",
// closed by the field "ende". A field is missing when the library lacks its export.
namespace wirt_protokoll {

inline constexpr const char *MODUS_INFO = "info";
inline constexpr const char *MODUS_LAUF = "lauf";

inline constexpr const char *FELD_NAME = "name";
inline constexpr const char *FELD_BESCHREIBUNG = "beschreibung";
inline constexpr const char *FELD_ART = "art";            // decimal text
inline constexpr const char *FELD_ERGEBNIS = "ergebnis";
inline constexpr const char *FELD_ENDE = "ende";

// Exit codes besides 0 (done) and a death by signal (a fault inside the library).
inline constexpr int EXIT_AUFRUF = 1;          // wrong arguments
inline constexpr int EXIT_NICHT_GELADEN = 10;  // the library could not be loaded
inline constexpr int EXIT_KEIN_LAUF = 11;      // the library lacks pluginrun

}  // namespace wirt_protokoll
