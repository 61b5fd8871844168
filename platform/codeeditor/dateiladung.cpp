#include "platform/codeeditor/dateiladung.h"

#include <Qsci/qsciscintillabase.h>

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <new>
#include <thread>

using S = QsciScintillaBase;

// The interface through which the core fills a document that no view shows yet, on any
// thread, as the core's own header declares it (QScintilla does not install that header;
// the name must be the core's, for the type checks of the sanitizer build).
class ILoader {
public:
    virtual int Release() = 0;
    virtual int AddData(const char *data, std::ptrdiff_t length) = 0;  // 0: taken
    virtual void *ConvertToDocument() = 0;
};

namespace {

// Room beyond the file's own bytes, so that the first edits do not move the whole text:
// a sixteenth of it, between 4 and 64 KB (many small documents open at once stay small).
qint64 spielraum(qint64 groesse)
{
    return qBound(qint64(4096), groesse / 16, qint64(64 * 1024));
}

// Makes the core's loaders. The message also resets the visible-lines state of the view
// it is sent to, so a hidden control of its own receives it, never one that shows text.
QsciScintillaBase *werkstatt()
{
    static QsciScintillaBase *w = new QsciScintillaBase();
    return w;
}

}  // namespace

ILoader *Dateiladung::neuer_lader(qint64 groesse)
{
    try {
        return reinterpret_cast<ILoader *>(werkstatt()->SendScintilla(
            S::SCI_CREATELOADER, static_cast<unsigned long>(groesse + spielraum(groesse)), long(S::SC_DOCUMENTOPTION_DEFAULT)));
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

Dateiladung::Dateiladung(const QString &pfad, qsizetype block) : m_pfad(pfad), m_block(qMax(block, qsizetype(1)))
{
    // A file larger than a document takes is refused before a byte of it is read.
    m_groesse = QFileInfo(pfad).size();
    if (m_groesse > kGroessterText) {
        m_grund = Grund::ZuGross;
        return;
    }
    m_lader = neuer_lader(m_groesse);
    if (m_lader)
        m_lauf = std::async(std::launch::async, &Dateiladung::lesen, pfad, m_lader, m_block);
}

Dateiladung::~Dateiladung()
{
    if (m_lauf.valid())
        m_lauf.wait();
    if (m_lader)
        m_lader->Release();
}

namespace {

// Blocks on their way from the thread that reads and checks them to the one that puts
// them into the document: while one block goes in, the next ones are read and checked.
class Fliessband {
public:
    explicit Fliessband(qsizetype block)
    {
        for (QByteArray &p : m_puffer)
            p.resize(block + 4);  // room in front for a sequence cut off by the block before
    }

    // The reader's next buffer to fill; null once the taker gave up.
    char *frei()
    {
        std::unique_lock sperre(m_sperre);
        m_wechsel.wait(sperre, [this] { return m_voll < kPlaetze || m_aufgegeben; });
        return m_aufgegeben ? nullptr : m_puffer[m_schreiben].data();
    }
    // The buffer from frei() holds laenge bytes to go in.
    void abgeben(qsizetype laenge)
    {
        std::lock_guard sperre(m_sperre);
        m_laengen[m_schreiben] = laenge;
        m_schreiben = (m_schreiben + 1) % kPlaetze;
        ++m_voll;
        m_wechsel.notify_all();
    }
    // No more blocks will come.
    void schliessen()
    {
        std::lock_guard sperre(m_sperre);
        m_geschlossen = true;
        m_wechsel.notify_all();
    }

    // The taker's next block; false when none will come.
    bool holen(const char **daten, qsizetype *laenge)
    {
        std::unique_lock sperre(m_sperre);
        m_wechsel.wait(sperre, [this] { return m_voll > 0 || m_geschlossen; });
        if (m_voll == 0)
            return false;
        *daten = m_puffer[m_lesen].constData();
        *laenge = m_laengen[m_lesen];
        return true;
    }
    // The block from holen() went in; its buffer is free again.
    void genommen()
    {
        std::lock_guard sperre(m_sperre);
        m_lesen = (m_lesen + 1) % kPlaetze;
        --m_voll;
        m_wechsel.notify_all();
    }
    void aufgeben()
    {
        std::lock_guard sperre(m_sperre);
        m_aufgegeben = true;
        m_wechsel.notify_all();
    }

private:
    static constexpr int kPlaetze = 4;
    QByteArray m_puffer[kPlaetze];
    qsizetype m_laengen[kPlaetze] = {};
    int m_schreiben = 0, m_lesen = 0, m_voll = 0;
    bool m_geschlossen = false, m_aufgegeben = false;
    std::mutex m_sperre;
    std::condition_variable m_wechsel;
};

}  // namespace

Dateiladung::Ergebnis Dateiladung::lesen(const QString &pfad, ILoader *lader, qsizetype block)
{
    QFile f(pfad);
    if (!textdatei::lesend_oeffnen(f, QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Ergebnis{};
    Fliessband band(block);
    Ergebnis e;
    e.utf8 = true;
    bool lesefehler = false;  // each flag written by one thread, read after both
    bool nicht_genommen = false;
    std::thread leser([&] {
        char rest[4];
        qsizetype uebrig = 0;  // bytes of a sequence the block before cut off
        bool anfang = true;
        // A file that reads on far beyond its size (some of /proc never end) is refused, as
        // is one that grew past what a document takes.
        qint64 bleibt = textdatei::lesegrenze(f);
        qint64 platz = kGroessterText;
        while (char *p = band.frei()) {
            memcpy(p, rest, size_t(uebrig));
            const qint64 n = textdatei::stueck_lesen(f, p + uebrig, block);
            if (n > 0) {
                bleibt -= n;
                platz -= n;
            }
            if (n < 0 || bleibt < 0 || platz < 0) {
                lesefehler = true;
                e.grund = n == textdatei::kNichtsGekommen ? Grund::NichtsGekommen
                          : platz < 0                     ? Grund::ZuGross
                                                          : Grund::Keiner;
                break;
            }
            const bool ende = n == 0;
            qsizetype laenge = uebrig + qsizetype(n);
            if (anfang) {
                if (laenge < 3 && !ende) {
                    uebrig = laenge;  // too few bytes to tell a byte-order mark yet
                    memcpy(rest, p, size_t(uebrig));
                    continue;
                }
                anfang = false;
                e.bom = QByteArrayView(p, laenge).startsWith(QByteArrayView("\xEF\xBB\xBF"));
                if (e.bom) {
                    laenge -= 3;
                    memmove(p, p + 3, size_t(laenge));
                }
            }
            // At the end a sequence still cut off is judged as it stands: not UTF-8.
            const qsizetype ganz = ende ? laenge : textdatei::utf8_ganze(QByteArrayView(p, laenge));
            if (!textdatei::ist_utf8(QByteArrayView(p, ganz))) {
                e.utf8 = false;
                break;
            }
            uebrig = laenge - ganz;
            memcpy(rest, p + ganz, size_t(uebrig));
            band.abgeben(ganz);
            if (ende)
                break;
        }
        band.schliessen();
    });
    const char *daten = nullptr;
    qsizetype laenge = 0;
    // Blocks ahead of one that is not UTF-8 still go in; that document is given up then.
    while (band.holen(&daten, &laenge)) {
        if (!nicht_genommen && laenge > 0 && lader->AddData(daten, laenge) != 0) {
            nicht_genommen = true;
            band.aufgeben();
        }
        band.genommen();
    }
    leser.join();
    if (lesefehler || nicht_genommen)
        return Ergebnis{.grund = e.grund};
    e.gelesen = true;
    return e;
}

bool Dateiladung::windows1252_lesen(const QString &pfad, ILoader *lader, qsizetype block, Grund *grund)
{
    QFile f(pfad);
    if (!textdatei::lesend_oeffnen(f, QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    qint64 bleibt = textdatei::lesegrenze(f);
    qint64 platz = kGroessterText;  // judged on the text grown to UTF-8
    QByteArray stueck(block, Qt::Uninitialized);
    for (;;) {
        const qint64 n = textdatei::stueck_lesen(f, stueck.data(), block);
        if (n == 0)
            return true;
        if (n < 0) {
            if (n == textdatei::kNichtsGekommen)
                *grund = Grund::NichtsGekommen;
            return false;
        }
        if ((bleibt -= n) < 0)
            return false;
        // Every byte stands for one character, so a block converts on its own.
        const QByteArray utf8 = textdatei::utf8_aus_windows1252(QByteArrayView(stueck.constData(), n));
        if ((platz -= utf8.size()) < 0) {
            *grund = Grund::ZuGross;
            return false;
        }
        if (lader->AddData(utf8.constData(), utf8.size()) != 0)
            return false;
    }
}

void *Dateiladung::dokument(textdatei::Kodierung *kodierung)
{
    if (!m_lader || !m_lauf.valid())
        return nullptr;
    const Ergebnis e = m_lauf.get();
    m_grund = e.grund;
    if (e.gelesen && !e.utf8) {
        m_lader->Release();
        // Bytes from 0x80 on become two or three in UTF-8; no room beyond what a document takes.
        m_lader = neuer_lader(qMin(QFileInfo(m_pfad).size() * 5 / 4, kGroessterText));
        if (m_lader && !windows1252_lesen(m_pfad, m_lader, m_block, &m_grund)) {
            m_lader->Release();
            m_lader = nullptr;
        }
    }
    if (!e.gelesen || !m_lader)
        return nullptr;
    *kodierung = !e.utf8 ? textdatei::Kodierung::Windows1252
               : e.bom   ? textdatei::Kodierung::Utf8MitBom
                         : textdatei::Kodierung::Utf8;
    void *dokument = m_lader->ConvertToDocument();
    m_lader = nullptr;
    return dokument;
}

QString Dateiladung::grund() const
{
    const QLocale deutsch(QLocale::German);
    switch (m_grund) {
    case Grund::ZuGross:
        if (m_groesse > kGroessterText)
            return textdatei::zu_gross(m_groesse);
        return QStringLiteral("Die Datei ist zu groß: ihr Text braucht im Editor mehr als die %1 Bytes, "
                              "die er höchstens fasst.")
            .arg(deutsch.toString(kGroessterText));
    case Grund::NichtsGekommen:
        return QStringLiteral("Die Datei hat %1 Sekunden lang keine Daten geliefert.")
            .arg(textdatei::kLesewartezeit / 1000);
    case Grund::Keiner:
        break;
    }
    return QString();
}
