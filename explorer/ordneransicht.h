#pragma once
#include <QTreeView>

class QFileSystemModel;

// The folder view of the explorer's "Dateie&n" tab: folders and files below a root folder,
// sorted by name without regard to case. A double click (or Enter) on a file picks it.
class Ordneransicht : public QTreeView {
    Q_OBJECT
public:
    explicit Ordneransicht(QWidget *parent = nullptr);

    QString wurzel() const;
    // False (root unchanged) when the path names no folder.
    bool wurzel_setzen(const QString &ordner);
    // Lets the user choose the root folder in the folder dialog; a cancelled dialog keeps it.
    void wurzel_per_dialog();
    // Makes the marked folder the root; a marked file makes its folder the root.
    void markierten_ordner_als_wurzel();
    void aktualisieren();
    // The path of the marked entry, "" when none.
    QString markierter_pfad() const;

    QFileSystemModel *modell() const { return m_modell; }

signals:
    void datei_gewaehlt(const QString &pfad);

private:
    void gewaehlt(const QModelIndex &index);
    QFileSystemModel *m_modell = nullptr;
};
