#pragma once
#include <QString>

// The program folder is the folder of the running executable; every settings, list
// and data file lives relative to it. Tests point it at a fresh temporary folder.
namespace programmordner {

// The folder, without a trailing separator, in the platform's notation.
QString ordner();

// The folder joined with a relative path written with "/" (converted to the platform's
// separator), e.g. pfad("syntax/php5.snx").
QString pfad(const QString &relativ);

// The platform's path separator as text, for paths shown to the user and joined by hand.
QString trenner();

// Tests only: use this folder instead of the executable's; an empty text restores it.
void setzen(const QString &ordner);

}  // namespace programmordner
