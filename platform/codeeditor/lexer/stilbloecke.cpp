#include "platform/codeeditor/lexer/stilbloecke.h"

#include <Qsci/qsciscintilla.h>

#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/codeeditor/lexer/sprachen.h"

using S = QsciScintillaBase;
using namespace editorsprachen;

namespace {

// A start tag's ">" is looked for this far from its "<".
constexpr long kStartTag = 1024;
// How far past a place the reading may have looked to decide what lies before it: the ">"
// of a start tag that began before it, the rest of an end tag, the "*" after a "/".
constexpr long kVorausblick = kStartTag + 8;
// On a long stretch the reading keeps its state this often: an edit reads again from at
// most this far (and the look-ahead) before it.
constexpr long kHaltAbstand = 4096;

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

// The text straight from the buffer, read by document position: the control's own search
// folds case character by character, which took a tenth of a second over some megabytes.
struct Puffer {
    const char *p;
    long anfang;  // the position of p[0]
    long laenge;  // the document's
    char operator[](long i) const { return p[i - anfang]; }
};

// The first place in [von, bis) where the pattern begins whole within the document, its
// letters in any case (the pattern is lower case ASCII and starts with "<"); -1 when none.
long finden(const Puffer &t, const char *muster, long von, long bis)
{
    const long n = long(strlen(muster));
    bis = qMin(bis, t.laenge - n + 1);
    for (long i = von; i < bis; ++i) {
        const auto *s = static_cast<const char *>(memchr(t.p + (i - t.anfang), '<', size_t(bis - i)));
        if (!s)
            return -1;
        i = t.anfang + long(s - t.p);
        long k = 1;
        while (k < n && (s[k] >= 'A' && s[k] <= 'Z' ? char(s[k] - 'A' + 'a') : s[k]) == muster[k])
            ++k;
        if (k == n)
            return i;
    }
    return -1;
}

// The ">" that ends the start tag at a; -1 when a "<" or the end comes first or it lies
// too far. A start tag holds no other tag: so an end tag always ends a block.
long tag_ende(const Puffer &t, long a)
{
    const long bis = qMin(t.laenge, a + kStartTag);
    for (long i = a + 1; i < bis; ++i) {
        if (t[i] == '>')
            return i;
        if (t[i] == '<')
            return -1;
    }
    return -1;
}

}  // namespace

StilBloecke::StilBloecke(QsciScintilla *sci, QObject *parent) : QObject(parent), m_sci(sci)
{
    for (int i = 0; i < kIndikatoren; ++i) {
        m_sci->SendScintilla(S::SCI_INDICSETSTYLE, kErsterIndikator + i, long(S::INDIC_TEXTFORE));
        m_sci->SendScintilla(S::SCI_INDICSETUNDER, kErsterIndikator + i, 1L);
    }
    m_halte.push_back({0, Zustand{}});
    connect(m_sci, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int pos, int type, const char *, int, int, int, int, int, int, int) {
                if (type & (S::SC_MOD_INSERTTEXT | S::SC_MOD_DELETETEXT))
                    verwerfen(pos);
                else if (type & S::SC_MOD_CHANGESTYLE)
                    planen();
            });
    m_sci->viewport()->installEventFilter(this);
    planen();
}

void StilBloecke::entfernen()
{
    leeren(0, m_sci->SendScintilla(S::SCI_GETLENGTH));
    neues_dokument();
}

void StilBloecke::neues_dokument() { m_halte.assign(1, Halt{0, Zustand{}}); }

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

void StilBloecke::planen()
{
    if (!m_geplant) {
        m_geplant = true;
        QTimer::singleShot(0, this, &StilBloecke::jetzt);
    }
}

void StilBloecke::jetzt()
{
    m_geplant = false;
    faerben_bis(m_sci->SendScintilla(S::SCI_GETENDSTYLED));
}

bool StilBloecke::eventFilter(QObject *watched, QEvent *event)
{
    // What the view is about to show is coloured first, so that a page jumped or scrolled
    // to never shows colours of other text.
    if (event->type() == QEvent::Paint)
        faerben_bis(sichtbar_bis());
    return QObject::eventFilter(watched, event);
}

