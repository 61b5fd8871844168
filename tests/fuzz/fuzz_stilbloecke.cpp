// Style-block colours while typing and paging: a page edited step by step, and coloured
// between some of the edits as when the program is idle or as the view pages down through
// it, shows the style-sheet colours of the same text coloured afresh, as far as it is
// coloured, and at the end all through.
//
// Input: the page's first text, a NUL byte, then edits of four bytes each
//   [kind] [position high] [position low] [argument]
// kind % 5: 0 insert a piece (argument picks it; from kind 200 on a copy of up to
// 128 * argument bytes of the text before the position, as pasted), 1 delete 1-48 bytes,
// 2 replace 1-8 bytes by a piece (kind / 5 picks it), 3 colour what is pending (odd
// argument: only up to the position, as a page shown there asks), 4 undo or redo (from
// argument 128 on: the text set anew, as a page freshly opened).
// Positions fall on character starts; for an insert of kind 100 to 199 and a deletion of
// kind 200 on, they lie within 16 bytes before and 32 after where the lexer stopped.
#include "fuzzumgebung.h"

#include <Qsci/qsciscintilla.h>

#include <iterator>

#include "platform/codeeditor/codeeditor.h"
#include "platform/codeeditor/lexer/stilbloecke.h"
#include "stilfarben.h"

namespace {

using S = QsciScintillaBase;

// Pieces that open and close blocks, and what the style sheet inside reacts to.
const char *const kStuecke[] = {
    "<style>", "</style>", "<STYLE type=\"text/css\">", "</Style >", "<style", "</style", ">", "<",
    "<p>", "</p>", "{", "}", ":", ";", "/*", "*/", "\"", "'", "\\", "a", "color", "10px", "#fff",
    "@media", " ", "\n", "\r\n", "<!--", "-->", "<script>", "</script>", "\xC3\xA4", ",", ".x", "+",
};
constexpr int kAnzahlStuecke = int(std::size(kStuecke));

// Pages reach past several of the places where the colouring keeps its state.
constexpr long kHoechstens = 12 * 1024;

CodeEditor &editor(int nummer)
{
    static CodeEditor *eds[2] = {};
    if (!eds[nummer]) {
        fuzzumgebung::dialoge();
        eds[nummer] = new CodeEditor;
        eds[nummer]->SetSyntaxLanguage(QStringLiteral("HTML"));
    }
    return *eds[nummer];
}

using stilfarben::bytes;
using stilfarben::laenge;

// The start of the character at the byte offset (the end stays the end).
long zeichenanfang(QsciScintilla *sci, long pos)
{
    const long n = laenge(sci);
    if (pos >= n)
        return n;
    return long(sci->SendScintilla(S::SCI_POSITIONBEFORE, pos + 1));
}

QByteArray farben(QsciScintilla *sci) { return stilfarben::farben(sci, 0, laenge(sci)); }

// The colours of the same bytes, coloured afresh in an editor of its own (once for each
// text: pieces coloured one after the other compare with the same).
QByteArray frisch_gefaerbt(CodeEditor &ed)
{
    static QByteArray text;
    static QByteArray gefaerbt;
    const QByteArray jetzt = bytes(ed.scintilla());
    if (jetzt != text || text.isNull()) {
        CodeEditor &frisch = editor(1);
        frisch.scintilla()->SendScintilla(S::SCI_SETTEXT, jetzt.constData());
        frisch.ColourPending();
        frisch.scintilla()->SendScintilla(S::SCI_EMPTYUNDOBUFFER);
        text = jetzt;
        gefaerbt = farben(frisch.scintilla());
    }
    return gefaerbt;
}

// The colours up to bis equal those coloured afresh.
void vergleichen(CodeEditor &ed, long bis)
{
    const QByteArray erwartet = frisch_gefaerbt(ed).left(bis);
    const QByteArray bekommen = farben(ed.scintilla()).left(bis);
    if (bekommen != erwartet) {
        qsizetype erste = 0;
        while (erste < erwartet.size() && bekommen[erste] == erwartet[erste])
            ++erste;
        std::fprintf(stderr, "style-block colours differ from byte %lld on: %d, %d afresh\n%s\n",
                     static_cast<long long>(erste), int(bekommen[erste]), int(erwartet[erste]),
                     bytes(ed.scintilla()).constData());
    }
    FUZZ_PRUEFEN(bekommen == erwartet);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray eingabe = fuzzumgebung::bytes(daten, groesse);
    const qsizetype trenner = eingabe.indexOf('\0');
    const QByteArray anfang = trenner < 0 ? eingabe : eingabe.left(trenner);
    if (anfang.size() > kHoechstens)
        return 0;
    const QByteArray schritte = trenner < 0 ? QByteArray() : eingabe.mid(trenner + 1);

    CodeEditor &ed = editor(0);
    QsciScintilla *sci = ed.scintilla();
    // As opened: nothing is coloured until a step asks.
    ed.SetText(QString::fromUtf8(anfang));
    sci->SendScintilla(S::SCI_EMPTYUNDOBUFFER);

    for (qsizetype i = 0; i + 4 <= schritte.size(); i += 4) {
        const auto art = static_cast<unsigned char>(schritte[i]);
        const long roh = (static_cast<unsigned char>(schritte[i + 1]) << 8) | static_cast<unsigned char>(schritte[i + 2]);
        // Typing lands near the end of what the view has coloured as often as anywhere.
        const bool am_rand = (art % 5 == 0 && art >= 100 && art < 200) || (art % 5 == 1 && art >= 200);
        const long gefaerbt = long(sci->SendScintilla(S::SCI_GETENDSTYLED));
        const long pos = zeichenanfang(sci, am_rand ? qBound(0L, gefaerbt - 16 + roh % 48, laenge(sci))
                                                    : roh % (laenge(sci) + 1));
        const auto argument = static_cast<unsigned char>(schritte[i + 3]);
        switch (art % 5) {
        case 0:
        case 2: {
            if (art % 5 == 2) {
                const long bis = zeichenanfang(sci, qMin(laenge(sci), pos + 1 + argument % 8));
                sci->SendScintilla(S::SCI_DELETERANGE, pos, bis - pos);
            }
            QByteArray stueck = kStuecke[(art % 5 == 0 ? argument : art / 5) % kAnzahlStuecke];
            if (art >= 200) {
                const long von = zeichenanfang(sci, qMax(0L, pos - 128L * argument));
                stueck = bytes(sci).mid(von, pos - von);
            }
            if (laenge(sci) + stueck.size() <= kHoechstens)
                sci->SendScintilla(S::SCI_INSERTTEXT, pos, stueck.constData());
            break;
        }
        case 1: {
            const long bis = zeichenanfang(sci, qMin(laenge(sci), pos + 1 + argument % 48));
            sci->SendScintilla(S::SCI_DELETERANGE, pos, bis - pos);
            break;
        }
        case 3:
            if (argument & 1) {
                ed.ColourPending(int(pos));
                vergleichen(ed, qMin(pos, long(sci->SendScintilla(S::SCI_GETENDSTYLED))));
            } else {
                ed.ColourPending();
            }
            break;
        case 4:
            if (argument >= 128)
                sci->SendScintilla(S::SCI_SETTEXT, bytes(sci).constData());  // as opened: nothing coloured
            else
                sci->SendScintilla((argument & 1) ? S::SCI_REDO : S::SCI_UNDO);
            break;
        }
    }
    ed.ColourPending();
    vergleichen(ed, laenge(sci));
    // The colouring that the edits asked for when idle has been done: the requests go.
    QCoreApplication::processEvents();
    return 0;
}
