/*
 * Maps code.cfg, a file of values by position, onto a code-editor control and back. One static
 * table gives each position its kind and the control's getter and setter as member pointers: first
 * the colour numbers of farbreihenfolge, then a fixed run of options, font fields and the
 * language. anwenden walks the table applying the lines with zeile_anwenden, and zeilen walks it
 * reading them with zeile_lesen, so the table's order is the file's layout. Each converter sets ok
 * to false on text it cannot parse, and the caller then leaves that value of the control
 * unchanged.
 */
#include "codetools/codeeinstellungen.h"

#include <QLocale>
#include <vector>

#include "platform/codeeditor/codeeditor.h"
#include "platform/programmordner.h"
#include "platform/textdatei.h"

namespace codeeinstellungen {

const int farbreihenfolge[31] = {14, 2, 3, 15, 28, 30, 8, 9, 1, 26, 27, 6, 7, 10, 11, 12,
                                 13, 16, 17, 24, 25, 22, 23, 20, 21, 18, 19, 4, 5, 29, 0};

namespace {

// "True"/"False" as written; also the German words, any case, and numbers (not 0 = True).
bool als_wahrheitswert(const QString &t, bool *ok)
{
    // Empty text is a valid False, so a missing line clears the option. " wahr " reads as True
    // after trimming, "2" and "-1" as True, "0" as False, and "ja" fails and leaves the value
    // alone.
    const QString s = t.trimmed();
    *ok = true;
    if (s.isEmpty())
        return false;
    if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || s.compare(QLatin1String("Wahr"), Qt::CaseInsensitive) == 0)
        return true;
    if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || s.compare(QLatin1String("Falsch"), Qt::CaseInsensitive) == 0)
        return false;
    const long long n = s.toLongLong(ok);
    return *ok && n != 0;
}

long long als_zahl(const QString &t, bool *ok)
{
    const QString s = t.trimmed();
    // An empty line reads as a valid 0, not as a failure, which is how a colour falls to 0 when
    // the file is shorter than the table.
    if (s.isEmpty()) {
        *ok = true;
        return 0;
    }
    return s.toLongLong(ok);
}

// The size as the locale writes it; "," and "." are both read as the decimal mark, so that
// a file written under another locale still reads.
double als_groesse(const QString &t, bool *ok)
{
    QString s = t.trimmed();
    if (s.isEmpty()) {
        *ok = true;
        return 0.0;
    }
    // "12,5" and "12.5" both become 12.5. Text with two marks, such as "1.012,5", becomes
    // "1.012.5", does not convert, and the size stays.
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s.toDouble(ok);
}

