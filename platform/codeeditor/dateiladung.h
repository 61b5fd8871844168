#pragma once
#include <QString>
#include <future>

#include "platform/textdatei.h"

class ILoader;

// A file read into a document of the editing core on a thread of its own, so that the
// window it goes into is built meanwhile. The bytes go in block by block, straight into
// the core's buffers, which are sized once for the file beforehand: the file is never held
// whole a second time. CodeEditor::Laden puts the document in place of the control's own.
//
// Valid UTF-8 goes in as it is (a leading byte-order mark left out). The first block that
// is not UTF-8 ends the reading on the thread: the file is then read anew into a fresh
// document through the byte-exact Windows-1252 table, on the thread that asks for it.
class Dateiladung {
public:
    // Blocks small enough to stay in the processor's cache between reading and copying.
    static constexpr qsizetype kBlock = 256 * 1024;

    // The most bytes of text a document takes. The core counts positions in int here
    // (without its large-document option: line starts, the lexers, the control's messages
    // and this editor's own positions), so a text of 2^31 bytes or more breaks it. A file
    // goes in as it is (line ends too) or, read as Windows-1252, grown to UTF-8: what is
    // judged is the text the document would hold, never more than this. The 128 MB below
    // 2^31 leave room for what is typed, pasted or replaced into such a text afterwards.
    // The readers of whole files hold to the same limit; textdatei keeps it.
    static constexpr qint64 kGroessterText = textdatei::kGroessterText;
    static_assert(kGroessterText >= 2'000'000'000, "a file of two billion bytes opens");

    // Starts reading; on the thread of the controls. Tests read in smaller blocks, so that
    // small files cross block edges.
    explicit Dateiladung(const QString &pfad, qsizetype block = kBlock);
    // Waits for the reading; a document nobody took is given back to the core.
    ~Dateiladung();
    Dateiladung(const Dateiladung &) = delete;
    Dateiladung &operator=(const Dateiladung &) = delete;

    // Waits for the reading and hands the filled document over once: the core's document
    // pointer with one reference, which the caller gives back (SCI_RELEASEDOCUMENT) after
    // SCI_SETDOCPOINTER. *kodierung tells how the file was read. Null when the file could
    // not be opened or read whole, read on far beyond the size it reported, brought nothing
    // for a while (textdatei::kLesewartezeit) or holds more than kGroessterText.
    void *dokument(textdatei::Kodierung *kodierung);

    // After dokument() gave null: why, in words for the user, where more is known than
    // that the file could not be opened (it is too large, or brought nothing); else empty.
    QString grund() const;

private:
    enum class Grund { Keiner, ZuGross, NichtsGekommen };
    struct Ergebnis {
        bool gelesen = false;  // the file was opened and read to its end
        bool utf8 = false;     // valid UTF-8 throughout: it is all in the document
        bool bom = false;
        Grund grund = Grund::Keiner;  // when not read: why, where it is known
    };
    static Ergebnis lesen(const QString &pfad, ILoader *lader, qsizetype block);
    static ILoader *neuer_lader(qint64 groesse);
    static bool windows1252_lesen(const QString &pfad, ILoader *lader, qsizetype block, Grund *grund);

    QString m_pfad;
    qsizetype m_block;
    qint64 m_groesse = 0;  // the file's size when the reading began
    Grund m_grund = Grund::Keiner;
    ILoader *m_lader = nullptr;  // the core's document, seen through its loading interface
    std::future<Ergebnis> m_lauf;
};
