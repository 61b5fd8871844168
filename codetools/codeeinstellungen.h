#pragma once
#include <QStringList>

class CodeEditor;

// The editor settings file code.cfg: 44 lines by position (31 colours, six options, the
// font, the language), read into and written from a code-editor control.
namespace codeeinstellungen {

// The colour number of each of the lines 1-31.
extern const int farbreihenfolge[31];

// Applies the lines in order; a missing line counts as empty (0, False, ""), a line that
// does not convert leaves its value as it was.
void anwenden(CodeEditor *txtEdit, const QStringList &zeilen);
// The 44 lines of the control's values.
QStringList zeilen(const CodeEditor *txtEdit);

// code.cfg of the program folder: read and applied (a missing file counts as empty).
void code_einstellungen_setzen(CodeEditor *txtEdit);
// Written whole; false (the old file untouched) when the write fails.
bool code_einstellungen_speichern(const CodeEditor *txtEdit);

}  // namespace codeeinstellungen
