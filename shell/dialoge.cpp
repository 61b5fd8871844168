/*
 * Wraps the dialog service's folder and open-file dialogs so that each call makes the given window
 * the dialogs' parent for just that call and clears it afterwards. The open-file call also
 * rewrites the filter first: every "*.exe" pattern becomes "*", and the string always ends in "|".
 */
#include "shell/dialoge.h"

#include <QApplication>
#include <QStringList>

#include "platform/dialogdienst.h"

namespace {

// Owns the dialog for the time of one call.
class Besitzer {
public:
    // Construction sets the parent and destruction sets it back to null, so the parent is cleared
    // on every return path.
    explicit Besitzer(QWidget *w) { dialoge::setze_elternfenster(w); }
    ~Besitzer() { dialoge::setze_elternfenster(nullptr); }
};

QString programmfilter(const QString &filter)
{
    // The pieces alternate between description and pattern, so only odd indexes are patterns. For
    // example, "Programme|*.exe;*.bat" becomes "Programme|*;*.bat|".
    QStringList teile = filter.split(QLatin1Char('|'));
    for (int i = 1; i < teile.size(); i += 2) {
        QStringList muster = teile.at(i).split(QLatin1Char(';'));
        for (QString &m : muster)
            if (m.trimmed().compare(QLatin1String("*.exe"), Qt::CaseInsensitive) == 0)
                m = QStringLiteral("*");
        teile[i] = muster.join(QLatin1Char(';'));
    }
    QString f = teile.join(QLatin1Char('|'));
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('|')))
        f += QLatin1Char('|');
    return f;
}

}  // namespace

QString ordner_waehlen(const QString &titel)
{
    Besitzer b(QApplication::activeWindow());
    return dialoge::dienst().ordner_waehlen(titel, QString());
}

QString ordner_waehlen_titel(QWidget *besitzer, const QString &titel)
{
    Besitzer b(besitzer);
    return dialoge::dienst().ordner_waehlen(titel, QString());
}

QString datei_oeffnen_dialog(QWidget *besitzer, const QString &filter, const QString &titel, const QString &ordner)
{
    Besitzer b(besitzer);
    dialoge::Dateiwahl wahl;
    wahl.titel = titel;
    wahl.ordner = ordner;
    wahl.filter = programmfilter(filter);
    return dialoge::dienst().datei_oeffnen(wahl);
}
