#include "platform/codeeditor/lexer/definitionslexer.h"

#include <Qsci/qsciscintilla.h>

#include <QRegularExpression>
#include <algorithm>

#include "platform/codeeditor/lexer/sprachen.h"

using S = QsciScintillaBase;
using namespace editorsprachen;

namespace {

bool alnum(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c >= 0x80;
}

char klein(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }

std::string utf8(const QString &s)
{
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), size_t(b.size()));
}

}  // namespace

QStringList DefinitionsLexer::eintraege(const QString &wert, bool an_blanks_teilen)
{
    QStringList zeilen = wert.split(QLatin1Char('\n'));
    if (!zeilen.isEmpty() && zeilen.first().trimmed().startsWith(QLatin1String("##BEGIN#")))
        zeilen.removeFirst();
    QStringList ergebnis;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (QString z : std::as_const(zeilen)) {
        z = z.trimmed();
        if (z.isEmpty())
            continue;
        if (an_blanks_teilen)
            ergebnis += z.split(blanks, Qt::SkipEmptyParts);
        else
            ergebnis << z;
    }
    return ergebnis;
}

DefinitionsLexer::DefinitionsLexer(const QString &sprache, const SyntaxDefinition &d, QObject *parent)
    : QsciLexerCustom(parent), m_sprache(sprache.toUtf8()), m_ohne_gross_klein(d.LeadingSwitch)
{
    for (int c = 0; c < 256; ++c)
        m_wortzeichen[c] = alnum(static_cast<unsigned char>(c));

    // Where case does not count, a comment or symbol that begins with a letter starts under
    // either case of it ("REM" and "rem").
    auto anfaenge = [this](unsigned char c) -> std::vector<unsigned char> {
        const auto k = static_cast<unsigned char>(klein(char(c)));
        const auto g = static_cast<unsigned char>((k >= 'a' && k <= 'z') ? k - 32 : k);
        if (m_ohne_gross_klein && k != g)
            return {k, g};
        return {c};
    };
    auto symbol = [this, &anfaenge](const std::string &t, int kategorie) {
        if (t.empty())
            return;
        for (unsigned char c : anfaenge(static_cast<unsigned char>(t[0])))
            m_symbole[c].push_back({t, kategorie, false});
    };

    const QStringList operatoren = eintraege(d.Operators, true);
    bool operator_start[256] = {};
    for (const QString &o : operatoren) {
        const std::string t = utf8(o);
        operator_start[static_cast<unsigned char>(t[0])] = true;
        symbol(t, Operator);
    }

    // Characters at the edge of a keyword ("#PB_Any", "Str$", "$this") belong to words,
    // unless they begin an operator.
    auto woerter = [&](const QStringList &liste, std::unordered_set<std::string_view> *menge, int kategorie) {
        for (const QString &w : liste) {
            std::string t = utf8(w);
            bool innen_ok = true;
            for (size_t i = 1; i + 1 < t.size(); ++i)
                if (!alnum(static_cast<unsigned char>(t[i])))
                    innen_ok = false;
            const auto erstes = static_cast<unsigned char>(t.front());
            const auto letztes = static_cast<unsigned char>(t.back());
            const bool rand_ok = (alnum(erstes) || !operator_start[erstes])
                                 && (alnum(letztes) || !operator_start[letztes]);
            if (innen_ok && rand_ok && (alnum(erstes) || t.size() > 1)) {
                m_wortzeichen[erstes] = true;
                m_wortzeichen[letztes] = true;
                if (m_ohne_gross_klein)
                    std::transform(t.begin(), t.end(), t.begin(), klein);
                m_speicher.push_back(t);
                menge->insert(m_speicher.back());
            } else {
                symbol(t, kategorie);
            }
        }
    };
    woerter(eintraege(d.Keywords, true), &m_schluesselwoerter, Schluesselwort);
    woerter(eintraege(d.OpenBracket, true) + eintraege(d.CloseBracket, true), &m_bereichswoerter, Bereichswort);

    for (const QString &k : eintraege(d.SingleComment, true)) {
        m_zeilenkommentare.push_back(utf8(k));
        for (unsigned char c : anfaenge(static_cast<unsigned char>(m_zeilenkommentare.back()[0])))
            m_kommentar_start[c] = true;
    }
    const QStringList auf = eintraege(d.OpenMultiComment, true);
    const QStringList zu = eintraege(d.CloseMultiComment, true);
    for (int i = 0; i < auf.size(); ++i) {
        const QString ende = i < zu.size() ? zu.at(i) : (zu.isEmpty() ? QString() : zu.last());
        m_blockkommentare.emplace_back(utf8(auf.at(i)), utf8(ende));
        for (unsigned char c : anfaenge(static_cast<unsigned char>(m_blockkommentare.back().first[0])))
            m_kommentar_start[c] = true;
    }
    for (const QString &s : eintraege(d.StringDelimiter, true)) {
        const std::string t = utf8(s);
        m_stringzeichen[static_cast<unsigned char>(t[0])] = true;
    }
    const QStringList escape = eintraege(d.EscapeChar, true);
    if (!escape.isEmpty())
        m_escape = static_cast<unsigned char>(utf8(escape.first())[0]);

    for (auto &liste : m_symbole)
        std::stable_sort(liste.begin(), liste.end(),
                         [](const Zeichen &a, const Zeichen &b) { return a.text.size() > b.text.size(); });
}

