#pragma once
#include <QList>
#include <QString>

// The project file (.hpj): three lines per tree node (text, key, parent key; the parent key
// empty for a top-level node), in the order the nodes were added, every line ended by CR LF.
// The notes file (.ntz) beside it holds the notes text with CR LF line breaks and one CR LF
// after it.
namespace projektdatei {

struct Knoten {
    QString text;
    QString schluessel;
    QString eltern;  // empty: top level
    bool operator==(const Knoten &) const = default;
};

struct Inhalt {
    QList<Knoten> knoten;  // the nodes read before any fault
    bool ok = false;       // false: not readable, truncated or not a consistent tree
    QString fehler;        // what was wrong, for the developer (the user sees the fixed message)
    QString grund;         // why it could not be read, for the user, where more is known
};

// Reads a project file. A fault never discards what was read before it: the nodes up to
// the first node that is cut off, repeats a key or names a parent not read before.
Inhalt lesen(const QString &pfad);

// The bytes of a project file for these nodes (UTF-8, CR LF).
QByteArray bytes(const QList<Knoten> &knoten);

// Writes the project file whole; false (old file untouched) when it cannot be written.
bool schreiben(const QString &pfad, const QList<Knoten> &knoten);

// Notes text with "\n" line breaks, as an editor pane holds it.
QString notizen_lesen(const QString &pfad, bool *ok = nullptr);
bool notizen_schreiben(const QString &pfad, const QString &text);

// Companion files: the project file's path without its last four characters, then the
// extension.
QString notizen_pfad(const QString &projektpfad);
QString struktur_pfad(const QString &projektpfad);

}  // namespace projektdatei
