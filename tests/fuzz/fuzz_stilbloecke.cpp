// Style-block colours while typing: a page edited step by step, and coloured between some
// of the edits as when the program is idle, ends with the style-sheet colours of the same
// text coloured afresh.
//
// Input: the page's first text, a NUL byte, then edits of four bytes each
//   [kind] [position high] [position low] [argument]
// kind % 5: 0 insert a piece (argument picks it), 1 delete 1-48 bytes, 2 replace 1-8 bytes
// by a piece (kind / 5 picks it), 3 colour what is pending,
// 4 undo or redo. Positions fall on character starts.
#include "fuzzumgebung.h"

#include <Qsci/qsciscintilla.h>

#include <iterator>

#include "platform/codeeditor/codeeditor.h"
#include "platform/codeeditor/lexer/stilbloecke.h"

namespace {

using S = QsciScintillaBase;

// Pieces that open and close blocks, and what the style sheet inside reacts to.
const char *const kStuecke[] = {
    "<style>", "</style>", "<STYLE type=\"text/css\">", "</Style >", "<style", "</style", ">", "<",
    "<p>", "</p>", "{", "}", ":", ";", "/*", "*/", "\"", "'", "\\", "a", "color", "10px", "#fff",
    "@media", " ", "\n", "\r\n", "<!--", "-->", "<script>", "</script>", "\xC3\xA4", ",", ".x", "+",
};
constexpr int kAnzahlStuecke = int(std::size(kStuecke));

// Pages stay far below the distance the colouring looks back for a block's start.
constexpr long kHoechstens = 8 * 1024;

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

long laenge(QsciScintilla *sci) { return long(sci->SendScintilla(S::SCI_GETLENGTH)); }

// The start of the character at the byte offset (the end stays the end).
long zeichenanfang(QsciScintilla *sci, long pos)
{
    const long n = laenge(sci);
    if (pos >= n)
        return n;
    return long(sci->SendScintilla(S::SCI_POSITIONBEFORE, pos + 1));
}

// The style-block colours at each byte, one bit per indicator of ours.
QByteArray farben(QsciScintilla *sci)
{
    constexpr long maske = ((1L << StilBloecke::kIndikatoren) - 1) << StilBloecke::kErsterIndikator;
    const qsizetype n = laenge(sci);
    QByteArray f(n, '\0');
    for (qsizetype i = 0; i < n; ++i)
        f[i] = char((long(sci->SendScintilla(S::SCI_INDICATORALLONFOR, long(i))) & maske) >> StilBloecke::kErsterIndikator);
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray bytes = fuzzumgebung::bytes(daten, groesse);
    const qsizetype trenner = bytes.indexOf('\0');
    const QByteArray anfang = trenner < 0 ? bytes : bytes.left(trenner);
    if (anfang.size() > kHoechstens)
        return 0;
    const QByteArray schritte = trenner < 0 ? QByteArray() : bytes.mid(trenner + 1);

    CodeEditor &ed = editor(0);
    QsciScintilla *sci = ed.scintilla();
    ed.SetText(QString::fromUtf8(anfang));
    ed.ColourPending();
    sci->SendScintilla(S::SCI_EMPTYUNDOBUFFER);

    for (qsizetype i = 0; i + 4 <= schritte.size(); i += 4) {
        const auto art = static_cast<unsigned char>(schritte[i]);
        const long pos = zeichenanfang(sci, ((static_cast<unsigned char>(schritte[i + 1]) << 8)
                                             | static_cast<unsigned char>(schritte[i + 2]))
                                                % (laenge(sci) + 1));
        const auto argument = static_cast<unsigned char>(schritte[i + 3]);
        switch (art % 5) {
        case 0:
        case 2: {
            if (art % 5 == 2) {
                const long bis = zeichenanfang(sci, qMin(laenge(sci), pos + 1 + argument % 8));
                sci->SendScintilla(S::SCI_DELETERANGE, pos, bis - pos);
            }
            const char *stueck = kStuecke[(art % 5 == 0 ? argument : art / 5) % kAnzahlStuecke];
            if (laenge(sci) + long(strlen(stueck)) <= kHoechstens)
                sci->SendScintilla(S::SCI_INSERTTEXT, pos, stueck);
            break;
        }
        case 1: {
            const long bis = zeichenanfang(sci, qMin(laenge(sci), pos + 1 + argument % 48));
            sci->SendScintilla(S::SCI_DELETERANGE, pos, bis - pos);
            break;
        }
        case 3:
            ed.ColourPending();
            break;
        case 4:
            sci->SendScintilla((argument & 1) ? S::SCI_REDO : S::SCI_UNDO);
            break;
        }
    }
    ed.ColourPending();

    CodeEditor &frisch = editor(1);
    frisch.SetText(ed.Text());
    frisch.ColourPending();
    frisch.scintilla()->SendScintilla(S::SCI_EMPTYUNDOBUFFER);
    const QByteArray erwartet = farben(frisch.scintilla());
    const QByteArray bekommen = farben(sci);
    if (bekommen != erwartet) {
        qsizetype erste = 0;
        while (erste < erwartet.size() && bekommen[erste] == erwartet[erste])
            ++erste;
        std::fprintf(stderr, "style-block colours differ from byte %lld on: %d after the edits, %d afresh\n%s\n",
                     static_cast<long long>(erste), int(bekommen[erste]), int(erwartet[erste]),
                     ed.Text().toUtf8().constData());
    }
    FUZZ_PRUEFEN(bekommen == erwartet);
    // The colouring that the edits asked for when idle has been done: the requests go.
    QCoreApplication::processEvents();
    return 0;
}
