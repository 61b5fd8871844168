#pragma once
#include <QString>
#include <functional>

// Opening an entry of the session list or the file store: a project file (".hpj") is
// loaded into the explorer, any other entry goes to the alternative editor program or to
// an editor window as the settings say. Header lines and the blank line that closes a
// session block are no files and open nothing. Nothing opens while the extension list is
// empty.
void eintrag_oeffnen(const QString &eintrag);

// Brings the project explorer to the front with the focus, shown again when it was
// minimised or hidden (the editor windows' and the file pane's "explorer" command).
void projektexplorer();

// Starts the structure editor with the file's path as its one argument, not through a
// shell. False when it cannot be started.
bool struktureditor_starten(const QString &pfad);

// A file picked in the project tree, the folder view or the file pane: with the
// alternative-editor option on it goes to that program (whose command must be named),
// otherwise to `editorfenster` when the extension list names it. Nothing while the
// extension list is empty.
void nach_einstellung_oeffnen(const QString &pfad, const QString &trenner,
                              const std::function<void(const QString &)> &editorfenster);