QString DefinitionsLexer::description(int style) const
{
    static const char *const namen[] = {"Text", "Zahl", "Schlüsselwort", "Operator", "Bereichswort",
                                        "Kommentar", "Zeichenkette", "Tag-Text", "Tag-Entität",
                                        "Tag-Name", "Tag-Attribut"};
    if (style < 0 || style >= KategorieAnzahl)
        return QString();
    return QString::fromUtf8(namen[style]);
}

bool DefinitionsLexer::passt(const char *text, int laenge, int i, const std::string &muster, bool wort) const
{
    const int n = int(muster.size());
    if (i + n > laenge)
        return false;
    if (m_ohne_gross_klein) {
        for (int k = 0; k < n; ++k)
            if (klein(text[i + k]) != klein(muster[size_t(k)]))
                return false;
    } else if (memcmp(text + i, muster.data(), size_t(n)) != 0) {
        return false;
    }
    if (wort && wortzeichen(static_cast<unsigned char>(muster.front()))) {
        if (i > 0 && wortzeichen(static_cast<unsigned char>(text[i - 1])))
            return false;
        if (i + n < laenge && wortzeichen(static_cast<unsigned char>(text[i + n])))
            return false;
    }
    return true;
}

int DefinitionsLexer::stile_berechnen(const char *text, int laenge, int zustand, char *stile,
                                      std::vector<int> *zeilenzustaende) const
{
    int i = 0;
    char wort[256];
    auto zeilenende = [&](int pos) {
        // pos is at '\n' or a lone '\r'
        if (zeilenzustaende)
            zeilenzustaende->push_back(zustand);
        (void)pos;
    };
    auto fuellen = [&](int von, int bis, int kategorie) { memset(stile + von, kategorie, size_t(bis - von)); };

    while (i < laenge) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n' || c == '\r') {
            stile[i] = Text;
            if (c == '\n' || i + 1 >= laenge || text[i + 1] != '\n')
                zeilenende(i);
            ++i;
            continue;
        }
        if (zustand > 0) {
            // Inside a multi-line comment: to its end, or to the end of the line.
            const std::string &ende = m_blockkommentare[size_t(zustand - 1)].second;
            int j = i;
            while (j < laenge && text[j] != '\n' && text[j] != '\r') {
                if (!ende.empty() && passt(text, laenge, j, ende, false)) {
                    j += int(ende.size());
                    zustand = 0;
                    break;
                }
                ++j;
            }
            fuellen(i, j, Kommentar);
            i = j;
            continue;
        }
        if (m_kommentar_start[c]) {
            bool gefunden = false;
            for (const std::string &k : m_zeilenkommentare) {
                if (passt(text, laenge, i, k, true)) {
                    int j = i;
                    while (j < laenge && text[j] != '\n' && text[j] != '\r')
                        ++j;
                    fuellen(i, j, Kommentar);
                    i = j;
                    gefunden = true;
                    break;
                }
            }
            if (gefunden)
                continue;
            for (size_t b = 0; b < m_blockkommentare.size(); ++b) {
                const std::string &auf = m_blockkommentare[b].first;
                if (passt(text, laenge, i, auf, true)) {
                    fuellen(i, i + int(auf.size()), Kommentar);
                    i += int(auf.size());
                    zustand = int(b) + 1;
                    gefunden = true;
                    break;
                }
            }
            if (gefunden)
                continue;
        }
        if (m_stringzeichen[c]) {
            int j = i + 1;
            while (j < laenge && text[j] != '\n' && text[j] != '\r') {
                if (m_escape >= 0 && static_cast<unsigned char>(text[j]) == m_escape && text[j] != char(c)
                    && j + 1 < laenge && text[j + 1] != '\n' && text[j + 1] != '\r') {
                    j += 2;
                    continue;
                }
                if (static_cast<unsigned char>(text[j]) == c) {
                    ++j;
                    break;
                }
                ++j;
            }
            fuellen(i, j, Zeichenkette);
            i = j;
            continue;
        }
        if (c >= '0' && c <= '9') {
            int j = i + 1;
            while (j < laenge && (alnum(static_cast<unsigned char>(text[j])) || text[j] == '.'))
                ++j;
            fuellen(i, j, Zahl);
            i = j;
            continue;
        }
        if (wortzeichen(c)) {
            int j = i + 1;
            while (j < laenge && wortzeichen(static_cast<unsigned char>(text[j])))
                ++j;
            int kategorie = Text;
            const int n = j - i;
            if (n < int(sizeof wort)) {
                std::string_view w(text + i, size_t(n));
                if (m_ohne_gross_klein) {
                    for (int k = 0; k < n; ++k)
                        wort[k] = klein(text[i + k]);
                    w = std::string_view(wort, size_t(n));
                }
                if (m_schluesselwoerter.count(w))
                    kategorie = Schluesselwort;
                else if (m_bereichswoerter.count(w))
                    kategorie = Bereichswort;
                else if ((c == '$' || c == '&') && n > 1)
                    kategorie = Text;
            }
            fuellen(i, j, kategorie);
            i = j;
            continue;
        }
        bool gefunden = false;
        for (const Zeichen &z : m_symbole[c]) {
            if (passt(text, laenge, i, z.text, true)) {
                fuellen(i, i + int(z.text.size()), z.kategorie);
                i += int(z.text.size());
                gefunden = true;
                break;
            }
        }
        if (!gefunden) {
            // "$FF" and "&HFF" are numbers where "$" and "&" are no word characters.
            if ((c == '$' && i + 1 < laenge && isxdigit(static_cast<unsigned char>(text[i + 1])))) {
                int j = i + 1;
                while (j < laenge && isxdigit(static_cast<unsigned char>(text[j])))
                    ++j;
                fuellen(i, j, Zahl);
                i = j;
                continue;
            }
            stile[i++] = Text;
        }
    }
    return zustand;
}

