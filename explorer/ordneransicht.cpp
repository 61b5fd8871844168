/*
 * A tree view over a read-only file-system model shows the folders and files below one root path,
 * with only the name column and no header. Every change of root goes through wurzel_setzen,
 * whether it comes from the folder dialog or from the marked entry. Activating a file entry
 * (double click or Enter) is turned into datei_gewaehlt. Paths leave the class with native
 * separators.
 */
#include "explorer/ordneransicht.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>

#include "platform/dialogdienst.h"

Ordneransicht::Ordneransicht(QWidget *parent) : QTreeView(parent)
{
    m_modell = new QFileSystemModel(this);
    // NoDotAndDotDot keeps "." and ".." out of the tree, so a folder shows only its real entries.
    m_modell->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    m_modell->setReadOnly(true);
    setModel(m_modell);
    // Columns from 1 on (size, type, date) are hidden, leaving only the name column.
    for (int spalte = 1; spalte < m_modell->columnCount(); ++spalte)
        hideColumn(spalte);
    header()->hide();
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(true);
    connect(this, &QTreeView::activated, this, &Ordneransicht::gewaehlt);
    // The view starts at the user's home folder until a caller sets another root.
    wurzel_setzen(QDir::homePath());
}

QString Ordneransicht::wurzel() const
{
    return QDir::toNativeSeparators(m_modell->rootPath());
}

bool Ordneransicht::wurzel_setzen(const QString &ordner)
{
    const QFileInfo info(ordner);
    if (ordner.isEmpty() || !info.isDir())
        return false;
    // An absolute, cleaned path lets a relative path or one such as "a/../b" become the same root
    // form the model reports back through wurzel().
    const QString pfad = QDir::cleanPath(info.absoluteFilePath());
    // setRootPath gives the index the view shows as its top.
    setRootIndex(m_modell->setRootPath(pfad));
    return true;
}

void Ordneransicht::wurzel_per_dialog()
{
    const QString ordner = dialoge::dienst().ordner_waehlen(QStringLiteral("Wählen Sie einen Ordner aus"), wurzel());
    if (!ordner.isEmpty())
        wurzel_setzen(ordner);
}

QString Ordneransicht::markierter_pfad() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? QDir::toNativeSeparators(m_modell->filePath(i)) : QString();
}

void Ordneransicht::markierten_ordner_als_wurzel()
{
    const QModelIndex i = currentIndex();
    if (!i.isValid())
        return;
    // A marked file hands over its containing folder, so marking "/home/u/a.txt" makes "/home/u"
    // the root.
    wurzel_setzen(m_modell->isDir(i) ? m_modell->filePath(i) : QFileInfo(m_modell->filePath(i)).absolutePath());
}

void Ordneransicht::aktualisieren()
{
    // The model watches the folders it has read; reading the root anew catches what a
    // watcher missed (network folders, folders with too many entries to watch).
    const QString alt = m_modell->rootPath();
    m_modell->setRootPath(QString());
    setRootIndex(m_modell->setRootPath(alt));
}

void Ordneransicht::gewaehlt(const QModelIndex &index)
{
    // Folders are left to the view's expand-on-double-click; only a file entry emits the signal.
    if (index.isValid() && !m_modell->isDir(index))
        emit datei_gewaehlt(QDir::toNativeSeparators(m_modell->filePath(index)));
}
