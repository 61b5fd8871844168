#include "toolbox/pluginwirt.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>

#include <cstring>
#include <new>

#include "platform/textdatei.h"
#include "toolbox/wirt/wirt_protokoll.h"

namespace pluginwirt {

namespace {
int g_zeitgrenze = ZEITGRENZE_MS;
}

int zeitgrenze_ms()
{
    return g_zeitgrenze;
}

void setze_zeitgrenze_ms(int ms)
{
    g_zeitgrenze = ms > 0 ? ms : ZEITGRENZE_MS;
}
namespace {

namespace p = wirt_protokoll;

QString &eingestellter_helfer()
{
    static QString pfad;
    return pfad;
}

// Where a field's bytes lie in the helper's answer.
struct Bereich {
    qsizetype von = 0;
    qsizetype laenge = 0;
};

// The fields of an answer as places in it, nothing copied; the rules of antwort_lesen.
bool felder_finden(QByteArrayView daten, QHash<QByteArray, Bereich> *felder)
{
    qsizetype pos = 0;
    while (pos < daten.size()) {
        const qsizetype zeilenende = daten.indexOf('\n', pos);
        if (zeilenende < 0)
            return false;
        const QList<QByteArray> kopf = daten.sliced(pos, zeilenende - pos).toByteArray().split(' ');
        bool ok = false;
        const qlonglong laenge = kopf.size() == 2 ? kopf.at(1).toLongLong(&ok) : -1;
        // What is left after the header line, compared without adding to the length.
        const qsizetype rest = daten.size() - (zeilenende + 1);
        if (!ok || laenge < 0 || laenge > rest)
            return false;
        felder->insert(kopf.at(0), {zeilenende + 1, qsizetype(laenge)});
        pos = zeilenende + 1 + qsizetype(laenge);
    }
    if (const auto art = felder->constFind(p::FELD_ART); art != felder->cend()) {
        // The return kind is a 32-bit decimal number, as pluginbackvalue returns it.
        bool ok = false;
        daten.sliced(art->von, art->laenge).toByteArray().toInt(&ok);
        if (!ok)
            return false;
    }
    return felder->contains(p::FELD_ENDE);
}

struct Antwort {
    Ausgang ausgang = Ausgang::Fehler;
    QByteArray daten;  // the helper's whole answer
    QHash<QByteArray, Bereich> felder;

