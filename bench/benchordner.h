#pragma once
// The benchmarks run on a copy of the built program folder, so that the build's own
// folder stays as it is; what they open and how they measure the process tree.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>

#include "platform/programmordner.h"

namespace benchordner {

inline void kopieren(const QString &quelle, const QString &ziel)
{
    const QDir von(QFileInfo(quelle).absoluteFilePath());
    QDirIterator it(von.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString z = ziel + QLatin1Char('/') + von.relativeFilePath(it.filePath());
        if (it.fileInfo().isDir()) {
            QDir().mkpath(z);
            continue;
        }
        QDir().mkpath(QFileInfo(z).absolutePath());
        QFile::copy(it.filePath(), z);
    }
}

// The copy of the build's program folder below the work folder becomes the program folder;
// messages are logged and answered without being shown. Returns the log's path.
inline QString einrichten(const QString &quelle, const QString &arbeit)
{
    const QString ordner = arbeit + QStringLiteral("/programm");
    kopieren(quelle, ordner);
    programmordner::setzen(ordner);
    const QString meldungen = arbeit + QStringLiteral("/meldungen.txt");
    qputenv("DRELKAM_MELDUNGEN", QFile::encodeName(meldungen));
    return meldungen;
}

// An HTML page of about the size, numbered.
inline QByteArray seite(int nummer, qint64 bytes = 100 * 1024)
{
    QByteArray b = "<html>\r\n<head><title>Seite " + QByteArray::number(nummer) + "</title></head>\r\n<body>\r\n";
    int zeile = 0;
    while (b.size() < bytes - 20)
        b += "<p class=\"absatz\">Zeile " + QByteArray::number(++zeile) +
             ": Text mit <b>Auszeichnung</b> und &auml;hnlichem.</p>\r\n";
    b += "</body>\r\n</html>\r\n";
    return b;
}

// That many pages of 100 KB in the folder's "dokumente"; their paths, none on a failure.
inline QStringList dokumente(const QString &ordner, int anzahl)
{
    QStringList dateien;
    for (int i = 1; i <= anzahl; ++i) {
        const QString p = ordner + QStringLiteral("/dokumente/seite%1.htm").arg(i);
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly) || f.write(seite(i)) < 100 * 1024)
            return {};
        dateien << p;
    }
    return dateien;
}

inline QString status_wert(qint64 pid, const char *schluessel)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray &z : f.readAll().split('\n'))
        if (z.startsWith(schluessel))
            return QString::fromLatin1(z.mid(qstrlen(schluessel))).trimmed();
    return QString();
}

// This process and every process below it: resident kilobytes, and the names.
inline qint64 prozessbaum(qint64 wurzel, QStringList *namen)
{
    QMap<qint64, qint64> eltern;
    for (const QString &e : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool zahl = false;
        const qint64 pid = e.toLongLong(&zahl);
        if (zahl)
            eltern.insert(pid, status_wert(pid, "PPid:").toLongLong());
    }
    qint64 kb = 0;
    for (auto it = eltern.cbegin(); it != eltern.cend(); ++it) {
        qint64 p = it.key();
        while (p > 1 && p != wurzel)
            p = eltern.value(p, 0);
        if (p != wurzel)
            continue;
        kb += status_wert(it.key(), "VmRSS:").split(QLatin1Char(' ')).value(0).toLongLong();
        *namen << status_wert(it.key(), "Name:");
    }
    return kb;
}

}  // namespace benchordner
