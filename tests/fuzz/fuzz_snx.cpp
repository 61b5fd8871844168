// Syntax files: the section reader takes any file, and the lexer built from what it read
// colours any text (the same bytes) without reading or writing past it.
#include "fuzzumgebung.h"

#include <vector>

#include "codetools/syntaxdateien.h"
#include "platform/codeeditor/lexer/definitionslexer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    auto &o = fuzzumgebung::ordner();
    const QByteArray bytes = fuzzumgebung::bytes(daten, groesse);
    o.schreiben(QStringLiteral("syntax/f.snx"), bytes);
    const SyntaxDefinition d = syntaxdateien::definition_einlesen(QStringLiteral("f.snx"));
    DefinitionsLexer lexer(QStringLiteral("f"), d);
    // The text after the first blank line is coloured too, so that both halves vary.
    const qsizetype mitte = bytes.indexOf("\n\n");
    const QByteArray text = mitte < 0 ? bytes : bytes.mid(mitte + 2);
    std::vector<char> stile(size_t(text.size()) + 1, char(0x7F));
    std::vector<int> zustaende;
    // From the start of the text, as the control asks for it (a later start takes the
    // state the lexer itself left at the line before, checked by the caller).
    const int ende = lexer.stile_berechnen(text.constData(), int(text.size()), 0, stile.data(), &zustaende);
    FUZZ_PRUEFEN(ende >= 0);
    FUZZ_PRUEFEN(stile[size_t(text.size())] == char(0x7F));
    return 0;
}
