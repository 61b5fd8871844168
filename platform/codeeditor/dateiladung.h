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
    // not be opened or read whole, or read on far beyond the size it reported.
    void *dokument(textdatei::Kodierung *kodierung);

private:
    struct Ergebnis {
        bool gelesen = false;  // the file was opened and read to its end
        bool utf8 = false;     // valid UTF-8 throughout: it is all in the document
        bool bom = false;
    };
    static Ergebnis lesen(const QString &pfad, ILoader *lader, qsizetype block);
    static ILoader *neuer_lader(qint64 groesse);
    static bool windows1252_lesen(const QString &pfad, ILoader *lader, qsizetype block);

    QString m_pfad;
    qsizetype m_block;
    ILoader *m_lader = nullptr;  // the core's document, seen through its loading interface
    std::future<Ergebnis> m_lauf;
};
