#include "codetools/codeeinstellungen.h"

#include <QLocale>

#include "platform/codeeditor.h"
#include "platform/programmordner.h"
#include "platform/textdatei.h"

namespace codeeinstellungen {

const int farbreihenfolge[31] = {14, 2, 3, 15, 28, 30, 8, 9, 1, 26, 27, 6, 7, 10, 11, 12,
                                 13, 16, 17, 24, 25, 22, 23, 20, 21, 18, 19, 4, 5, 29, 0};

namespace {

constexpr int kZeilen = 44;

// "True"/"False" as written; also the German words, any case, and numbers (not 0 = True).
bool als_wahrheitswert(const QString &t, bool *ok)
{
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
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s.toDouble(ok);
}

QString wort(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

void anwenden(CodeEditor *ed, const QStringList &z)
{
    auto zeile = [&z](int nr) { return nr <= z.size() ? z.at(nr - 1) : QString(); };
    bool ok = false;
    for (int i = 0; i < 31; ++i) {
        const long long n = als_zahl(zeile(i + 1), &ok);
        if (ok && n >= INT32_MIN && n <= INT32_MAX)
            ed->SetColorAt(farbreihenfolge[i], quint32(qint32(n)));
    }
    const auto boolesch = [&](int nr, void (CodeEditor::*setzer)(bool)) {
        bool gut = false;
        const bool b = als_wahrheitswert(zeile(nr), &gut);
        if (gut)
            (ed->*setzer)(b);
    };
    const auto ganzzahl = [&](int nr, void (CodeEditor::*setzer)(long)) {
        bool gut = false;
        const long long n = als_zahl(zeile(nr), &gut);
        if (gut && n >= INT32_MIN && n <= INT32_MAX)
            (ed->*setzer)(long(n));
    };
    boolesch(32, &CodeEditor::SetSelBounds);
    boolesch(33, &CodeEditor::SetLineNumbering);
    boolesch(34, &CodeEditor::SetLineToolTips);
    ganzzahl(35, &CodeEditor::SetLineNumberStyle);
    ganzzahl(36, &CodeEditor::SetLineNumberStart);
    boolesch(37, &CodeEditor::SetDisplayLeftMargin);
    const auto schrift = [&](int nr, bool EditorFont::*feld) {
        bool gut = false;
        const bool b = als_wahrheitswert(zeile(nr), &gut);
        if (!gut)
            return;
        EditorFont f = ed->Font();
        f.*feld = b;
        ed->SetFont(f);
    };
    schrift(38, &EditorFont::Bold);
    schrift(39, &EditorFont::Italic);
    {
        const double g = als_groesse(zeile(40), &ok);
        if (ok) {
            EditorFont f = ed->Font();
            f.Size = g;
            ed->SetFont(f);  // 0 is refused by the control
        }
    }
    schrift(41, &EditorFont::Strikethrough);
    schrift(42, &EditorFont::Underline);
    {
        EditorFont f = ed->Font();
        f.Name = zeile(43);
        ed->SetFont(f);  // "" is refused by the control
    }
    ed->SetSyntaxLanguage(zeile(44));
}

QStringList zeilen(const CodeEditor *ed)
{
    QStringList z;
    for (int nummer : farbreihenfolge)
        z << QString::number(qint32(ed->GetColorAt(nummer)));
    z << wort(ed->SelBounds()) << wort(ed->LineNumbering()) << wort(ed->LineToolTips())
      << QString::number(ed->LineNumberStyle()) << QString::number(ed->LineNumberStart())
      << wort(ed->DisplayLeftMargin());
    const EditorFont f = ed->Font();
    z << wort(f.Bold) << wort(f.Italic) << QLocale().toString(f.Size, 'g', 6) << wort(f.Strikethrough)
      << wort(f.Underline) << f.Name << ed->SyntaxLanguage();
    Q_ASSERT(z.size() == kZeilen);
    return z;
}

void code_einstellungen_setzen(CodeEditor *txtEdit)
{
    bool ok = false;
    const QStringList z = textdatei::zeilen_lesen(programmordner::pfad(QStringLiteral("code.cfg")), &ok);
    anwenden(txtEdit, ok ? z : QStringList());
}

bool code_einstellungen_speichern(const CodeEditor *txtEdit)
{
    return textdatei::zeilen_schreiben(programmordner::pfad(QStringLiteral("code.cfg")), zeilen(txtEdit));
}

}  // namespace codeeinstellungen
