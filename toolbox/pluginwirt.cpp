#include "toolbox/pluginwirt.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QProcess>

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

struct Antwort {
    Ausgang ausgang = Ausgang::Fehler;
    QHash<QByteArray, QByteArray> felder;
};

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
    if (!prozess.waitForFinished(zeitgrenze_ms())) {
        prozess.kill();
        prozess.waitForFinished();
        return a;
    }
    if (prozess.exitStatus() != QProcess::NormalExit)
        return a;
    switch (prozess.exitCode()) {
    case 0:
        if (antwort_lesen(prozess.readAllStandardOutput(), &a.felder))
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
    qsizetype pos = 0;
    while (pos < daten.size()) {
        const qsizetype zeilenende = daten.indexOf('\n', pos);
        if (zeilenende < 0)
            return false;
        const QList<QByteArray> kopf = daten.mid(pos, zeilenende - pos).split(' ');
        bool ok = false;
        const qlonglong laenge = kopf.size() == 2 ? kopf.at(1).toLongLong(&ok) : -1;
        // What is left after the header line, compared without adding to the length.
        const qsizetype rest = daten.size() - (zeilenende + 1);
        if (!ok || laenge < 0 || laenge > rest)
            return false;
        felder->insert(kopf.at(0), daten.mid(zeilenende + 1, laenge));
        pos = zeilenende + 1 + qsizetype(laenge);
    }
    if (felder->contains(p::FELD_ART)) {
        // The return kind is a 32-bit decimal number, as pluginbackvalue returns it.
        bool ok = false;
        felder->value(p::FELD_ART).toInt(&ok);
        if (!ok)
            return false;
    }
    return felder->contains(p::FELD_ENDE);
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
        info.name = text(a.felder.value(p::FELD_NAME));
        info.beschreibung = text(a.felder.value(p::FELD_BESCHREIBUNG));
        info.art = a.felder.value(p::FELD_ART, "0").toInt();
    }
    return info;
}

Lauf ausfuehren(const QString &bibliothek, const QString &eingabe)
{
    const Antwort a = helfer_fragen(p::MODUS_LAUF, bibliothek, eingabe.toUtf8());
    Lauf lauf;
    lauf.ausgang = a.ausgang;
    if (a.ausgang == Ausgang::Ok) {
        if (!a.felder.contains(p::FELD_ERGEBNIS))
            lauf.ausgang = Ausgang::Fehler;
        lauf.ergebnis = text(a.felder.value(p::FELD_ERGEBNIS));
    }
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
