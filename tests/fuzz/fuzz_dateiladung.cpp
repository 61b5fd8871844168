// The block loader, as every file goes into a control: what it loads is what decoding the
// whole file gives (text, encoding, the core's line starts, no colour yet), and saving it
// gives back the file's bytes.
//
// Input: four bytes that say how the file is built and read, then the file's pieces
//   [block] [repeats] [split high] [split low] [bytes...]
// The file is the bytes before the split repeated, then the rest once: long files of a
// few repeated bytes (past 64 KiB, past the product's blocks) with any end. block picks the
// block size, small ones put block edges into small files.
#include "fuzzumgebung.h"

#include <Qsci/qsciscintilla.h>

#include <iterator>

#include "platform/codeeditor/codeeditor.h"
#include "platform/codeeditor/dateiladung.h"
#include "platform/textdatei.h"

namespace {

using S = QsciScintillaBase;

constexpr qsizetype kBloecke[] = {Dateiladung::kBlock, 1, 2, 3, 4, 5, 7, 8, 16, 64, 4093, 65536};
constexpr qsizetype kWiederholungen[] = {1, 2, 3, 4, 7, 16, 100, 1000, 5000, 20000, 70000, 300000};
// A file crosses at most this many blocks (a hand-over between threads each), and at most
// two edges of the product's blocks: each input is read in about a second at most.
constexpr qsizetype kBloeckeJeDatei = 64;
constexpr qsizetype kHoechstens = 5 * Dateiladung::kBlock / 2;

CodeEditor &editor()
{
    static CodeEditor *ed = [] {
        fuzzumgebung::dialoge();
        return new CodeEditor;
    }();
    return *ed;
}

// The starts of the lines after each CR LF, LF or lone CR, as the core counts lines.
QList<qsizetype> zeilenanfaenge(QByteArrayView utf8)
{
    QList<qsizetype> anfaenge{0};
    const char *p = utf8.data();
    const qsizetype n = utf8.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n')
            ++i;
        if (p[i] == '\r' || p[i] == '\n')
            anfaenge.append(i + 1);
    }
    return anfaenge;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    if (groesse < 4)
        return 0;
    const qsizetype block = kBloecke[daten[0] % std::size(kBloecke)];
    const qsizetype wiederholungen = kWiederholungen[daten[1] % std::size(kWiederholungen)];
    const QByteArray stuecke = fuzzumgebung::bytes(daten + 4, groesse - 4);
    const qsizetype teilung = ((qsizetype(daten[2]) << 8) | daten[3]) % (stuecke.size() + 1);
    const qsizetype hoechstens = qMin(kHoechstens, block * kBloeckeJeDatei);
    const QByteArray vorn = stuecke.left(teilung);
    QByteArray bytes;
    for (qsizetype i = 0; i < wiederholungen && bytes.size() < hoechstens && !vorn.isEmpty(); ++i)
        bytes += vorn;
    bytes += stuecke.mid(teilung);
    bytes.truncate(hoechstens);

    testumgebung::Programmordner &ordner = fuzzumgebung::ordner();
    ordner.schreiben(QStringLiteral("datei.txt"), bytes);
    CodeEditor &ed = editor();
    {
        Dateiladung ladung(ordner.pfad(QStringLiteral("datei.txt")), block);
        FUZZ_PRUEFEN(ed.Laden(ladung));
    }

    textdatei::Kodierung erwartet;
    const QByteArray utf8 = textdatei::dekodieren(bytes, &erwartet).toUtf8();
    FUZZ_PRUEFEN(ed.Encoding() == erwartet);
    QsciScintilla *sci = ed.scintilla();
    const auto laenge = qsizetype(sci->SendScintilla(S::SCI_GETLENGTH));
    const char *p = reinterpret_cast<const char *>(sci->SendScintilla(S::SCI_GETCHARACTERPOINTER));
    FUZZ_PRUEFEN(QByteArrayView(p, laenge) == utf8);

    const QList<qsizetype> anfaenge = zeilenanfaenge(utf8);
    FUZZ_PRUEFEN(ed.LineTotal() == anfaenge.size());
    for (qsizetype z = 0; z < anfaenge.size(); ++z)
        FUZZ_PRUEFEN(qsizetype(sci->SendScintilla(S::SCI_POSITIONFROMLINE, long(z))) == anfaenge[z]);

    // No lexer colours this control: every colour byte of a loaded text is still 0.
    QByteArray gestylt(2 * laenge + 2, '\x7f');
    sci->SendScintilla(S::SCI_GETSTYLEDTEXT, 0L, long(laenge), gestylt.data());
    const char *stile = gestylt.constData();
    for (qsizetype i = 1; i < 2 * laenge; i += 2)
        FUZZ_PRUEFEN(stile[i] == 0);

    FUZZ_PRUEFEN(ed.SaveToFile(ordner.pfad(QStringLiteral("gespeichert.txt"))));
    FUZZ_PRUEFEN(ordner.lesen(QStringLiteral("gespeichert.txt")) == bytes);
    return 0;
}
