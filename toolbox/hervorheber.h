#pragma once
#include <QStringList>

class QObject;
class QsciLexer;

// The highlighters of the toolbox's code pane: QScintilla's lexer classes, and where
// QScintilla has none (PHP without tags, VBScript), Scintilla's own lexer through a
// small adapter.
namespace hervorheber {

// The names the highlighter box offers, in its sorted order.
QStringList namen();

// A new lexer for a name compared exactly and case-sensitively; nullptr when the text
// names none.
QsciLexer *erzeugen(const QString &name, QObject *eltern);

}  // namespace hervorheber
