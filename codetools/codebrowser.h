#pragma once
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

// A line without its leading spaces (tabs stay): what the code browser and the function
// browser look at the start of.
QStringView ohne_fuehrende_blanks(QStringView s);

// One entry of the code browser: a line that begins with one of the search words.
struct CodebrowserEintrag {
    QString zeilentext;  // the line as it stands
    int zeile = 0;       // 1-based
    QColor farbe;
    bool fett = false;
    // What the list shows: "0007: " and the line.
    QString text() const;
};

// The entries for the lines, searched for the "|"-separated search words; the first of
// the lines is line erste + 1 of the document.
QVector<CodebrowserEintrag> codebrowser_eintraege(const QStringList &zeilen, const QString &suchbegriffe,
                                                  int erste = 0);

// The lines of a document that changed since a moment, in its numbering of now: what a
// list of its lines has to read again, and by how much the lines behind moved. Edits are
// noted as the editor reports them (CodeEditor::LinesChanged), with a line more on each
// side as a margin. Each note costs the same, however long the document.
class GeaenderteZeilen {
public:
    // Text went in or out at line zeile (0-based), with hinzu lines more after it (fewer
    // when negative).
    void aenderung(int zeile, int hinzu);
    void vergessen() { m_leer = true; }
    bool leer() const { return m_leer; }
    // Lines von to bis (0-based, bis may lie past the end) are to be read again; the lines
    // before von stand as they stood, those after bis stood verschiebung lines earlier.
    int von() const { return m_von; }
    int bis() const { return m_bis; }
    int verschiebung() const { return m_verschiebung; }

private:
    bool m_leer = true;
    int m_von = 0;
    int m_bis = 0;
    int m_verschiebung = 0;
};