long StilBloecke::sichtbar_bis() const
{
    const long oben = m_sci->SendScintilla(S::SCI_GETFIRSTVISIBLELINE);
    const long zeilen = m_sci->SendScintilla(S::SCI_LINESONSCREEN);
    const long letzte = m_sci->SendScintilla(S::SCI_DOCLINEFROMVISIBLE, oben + zeilen + 1);
    if (letzte + 1 >= m_sci->SendScintilla(S::SCI_GETLINECOUNT))
        return m_sci->SendScintilla(S::SCI_GETLENGTH);
    return m_sci->SendScintilla(S::SCI_POSITIONFROMLINE, letzte + 1);
}

void StilBloecke::verwerfen(long pos)
{
    // A state holds as long as nothing it was read from changed: the text before it and up
    // to the look-ahead after it. The first, at the start, always holds.
    const auto weg = std::partition_point(m_halte.begin() + 1, m_halte.end(),
                                          [pos](const Halt &h) { return h.pos + kVorausblick <= pos; });
    m_halte.erase(weg, m_halte.end());
}

// One pass: the text it reads, and for each indicator how far it is set anew. Each is
// cleared only in the gaps between its own runs, so that colours that stay as they were
// are not taken off and set again (which the view would repaint).
struct StilBloecke::Lauf {
    StilBloecke *stile;
    Puffer t;
    long gesetzt[kIndikatoren];  // per indicator: set anew up to here
    int aktuell = -1;            // the control's current indicator

    Lauf(StilBloecke *s, Puffer text) : stile(s), t(text) { std::fill(std::begin(gesetzt), std::end(gesetzt), t.anfang); }

    void waehlen(int ind)
    {
        if (ind != aktuell) {
            stile->m_sci->SendScintilla(S::SCI_SETINDICATORCURRENT, ind);
            aktuell = ind;
        }
    }

    void setzen(long a, long b, int kategorie)
    {
        const int ind = indikator(kategorie);
        if (ind < 0 || b <= a)
            return;
        long &bis = gesetzt[ind - kErsterIndikator];
        waehlen(ind);
        if (bis < a)
            stile->m_sci->SendScintilla(S::SCI_INDICATORCLEARRANGE, bis, a - bis);
        stile->m_sci->SendScintilla(S::SCI_INDICATORFILLRANGE, a, b - a);
        bis = b;
    }

    // Up to ende nothing else is set: the rest of each indicator is cleared.
    void abschliessen(long ende)
    {
        for (int k = 0; k < kIndikatoren; ++k) {
            if (gesetzt[k] < ende) {
                waehlen(kErsterIndikator + k);
                stile->m_sci->SendScintilla(S::SCI_INDICATORCLEARRANGE, gesetzt[k], ende - gesetzt[k]);
                gesetzt[k] = ende;
            }
        }
    }
};

void StilBloecke::faerben_bis(long ziel)
{
    const long laenge = m_sci->SendScintilla(S::SCI_GETLENGTH);
    ziel = qMin(ziel, laenge);
    const Halt start = m_halte.back();
    if (ziel <= start.pos)
        return;
    const long lesbar = qMin(laenge, ziel + kVorausblick);
    const auto *p = reinterpret_cast<const char *>(
        m_sci->SendScintilla(S::SCI_GETRANGEPOINTER, start.pos, lesbar - start.pos));
    if (!p)
        return;
    Lauf lauf(this, Puffer{p, start.pos, laenge});
    Zustand z = start.zustand;
    long i = start.pos;
    for (;;) {
        if (i - m_halte.back().pos >= kHaltAbstand)
            m_halte.push_back({i, z});
        if (i >= ziel)
            break;
        const long grenze = qMin(ziel, i + kHaltAbstand);
        if (z.art == Zustand::Draussen) {
            const long a = finden(lauf.t, "<style", i, grenze);
            if (a < 0) {
                i = grenze;
                continue;
            }
            const long gt = tag_ende(lauf.t, a);
            if (gt < 0) {
                i = a + 1;
                continue;
            }
            z = Zustand{};
            z.art = Zustand::Block;
            i = gt + 1;
            continue;
        }
        // The block ends at its first end tag; a token open there ends with it.
        const long ende = finden(lauf.t, "</style", i, grenze);
        i = css_lesen(lauf, i, ende >= 0 ? ende : grenze, z);
        if (ende >= 0) {
            z = Zustand{};
            i = ende + 1;
        }
    }
    lauf.abschliessen(i);
    if (i > m_halte.back().pos)
        m_halte.push_back({i, z});
}

