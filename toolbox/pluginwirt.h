#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// Every use of a plug-in library runs in the helper process "skarbel-wirt": it loads the
// library, calls the exports, copies their strings and ends. A library that cannot be
// loaded, crashes, ends the process or runs longer than the time limit (it is then ended)
// leaves the toolbox untouched; the caller learns it from the outcome.
namespace pluginwirt {

inline constexpr int ZEITGRENZE_MS = 10000;
// The time limit of one use; tests shorten it (0 or less restores the 10 seconds).
int zeitgrenze_ms();
void setze_zeitgrenze_ms(int ms);

enum class Ausgang {
    Ok,
    NichtGeladen,  // the library could not be loaded
    KeinLauf,      // the library lacks pluginrun (runs only)
    Fehler,        // crashed, ran too long, ended without answer, or no helper
};

struct Info {
    Ausgang ausgang = Ausgang::Fehler;
    QString name;          // empty when not exported
    QString beschreibung;  // empty when not exported
    int art = 0;           // 0 when not exported
};

struct Lauf {
    Ausgang ausgang = Ausgang::Fehler;
    // UTF-8 (an answer in Windows-1252 converted, a leading byte-order mark dropped); a
    // null answer is empty. Kept as bytes: an answer may be as large as memory allows.
    QByteArray ergebnis;
};

// The helper beside the running program; tests point it elsewhere ("" restores it).
QString helfer();
void setze_helfer(const QString &pfad);

// Loads the library and calls pluginname, plugindescription and pluginbackvalue.
Info informationen(const QString &bibliothek);

// Loads the library, calls pluginname and then pluginrun with the text.
Lauf ausfuehren(const QString &bibliothek, const QString &text);

// The entries of a plug-in folder matching the pattern: files, folders and hidden entries
// alike, sorted by name ignoring case. A missing folder gives none.
QStringList bibliotheken(const QString &ordner, const QString &muster);

// Reads the helper's answer, fields "<key> <length>\n<bytes>" closed by "ende". False when
// it is cut short or garbled (a library may write into the channel itself); the lengths
// are checked without ever adding past what the answer holds.
bool antwort_lesen(const QByteArray &daten, QHash<QByteArray, QByteArray> *felder);

// The text of a return kind ("" for a kind without one).
QString art_text(int art);

}  // namespace pluginwirt
