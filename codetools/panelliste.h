#pragma once
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <functional>

class QLineEdit;
class QPushButton;

// The sorted list box of the side panels (lstTags, lstCode, lstMakros): it keeps its
// entries in ascending order itself, comparing without regard to case, light yellow with
// blue text. "Marked" is the selected entry, as the user sees it.
class Panelliste : public QListWidget {
    Q_OBJECT
public:
    explicit Panelliste(QWidget *parent = nullptr);

    // Adds an entry at its sorted place, after entries that compare equal; its row.
    int hinzufuegen(const QString &eintrag);
    // Empties the list and adds the entries.
    void fuellen(const QStringList &eintraege);
    QStringList eintraege() const;
    // The entry at a row; "" outside the list.
    QString eintrag(int zeile) const;
    // The marked row, or -1.
    int markiert() const;
    // Marks a row; -1 removes the mark.
    void markieren(int zeile);
    // The list's horizontal extent from its widest entry (listbreite_setzen).
    void breite_setzen();
};

// The incremental search of the panels: a binary search for an entry of the sorted list
// that begins with the text, comparing character codes exactly (case counts). Among
// several such entries the one the halving lands on first is found. -1 for an empty text
// or when no entry is found.
int liste_durchsuchen(const QListWidget *liste, const QString &text);

// List files of the panels (tag list, snippet lists): one entry a line. Read accepting CR
// LF, LF or CR and a last line without an end; written as UTF-8 with CR LF after every
// line, through the one writer (a failed write leaves the old file).
QStringList listendatei_lesen(const QString &pfad);
bool listendatei_schreiben(const QString &pfad, const QStringList &eintraege);

// Whether a file name typed by the user names a file inside its folder: no path
// separator, no "..", no control characters, not empty.
bool dateiname_zulaessig(const QString &name);

// A button of the panels with its object name, caption and tooltip.
QPushButton *panelknopf(QWidget *eltern, const char *name, const char *beschriftung, const char *tipp);
// Enter in the field (character code 13) runs `aktion` instead of reaching the field.
void bei_enter(QLineEdit *feld, const std::function<void()> &aktion);
