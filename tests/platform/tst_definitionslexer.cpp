/*
 * Checks that a lexer driven by a registered SyntaxDefinition gives each piece of a text the
 * expected style. It also checks that colouring after an edit, in pieces as the editor control
 * requests them, ends with the same styles as colouring the new text whole from its start. Each
 * test builds a small language, registers it under a name with EditorGlobals and selects it on a
 * CodeEditor. It then reads styles byte by byte through Scintilla messages. Style numbers are
 * compared directly with Kategorie values, so the lexer's styles must equal those enum values.
 */
#include "testumgebung.h"

#include <Qsci/qsciscintilla.h>

#include "platform/codeeditor/codeeditor.h"
#include "platform/codeeditor/lexer/sprachen.h"

using editorsprachen::Kategorie;

namespace {

// A small language of the kind a syntax file describes.
SyntaxDefinition definition(bool ohne_gross_klein)
{
    // Every list field holds one entry per line, each ending in '\n'. "Sub" and "End" are whole
    // words that open and close a range, not bracket characters.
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
    // When this is true, keywords and comment words such as "REM" match in any case, as the
    // "gross-klein-egal" and "rem-klein-egal" rows expect. When it is false, "dim" stays plain
    // text.
    d.LeadingSwitch = ohne_gross_klein;
    return d;
}

using S = QsciScintillaBase;

// Colours the text from where it is coloured to its end in pieces of the given bytes, each
// asked for as the control asks when it shows more of the text (0: the rest at once).
void stueckweise_faerben(QsciScintilla *sci, int schritt)
{
    const long n = long(sci->SendScintilla(S::SCI_GETLENGTH));
    // Requests begin at the end of what is already styled, so after an edit only the text from the
    // first unstyled byte on is asked for.
    long bis = long(sci->SendScintilla(S::SCI_GETENDSTYLED));
    while (bis < n) {
        // Example: with nothing styled, n = 50 and a step of 23, the requests go to 23, 46 and
        // then 50, capped at n. A step of 0 asks for n in one request.
        bis = schritt > 0 ? qMin(n, bis + schritt) : n;
        // Emitting the control's own signal makes the lexer style up to bis, just as when the
        // control shows more text.
        emit sci->SCN_STYLENEEDED(int(bis));
    }
}

// The style of every byte; line ends and style changes shown so that a failure reads.
QString stile(QsciScintilla *sci)
{
    const long n = long(sci->SendScintilla(S::SCI_GETLENGTH));
    QString s;
    int vorher = -1;
    for (long i = 0; i < n; ++i) {
        const int stil = int(sci->SendScintilla(S::SCI_GETSTYLEAT, i));
        const char c = char(sci->SendScintilla(S::SCI_GETCHARAT, i));
        // A "{style}" marker is written only where the style changes. Because vorher starts at -1,
        // the first byte always gets one.
        if (stil != vorher)
            s += QStringLiteral("{%1}").arg(stil);
        vorher = stil;
        // '\n' is written as a visible \n followed by a real line break, so the dump keeps the
        // text's line layout. '\r' is shown only as \r. Bytes are read one at a time, so a
        // multibyte UTF-8 character comes out as several Latin-1 characters, in the same way on
        // both sides of a comparison.
        s += c == '\n' ? QStringLiteral("\\n\n") : c == '\r' ? QStringLiteral("\\r") : QString(QLatin1Char(c));
    }
    return s;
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
        // The string contains an escaped quote, "x \" y", and the block comment runs from the
        // second line into the third.
        const QString prog = QStringLiteral("Dim a = \"x \\\" y\" + 42\n/* eins\nzwei */ If\n' Rest\nSub s\n");
        QTest::newRow("schluesselwort") << false << prog << "Dim" << int(Kategorie::Schluesselwort);
        QTest::newRow("operator") << false << prog << "+" << int(Kategorie::Operator);
        QTest::newRow("zahl") << false << prog << "42" << int(Kategorie::Zahl);
        QTest::newRow("zeichenkette") << false << prog << "x " << int(Kategorie::Zeichenkette);
        // " y" follows the escaped quote, so it is string style only if the backslash kept that
        // quote from closing the string.
        QTest::newRow("escape-bleibt-in-zeichenkette") << false << prog << " y" << int(Kategorie::Zeichenkette);
        QTest::newRow("kommentar-ueber-zeilen") << false << prog << "zwei" << int(Kategorie::Kommentar);
        QTest::newRow("nach-dem-kommentar") << false << prog << "If" << int(Kategorie::Schluesselwort);
        QTest::newRow("zeilenkommentar") << false << prog << "Rest" << int(Kategorie::Kommentar);
        QTest::newRow("bereichswort") << false << prog << "Sub" << int(Kategorie::Bereichswort);
        // The first occurrence of "a =" is in "Dim a =", so the byte checked is the identifier a,
        // which gets the plain Text style.
        QTest::newRow("bezeichner") << false << prog << "a =" << int(Kategorie::Text);
        QTest::newRow("gross-klein-zaehlt") << false << QStringLiteral("dim x\n") << "dim" << int(Kategorie::Text);
        QTest::newRow("gross-klein-egal") << true << QStringLiteral("dim x\n") << "dim" << int(Kategorie::Schluesselwort);
        QTest::newRow("rem-klein-egal") << true << QStringLiteral("rem x\n") << "x" << int(Kategorie::Kommentar);
        // With case counted, "rem" does not match "REM" in the single-comment list, so the text
        // after it stays plain.
        QTest::newRow("rem-klein-zaehlt") << false << QStringLiteral("rem x\n") << "x" << int(Kategorie::Text);
    }
    void kategorien()
    {
        QFETCH(bool, ohne_gross_klein);
        QFETCH(QString, text);
        QFETCH(QString, stelle);
        QFETCH(int, kategorie);
        // The name depends on the case setting, so rows with different settings select different
        // languages. Each row registers its definition again before selecting it.
        const QString name = ohne_gross_klein ? QStringLiteral("Probe-ohne") : QStringLiteral("Probe-mit");
        EditorGlobals().RegisterSyntaxLanguage(name, definition(ohne_gross_klein));
        CodeEditor ed;
        ed.SetSyntaxLanguage(name);
        QCOMPARE(ed.SyntaxLanguage(), name);
        ed.SetText(text);
        ed.ColourPending();
        const QByteArray bytes = text.toUtf8();
        // Scintilla positions are byte offsets, so the piece is searched for in the UTF-8 bytes. A
        // QString index would differ from the byte offset after any non-ASCII character.
        const long pos = bytes.indexOf(stelle.toUtf8());
        QVERIFY(pos >= 0);
        QCOMPARE(int(ed.scintilla()->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, pos)), kategorie);
    }

    // A text coloured, edited, and coloured again from the edit on, in pieces as the control
    // asks for them while it shows the text, carries the colours of the new text coloured
    // whole from its start.
    void stueckweise_wie_im_ganzen_data()
    {
        QTest::addColumn<bool>("ohne_gross_klein");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("alt");  // its first occurrence is replaced by "neu"
        QTest::addColumn<QString>("neu");
        const QString prog = QStringLiteral(
            "Dim a = 1\nIf a Then\n  x = \"s \\\" t\" + 2 ' Rest\nSub s\n  y = a\nEnd\nREM Ende\n");
        const QString block = QStringLiteral("Dim a\n/* eins\nzwei\ndrei */ If\nSub s\nEnd\n");
        QTest::newRow("block comment opened above several lines") << false << prog << "If a" << "/* If a";
        QTest::newRow("block comment opened at a line's end") << false << prog << "Then\n" << "Then /*\n";
        QTest::newRow("block comment opener typed in two keys") << false << prog << "If a" << "/ If a";
        QTest::newRow("block comment closed on the next line") << false << block << "zwei" << "*/ zwei";
        QTest::newRow("block comment end deleted") << false << block << "drei */" << "drei ";
        QTest::newRow("block comment start deleted") << false << block << "/* eins" << "eins";
        QTest::newRow("block comment start half deleted") << false << block << "/* eins" << "/ eins";
        QTest::newRow("line end typed inside a block comment") << false << block << "eins" << "ei\nns";
        QTest::newRow("line end deleted after an opener") << false << block << "eins\nzwei" << "einszwei";
        QTest::newRow("lines joined before a comment") << false << block << "Dim a\n" << "Dim a";
        QTest::newRow("string opened") << false << prog << "y = a" << "y = \"a";
        QTest::newRow("string closed") << false << prog << "\" + 2" << "\" + \"2";
        QTest::newRow("escape typed before the closing quote") << false << prog << " t\"" << " t\\\"";
        QTest::newRow("quote of a string deleted") << false << prog << "= \"s" << "= s";
        QTest::newRow("range word typed") << false << prog << "  y = a" << "Sub y = a";
        QTest::newRow("range word split") << false << prog << "Sub s" << "Su b s";
        QTest::newRow("keyword joined to a name") << false << prog << "Dim a" << "Dima";
        QTest::newRow("line comment typed") << false << prog << "  y = a" << "' y = a";
        QTest::newRow("line comment word joined") << false << prog << "REM Ende" << "REMEnde";
        QTest::newRow("CR LF line ends, comment opened")
            << false << QStringLiteral("Dim a\r\nIf a\r\nSub s\r\nEnd\r\n") << "If a" << "/* If a";
        QTest::newRow("CR LF line ends, comment closed")
            << false << QStringLiteral("/* a\r\nIf a\r\nSub s\r\nEnd\r\n") << "Sub" << "*/ Sub";
        QTest::newRow("comment opened in the last line without end")
            << false << QStringLiteral("Dim a\nIf b") << "If" << "/* If";
        QTest::newRow("any case: comment word typed") << true << prog << "  y = a" << "rem y = a";
        QTest::newRow("any case: keyword case changed") << true << prog << "Dim a" << "dIM a";
        QTest::newRow("any case: block comment opened")
            << true << QStringLiteral("dim a\nif b then\nsub s\n") << "if" << "/* if";
    }
    void stueckweise_wie_im_ganzen()
    {
        QFETCH(bool, ohne_gross_klein);
        QFETCH(QString, text);
        QFETCH(QString, alt);
        QFETCH(QString, neu);
        const QString name = ohne_gross_klein ? QStringLiteral("Probe-ohne") : QStringLiteral("Probe-mit");
        EditorGlobals().RegisterSyntaxLanguage(name, definition(ohne_gross_klein));
        // This is a QString index, used for the QString replace below. It is turned into a byte
        // offset before it is used with Scintilla.
        const qsizetype stelle = text.indexOf(alt);
        QVERIFY(stelle >= 0);
        QString neuer_text = text;
        neuer_text.replace(stelle, alt.size(), neu);

        // The expected result is the edited text coloured whole from its start in a fresh editor.
        CodeEditor ganz;
        ganz.SetSyntaxLanguage(name);
        ganz.SetText(neuer_text);
        ganz.ColourPending();
        const QString erwartet = stile(ganz.scintilla());

        // A step of 0 colours everything at once. Steps of 1, 4, 9 and 23 bytes put piece
        // boundaries at many different places inside comments, strings and words.
        for (int schritt : {0, 1, 4, 9, 23}) {
            CodeEditor ed;
            ed.SetSyntaxLanguage(name);
            QsciScintilla *sci = ed.scintilla();
            ed.SetText(text);
            // The unedited text is coloured first, so the edit lands on styled text and
            // recolouring must start from the edit.
            stueckweise_faerben(sci, schritt);
            const QByteArray davor = text.left(stelle).toUtf8();
            // The edit goes through the control as a delete followed by an insert, both at the
            // byte offset of the first occurrence of alt.
            sci->SendScintilla(S::SCI_DELETERANGE, long(davor.size()), long(alt.toUtf8().size()));
            const QByteArray b = neu.toUtf8();
            sci->SendScintilla(S::SCI_INSERTTEXT, long(davor.size()), b.constData());
            // Confirms that the byte-level edit produced exactly the text that the QString replace
            // built.
            QCOMPARE(ed.Text(), neuer_text);
            stueckweise_faerben(sci, schritt);
            // On failure, both dumps are printed together with the step size that differed.
            QVERIFY2(stile(sci) == erwartet, qPrintable(QStringLiteral("in pieces of %1 bytes:\n%2\nwhole:\n%3")
                                                            .arg(schritt)
                                                            .arg(stile(sci), erwartet)));
        }
    }
};

KORVANE_TEST_MAIN(TstDefinitionslexer)
#include "tst_definitionslexer.moc"
