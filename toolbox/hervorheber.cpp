/*
 * Makes the code pane's highlighters from a name. A fixed table pairs each offered name with a
 * factory, and the factory creates a new lexer whose QObject parent is the given object. namen
 * returns the names in table order, and erzeugen searches that same table. Two adapters cover
 * languages that QScintilla has no class for: PHP in the HTML lexer's tag-less script mode, and
 * VBScript through Scintilla's VB lexer, which gets its own keywords, style names, colours and
 * fonts.
 */
#include "toolbox/hervorheber.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjava.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qscilexerpascal.h>
#include <Qsci/qscilexerperl.h>
#include <Qsci/qscilexerpython.h>
#include <Qsci/qscilexersql.h>
#include <Qsci/qscilexertcl.h>
#include <Qsci/qscilexerxml.h>

#include <functional>
#include <utility>

namespace hervorheber {
namespace {

// PHP code without surrounding tags: Scintilla's HTML lexer in its PHP-only mode. The
// styles are those of the HTML lexer's PHP part, so its colours and keywords serve.
class LexerPhpSkript : public QsciLexerHTML {
public:
    using QsciLexerHTML::QsciLexerHTML;
    const char *language() const override { return "PHP"; }
    // Returning a Scintilla lexer name makes the editor pick that lexer by name; "phpscript" lexes
    // PHP without needing an opening tag, while the inherited styles keep the HTML lexer's PHP
    // colours.
    const char *lexer() const override { return "phpscript"; }
};

// VBScript through Scintilla's VB lexer, which QScintilla wraps in no class.
class LexerVbSkript : public QsciLexer {
public:
    // Style numbers of Scintilla's VB lexer.
    enum { Standard = 0, Kommentar = 1, Zahl = 2, Schluesselwort = 3, Zeichenkette = 4,
           // These values must equal the style numbers the VB lexer emits, since each override
           // below is looked up by that number; a mismatch would colour the wrong tokens.
           Praeprozessor = 5, Operator = 6, Bezeichner = 7, Datum = 8, OffeneZeichenkette = 9 };

    using QsciLexer::QsciLexer;
    const char *language() const override { return "VBScript"; }
    const char *lexer() const override { return "vbscript"; }
    bool caseSensitive() const override { return false; }

    const char *keywords(int satz) const override
    {
        // QScintilla numbers keyword sets from 1; only the first is filled here, so every other
        // set stays without words.
        if (satz != 1)
            return nullptr;
        // The lexer compares in lower case.
        return "and as byref byval call case class const dim do each else elseif empty end "
               "eqv erase error exit explicit false for function get goto if imp in is let "
               "loop mod new next not nothing null on option or preserve private property "
               "public randomize redim rem resume select set step sub then to true until "
               "wend while with xor";
    }

    // Each of the ten styles gets a name, and any other number gets an empty string, so only these
    // ten count as styles of this lexer.
    QString description(int stil) const override
    {
        switch (stil) {
        case Standard: return QStringLiteral("Default");
        case Kommentar: return QStringLiteral("Comment");
        case Zahl: return QStringLiteral("Number");
        case Schluesselwort: return QStringLiteral("Keyword");
        case Zeichenkette: return QStringLiteral("String");
        case Praeprozessor: return QStringLiteral("Preprocessor");
        case Operator: return QStringLiteral("Operator");
        case Bezeichner: return QStringLiteral("Identifier");
        case Datum: return QStringLiteral("Date");
        case OffeneZeichenkette: return QStringLiteral("Unclosed string");
        default: return QString();
        }
    }

    QColor defaultColor(int stil) const override
    {
        // Standard, Operator and Bezeichner fall through to the base colour; closed and unclosed
        // strings share one colour.
        switch (stil) {
        case Kommentar: return QColor(0x00, 0x7f, 0x00);
        case Zahl: return QColor(0x00, 0x7f, 0x7f);
        case Schluesselwort: return QColor(0x00, 0x00, 0x7f);
        case Zeichenkette:
        case OffeneZeichenkette: return QColor(0x7f, 0x00, 0x7f);
        case Praeprozessor: return QColor(0x7f, 0x7f, 0x00);
        case Datum: return QColor(0x7f, 0x00, 0x00);
        default: return QsciLexer::defaultColor(stil);
        }
    }

    QFont defaultFont(int stil) const override
    {
        // Keywords are the base font made bold; every other style keeps the base font unchanged.
        QFont f = QsciLexer::defaultFont(stil);
        if (stil == Schluesselwort)
            f.setBold(true);
        return f;
    }
};

using Fabrik = std::function<QsciLexer *(QObject *)>;

// Gives the table one callable type for all lexer classes. Each call allocates a fresh lexer owned
// by eltern, so the parent deletes it.
template <typename L>
Fabrik fabrik()
{
    return [](QObject *eltern) -> QsciLexer * { return new L(eltern); };
}

const QList<std::pair<QString, Fabrik>> &tabelle()
{
    // Built once on first use and shared by namen and erzeugen. The entries stay in the box's
    // sorted order because namen returns them as they stand.
    static const QList<std::pair<QString, Fabrik>> t = {
        {QStringLiteral("CPP"), fabrik<QsciLexerCPP>()},
        {QStringLiteral("CSS"), fabrik<QsciLexerCSS>()},
        {QStringLiteral("HTML"), fabrik<QsciLexerHTML>()},
        {QStringLiteral("Java"), fabrik<QsciLexerJava>()},
        {QStringLiteral("JavaScript"), fabrik<QsciLexerJavaScript>()},
        {QStringLiteral("Pascal"), fabrik<QsciLexerPascal>()},
        {QStringLiteral("Perl"), fabrik<QsciLexerPerl>()},
        {QStringLiteral("PHP"), fabrik<LexerPhpSkript>()},
        {QStringLiteral("Python"), fabrik<QsciLexerPython>()},
        {QStringLiteral("SQL"), fabrik<QsciLexerSQL>()},
        {QStringLiteral("Tcl/Tk"), fabrik<QsciLexerTCL>()},
        {QStringLiteral("VBS"), fabrik<LexerVbSkript>()},
        {QStringLiteral("XML"), fabrik<QsciLexerXML>()},
    };
    return t;
}

}  // namespace

QStringList namen()
{
    QStringList n;
    for (const auto &eintrag : tabelle())
        n << eintrag.first;
    return n;
}

QsciLexer *erzeugen(const QString &name, QObject *eltern)
{
    // Linear search with an exact, case-sensitive compare: "VBS" yields a LexerVbSkript, while
    // "vbs" matches no entry and ends with nullptr.
    for (const auto &eintrag : tabelle()) {
        if (eintrag.first == name)
            return eintrag.second(eltern);
    }
    return nullptr;
}

}  // namespace hervorheber
