#pragma once
#include <Qsci/qscilexercustom.h>

#include <QByteArray>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/codeeditor/codeeditor.h"

// Colours a language described by a SyntaxDefinition (the sections of a syntax file).
// Its style numbers are the token categories themselves. It works on the document's
// UTF-8 bytes and styles a whole range in one go; multi-line comments carry over lines
// through the line state.
class DefinitionsLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    DefinitionsLexer(const QString &sprache, const SyntaxDefinition &definition, QObject *parent = nullptr);

    const char *language() const override { return m_sprache.constData(); }
    QString description(int style) const override;
    void styleText(int start, int end) override;

    // The entries of a section value: one a line or separated by blanks; the begin
    // marker line that every value starts with is no entry.
    static QStringList eintraege(const QString &wert, bool an_blanks_teilen);

    // Styles bytes as the lexer does (state: 0, or 1 + the open multi-line comment);
    // returns the state at the end. Used by styleText and by tests.
    int stile_berechnen(const char *text, int laenge, int zustand, char *stile,
                        std::vector<int> *zeilenzustaende) const;

private:
    struct Zeichen {
        std::string text;
        int kategorie;
        bool wort;  // a word that needs word boundaries
    };

    bool wortzeichen(unsigned char c) const { return m_wortzeichen[c]; }
    bool passt(const char *text, int laenge, int i, const std::string &muster, bool wort) const;

    QByteArray m_sprache;
    bool m_ohne_gross_klein = false;
    bool m_wortzeichen[256] = {};
    std::deque<std::string> m_speicher;
    std::unordered_set<std::string_view> m_schluesselwoerter;
    std::unordered_set<std::string_view> m_bereichswoerter;
    std::vector<Zeichen> m_symbole[256];            // operators and symbol keywords by first byte
    std::vector<std::string> m_zeilenkommentare;
    std::vector<std::pair<std::string, std::string>> m_blockkommentare;
    bool m_kommentar_start[256] = {};
    bool m_stringzeichen[256] = {};
    int m_escape = -1;
};
