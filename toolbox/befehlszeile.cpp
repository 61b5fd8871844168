/*
 * Parses and words the toolbox's one command-line argument. ganzzahl turns a text into an int or
 * none, keine_ganzzahl words the message for a rejected text, and aufruf builds the usage text
 * shown for value 1.
 */
#include "toolbox/befehlszeile.h"

#include <QStringList>

namespace befehlszeile {

std::optional<int> ganzzahl(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negativ = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negativ = text.at(i) == QLatin1Char('-');
        ++i;
    }
    int basis = 10;
    // The sign is read before the prefix, so "-$10" gives -16 while "$-10" is refused by the digit
    // check.
    if (text.mid(i, 1) == QLatin1String("$")) {
        basis = 16;
        i += 1;
    } else if (text.mid(i, 2).compare(QLatin1String("0x"), Qt::CaseInsensitive) == 0) {
        basis = 16;
        i += 2;
    }
    const QString ziffern = text.mid(i);
    // toLongLong would accept blanks and signs of its own.
    for (const QChar c : ziffern) {
        // isDigit also accepts digits of other scripts, hence the ASCII bound. An empty rest, as
        // in "-" or "0x", passes this loop and is refused by toLongLong.
        if (!(c.isDigit() || (basis == 16 && QStringLiteral("abcdefABCDEF").contains(c))) || c.unicode() > 0x7f)
            return std::nullopt;
    }
    bool ok = false;
    const qlonglong wert = ziffern.toLongLong(&ok, basis);
    if (!ok)
        return std::nullopt;
    // The sign is applied after parsing, so "-2147483648" parses 2147483648 and negates it to
    // INT32_MIN, while "2147483648" fails the range check below.
    const qlonglong mit_vorzeichen = negativ ? -wert : wert;
    if (mit_vorzeichen < INT32_MIN || mit_vorzeichen > INT32_MAX)
        return std::nullopt;
    return int(mit_vorzeichen);
}

QString keine_ganzzahl(const QString &text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

QString aufruf()
{
    // The program has no ".exe" on this platform.
    return QStringList{
        QStringLiteral("Aufruf: Laufwerk/Pfad/skarbel Wert"),
        QString(),
        QStringLiteral("1: ruft diese Hilfe auf"),
        QStringLiteral("2: fügt Text aus der Zwischenablage in den Code-Bereich ein"),
        QStringLiteral("Beispiel: C:/velmorin/skarbel 2"),
        QString(),
        QStringLiteral("Enthalten Pfad und/oder Datenamen Leerzeichen, dann sollten diese in "
                       "Anführungszeichen eingeschlossen werden."),
    }.join(QLatin1Char('\r'));
}

}  // namespace befehlszeile
