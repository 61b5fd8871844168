// A bare QsciScintilla with QsciLexerHTML, nothing of ours linked in: the "stock" side of
// the keystroke benchmark (bench/geschwindigkeit). usage: tippen_stock FILE KEYS
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>

#include "tastenmessung.h"

// Stock QScintilla counts the character offsets of its reports to assistive technology at
// every insert and paint, whether or not a client listens; the library as built counts
// them only while QAccessible::isActive(). Qt 6.4's QAccessible::setActive() only tells
// observers and changes no answer, and without a screen reader's bus the answer stays no.
// This program's own definition answers the library (a program's exported symbols come
// first), so that it counts as stock does; Qt's calls inside its own library keep Qt's.
bool QAccessible::isActive() { return true; }

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::ReadOnly))
        return 2;
    QsciScintilla sci;
    sci.setUtf8(true);
    sci.setLexer(new QsciLexerHTML(&sci));
    sci.setText(QString::fromUtf8(f.readAll()));
    sci.resize(1000, 700);
    sci.show();
    return tastenmessung::messen_und_ausgeben(&sci, atoi(argv[2]));
}
