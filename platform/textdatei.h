#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringList>

class QFile;

// Reading and writing whole text files. Readers accept CR LF, LF or CR and a last line
// without an end; bytes that are not valid UTF-8 are read as Windows-1252. They read
// regular files only (after following links): a device, FIFO or socket is refused before
// a byte is read, so that no reader waits for a writer or reads without end; a file that
// gives nothing for a few seconds (/proc/kmsg waits for the kernel's next message) is
// given up, and one larger than a document of the editor takes is refused unread. Writers
// go through QSaveFile, so that a failed write leaves the old file as it was, and write
// only over a regular file: a FIFO, socket, device or folder in the way stays as it is.
namespace textdatei {

// Opens a file (whose name is set) for reading when it is a regular file after following
// links; anything else is refused without waiting on it. The one gate of every reader.
// The descriptor stays non-blocking, so that a file that has nothing yet makes no read
// wait: readers take its bytes through stueck_lesen.
bool lesend_oeffnen(QFile &datei, QIODevice::OpenMode modus = QIODevice::ReadOnly);

// How long, in milliseconds, a reader waits for a file's next bytes. A regular file of a
// disk never makes it wait; some of the kernel's hand out bytes only as they come.
constexpr int kLesewartezeit = 5000;
// What stueck_lesen gives when the file brought nothing for kLesewartezeit.
constexpr qint64 kNichtsGekommen = -2;

// Reads the next bytes of a file that lesend_oeffnen opened, at most laenge of them, into
// ziel: their number, 0 at the file's end, -1 on an error, or kNichtsGekommen when the
// file brought nothing for kLesewartezeit. Every reader reads through it.
qint64 stueck_lesen(QFile &datei, char *ziel, qint64 laenge);

// The most bytes a reader takes from a file that lesend_oeffnen opened: somewhat more than
// the size it reported at the opening. A file that reads on beyond is refused, as some
// files of /proc report no size and never end.
qint64 lesegrenze(const QFile &datei);

// The most bytes of a file that a reader here takes: what a document of the editor takes
// (see Dateiladung). None of the files read whole comes near it; one past it would take
// gigabytes, several times its size as text and lines, and end the program for lack of
// memory. Such a file is refused before a byte of it is read.
constexpr qint64 kGroessterText = (qint64(1) << 31) - (qint64(128) << 20);

// Why a file of that many bytes, more than kGroessterText, is refused: in words for the
// user, the one text for every route that reads files.
QString zu_gross(qint64 groesse);

// A route's message that a file could not be read, with the reason a reader gave (where it
// gave one) on a line of its own, as the editor's open shows it.
QString mit_grund(const QString &meldung, const QString &grund);

// Whether the path names something that exists but is no regular file (a device, FIFO,
// socket or folder, also through a link).
bool keine_regulaere_datei(const QString &pfad);

enum class Kodierung { Utf8, Utf8MitBom, Windows1252 };

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF, no cut-off
// sequence. The one check by which files, editor texts and macros are judged.
bool ist_utf8(QByteArrayView bytes);

// The length of bytes up to the end of its last whole UTF-8 sequence: a sequence that the
// end cuts off (its lead byte asks for more) is left for the next block of a file read in
// blocks, so that checking block after block judges the file as ist_utf8 judges it whole.
qsizetype utf8_ganze(QByteArrayView bytes);

// The BOM rule: one leading UTF-8 byte-order mark marks the encoding and is not text;
// every further U+FEFF (a second mark included) is text and survives load and save.
// Returns the bytes after the mark; *bom tells whether there was one.
QByteArrayView ohne_bom(QByteArrayView bytes, bool *bom = nullptr);

// UTF-8 bytes (already checked, or replaced where invalid) as text, every U+FEFF kept.
QString aus_utf8(QByteArrayView bytes);

// Decodes bytes: valid UTF-8 (with or without BOM) as UTF-8, anything else as
// Windows-1252 through a byte-exact table (every byte maps to one character and back).
QString dekodieren(const QByteArray &bytes, Kodierung *erkannt = nullptr);

// Decodes bytes as Windows-1252 through the same byte-exact table, whatever they hold.
QString aus_windows1252(const QByteArray &bytes);

// Encodes text in the given encoding. For Windows-1252, a character the encoding cannot
// hold makes *ok false (the caller then saves as UTF-8); nothing is ever dropped.
QByteArray kodieren(const QString &text, Kodierung kodierung, bool *ok = nullptr);

// Splits text into lines at CR LF, LF or CR; a final line end yields no empty last line.
QStringList zeilen_teilen(const QString &text);

// The lines of a text as the editor counts them: as zeilen_teilen, but a text ending in a
// line end (and an empty text) has an empty last line.
QStringList dokumentzeilen(const QString &text);

// Every line end (CR LF, LF or a lone CR) as CR LF; one pass, linear in the text's length.
QString mit_crlf(const QString &text);
// The same for UTF-8 (or any encoding whose CR and LF are single bytes), in the bytes'
// own buffer: a large text is not held twice.
void crlf_einsetzen(QByteArray &bytes);

// Windows-1252 bytes as UTF-8, through the byte-exact table of aus_windows1252.
QByteArray utf8_aus_windows1252(QByteArrayView bytes);

// A whole file's bytes as they were read, and whether they are UTF-8.
struct Rohdatei {
    bool gelesen = false;  // false: the file could not be opened or read
    QByteArray bytes;
    bool utf8 = false;
    QString grund;  // when not read: why, where more is known (see zeilen_lesen)
};

// Reads a regular file's bytes and checks them; safe on any thread.
Rohdatei roh_lesen(const QString &pfad);

// Reads a whole file as text. *ok false (and "" returned) when it cannot be opened or read.
QString lesen(const QString &pfad, bool *ok = nullptr, Kodierung *kodierung = nullptr, QString *grund = nullptr);

// Reads a whole file as lines (see zeilen_teilen). *ok false when it cannot be opened or
// read. A file past kGroessterText is refused unread, and *grund then says so (zu_gross);
// it stays empty where nothing more is known than that the file could not be read.
QStringList zeilen_lesen(const QString &pfad, bool *ok = nullptr, QString *grund = nullptr);

// Writes bytes whole through QSaveFile, where nothing is yet or over a regular file (through
// links, which stay links). Returns false (old file untouched) on failure, and for a path
// that is something else.
bool bytes_schreiben(const QString &pfad, const QByteArray &bytes, QString *fehler = nullptr);

// Writes lines as UTF-8, each ended by CR LF, replacing the file.
bool zeilen_schreiben(const QString &pfad, const QStringList &zeilen, QString *fehler = nullptr);

}  // namespace textdatei