void DefinitionsLexer::styleText(int start, int end)
{
    QsciScintilla *ed = editor();
    if (!ed || end <= start)
        return;
    const int erste_zeile = int(ed->SendScintilla(S::SCI_LINEFROMPOSITION, start));
    int zustand = erste_zeile > 0 ? int(ed->SendScintilla(S::SCI_GETLINESTATE, erste_zeile - 1)) : 0;
    if (zustand < 0 || zustand > int(m_blockkommentare.size()))
        zustand = 0;
    const int laenge = end - start;
    const auto *text = reinterpret_cast<const char *>(ed->SendScintilla(S::SCI_GETRANGEPOINTER, start, long(laenge)));
    if (!text)
        return;
    std::string stile(size_t(laenge), char(0));
    std::vector<int> zustaende;
    zustaende.reserve(size_t(laenge / 40 + 2));
    zustand = stile_berechnen(text, laenge, zustand, stile.data(), &zustaende);
    // A range that ends inside a line: the state of that line is the one at the end.
    int zeile = erste_zeile;
    for (int z : zustaende)
        ed->SendScintilla(S::SCI_SETLINESTATE, zeile++, long(z));
    const int letzte = int(ed->SendScintilla(S::SCI_LINEFROMPOSITION, end));
    if (zeile <= letzte)
        ed->SendScintilla(S::SCI_SETLINESTATE, letzte, long(zustand));
    ed->SendScintilla(S::SCI_STARTSTYLING, start);
    ed->SendScintilla(S::SCI_SETSTYLINGEX, uintptr_t(laenge), stile.data());
}