    QByteArray feld(const char *name, const QByteArray &fehlt = QByteArray()) const
    {
        const auto it = felder.constFind(name);
        return it == felder.cend() ? fehlt : daten.sliced(it->von, it->laenge);
    }
};

// Once the first field's header line is in, room for the whole field at once: a large
// block grown step by step may be copied, and held twice meanwhile. A header that names
// more than can be had reserves nothing; the answer is then judged as it comes.
void platz_fuer_erstes_feld(QByteArray *ausgabe)
{
    const qsizetype ende = ausgabe->left(64).indexOf('\n');
    if (ende < 0)
        return;
    const QList<QByteArray> kopf = ausgabe->left(ende).split(' ');
    bool ok = false;
    const qlonglong laenge = kopf.size() == 2 ? kopf.at(1).toLongLong(&ok) : -1;
    if (!ok || laenge <= 0 || laenge > (qlonglong(1) << 48))
        return;
    try {
        ausgabe->reserve(ende + 1 + qsizetype(laenge) + 64);  // and the closing field
    } catch (const std::bad_alloc &) {
    }
}

// Takes the helper's output as it comes, so that the process object never holds more
// than one read of it; false when the time limit ran out (the helper is then ended).
bool ausgabe_sammeln(QProcess &prozess, QByteArray *ausgabe)
{
    QElapsedTimer uhr;
    uhr.start();
    bool kopf_gelesen = false;
    while (prozess.state() != QProcess::NotRunning) {
        const qint64 rest = zeitgrenze_ms() - uhr.elapsed();
        if (rest <= 0) {
            prozess.kill();
            prozess.waitForFinished();
            return false;
        }
        // No more to read while it still runs (it closed its output): wait for its end.
        if (!prozess.waitForReadyRead(int(rest)) && prozess.state() != QProcess::NotRunning
            && !prozess.waitForFinished(int(qMax<qint64>(1, zeitgrenze_ms() - uhr.elapsed()))))
            continue;
        *ausgabe += prozess.readAllStandardOutput();
        if (!kopf_gelesen && (ausgabe->contains('\n') || ausgabe->size() >= 64)) {
            kopf_gelesen = true;
            platz_fuer_erstes_feld(ausgabe);
        }
    }
    *ausgabe += prozess.readAllStandardOutput();
    // What growing left over is given back (a large block shrinks where it lies).
    ausgabe->squeeze();
    return true;
}

Antwort helfer_fragen(const char *modus, const QString &bibliothek, const QByteArray &eingabe)
{
    Antwort a;
    QProcess prozess;
    prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    prozess.start(helfer(), {QString::fromLatin1(modus), bibliothek});
    if (!prozess.waitForStarted())
        return a;
    prozess.write(eingabe);
    prozess.closeWriteChannel();
    if (!ausgabe_sammeln(prozess, &a.daten))
        return a;
    if (prozess.exitStatus() != QProcess::NormalExit)
        return a;
    switch (prozess.exitCode()) {
    case 0:
        if (felder_finden(a.daten, &a.felder))
            a.ausgang = Ausgang::Ok;
        break;
    case p::EXIT_NICHT_GELADEN: a.ausgang = Ausgang::NichtGeladen; break;
    case p::EXIT_KEIN_LAUF: a.ausgang = Ausgang::KeinLauf; break;
    default: break;
    }
    return a;
}

// Plug-ins answer in UTF-8; one built for Windows text still reads (as Windows-1252).
QString text(const QByteArray &bytes)
{
    return textdatei::dekodieren(bytes);
}

}  // namespace

bool antwort_lesen(const QByteArray &daten, QHash<QByteArray, QByteArray> *felder)
{
    QHash<QByteArray, Bereich> bereiche;
    const bool ok = felder_finden(daten, &bereiche);
    for (auto it = bereiche.cbegin(); it != bereiche.cend(); ++it)
        felder->insert(it.key(), daten.sliced(it->von, it->laenge));
    return ok;
}

QString helfer()
{
    if (!eingestellter_helfer().isEmpty())
        return eingestellter_helfer();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/skarbel-wirt");
}

void setze_helfer(const QString &pfad)
{
    eingestellter_helfer() = pfad;
}

Info informationen(const QString &bibliothek)
{
    const Antwort a = helfer_fragen(p::MODUS_INFO, bibliothek, QByteArray());
    Info info;
    info.ausgang = a.ausgang;
    if (a.ausgang == Ausgang::Ok) {
        info.name = text(a.feld(p::FELD_NAME));
        info.beschreibung = text(a.feld(p::FELD_BESCHREIBUNG));
        info.art = a.feld(p::FELD_ART, "0").toInt();
    }
    return info;
}

Lauf ausfuehren(const QString &bibliothek, const QString &eingabe)
{
    Antwort a = helfer_fragen(p::MODUS_LAUF, bibliothek, eingabe.toUtf8());
    Lauf lauf;
    lauf.ausgang = a.ausgang;
    if (a.ausgang != Ausgang::Ok)
        return lauf;
    const auto feld = a.felder.constFind(p::FELD_ERGEBNIS);
    if (feld == a.felder.cend()) {
        lauf.ausgang = Ausgang::Fehler;
        return lauf;
    }
    // The answer can be as large as a plug-in makes it: its bytes become the result in
    // the answer's own buffer, moved to its front, the rest cut off and given back.
    QByteArray bytes = std::move(a.daten);
    const Bereich b = *feld;
    std::memmove(bytes.data(), bytes.constData() + b.von, size_t(b.laenge));
    bytes.truncate(b.laenge);
    bytes.squeeze();
    if (!textdatei::ist_utf8(bytes)) {
        lauf.ergebnis = textdatei::utf8_aus_windows1252(bytes);
        return lauf;
    }
    bool bom = false;
    const qsizetype ohne = textdatei::ohne_bom(bytes, &bom).size();
    if (bom) {
        std::memmove(bytes.data(), bytes.constData() + (bytes.size() - ohne), size_t(ohne));
        bytes.truncate(ohne);
    }
    lauf.ergebnis = std::move(bytes);
    return lauf;
}

QStringList bibliotheken(const QString &ordner, const QString &muster)
{
    return QDir(ordner).entryList({muster},
                                  QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name | QDir::IgnoreCase);
}

QString art_text(int art)
{
    switch (art) {
    case 0: return QStringLiteral("keine Werterückgabe");
    case 1: return QStringLiteral("Text zum/vom Plugin");
    case 2: return QStringLiteral("Dateiname von Plugin");
    case 3: return QStringLiteral("Dateiname zum Plugin");
    default: return QString();
    }
}

}  // namespace pluginwirt