QString wort(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// One line of code.cfg: what kind of value it holds and where in the control it lives.
// The reader and the writer both walk this table.
struct Zeile {
    enum Art { Farbe, Wahr, Zahl, Schrift, Groesse, Schriftname, Sprache } art;
    int farbe = 0;                                      // Farbe: the colour number
    bool (CodeEditor::*wahr)() const = nullptr;         // Wahr
    void (CodeEditor::*wahr_setzen)(bool) = nullptr;
    long (CodeEditor::*zahl)() const = nullptr;         // Zahl
    void (CodeEditor::*zahl_setzen)(long) = nullptr;
    bool EditorFont::*schrift = nullptr;                // Schrift: a font flag
};

// Built on the first call and kept for the program's life: 31 colour entries in farbreihenfolge's
// order, then thirteen more, 44 in all.
const std::vector<Zeile> &tabelle()
{
    static const std::vector<Zeile> t = [] {
        using C = CodeEditor;
        std::vector<Zeile> z;
        for (int nummer : farbreihenfolge)
            z.push_back({Zeile::Farbe, nummer});
        auto wahr = [&](bool (C::*g)() const, void (C::*s)(bool)) { z.push_back({Zeile::Wahr, 0, g, s}); };
        auto zahl = [&](long (C::*g)() const, void (C::*s)(long)) {
            z.push_back({Zeile::Zahl, 0, nullptr, nullptr, g, s});
        };
        auto schrift = [&](bool EditorFont::*f) { z.push_back({Zeile::Schrift, 0, nullptr, nullptr, nullptr, nullptr, f}); };
        wahr(&C::SelBounds, &C::SetSelBounds);                  // 32
        wahr(&C::LineNumbering, &C::SetLineNumbering);          // 33
        wahr(&C::LineToolTips, &C::SetLineToolTips);            // 34
        zahl(&C::LineNumberStyle, &C::SetLineNumberStyle);      // 35
        zahl(&C::LineNumberStart, &C::SetLineNumberStart);      // 36
        wahr(&C::DisplayLeftMargin, &C::SetDisplayLeftMargin);  // 37
        schrift(&EditorFont::Bold);                             // 38
        schrift(&EditorFont::Italic);                           // 39
        z.push_back({Zeile::Groesse});                          // 40
        schrift(&EditorFont::Strikethrough);                    // 41
        schrift(&EditorFont::Underline);                        // 42
        z.push_back({Zeile::Schriftname});                      // 43
        z.push_back({Zeile::Sprache});                          // 44
        return z;
    }();
    return t;
}

void zeile_anwenden(CodeEditor *ed, const Zeile &z, const QString &wert)
{
    bool ok = false;
    switch (z.art) {
    case Zeile::Farbe: {
        const long long n = als_zahl(wert, &ok);
        // The range check keeps the qint32 cast exact: a stored -16777216 becomes qint32 -16777216
        // and then quint32 4278190080, the value zeile_lesen wrote it from.
        if (ok && n >= INT32_MIN && n <= INT32_MAX)
            ed->SetColorAt(z.farbe, quint32(qint32(n)));
        return;
    }
    case Zeile::Wahr: {
        const bool b = als_wahrheitswert(wert, &ok);
        if (ok)
            (ed->*z.wahr_setzen)(b);
        return;
    }
    case Zeile::Zahl: {
        const long long n = als_zahl(wert, &ok);
        if (ok && n >= INT32_MIN && n <= INT32_MAX)
            (ed->*z.zahl_setzen)(long(n));
        return;
    }
    case Zeile::Schrift: {
        const bool b = als_wahrheitswert(wert, &ok);
        if (!ok)
            return;
        // The font is read whole, one flag is changed and the font is written back, so the size,
        // the name and the other flags set by earlier lines stay.
        EditorFont f = ed->Font();
        f.*z.schrift = b;
        ed->SetFont(f);
        return;
    }
    case Zeile::Groesse: {
        const double g = als_groesse(wert, &ok);
        if (!ok)
            return;
        EditorFont f = ed->Font();
        f.Size = g;
        ed->SetFont(f);  // 0 is refused by the control
        return;
    }
    case Zeile::Schriftname: {
        EditorFont f = ed->Font();
        f.Name = wert;
        ed->SetFont(f);  // "" is refused by the control
        return;
    }
    case Zeile::Sprache:
        ed->SetSyntaxLanguage(wert);
        return;
    }
}

QString zeile_lesen(const CodeEditor *ed, const Zeile &z)
{
    switch (z.art) {
    case Zeile::Farbe:
        // Written as a signed 32-bit number, so colours above 2147483647 appear negative; the
        // Farbe branch of zeile_anwenden turns them back.
        return QString::number(qint32(ed->GetColorAt(z.farbe)));
    case Zeile::Wahr:
        return wort((ed->*z.wahr)());
    case Zeile::Zahl:
        return QString::number((ed->*z.zahl)());
    case Zeile::Schrift:
        return wort(ed->Font().*z.schrift);
    case Zeile::Groesse:
        // Uses the current locale's decimal mark, e.g. "10,5" under German; als_groesse reads
        // either mark back.
        return QLocale().toString(ed->Font().Size, 'g', 6);
    case Zeile::Schriftname:
        return ed->Font().Name;
    case Zeile::Sprache:
        return ed->SyntaxLanguage();
    }
    return QString();
}

}  // namespace

void anwenden(CodeEditor *ed, const QStringList &z)
{
    const std::vector<Zeile> &t = tabelle();
    for (int i = 0; i < int(t.size()); ++i)
        zeile_anwenden(ed, t.at(i), i < z.size() ? z.at(i) : QString());
}

QStringList zeilen(const CodeEditor *ed)
{
    QStringList z;
    for (const Zeile &zeile : tabelle())
        z << zeile_lesen(ed, zeile);
    return z;
}

void code_einstellungen_setzen(CodeEditor *txtEdit)
{
    bool ok = false;
    const QStringList z = textdatei::zeilen_lesen(programmordner::pfad(QStringLiteral("code.cfg")), &ok);
    // A failed read applies an empty list, so every colour falls to 0 and every option to False
    // instead of keeping the control's values.
    anwenden(txtEdit, ok ? z : QStringList());
}

bool code_einstellungen_speichern(const CodeEditor *txtEdit)
{
    return textdatei::zeilen_schreiben(programmordner::pfad(QStringLiteral("code.cfg")), zeilen(txtEdit));
}

}  // namespace codeeinstellungen
