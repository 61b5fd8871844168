#include "platform/codeeditor/lexer/sprachen.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexercsharp.h>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjava.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qscilexerpascal.h>
#include <Qsci/qscilexerperl.h>
#include <Qsci/qscilexersql.h>
#include <Qsci/qscilexerxml.h>

#include <cstring>

#include "platform/codeeditor/editorintern.h"
#include "platform/codeeditor/lexer/definitionslexer.h"
#include "platform/codeeditor/lexer/schluesselwoerter.h"

namespace editorsprachen {
namespace {

// Markup with embedded script: the hypertext lexer, with the language that "<% %>" blocks
// hold and keyword lists for the embedded languages where they differ from its own.
class MarkupLexer : public QsciLexerHTML {
public:
    MarkupLexer(QObject *parent, const char *sprache, int asp_sprache, const char *js_woerter = nullptr,
                const char *vbs_woerter = nullptr)
        : QsciLexerHTML(parent), m_sprache(sprache), m_asp(asp_sprache), m_js(js_woerter), m_vbs(vbs_woerter)
    {
    }
    const char *language() const override { return m_sprache; }
    const char *keywords(int set) const override
    {
        if (set == 2 && m_js)
            return m_js;
        if (set == 3 && m_vbs)
            return m_vbs;
        if (set == 5)
            return schluesselwoerter::php;
        return QsciLexerHTML::keywords(set);
    }
    void refreshProperties() override
    {
        QsciLexerHTML::refreshProperties();
        emit propertyChanged("asp.default.language", QByteArray::number(m_asp).constData());
    }

private:
    const char *m_sprache;
    int m_asp;
    const char *m_js;
    const char *m_vbs;
};

class XmlLexer : public QsciLexerXML {
public:
    XmlLexer(QObject *parent, const char *sprache) : QsciLexerXML(parent), m_sprache(sprache) {}
    const char *language() const override { return m_sprache; }

private:
    const char *m_sprache;
};

class ActionScriptLexer : public QsciLexerJavaScript {
public:
    using QsciLexerJavaScript::QsciLexerJavaScript;
    const char *language() const override { return "ActionScript"; }
    const char *keywords(int set) const override
    {
        return set == 1 ? schluesselwoerter::actionscript : QsciLexerJavaScript::keywords(set);
    }
};

// The Basic family: Scintilla's own Basic lexers, which QScintilla has no class for.
class BasicLexer : public QsciLexer {
public:
    BasicLexer(QObject *parent, const char *sprache, const char *scintilla_lexer, const char *woerter)
        : QsciLexer(parent), m_sprache(sprache), m_lexer(scintilla_lexer), m_woerter(woerter)
    {
    }
    const char *language() const override { return m_sprache; }
    const char *lexer() const override { return m_lexer; }
    const char *keywords(int set) const override { return set == 1 ? m_woerter : nullptr; }
    QString description(int style) const override
    {
        return (style >= 0 && style <= 22) ? QStringLiteral("Stil %1").arg(style) : QString();
    }

private:
    const char *m_sprache;
    const char *m_lexer;
    const char *m_woerter;
};

struct Eingebaut {
    const char *name;
    QsciLexer *(*erzeugen)(QObject *);
};

SyntaxDefinition definition(const char *woerter, const char *zeilenkommentar, const char *strings,
                            const char *klammern_auf, const char *klammern_zu, const char *operatoren)
{
    SyntaxDefinition d;
    d.Keywords = QString::fromUtf8(woerter);
    d.SingleComment = QString::fromUtf8(zeilenkommentar);
    d.StringDelimiter = QString::fromUtf8(strings);
    d.OpenBracket = QString::fromUtf8(klammern_auf);
    d.CloseBracket = QString::fromUtf8(klammern_zu);
    d.Operators = QString::fromUtf8(operatoren);
    d.EscapeChar = QStringLiteral("\\");
    d.LeadingSwitch = true;
    return d;
}

const Eingebaut kEingebaut[] = {
    {"HTML", [](QObject *p) -> QsciLexer * { return new MarkupLexer(p, "HTML", 1); }},
    {"CFML", [](QObject *p) -> QsciLexer * { return new MarkupLexer(p, "CFML", 1); }},
    {"XML", [](QObject *p) -> QsciLexer * { return new XmlLexer(p, "XML"); }},
    {"Java", [](QObject *p) -> QsciLexer * { return new QsciLexerJava(p); }},
    {"C/C++", [](QObject *p) -> QsciLexer * { return new QsciLexerCPP(p); }},
    {"Pascal", [](QObject *p) -> QsciLexer * { return new QsciLexerPascal(p); }},
    {"SQL", [](QObject *p) -> QsciLexer * { return new QsciLexerSQL(p); }},
    {"Text", nullptr},
    {"PHP", [](QObject *p) -> QsciLexer * { return new MarkupLexer(p, "PHP", 1); }},
    {"Basic", [](QObject *p) -> QsciLexer * { return new BasicLexer(p, "Basic", "vb", schluesselwoerter::basic); }},
    {"ActionScript", [](QObject *p) -> QsciLexer * { return new ActionScriptLexer(p); }},
    {"ASP", [](QObject *p) -> QsciLexer * { return new MarkupLexer(p, "ASP", 2); }},
    {"ASP.NET(C#)",
     [](QObject *p) -> QsciLexer * { return new MarkupLexer(p, "ASP.NET(C#)", 1, schluesselwoerter::csharp); }},
    {"ASP.NET(VB.NET)",
     [](QObject *p) -> QsciLexer * {
         return new MarkupLexer(p, "ASP.NET(VB.NET)", 2, nullptr, schluesselwoerter::vbnet);
     }},
    {"C#", [](QObject *p) -> QsciLexer * { return new QsciLexerCSharp(p); }},
    {"CSS", [](QObject *p) -> QsciLexer * { return new QsciLexerCSS(p); }},
    {"Debug_Log",
     [](QObject *p) -> QsciLexer * {
         return new DefinitionsLexer(QStringLiteral("Debug_Log"),
                                     definition(schluesselwoerter::debuglog, "#", "\"\n'", "[", "]", ": = - ( ) [ ] / ."),
                                     p);
     }},
    {"JavaScript", [](QObject *p) -> QsciLexer * { return new QsciLexerJavaScript(p); }},
    {"JSP", [](QObject *p) -> QsciLexer * { return new MarkupLexer(p, "JSP", 1, schluesselwoerter::java); }},
    {"Perl", [](QObject *p) -> QsciLexer * { return new QsciLexerPerl(p); }},
    {"VB.NET", [](QObject *p) -> QsciLexer * { return new BasicLexer(p, "VB.NET", "vb", schluesselwoerter::vbnet); }},
    {"VBScript",
     [](QObject *p) -> QsciLexer * { return new BasicLexer(p, "VBScript", "vbscript", schluesselwoerter::vbscript); }},
    {"VoiceXML", [](QObject *p) -> QsciLexer * { return new XmlLexer(p, "VoiceXML"); }},
    {"VRML",
     [](QObject *p) -> QsciLexer * {
         return new DefinitionsLexer(QStringLiteral("VRML"),
                                     definition(schluesselwoerter::vrml, "#", "\"", "{\n[", "}\n]", ", ."), p);
     }},
    {"Web.Config", [](QObject *p) -> QsciLexer * { return new XmlLexer(p, "Web.Config"); }},
    {"WML", [](QObject *p) -> QsciLexer * { return new XmlLexer(p, "WML"); }},
    {"XHTML", [](QObject *p) -> QsciLexer * { return new MarkupLexer(p, "XHTML", 1); }},
    {"XSD", [](QObject *p) -> QsciLexer * { return new XmlLexer(p, "XSD"); }},
    {"XSL", [](QObject *p) -> QsciLexer * { return new XmlLexer(p, "XSL"); }},
    {"XSLT", [](QObject *p) -> QsciLexer * { return new XmlLexer(p, "XSLT"); }},
};

int markup(int s)
{
    if (s >= 40 && s <= 67) {  // JavaScript, client side and in "<% %>"
        const int o = s >= 55 ? s - 55 : s - 40;
        static const int k[] = {TagText, Text, Kommentar, Kommentar, Kommentar, Zahl, Text,
                                Schluesselwort, Zeichenkette, Zeichenkette, Operator, Zeichenkette, Zeichenkette};
        return o < 13 ? k[o] : Text;
    }
    if (s >= 70 && s <= 87) {  // VBScript
        const int o = s >= 80 ? s - 80 : s - 70;
        static const int k[] = {TagText, Text, Kommentar, Zahl, Schluesselwort, Zeichenkette, Text, Zeichenkette};
        return o < 8 ? k[o] : Text;
    }
    if (s >= 90 && s <= 117) {  // Python
        const int o = s >= 105 ? s - 105 : s - 90;
        static const int k[] = {TagText, Text, Kommentar, Zahl, Zeichenkette, Zeichenkette, Schluesselwort,
                                Zeichenkette, Zeichenkette, Bereichswort, Bereichswort, Operator, Text};
        return o < 13 ? k[o] : Text;
    }
    if (s >= 118 && s <= 127) {  // PHP
        static const int k[] = {Text, Zeichenkette, Zeichenkette, Schluesselwort, Zahl,
                                Bereichswort, Kommentar, Kommentar, Bereichswort, Operator};
        return k[s - 118];
    }
    switch (s) {
    case 1: case 2: return TagName;
    case 3: case 4: case 23: return TagAttribut;
    case 5: return Zahl;
    case 6: case 7: case 19: case 24: case 25: return Zeichenkette;
    case 9: case 20: case 29: case 30: return Kommentar;
    case 10: case 28: return TagEntity;
    case 22: return Schluesselwort;
    case 27: return Operator;
    case 8: case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 18: case 21: case 31:
        return TagText;
    default: return Text;
    }
}

int cpp(int s)
{
    switch (s & 0x3F) {
    case 1: case 2: case 3: case 15: case 17: case 18: case 23: case 24: case 26: return Kommentar;
    case 4: case 8: case 25: return Zahl;
    case 5: case 9: return Schluesselwort;
    case 6: case 7: case 12: case 13: case 14: case 20: case 21: case 22: case 27: return Zeichenkette;
    case 10: return Operator;
    case 16: case 19: return Bereichswort;
    default: return Text;
    }
}

int pascal(int s)
{
    switch (s) {
    case 2: case 3: case 4: return Kommentar;
    case 5: case 6: case 9: return Schluesselwort;
    case 7: case 8: return Zahl;
    case 10: case 11: case 12: return Zeichenkette;
    case 13: return Operator;
    default: return Text;
    }
}

int sql(int s)
{
    switch (s) {
    case 1: case 2: case 3: case 13: case 15: case 17: case 18: return Kommentar;
    case 4: return Zahl;
    case 5: return Schluesselwort;
    case 8: case 16: case 19: case 20: case 21: case 22: return Bereichswort;
    case 6: case 7: case 12: case 23: return Zeichenkette;
    case 10: case 24: return Operator;
    default: return Text;
    }
}

int perl(int s)
{
    switch (s) {
    case 2: case 3: case 31: return Kommentar;
    case 4: return Zahl;
    case 5: return Schluesselwort;
    case 6: case 7: case 17: case 18: case 20: case 22: case 23: case 24: case 25: case 26: case 27: case 28:
    case 29: case 30: case 43: case 44: case 54: case 55: case 57: case 61: case 62: case 64: case 65:
    case 66:
        return Zeichenkette;
    case 10: return Operator;
    case 12: case 13: case 14: case 15: return Bereichswort;
    default: return Text;
    }
}

int css(int s)
{
    switch (s) {
    case 1: return TagName;
    case 2: case 3: case 4: case 10: case 18: case 20: case 21: return Bereichswort;
    case 5: return Operator;
    case 6: case 15: case 17: case 19: case 11: case 12: case 22: return Schluesselwort;
    case 8: return Zahl;
    case 9: return Kommentar;
    case 13: case 14: return Zeichenkette;
    case 16: return TagAttribut;
    default: return Text;
    }
}

int basic(int s)
{
    switch (s) {
    case 1: case 19: case 20: case 21: case 22: return Kommentar;
    case 2: case 8: case 17: case 18: return Zahl;
    case 3: case 5: return Schluesselwort;
    case 4: case 9: return Zeichenkette;
    case 6: return Operator;
    case 10: case 11: case 12: case 13: return Bereichswort;
    default: return Text;
    }
}

}  // namespace

QStringList eingebaute_namen()
{
    QStringList namen;
    for (const auto &e : kEingebaut)
        namen << QString::fromLatin1(e.name);
    return namen;
}

QString kanonischer_name(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("Text");
    const auto &registriert = EditorRegister::instanz().sprachen;
    if (registriert.contains(name))
        return name;
    for (const auto &e : kEingebaut)
        if (name == QLatin1String(e.name))
            return name;
    for (auto it = registriert.cbegin(); it != registriert.cend(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.key();
    for (const auto &e : kEingebaut)
        if (name.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(e.name);
    return QString();
}

QsciLexer *lexer_erzeugen(const QString &name, QObject *parent)
{
    const auto &registriert = EditorRegister::instanz().sprachen;
    const auto it = registriert.constFind(name);
    if (it != registriert.constEnd())
        return new DefinitionsLexer(name, it.value(), parent);
    for (const auto &e : kEingebaut)
        if (name == QLatin1String(e.name))
            return e.erzeugen ? e.erzeugen(parent) : nullptr;
    return nullptr;
}

int kategorie(const QsciLexer *lexer, int style)
{
    const char *l = lexer ? lexer->lexer() : nullptr;
    if (!l)
        return (style >= 0 && style < KategorieAnzahl) ? style : Text;  // our own lexers
    if (!strcmp(l, "hypertext") || !strcmp(l, "xml"))
        return markup(style);
    if (!strcmp(l, "cpp"))
        return cpp(style);
    if (!strcmp(l, "pascal"))
        return pascal(style);
    if (!strcmp(l, "sql"))
        return sql(style);
    if (!strcmp(l, "perl"))
        return perl(style);
    if (!strcmp(l, "css"))
        return css(style);
    if (!strcmp(l, "vb") || !strcmp(l, "vbscript"))
        return basic(style);
    return Text;
}

int hoechster_stil(const QsciLexer *lexer)
{
    return (lexer && lexer->lexer()) ? 127 : KategorieAnzahl - 1;
}

}  // namespace editorsprachen
