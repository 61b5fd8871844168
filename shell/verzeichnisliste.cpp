/*
 * Shows a folder path as indented rows. Each item's text is a name padded by two blanks per level,
 * and its full native path is kept under a private item role, which activation and eintrag read
 * back. setPath normalises and stores the path, then fuellen rebuilds every row; the signal fires
 * only when the stored string changed.
 */
#include "shell/verzeichnisliste.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace {
// Qt::UserRole + 1 lies above Qt's own roles, so the path never mixes with the display text.
enum { RollePfad = Qt::UserRole + 1 };
}

Verzeichnisliste::Verzeichnisliste(QWidget *parent) : QListWidget(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { setPath(item->data(RollePfad).toString()); });
}

bool Verzeichnisliste::setPath(const QString &pfad)
{
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.isDir() || !info.isReadable())
        return false;
    // Normalised before the comparison, so "/tmp/x/.." and "/tmp" give the same string and no
    // signal.
    const QString neu = QDir::toNativeSeparators(QDir::cleanPath(info.absoluteFilePath()));
    const bool anders = neu != m_pfad;
    m_pfad = neu;
    // Refills even when the path is unchanged, so setPath on the current folder also reads it
    // again.
    fuellen();
    if (anders)
        emit pfadGeaendert(m_pfad);
    return true;
}

void Verzeichnisliste::neu_einlesen()
{
    fuellen();
}

QString Verzeichnisliste::eintrag(int i) const
{
    const QListWidgetItem *e = item(i);
    return e ? e->data(RollePfad).toString() : QString();
}

void Verzeichnisliste::fuellen()
{
    clear();
    QStyle *stil = QApplication::style();
    const QIcon offen = stil->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon zu = stil->standardIcon(QStyle::SP_DirClosedIcon);

    // The chain from the root down to the current folder.
    QStringList kette;
    // Walks upward and prepends each level: for /home/a the chain becomes "/", "/home", "/home/a".
    // It stops at the root or where cdUp fails.
    QDir d(QDir::fromNativeSeparators(m_pfad));
    while (true) {
        kette.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp())
            break;
    }
    int stufe = 0;
    QListWidgetItem *aktuell = nullptr;
    for (const QString &p : kette) {
        // The root keeps its whole path as its label, since its fileName() is empty.
        const QString name = QDir(p).isRoot() ? QDir::toNativeSeparators(p) : QFileInfo(p).fileName();
        auto *item = new QListWidgetItem(offen, QString(stufe * 2, QLatin1Char(' ')) + name, this);
        item->setData(RollePfad, QDir::toNativeSeparators(p));
        aktuell = item;
        ++stufe;
    }
    // Subfolders take the level after the chain, one step deeper than the current folder: under
    // /home/a they get 6 blanks.
    const QStringList unter = QDir(QDir::fromNativeSeparators(m_pfad))
                                  .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : unter) {
        auto *item = new QListWidgetItem(zu, QString(stufe * 2, QLatin1Char(' ')) + name, this);
        item->setData(RollePfad, QDir::toNativeSeparators(QDir(QDir::fromNativeSeparators(m_pfad)).filePath(name)));
    }
    // The last chain row, the current folder itself, becomes the current item.
    if (aktuell)
        setCurrentItem(aktuell);
}
