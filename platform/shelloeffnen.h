#pragma once
#include <QString>
#include <functional>

// The desktop's "open" for a path or an address: an executable file is started on its
// own (no shell, no arguments, in its own folder), anything else (a document, a folder, an
// address) goes to the desktop's handler. Returns false when nothing could be opened.
bool shell_oeffnen(const QString &ziel);

// Tests: replaces what shell_oeffnen does (an empty function restores it), so that no
// desktop handler is started.
void shell_oeffnen_ersetzen(std::function<bool(const QString &)> ersatz);
