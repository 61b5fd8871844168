#include "platform/codeeditor/lexer/stilbloecke.h"

#include <Qsci/qsciscintilla.h>

#include <QTimer>
#include <cstring>
#include <string>

#include "platform/codeeditor/lexer/sprachen.h"

using S = QsciScintillaBase;
using namespace editorsprachen;

namespace {

// Style blocks are short: a block that began further back than this is not looked for.
constexpr long kRueckblick = 64 * 1024;

// The indicator of a category, or -1 for plain text.
int indikator(int kategorie)
{
    switch (kategorie) {
    case Schluesselwort: return StilBloecke::kErsterIndikator;
    case Kommentar: return StilBloecke::kErsterIndikator + 1;
    case Zeichenkette: return StilBloecke::kErsterIndikator + 2;
    case Zahl: return StilBloecke::kErsterIndikator + 3;
    case Operator: return StilBloecke::kErsterIndikator + 4;
    case TagName: return StilBloecke::kErsterIndikator + 5;
    default: return -1;
    }
}

const int kKategorien[StilBloecke::kIndikatoren] = {Schluesselwort, Kommentar, Zeichenkette, Zahl, Operator, TagName};

bool wortzeichen(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
           || static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

StilBloecke::StilBloecke(QsciScintilla *sci, QObject *parent) : QObject(parent), m_sci(sci)
{
    for (int i = 0; i < kIndikatoren; ++i) {
        m_sci->SendScintilla(S::SCI_INDICSETSTYLE, kErsterIndikator + i, long(S::INDIC_TEXTFORE));
        m_sci->SendScintilla(S::SCI_INDICSETUNDER, kErsterIndikator + i, 1L);
    }
    connect(m_sci, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int pos, int type, const char *, int len, int, int, int, int, int, int) {
                if (type & S::SC_MOD_CHANGESTYLE) {
                    vormerken(pos, pos + len);
                    return;
                }
                if (!(type & (S::SC_MOD_INSERTTEXT | S::SC_MOD_DELETETEXT)))
                    return;
                const bool eingefuegt = type & S::SC_MOD_INSERTTEXT;
                verschieben(pos, eingefuegt ? len : -len);
                // Text typed into a block often keeps the lexer's style, which then reports
                // no change: the edit itself marks its place. A large insert (a file being
                // loaded) is left to the styling, which reaches only what is shown.
                if (len <= kRueckblick)
                    vormerken(pos, pos + (eingefuegt ? len : 0) + 1);
            });
    vormerken(0, long(m_sci->SendScintilla(S::SCI_GETENDSTYLED)));
}

void StilBloecke::entfernen() { leeren(0, m_sci->SendScintilla(S::SCI_GETLENGTH)); }

void StilBloecke::leeren(long von, long bis)
{
    for (int i = 0; i < kIndikatoren; ++i) {
        m_sci->SendScintilla(S::SCI_SETINDICATORCURRENT, kErsterIndikator + i);
        m_sci->SendScintilla(S::SCI_INDICATORCLEARRANGE, von, bis - von);
    }
}

void StilBloecke::farben_setzen(const QColor *vordergrund)
{
    for (int i = 0; i < kIndikatoren; ++i)
        m_sci->SendScintilla(S::SCI_INDICSETFORE, kErsterIndikator + i, vordergrund[kKategorien[i]]);
}

void StilBloecke::vormerken(long von, long bis)
{
    if (bis <= von)
        return;
    m_von = m_von < 0 ? von : qMin(m_von, von);
    m_bis = qMax(m_bis, bis);
    if (!m_geplant) {
        m_geplant = true;
        QTimer::singleShot(0, this, &StilBloecke::jetzt);
    }
}

void StilBloecke::verschieben(long pos, long aenderung)
{
    // Several edits may come before the colouring: what an earlier one noted moves with
    // the text after a later one.
    if (m_von < 0)
        return;
    auto neu = [pos, aenderung](long p) {
        if (aenderung >= 0)
            return p > pos ? p + aenderung : p;
        return p >= pos - aenderung ? p + aenderung : qMin(p, pos);
    };
    m_von = neu(m_von);
    m_bis = neu(m_bis);
}

void StilBloecke::jetzt()
{
    m_geplant = false;
    if (m_von < 0)
        return;
    const long laenge = m_sci->SendScintilla(S::SCI_GETLENGTH);
    const long von = qMin(m_von, laenge);
    const long bis = qMin(m_bis, laenge);
    m_von = m_bis = -1;
    bereich_faerben(von, bis);
}

long StilBloecke::suchen(const char *muster, long von, long bis) const
{
    // Read straight from the buffer: the control's own search folds case character by
    // character, which took a tenth of a second over a page of some megabytes.
    const long n = long(strlen(muster));
    const long a = qMin(von, bis);
    const long b = qMax(von, bis);
    if (n == 0 || b - a < n)
        return -1;
    const auto *p = reinterpret_cast<const char *>(m_sci->SendScintilla(S::SCI_GETRANGEPOINTER, a, b - a));
    if (!p)
        return -1;
    // The patterns are lower case; the text matches in any case (ASCII only).
    auto passt = [&](const char *s) {
        for (long i = 1; i < n; ++i) {
            const char c = s[i];
            if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != muster[i])
                return false;
        }
        return true;
    };
    const char erstes = muster[0];  // never a letter: "<" or ">"
    const long letzte = (b - a) - n;  // the last offset a match can start at
    if (von <= bis) {
        for (long i = 0; i <= letzte; ++i) {
            const auto *s = static_cast<const char *>(memchr(p + i, erstes, size_t(letzte - i + 1)));
            if (!s)
                return -1;
            i = long(s - p);
            if (passt(s))
                return a + i;
        }
    } else {
        // Backwards: the last match that ends by "von".
        for (long i = letzte; i >= 0; --i) {
            const auto *s = static_cast<const char *>(memrchr(p, erstes, size_t(i + 1)));
            if (!s)
                return -1;
            i = long(s - p);
            if (passt(s))
                return a + i;
        }
    }
    return -1;
}