long StilBloecke::css_lesen(Lauf &lauf, long i, long bis, Zustand &z)
{
    const Puffer &t = lauf.t;
    long anfang = i;  // where the token being read began, or this stretch
    while (i < bis) {
        switch (z.art) {
        case Zustand::ImKommentar: {
            long j = i;
            bool zu = false;
            while (j < bis && !zu) {
                const char c = t[j++];
                zu = z.stern && c == '/';
                z.stern = c == '*';
            }
            lauf.setzen(anfang, j, Kommentar);
            if (zu) {
                z.art = Zustand::Block;
                z.stern = false;
            }
            i = anfang = j;
            break;
        }
        case Zustand::InZeichenkette: {
            long j = i;
            bool zu = false;
            while (j < bis && !zu) {
                const char c = t[j++];
                if (z.maskiert)
                    z.maskiert = false;
                else if (c == z.zeichen || c == '\n')
                    zu = true;
                else if (c == '\\')
                    z.maskiert = true;
            }
            lauf.setzen(anfang, j, Zeichenkette);
            if (zu) {
                z.art = Zustand::Block;
                z.zeichen = 0;
            }
            i = anfang = j;
            break;
        }
        case Zustand::ImWort: {
            long j = i;
            while (j < bis && wortzeichen(t[j]))
                ++j;
            lauf.setzen(anfang, j, z.kategorie);
            if (j < bis) {
                z.art = Zustand::Block;
                z.kategorie = 0;
            }
            i = anfang = j;
            break;
        }
        default: {
            const char c = t[i];
            anfang = i;
            if (c == '/' && i + 1 < t.laenge && t[i + 1] == '*') {
                // "/*/" does not end it: the "*" that opens may not close.
                z.art = Zustand::ImKommentar;
                z.stern = false;
                i += 2;
            } else if (c == '"' || c == '\'') {
                z.art = Zustand::InZeichenkette;
                z.zeichen = c;
                z.maskiert = false;
                ++i;
            } else if (c == '{' || c == '}' || c == ':' || c == ';' || c == ',' || c == '>' || c == '+' || c == '~') {
                if (c == '{')
                    ++z.tiefe;
                if (c == '}' && z.tiefe > 0)
                    --z.tiefe;
                if (c == ':' && z.tiefe > 0)
                    z.wert = true;
                if (c == ';' || c == '{' || c == '}')
                    z.wert = false;
                lauf.setzen(i, i + 1, Operator);
                anfang = ++i;
            } else if (c == '@' || wortzeichen(c) || c == '#' || c == '.') {
                int kategorie = Text;
                if (c == '@')
                    kategorie = Schluesselwort;
                else if (z.tiefe == 0)
                    kategorie = TagName;  // selectors
                else if (z.wert)
                    kategorie = ((c >= '0' && c <= '9') || c == '#' || c == '.') ? Zahl : Text;
                else
                    kategorie = Schluesselwort;  // property names
                z.art = Zustand::ImWort;
                z.kategorie = static_cast<signed char>(kategorie);
                ++i;
            } else {
                anfang = ++i;
            }
            break;
        }
        }
    }
    // A token begun just before bis is coloured as far as it was read.
    if (anfang < i) {
        if (z.art == Zustand::ImKommentar)
            lauf.setzen(anfang, i, Kommentar);
        else if (z.art == Zustand::InZeichenkette)
            lauf.setzen(anfang, i, Zeichenkette);
        else if (z.art == Zustand::ImWort)
            lauf.setzen(anfang, i, z.kategorie);
    }
    return i;
}
