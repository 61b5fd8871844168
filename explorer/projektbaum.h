#pragma once
#include <QHash>
#include <QList>
#include <QTreeWidget>

#include "explorer/projektdatei.h"

// The project tree: nodes with a text, a key unique in the whole tree, a parent and a
// picture number. Besides the shown tree it keeps the order in which nodes were added,
// which is the order of the project file (a node inserted before a sibling still comes
// after it in the file).
class ProjektBaum : public QTreeWidget {
    Q_OBJECT
public:
    // Picture numbers of the project image list.
    enum Bild { Gruppe = 1, Offen = 2, Ordner = 3, Datei = 4, Struktur = 5 };
    // Position relative to another node.
    enum Relation { Letztes = 1, Naechstes = 2, Vorheriges = 3, Kind = 4 };

    explicit ProjektBaum(QWidget *parent = nullptr);
    ~ProjektBaum() override;

    // Adds a top-level node; nullptr when the key is taken.
    QTreeWidgetItem *hinzufuegen(const QString &schluessel, const QString &text, int bild);
    // Adds a node relative to the node with key `bezug`; nullptr when that node is missing
    // or the key is taken.
    QTreeWidgetItem *hinzufuegen(const QString &bezug, Relation relation, const QString &schluessel,
                                 const QString &text, int bild);
    QTreeWidgetItem *knoten(const QString &schluessel) const;
    bool enthaelt(const QString &schluessel) const { return m_schluessel.contains(schluessel); }
    // Removing, clearing and deleting take trees of any depth (no recursion).
    // Removes the node and everything below it; false when there is no such node.
    bool entfernen(const QString &schluessel);
    void leeren();
    int anzahl() const { return int(m_reihenfolge.size()); }

    // All nodes in the order they were added, as the project file stores them.
    QList<projektdatei::Knoten> knotenliste() const;
    // Adds the nodes of a project file: top-level nodes get the picture of their kind,
    // children the file picture. Stops at the first node the tree refuses (false).
    bool einlesen(const QList<projektdatei::Knoten> &knoten);

    static QString schluessel(const QTreeWidgetItem *item);
    static int bild(const QTreeWidgetItem *item);
    static int offenbild(const QTreeWidgetItem *item);
    void bild_setzen(QTreeWidgetItem *item, int bild);
    // The picture a node shows while expanded (0: its own picture).
    void offenbild_setzen(QTreeWidgetItem *item, int bild);

    // The picture of a top-level node read from a project file, told by its key.
    static int bild_fuer_schluessel(const QString &schluessel);

    // How many levels from the top may be open at once: a node below them stays shut.
    static constexpr int kOffeneEbenen = 1000;

private:
    QTreeWidgetItem *neuer_knoten(const QString &schluessel, const QString &text, int bild);
    void symbol_erneuern(QTreeWidgetItem *item);
    void aufgeklappt(QTreeWidgetItem *item);

    QHash<QString, QTreeWidgetItem *> m_schluessel;
    QList<QTreeWidgetItem *> m_reihenfolge;
};
