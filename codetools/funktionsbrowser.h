#pragma once
#include <QIcon>
#include <QString>
#include <QStringList>
#include <QVector>

// The function browser's scan: the lines that begin with a definition word, as tree nodes.
namespace funktionsbrowser {

struct Knoten {
    QString text;
    QString schluessel;  // text, "@" and the 0-based line index
};

// The nodes for the lines of a document, in line order. Without parameters a definition
// shows as its text before the first "(" and "()"; with them, up to its second "(".
// A class or structure line shows its name alone either way.
QVector<Knoten> knoten(const QStringList &zeilen, bool mit_parameter);

// The 0-based line index a node's key names: the part after its last "@"; -1 when there
// is none.
int zeile_aus_schluessel(const QString &schluessel);

// Picture 3 of the tree's image list: the one every node shows.
QIcon symbolbild();

}  // namespace funktionsbrowser
