// A bare QsciScintilla with QsciLexerHTML, nothing of ours linked in: the "stock" side of
// the keystroke benchmark (bench/geschwindigkeit). usage: tippen_stock FILE KEYS
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>

#include "tastenmessung.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The library as built leaves out the reports to assistive technology while no client
    // is active; stock QScintilla makes them always. An active client puts them back.
    QAccessible::setActive(true);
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
