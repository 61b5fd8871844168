#pragma once
#include <QString>

// Opening an entry of the session list or the file store: a project file (".hpj") is
// loaded into the explorer, any other entry goes to the alternative editor program or to
// an editor window as the settings say. Header lines and the blank line that closes a
// session block are no files and open nothing. Nothing opens while the extension list is
// empty.
void eintrag_oeffnen(const QString &eintrag);

// Starts the structure editor with the file's path as its one argument, not through a
// shell. False when it cannot be started.
bool struktureditor_starten(const QString &pfad);