long StilBloecke::tag_ende(long von, long bis) const
{
    // A start tag holds no other tag: so an end tag always ends a block, and the blocks
    // after the next end tag read the same before and after an edit.
    if (bis <= von)
        return -1;
    const auto *p = reinterpret_cast<const char *>(m_sci->SendScintilla(S::SCI_GETRANGEPOINTER, von, bis - von));
    if (!p)
        return -1;
    for (long i = 1; i < bis - von; ++i) {
        if (p[i] == '>')
            return von + i;
        if (p[i] == '<')
            return -1;
    }
    return -1;
}

void StilBloecke::bereich_faerben(long von, long bis)
{
    const long laenge = m_sci->SendScintilla(S::SCI_GETLENGTH);
    // An end tag that an edit completed or broke may begin just before it, and so move a
    // block's end there.
    von = qMax(0L, von - long(strlen("</style")) + 1);
    // An edit may have opened or closed a block: the range reaches to the next block end.
    // Without one, a block opened here runs on and one closed or removed here leaves its
    // colours further on: the range reaches as far as a block's start is looked for.
    const long naechstes_ende = suchen("</style", bis, qMin(laenge, bis + kRueckblick));
    bis = naechstes_ende >= 0 ? naechstes_ende : qMin(laenge, bis + kRueckblick);
    // Everything from there on is coloured anew: first cleared, then the blocks set.
    leeren(von, bis);
    // The blocks are read forward from as far back as a block's start is looked for, as the
    // whole text is read: a block that holds the range's start is coloured from its own
    // start, and a start tag that the edit completed, broke or closed may begin before it.
    long pos = qMax(0L, von - kRueckblick);
    while (pos < bis) {
        const long a = suchen("<style", pos, bis);
        if (a < 0)
            break;
        const long gt = tag_ende(a, qMin(laenge, a + 1024));
        if (gt < 0) {
            pos = a + 1;
            continue;
        }
        long ende = suchen("</style", gt + 1, qMin(laenge, qMax(bis, gt + 1) + kRueckblick));
        if (ende < 0)
            ende = qMin(laenge, qMax(bis, gt + 1));
        if (ende >= von)
            block_faerben(gt + 1, ende);
        pos = ende + 1;
    }
}

void StilBloecke::block_faerben(long von, long bis)
{
    if (bis <= von)
        return;
    leeren(von, bis);
    const auto *p = reinterpret_cast<const char *>(m_sci->SendScintilla(S::SCI_GETRANGEPOINTER, von, bis - von));
    if (!p)
        return;
    const std::string text(p, size_t(bis - von));
    const long n = long(text.size());
    auto setzen = [this, von](long a, long b, int kategorie) {
        const int ind = indikator(kategorie);
        if (ind < 0 || b <= a)
            return;
        m_sci->SendScintilla(S::SCI_SETINDICATORCURRENT, ind);
        m_sci->SendScintilla(S::SCI_INDICATORFILLRANGE, von + a, b - a);
    };
    int tiefe = 0;       // inside { }
    bool wert = false;   // after ":" in a declaration
    long i = 0;
    while (i < n) {
        const char c = text[size_t(i)];
        if (c == '/' && i + 1 < n && text[size_t(i + 1)] == '*') {
            const size_t e = text.find("*/", size_t(i + 2));
            const long ende = e == std::string::npos ? n : long(e) + 2;
            setzen(i, ende, Kommentar);
            i = ende;
        } else if (c == '"' || c == '\'') {
            long j = i + 1;
            while (j < n && text[size_t(j)] != c && text[size_t(j)] != '\n') {
                if (text[size_t(j)] == '\\')
                    ++j;
                ++j;
            }
            j = qMin(n, j + 1);
            setzen(i, j, Zeichenkette);
            i = j;
        } else if (c == '{' || c == '}' || c == ':' || c == ';' || c == ',' || c == '>' || c == '+' || c == '~') {
            if (c == '{')
                ++tiefe;
            if (c == '}' && tiefe > 0)
                --tiefe;
            if (c == ':' && tiefe > 0)
                wert = true;
            if (c == ';' || c == '{' || c == '}')
                wert = false;
            setzen(i, i + 1, Operator);
            ++i;
        } else if (c == '@' || wortzeichen(c) || c == '#' || c == '.') {
            long j = i + 1;
            while (j < n && wortzeichen(text[size_t(j)]))
                ++j;
            int kategorie = Text;
            if (c == '@')
                kategorie = Schluesselwort;
            else if (tiefe == 0)
                kategorie = TagName;  // selectors
            else if (wert)
                kategorie = ((c >= '0' && c <= '9') || c == '#' || c == '.') ? Zahl : Text;
            else
                kategorie = Schluesselwort;  // property names
            setzen(i, j, kategorie);
            i = j;
        } else {
            ++i;
        }
    }
}
