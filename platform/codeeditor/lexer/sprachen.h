#pragma once
#include <QString>
#include <QStringList>

class QObject;
class QsciLexer;

// The languages of the code-editor control: the built-in names and those registered from
// syntax definitions, each coloured through the same eleven categories, so that one
// table of colour numbers serves every language.
namespace editorsprachen {

// Token categories; category c takes colour numbers 4 + 2c (text) and 5 + 2c (background).
enum Kategorie {
    Text = 0,
    Zahl,
    Schluesselwort,
    Operator,
    Bereichswort,
    Kommentar,
    Zeichenkette,
    TagText,
    TagEntity,
    TagName,
    TagAttribut,
    KategorieAnzahl
};

// The 30 names the control colours by itself ("Text" among them).
QStringList eingebaute_namen();

// The name as the control knows it: exact, else regardless of case, among the built-in
// and the registered names. "" when unknown; "" and "Text" give "Text".
QString kanonischer_name(const QString &name);

// A new lexer for a known name; nullptr for "Text" (no colouring) and unknown names.
QsciLexer *lexer_erzeugen(const QString &name, QObject *parent);

// The category of a style of a lexer that lexer_erzeugen made.
int kategorie(const QsciLexer *lexer, int style);

// The highest style number a lexer of ours uses.
int hoechster_stil(const QsciLexer *lexer);

}  // namespace editorsprachen
