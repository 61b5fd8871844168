#include "platform/codeeditor/dateiladung.h"

#include <Qsci/qsciscintillabase.h>

#include <QFile>
#include <QFileInfo>
#include <cstddef>
#include <cstring>
#include <new>

using S = QsciScintillaBase;

// The interface through which the core fills a document that no view shows yet, on any
// thread (the library's public headers leave it out; this is its layout).
class Dateiladung::Lader {
public:
    virtual int Release() = 0;
    virtual int AddData(const char *data, std::ptrdiff_t length) = 0;  // 0: taken
    virtual void *ConvertToDocument() = 0;

protected:
    ~Lader() = default;
};

namespace {

// Blocks small enough to stay in the processor's cache between reading and copying.
constexpr qsizetype kBlock = 256 * 1024;
// Room beyond the file's own bytes, so that the first edits do not move the whole text.
constexpr qint64 kSpielraum = 64 * 1024;

// Makes the core's loaders. The message also resets the visible-lines state of the view
// it is sent to, so a hidden control of its own receives it, never one that shows text.
QsciScintillaBase *werkstatt()
{
    static QsciScintillaBase *w = new QsciScintillaBase();
    return w;
}

}  // namespace

Dateiladung::Lader *Dateiladung::neuer_lader(qint64 groesse)
{
    try {
        return reinterpret_cast<Lader *>(werkstatt()->SendScintilla(
            S::SCI_CREATELOADER, static_cast<unsigned long>(groesse + kSpielraum), long(S::SC_DOCUMENTOPTION_DEFAULT)));
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

Dateiladung::Dateiladung(const QString &pfad) : m_pfad(pfad)
{
    m_lader = neuer_lader(QFileInfo(pfad).size());
    if (m_lader)
        m_lauf = std::async(std::launch::async, &Dateiladung::lesen, pfad, m_lader);
}

Dateiladung::~Dateiladung()
{
    if (m_lauf.valid())
        m_lauf.wait();
    if (m_lader)
        m_lader->Release();
}

Dateiladung::Ergebnis Dateiladung::lesen(const QString &pfad, Lader *lader)
{
    Ergebnis e;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return e;
    // Room for the few bytes of a sequence that the block before cut off, in front.
    QByteArray puffer(kBlock + 4, Qt::Uninitialized);
    char *p = puffer.data();
    qsizetype uebrig = 0;
    bool anfang = true;
    e.utf8 = true;
    for (;;) {
        const qint64 n = f.read(p + uebrig, kBlock);
        if (n < 0)
            return Ergebnis{};
        const bool ende = n == 0;
        qsizetype laenge = uebrig + qsizetype(n);
        if (anfang) {
            if (laenge < 3 && !ende) {
                uebrig = laenge;  // too few bytes to tell a byte-order mark yet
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
        if (ganz > 0 && lader->AddData(p, ganz) != 0)
            return Ergebnis{};
        if (ende)
            break;
        uebrig = laenge - ganz;
        memmove(p, p + ganz, size_t(uebrig));
    }
    e.gelesen = true;
    return e;
}

bool Dateiladung::windows1252_lesen(const QString &pfad, Lader *lader)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    for (;;) {
        const QByteArray block = f.read(kBlock);
        if (block.isEmpty())
            return f.error() == QFileDevice::NoError;
        // Every byte stands for one character, so a block converts on its own.
        const QByteArray utf8 = textdatei::aus_windows1252(block).toUtf8();
        if (lader->AddData(utf8.constData(), utf8.size()) != 0)
            return false;
    }
}

void *Dateiladung::dokument(textdatei::Kodierung *kodierung)
{
    if (!m_lader || !m_lauf.valid())
        return nullptr;
    const Ergebnis e = m_lauf.get();
    if (e.gelesen && !e.utf8) {
        m_lader->Release();
        // Bytes from 0x80 on become two or three in UTF-8.
        m_lader = neuer_lader(QFileInfo(m_pfad).size() * 5 / 4);
        if (m_lader && !windows1252_lesen(m_pfad, m_lader)) {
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
