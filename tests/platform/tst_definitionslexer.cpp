#include "testumgebung.h"

#include <Qsci/qsciscintilla.h>

#include "platform/codeeditor/codeeditor.h"
#include "platform/codeeditor/lexer/sprachen.h"

using editorsprachen::Kategorie;

namespace {

// A small language of the kind a syntax file describes.
SyntaxDefinition definition(bool ohne_gross_klein)
{
    SyntaxDefinition d;
    d.Keywords = QStringLiteral("Dim\nIf\nThen\n");
    d.Operators = QStringLiteral("+\n=\n");
    d.SingleComment = QStringLiteral("'\nREM\n");
    d.OpenMultiComment = QStringLiteral("/*\n");
    d.CloseMultiComment = QStringLiteral("*/\n");
    d.OpenBracket = QStringLiteral("Sub\n");
    d.CloseBracket = QStringLiteral("End\n");
    d.StringDelimiter = QStringLiteral("\"\n");
    d.EscapeChar = QStringLiteral("\\\n");
    d.LeadingSwitch = ohne_gross_klein;
    return d;
}

}  // namespace

// The definition-driven lexer: which category each piece of a text gets.
class TstDefinitionslexer : public QObject {
    Q_OBJECT
private slots:
    void kategorien_data()
    {
        QTest::addColumn<bool>("ohne_gross_klein");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stelle");  // the piece looked at (its first occurrence)
        QTest::addColumn<int>("kategorie");
        const QString prog = QStringLiteral("Dim a = \"x \\\" y\" + 42\n/* eins\nzwei */ If\n' Rest\nSub s\n");
        QTest::newRow("schluesselwort") << false << prog << "Dim" << int(Kategorie::Schluesselwort);
        QTest::newRow("operator") << false << prog << "+" << int(Kategorie::Operator);
        QTest::newRow("zahl") << false << prog << "42" << int(Kategorie::Zahl);
        QTest::newRow("zeichenkette") << false << prog << "x " << int(Kategorie::Zeichenkette);
        QTest::newRow("escape-bleibt-in-zeichenkette") << false << prog << " y" << int(Kategorie::Zeichenkette);
        QTest::newRow("kommentar-ueber-zeilen") << false << prog << "zwei" << int(Kategorie::Kommentar);
        QTest::newRow("nach-dem-kommentar") << false << prog << "If" << int(Kategorie::Schluesselwort);
        QTest::newRow("zeilenkommentar") << false << prog << "Rest" << int(Kategorie::Kommentar);
        QTest::newRow("bereichswort") << false << prog << "Sub" << int(Kategorie::Bereichswort);
        QTest::newRow("bezeichner") << false << prog << "a =" << int(Kategorie::Text);
        QTest::newRow("gross-klein-zaehlt") << false << QStringLiteral("dim x\n") << "dim" << int(Kategorie::Text);
        QTest::newRow("gross-klein-egal") << true << QStringLiteral("dim x\n") << "dim" << int(Kategorie::Schluesselwort);
        QTest::newRow("rem-klein-egal") << true << QStringLiteral("rem x\n") << "x" << int(Kategorie::Kommentar);
        QTest::newRow("rem-klein-zaehlt") << false << QStringLiteral("rem x\n") << "x" << int(Kategorie::Text);
    }
    void kategorien()
    {
        QFETCH(bool, ohne_gross_klein);
        QFETCH(QString, text);
        QFETCH(QString, stelle);
        QFETCH(int, kategorie);
        const QString name = ohne_gross_klein ? QStringLiteral("Probe-ohne") : QStringLiteral("Probe-mit");
        EditorGlobals().RegisterSyntaxLanguage(name, definition(ohne_gross_klein));
        CodeEditor ed;
        ed.SetSyntaxLanguage(name);
        QCOMPARE(ed.SyntaxLanguage(), name);
        ed.SetText(text);
        ed.ColourPending();
        const QByteArray bytes = text.toUtf8();
        const long pos = bytes.indexOf(stelle.toUtf8());
        QVERIFY(pos >= 0);
        QCOMPARE(int(ed.scintilla()->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, pos)), kategorie);
    }
};

KORVANE_TEST_MAIN(TstDefinitionslexer)
#include "tst_definitionslexer.moc"
