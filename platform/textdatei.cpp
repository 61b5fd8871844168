#include "platform/textdatei.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <fcntl.h>
#include <poll.h>
#include <csignal>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace textdatei {
namespace {

// 0x80..0x9F of Windows-1252. The five bytes the code page leaves undefined map to the
// C1 control character of the same value, so that every byte survives a round trip.
constexpr char16_t kCp1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

bool ist_utf8(QByteArrayView b)
{
    const auto *p = reinterpret_cast<const unsigned char *>(b.data());
    const qsizetype n = b.size();
    qsizetype i = 0;
    while (i < n) {
        // Runs of plain ASCII eight bytes at a time: most of a source file.
        while (i + 8 <= n) {
            quint64 acht;
            memcpy(&acht, p + i, 8);
            if (acht & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int folge;
        unsigned char min2 = 0x80, max2 = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            folge = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            folge = 2;
            if (c == 0xE0)
                min2 = 0xA0;
            else if (c == 0xED)
                max2 = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            folge = 3;
            if (c == 0xF0)
                min2 = 0x90;
            else if (c == 0xF4)
                max2 = 0x8F;
        } else {
            return false;
        }
        if (folge >= n - i)
            return false;
        if (p[i + 1] < min2 || p[i + 1] > max2)
            return false;
        for (int k = 2; k <= folge; ++k)
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return false;
        i += folge + 1;
    }
    return true;
}

bool lesend_oeffnen(QFile &datei, QIODevice::OpenMode modus)
{
    // Without O_NONBLOCK the open of a FIFO would wait for a writer; the mode is judged on
    // what was opened, so that nothing can be swapped in between. The flag stays: a regular
    // file of a disk reads as ever, but one of the kernel's that has nothing yet
    // (/proc/kmsg) mostly answers at once instead of blocking the read in the kernel;
    // stueck_lesen then waits for it in poll, for a while, and ends a read that blocks
    // all the same.
    const int fd = ::open(QFile::encodeName(datei.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !datei.open(fd, modus, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

namespace {

// The signal that ends a read still waiting in the kernel when the wait is over. Its
// handler does nothing and is set without SA_RESTART, so that the read returns EINTR.
// One of the real-time signals that nothing else in the process handles.
int weckzeichen()
{
    static const int zeichen = [] {
        for (int z = SIGRTMAX - 1; z > SIGRTMIN + 1; --z) {
            struct sigaction bisher {};
            if (::sigaction(z, nullptr, &bisher) != 0 || bisher.sa_handler != SIG_DFL)
                continue;
            struct sigaction neu {};
            neu.sa_handler = [](int) {};
            sigemptyset(&neu.sa_mask);
            if (::sigaction(z, &neu, nullptr) == 0)
                return z;
        }
        return 0;
    }();
    return zeichen;
}

// A timer of the reading thread that sends it the signal. Without it a read of /proc/kmsg
// waits in the kernel for the next message whenever another reader took the pending ones
// between the kernel's check for them and the read, non-blocking as the file is; a
// pipe's or terminal's read that was opened blocking waits likewise.
class Wecker {
public:
    Wecker()
    {
        const int zeichen = weckzeichen();
        if (zeichen == 0)
            return;
        sigset_t menge;
        sigemptyset(&menge);
        sigaddset(&menge, zeichen);
        ::pthread_sigmask(SIG_UNBLOCK, &menge, nullptr);
        sigevent ereignis {};
        ereignis.sigev_notify = SIGEV_THREAD_ID;
        ereignis.sigev_signo = zeichen;
        ereignis._sigev_un._tid = ::gettid();  // sigev_notify_thread_id, which this C library does not name
        bereit_ = ::timer_create(CLOCK_MONOTONIC, &ereignis, &uhr_) == 0;
    }
    ~Wecker()
    {
        if (bereit_)
            ::timer_delete(uhr_);
    }
    Wecker(const Wecker &) = delete;
    Wecker &operator=(const Wecker &) = delete;

    // Rings after so many milliseconds and every 20 ms after that, for a signal that came
    // just before the read began; 0 stops it.
    void stellen(qint64 ms)
    {
        if (!bereit_)
            return;
        itimerspec zeit {};
        if (ms > 0) {
            zeit.it_value.tv_sec = time_t(ms / 1000);
            zeit.it_value.tv_nsec = long(ms % 1000) * 1000000;
            zeit.it_interval.tv_nsec = 20 * 1000000;
        }
        ::timer_settime(uhr_, 0, &zeit, nullptr);
    }

private:
    timer_t uhr_ {};
    bool bereit_ = false;
};

}  // namespace

qint64 stueck_lesen(QFile &datei, char *ziel, qint64 laenge)
{
    // Straight from the descriptor: QFile's read would read again until the length is
    // reached, and wait for bytes the file may never bring.
    const int fd = datei.handle();
    if (fd < 0)
        return -1;
    const QDeadlineTimer frist(kLesewartezeit);
    thread_local Wecker wecker;
    struct Aus {
        Wecker &w;
        ~Aus() { w.stellen(0); }
    } aus{wecker};
    for (;;) {
        // A read of a disk's file is not ended by the signal; only one that waits for
        // bytes to come is, and it is given up just as a wait in poll is.
        wecker.stellen(std::max<qint64>(frist.remainingTime(), 1));
        const ssize_t n = ::read(fd, ziel, size_t(laenge));
        if (n >= 0)
            return n;
        if (errno == EINTR) {
            if (frist.hasExpired())
                return kNichtsGekommen;
            continue;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return -1;
        const qint64 bleibt = frist.remainingTime();
        if (bleibt <= 0)
            return kNichtsGekommen;
        pollfd warten{fd, POLLIN, 0};
        if (::poll(&warten, 1, int(bleibt)) < 0 && errno != EINTR)
            return -1;
    }
}

bool keine_regulaere_datei(const QString &pfad)
{
    struct stat st {};
    return !pfad.isEmpty() && ::stat(QFile::encodeName(pfad).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

namespace {

// The size a file opened for reading reported at its opening.
qint64 gemeldete_groesse(const QFile &datei)
{
    struct stat st {};
    return datei.handle() >= 0 && ::fstat(datei.handle(), &st) == 0 ? qint64(st.st_size) : 0;
}

}  // namespace

qint64 lesegrenze(const QFile &datei)
{
    // Text files of /proc and /sys report 0 or a page and hold a few kilobytes (cpuinfo of
    // a large machine about a megabyte), and a file being written grows while it is read,
    // the more the longer the reading takes; but some report 0 and never end
    // (/proc/self/pagemap reads on for hundreds of gigabytes). 16 MB and an eighth beyond
    // the reported size leave room for all of these and are read in a fraction of a second.
    const qint64 groesse = gemeldete_groesse(datei);
    return groesse + 16 * 1024 * 1024 + groesse / 8;
}

QString zu_gross(qint64 groesse)
{
    const QLocale deutsch(QLocale::German);
    return QStringLiteral("Die Datei ist mit %1 Bytes zu groß: der Editor fasst höchstens %2 Bytes.")
        .arg(deutsch.toString(groesse), deutsch.toString(kGroessterText));
}

QString mit_grund(const QString &meldung, const QString &grund)
{
    return grund.isEmpty() ? meldung : meldung + QLatin1Char('\n') + grund;
}

namespace {

bool alles_lesen(const QString &pfad, QByteArray *bytes, QString *grund)
{
    QFile f(pfad);
    if (!lesend_oeffnen(f, QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const qint64 groesse = gemeldete_groesse(f);
    // Judged on the size the opened file reports, so that nothing can be swapped in after
    // the check; one that grows past the limit while it is read is refused as well.
    if (groesse > kGroessterText) {
        if (grund)
            *grund = zu_gross(groesse);
        return false;
    }
    const qint64 grenze = std::min(lesegrenze(f), kGroessterText);
    QByteArray b;
    qint64 n = 0;
    try {
        for (;;) {
            if (n == b.size()) {
                // Room for the reported size and one byte more, so that the end shows
                // without growing; then doubling, up to one byte past the bound.
                if (n > grenze)
                    return false;
                b.resize(std::min(grenze + 1, std::max({2 * n, groesse + 1, qint64(64 * 1024)})));
            }
            const qint64 gelesen = stueck_lesen(f, b.data() + n, b.size() - n);
            if (gelesen < 0)
                return false;
            if (gelesen == 0)
                break;
            n += gelesen;
        }
    } catch (const std::bad_alloc &) {
        return false;
    }
    b.resize(n);
    if (b.capacity() - n > n / 4 + 4096)
        b.squeeze();  // what a file reporting too little left unused is given back
    *bytes = std::move(b);
    return true;
}

}  // namespace

Rohdatei roh_lesen(const QString &pfad)
{
    Rohdatei r;
    if (!alles_lesen(pfad, &r.bytes, &r.grund)) {
        Rohdatei keine;  // nothing of what was read before the refusal
        keine.grund = r.grund;
        return keine;
    }
    r.gelesen = true;
    r.utf8 = ist_utf8(r.bytes);
    return r;
}

qsizetype utf8_ganze(QByteArrayView b)
{
    const qsizetype n = b.size();
    for (qsizetype k = 1; k <= 3 && k <= n; ++k) {
        const auto c = static_cast<unsigned char>(b[n - k]);
        if ((c & 0xC0) == 0x80)
            continue;  // a continuation byte: its lead is further back
        const int laenge = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return laenge > k ? n - k : n;
    }
    return n;
}

QByteArrayView ohne_bom(QByteArrayView bytes, bool *bom)
{
    const bool mit = bytes.startsWith(QByteArrayView("\xEF\xBB\xBF"));
    if (bom)
        *bom = mit;
    return mit ? bytes.sliced(3) : bytes;
}

QString aus_utf8(QByteArrayView bytes)
{
    // QString::fromUtf8 drops a leading U+FEFF: a second mark would be lost.
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return dec.decode(bytes);
}

QString dekodieren(const QByteArray &bytes, Kodierung *erkannt)
{
    if (ist_utf8(bytes)) {
        bool bom = false;
        const QByteArrayView rest = ohne_bom(bytes, &bom);
        if (erkannt)
            *erkannt = bom ? Kodierung::Utf8MitBom : Kodierung::Utf8;
        return aus_utf8(rest);
    }
    if (erkannt)
        *erkannt = Kodierung::Windows1252;
    return aus_windows1252(bytes);
}

QString aus_windows1252(const QByteArray &bytes)
{
    QString s;
    s.resize(bytes.size());
    QChar *ziel = s.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        ziel[i] = (b >= 0x80 && b < 0xA0) ? QChar(kCp1252[b - 0x80]) : QChar(char16_t(b));
    }
    return s;
}

QByteArray kodieren(const QString &text, Kodierung kodierung, bool *ok)
{
    if (ok)
        *ok = true;
    if (kodierung == Kodierung::Utf8) {
        // The reader takes one leading mark as the encoding's, not as text: a text that
        // starts with U+FEFF gets a mark in front, so that it reads back as it was.
        if (text.startsWith(QChar(0xFEFF)))
            return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        return text.toUtf8();
    }
    if (kodierung == Kodierung::Utf8MitBom)
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    QByteArray out;
    out.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out[i] = char(c);
            continue;
        }
        int treffer = -1;
        for (int k = 0; k < 32; ++k) {
            if (kCp1252[k] == c) {
                treffer = k;
                break;
            }
        }
        if (treffer < 0) {
            if (ok)
                *ok = false;
            return QByteArray();
        }
        out[i] = char(0x80 + treffer);
    }
    return out;
}

QStringList zeilen_teilen(const QString &text)
{
    QStringList zeilen;
    qsizetype anfang = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            zeilen << text.mid(anfang, i - anfang);
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            anfang = i + 1;
        }
    }
    if (anfang < n)
        zeilen << text.mid(anfang);
    return zeilen;
}

QStringList dokumentzeilen(const QString &text)
{
    QStringList zeilen = zeilen_teilen(text);
    if (text.isEmpty() || text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        zeilen << QString();
    return zeilen;
}

QString mit_crlf(const QString &text)
{
    // Replacing in place would move the rest of the text at every line end (hundreds of
    // megabytes from a plug-in took minutes): count, then copy once.
    const qsizetype n = text.size();
    const auto *q = reinterpret_cast<const char16_t *>(text.constData());
    qsizetype zusatz = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (q[i] == u'\r') {
            if (i + 1 < n && q[i + 1] == u'\n')
                ++i;
            else
                ++zusatz;
        } else if (q[i] == u'\n') {
            ++zusatz;
        }
    }
    if (zusatz == 0)
        return text;
    QString aus(n + zusatz, Qt::Uninitialized);
    char16_t *z = reinterpret_cast<char16_t *>(aus.data());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = q[i];
        if (c == u'\r' || c == u'\n') {
            *z++ = u'\r';
            *z++ = u'\n';
            if (c == u'\r' && i + 1 < n && q[i + 1] == u'\n')
                ++i;
        } else {
            *z++ = c;
        }
    }
    return aus;
}

void crlf_einsetzen(QByteArray &bytes)
{
    const qsizetype n = bytes.size();
    const char *q = bytes.constData();
    qsizetype zusatz = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (q[i] == '\r') {
            if (i + 1 < n && q[i + 1] == '\n')
                ++i;
            else
                ++zusatz;
        } else if (q[i] == '\n') {
            ++zusatz;
        }
    }
    if (zusatz == 0)
        return;
    // Grown once (a large block grows where it lies), then filled from the back: every
    // byte moves once, and what is still to be read lies before what is written.
    bytes.reserve(n + zusatz);
    bytes.resize(n + zusatz);
    char *p = bytes.data();
    qsizetype w = n + zusatz;
    for (qsizetype i = n - 1; i >= 0; --i) {
        const char c = p[i];
        if (c == '\n') {
            p[--w] = '\n';
            p[--w] = '\r';
            if (i > 0 && p[i - 1] == '\r')
                --i;
        } else if (c == '\r') {
            p[--w] = '\n';
            p[--w] = '\r';
        } else {
            p[--w] = c;
        }
    }
}

QByteArray utf8_aus_windows1252(QByteArrayView bytes)
{
    auto zeichen = [](unsigned char b) -> char16_t { return (b >= 0x80 && b < 0xA0) ? kCp1252[b - 0x80] : b; };
    qsizetype laenge = 0;
    for (const char c : bytes) {
        const char16_t z = zeichen(static_cast<unsigned char>(c));
        laenge += z < 0x80 ? 1 : z < 0x800 ? 2 : 3;
    }
    QByteArray aus(laenge, Qt::Uninitialized);
    auto *ziel = reinterpret_cast<unsigned char *>(aus.data());
    for (const char c : bytes) {
        const char16_t z = zeichen(static_cast<unsigned char>(c));
        if (z < 0x80) {
            *ziel++ = static_cast<unsigned char>(z);
        } else if (z < 0x800) {
            *ziel++ = static_cast<unsigned char>(0xC0 | (z >> 6));
            *ziel++ = static_cast<unsigned char>(0x80 | (z & 0x3F));
        } else {
            *ziel++ = static_cast<unsigned char>(0xE0 | (z >> 12));
            *ziel++ = static_cast<unsigned char>(0x80 | ((z >> 6) & 0x3F));
            *ziel++ = static_cast<unsigned char>(0x80 | (z & 0x3F));
        }
    }
    return aus;
}

QString lesen(const QString &pfad, bool *ok, Kodierung *kodierung, QString *grund)
{
    QByteArray bytes;
    if (grund)
        grund->clear();
    const bool gelesen = alles_lesen(pfad, &bytes, grund);
    if (ok)
        *ok = gelesen;
    return gelesen ? dekodieren(bytes, kodierung) : QString();
}

QStringList zeilen_lesen(const QString &pfad, bool *ok, QString *grund)
{
    bool gelesen = false;
    const QString text = lesen(pfad, &gelesen, nullptr, grund);
    if (ok)
        *ok = gelesen;
    return gelesen ? zeilen_teilen(text) : QStringList();
}

namespace {

// The file being replaced keeps its owner and group where the process may set them (a
// file saved by root stays its owner's); the mode is set again, as a change of owner
// may clear bits of it.
void eigentuemer_uebernehmen(const QString &pfad, int handle)
{
    struct stat alt {};
    if (handle < 0 || ::stat(QFile::encodeName(pfad).constData(), &alt) != 0 || !S_ISREG(alt.st_mode))
        return;
    if (alt.st_uid == ::geteuid() && alt.st_gid == ::getegid())
        return;
    if (::fchown(handle, alt.st_uid, alt.st_gid) != 0 && ::fchown(handle, uid_t(-1), alt.st_gid) != 0)
        return;
    ::fchmod(handle, alt.st_mode & 07777);
}

const QString kKeineDatei = QStringLiteral("Das Ziel ist keine reguläre Datei.");

// A save renames its new file onto the old one, through links onto where they lead: a
// FIFO, a socket or a device there would be replaced by a regular file (through a link,
// the device node itself). So a save goes only where nothing is yet (a link that leads
// nowhere included: the file is made where it leads) or where a regular file is.
bool schreibziel_erlaubt(const QString &pfad)
{
    struct stat st {};
    if (::stat(QFile::encodeName(pfad).constData(), &st) == 0)
        return S_ISREG(st.st_mode);
    return errno == ENOENT;  // a loop of links, for one, is no place for a file
}

}  // namespace

bool bytes_schreiben(const QString &pfad, const QByteArray &bytes, QString *fehler)
{
    if (!schreibziel_erlaubt(pfad)) {
        if (fehler)
            *fehler = kKeineDatei;
        return false;
    }
    QSaveFile f(pfad);
    const auto scheitern = [&] {
        if (fehler)
            *fehler = f.errorString();
        f.cancelWriting();
        return false;
    };
    if (!f.open(QIODevice::WriteOnly)) {
        if (fehler)
            *fehler = f.errorString();
        return false;
    }
    // commit() may report success when its own last flush failed for lack of space and
    // then put the short temporary file in place of the old one: everything must be
    // written and flushed, without error, before committing.
    if (f.write(bytes) != bytes.size() || !f.flush() || f.error() != QFileDevice::NoError)
        return scheitern();
    eigentuemer_uebernehmen(pfad, f.handle());
    // Whatever took the file's place while the bytes were written stays as well.
    if (!schreibziel_erlaubt(pfad)) {
        f.cancelWriting();
        if (fehler)
            *fehler = kKeineDatei;
        return false;
    }
    if (!f.commit()) {
        if (fehler)
            *fehler = f.errorString();
        return false;
    }
    return true;
}

bool zeilen_schreiben(const QString &pfad, const QStringList &zeilen, QString *fehler)
{
    QString text;
    for (const QString &z : zeilen) {
        text += z;
        text += QLatin1String("\r\n");
    }
    return bytes_schreiben(pfad, kodieren(text, Kodierung::Utf8), fehler);
}

}  // namespace textdatei
