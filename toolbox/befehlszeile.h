#pragma once
#include <QString>
#include <optional>

// The toolbox's command line: one optional number.
namespace befehlszeile {

// Reads a whole text as a 32-bit integer: leading blanks, an optional sign, then decimal
// digits or hexadecimal ones after "$" or "0x". Anything else gives none.
std::optional<int> ganzzahl(const QString &text);

// The conversion error for a text that is no integer.
QString keine_ganzzahl(const QString &text);

// The usage text of value 1; its lines are separated by a single CR.
QString aufruf();

}  // namespace befehlszeile
