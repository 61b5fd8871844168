#pragma once
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

// The lines of a text as the editor counts them, without their line breaks: "\r\n", "\r"
// and "\n" each end a line, and a text ending in a break has an empty last line.
QStringList dokumentzeilen(const QString &text);

// A line without its leading spaces (tabs stay): what the code browser and the function
// browser look at the start of.
QStringView ohne_fuehrende_blanks(QStringView s);

// One entry of the code browser: a line that begins with one of the search words.
struct CodebrowserEintrag {
    QString text;  // "0007: " and the line as it stands
    int zeile = 0; // 1-based
    QColor farbe;
    bool fett = false;
};

// The entries for the lines, searched for the "|"-separated search words.
QVector<CodebrowserEintrag> codebrowser_eintraege(const QStringList &zeilen, const QString &suchbegriffe);
