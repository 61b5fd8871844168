#pragma once
#include <QListWidget>

// A folder list: the folders from the root down to the current folder, each indented one
// step further, then the current folder's subfolders. Double click or Enter on an entry
// makes it the current folder.
class Verzeichnisliste : public QListWidget {
    Q_OBJECT
public:
    explicit Verzeichnisliste(QWidget *parent = nullptr);

    QString path() const { return m_pfad; }
    // False (nothing changed) when the path names no readable folder.
    bool setPath(const QString &pfad);
    // Reads the current folder again.
    void neu_einlesen();
    // The full path of the entry in row i ("" beyond the list).
    QString eintrag(int i) const;

signals:
    void pfadGeaendert(const QString &pfad);

private:
    void fuellen();
    QString m_pfad;
};
