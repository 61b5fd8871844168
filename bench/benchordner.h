#pragma once
// The benchmarks run on a copy of the built program folder, so that the build's own
// folder stays as it is.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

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

}  // namespace benchordner
