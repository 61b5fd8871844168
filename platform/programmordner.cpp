/*
 * Gives the program folder, either the executable's folder or a test's override kept in one static
 * text, and joins relative paths onto it in the platform's notation.
 */
#include "platform/programmordner.h"

#include <QCoreApplication>
#include <QDir>

namespace programmordner {
namespace {
QString &ueberschrieben()
{
    static QString ordner;
    return ordner;
}
}  // namespace

QString ordner()
{
    QString o = ueberschrieben().isEmpty() ? QCoreApplication::applicationDirPath() : ueberschrieben();
    // Trailing separators are dropped but a lone root stays: "/opt/app//" becomes "/opt/app", and
    // "/" stays "/".
    while (o.size() > 1 && (o.endsWith(QLatin1Char('/')) || o.endsWith(QDir::separator())))
        o.chop(1);
    return QDir::toNativeSeparators(o);
}

QString pfad(const QString &relativ)
{
    return ordner() + trenner() + QDir::toNativeSeparators(relativ);
}

QString trenner()
{
    return QString(QDir::separator());
}

void setzen(const QString &o)
{
    ueberschrieben() = o;
}

}  // namespace programmordner
