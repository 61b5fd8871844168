/*
 * Drives CodeEditor through its command interface and checks the text, caret and selection it
 * leaves behind. Two helpers convert between a marked-up string and editor state. setzen loads
 * text with '|' for the caret, or '[' and ']' for a selection. mit_marke writes the editor back in
 * the same notation, so each befehle row states a command as a before and an after string. The
 * other slots check clipboard, undo, file insertion and saving, key and mouse signals, margin and
 * font options, and printing by comparing the editor's state or output after each call.
 */
#include "testumgebung.h"

#include <Qsci/qsciscintilla.h>

#include <QClipboard>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "platform/codeeditor/codeeditor.h"
#include "platform/codeeditor/editordialoge.h"
#include "platform/codeeditor/editoreigenschaften.h"

namespace {

// The text with "|" marking the caret, or "[" and "]" marking a selection (anchor first).
void setzen(CodeEditor &ed, QString text)
{
    // Both markers are removed from the text, so the index of the later one drops by one. In
    // "a[bä]c" the ']' at 4 becomes 3. In "ab\r\nc]dä[e" the '[' at 8 becomes 7, while the ']'
    // stays at 5.
    int auf = int(text.indexOf(QLatin1Char('[')));
    if (auf >= 0) {
        int zu = int(text.indexOf(QLatin1Char(']')));
        if (zu > auf)
            --zu;
        else
            --auf;
        text.remove(QLatin1Char('['));
        text.remove(QLatin1Char(']'));
        ed.SetText(text);
        ed.SetSelStart(auf);
        // SetSelStart takes a character offset, but SCI_SETSEL needs Scintilla positions. Reading
        // SCI_GETCURRENTPOS after each SetSelStart yields the matching position, which differs
        // from the offset once a character such as ä takes more than one byte.
        auto *sci = ed.scintilla();
        const long anker = sci->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
        ed.SetSelStart(zu);
        const long caret = sci->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
        // SCI_SETSEL takes the anchor first and then the caret. A selection written with ']'
        // before '[' therefore ends with the caret at its start.
        sci->SendScintilla(QsciScintillaBase::SCI_SETSEL, anker, caret);
        return;
    }
    // The '|' is removed, and its index, already right for the shortened text, becomes the caret.
    const int caret = int(text.indexOf(QLatin1Char('|')));
    text.remove(caret, 1);
    ed.SetText(text);
    ed.SetSelStart(caret);
}

// ']' is inserted first, at the far end, so the start offset is still valid when '[' goes in.
QString mit_marke(const CodeEditor &ed)
{
    QString t = ed.Text();
    const int start = ed.SelStart();
    const int laenge = ed.SelLength();
    if (laenge == 0)
        return t.insert(start, QLatin1Char('|'));
    t.insert(start + laenge, QLatin1Char(']'));
    return t.insert(start, QLatin1Char('['));
}

}  // namespace

class TstEditorBefehle : public QObject {
    Q_OBJECT
private slots:
    void befehle_data()
    {
        // Each row holds the command number, optional data passed along with it, and the before
        // and after texts in setzen's notation.
        QTest::addColumn<int>("befehl");
        QTest::addColumn<QVariant>("daten");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("nachher");
        auto zeile = [](const char *name, int befehl, const QString &vorher, const QString &nachher,
                        const QVariant &daten = {}) {
            QTest::newRow(name) << befehl << daten << vorher << nachher;
        };
        zeile("gross", cmdUpperCase, "a[bä]c", "a[BÄ]c");
        zeile("klein", cmdLowerCase, "A[BÄ]C", "A[bä]C");
        zeile("einruecken-caret", cmdIndent, "a|b\r\nc", "\ta|b\r\nc");
        zeile("einruecken-zeilen", cmdIndent, "[a\r\nb\r\n]c", "[\ta\r\n\tb\r\n]c");
        zeile("ausruecken", cmdUnindent, "\t[a\r\n\tb]", "[a\r\nb]");
        zeile("zur-einrueckung", cmdIndentLine, "  ab|c", "  |abc");
        zeile("zeilen-tauschen", cmdSwapLines, "a\r\nb|", "b\r\n|a");
        // The line is selected without its line end.
        zeile("zeile-waehlen-ohne-ende", cmdSelectLine, "a\r\nb|c\r\nd", "a\r\n[bc]\r\nd");
        zeile("alles", cmdSelectAll, "a|b\nc", "[ab\nc]");
        // From before an opening parenthesis, the caret jumps to before its matching closing one
        // and skips the nested pair. The alias row jumps back.
        zeile("klammer", cmdMatchBrace, "|(a(b)c)", "(a(b)c|)");
        zeile("klammer-alias", cmdGoToMatchBrace, "(a(b)c|)", "|(a(b)c)");
        // The data is a zero-based line index, so 1 puts the caret at the start of the second
        // line. 99 lies past the end and lands on the last line.
        zeile("zeile-gehen", cmdGoToLine, "a\r\nb\r\n|c", "a\r\n|b\r\nc", 1);
        zeile("zeile-gehen-zu-gross", cmdGoToLine, "|a\r\nb", "a\r\n|b", 99);
        // An unknown command number changes neither the text nor the caret.
        zeile("unbekannt", 12345, "a|b", "a|b");
    }
    void befehle()
    {
        QFETCH(int, befehl);
        QFETCH(QVariant, daten);
        QFETCH(QString, vorher);
        QFETCH(QString, nachher);
        CodeEditor ed;
        setzen(ed, vorher);
        ed.RunEditorCommand(befehl, daten);
        QCOMPARE(mit_marke(ed), nachher);
    }

    void zwischenablage()
    {
        CodeEditor ed;
        setzen(ed, QStringLiteral("a[bc]d"));
        // Cut puts the selection on the clipboard and removes it from the text.
        ed.RunEditorCommand(cmdCut, ed.SelText());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("bc"));
        QCOMPARE(mit_marke(ed), QStringLiteral("a|d"));
        setzen(ed, QStringLiteral("[x]yz"));
        ed.RunEditorCommand(cmdCopy, ed.SelText());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("x"));
        setzen(ed, QStringLiteral("xy[z]"));
        // The pasted text comes from the clipboard, the "x" copied before, not from the "z" passed
        // as data. It replaces the selection, and the caret ends after it.
        ed.RunEditorCommand(cmdPaste, ed.SelText());
        QCOMPARE(mit_marke(ed), QStringLiteral("xyx|"));
    }

    void leerraum_zeigen()
    {
        CodeEditor ed;
        ed.RunEditorCommand(cmdShowWhitespace);
        QCOMPARE(ed.scintilla()->whitespaceVisibility(), QsciScintilla::WsVisible);
        ed.RunEditorCommand(cmdWhitespaceOff);
        QCOMPARE(ed.scintilla()->whitespaceVisibility(), QsciScintilla::WsInvisible);
    }

    void undo_redo()
    {
        CodeEditor ed;
        ed.SetText(QStringLiteral("a"));
        ed.SetSelStart(1);
        // With nothing selected, SetSelText inserts at the caret; one undo reverts exactly that
        // insertion.
        ed.SetSelText(QStringLiteral("b"));
        ed.UndoEdit();
        QCOMPARE(ed.Text(), QStringLiteral("a"));
        ed.RedoEdit();
        QCOMPARE(ed.Text(), QStringLiteral("ab"));
    }

    void auswahlbereich_und_einfuegen()
    {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("e.txt"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The expected texts below show the file read in as "üX".
        f.write("\xFC" "X");  // cp1252
        f.close();
        CodeEditor ed;
        setzen(ed, QStringLiteral("ab\r\nc]dä[e"));
        const EditorRange r = ed.GetSelectionRange(false);
        QCOMPARE(r, (EditorRange{1, 3, 1, 1}));  // anchor first, columns in characters
        QCOMPARE(ed.GetSelectionRange(true), (EditorRange{1, 1, 1, 3}));
        // The file's text goes in at column 3, just after "dä".
        QVERIFY(ed.InsertFromFile(pfad, r));
        QCOMPARE(ed.Text(), QStringLiteral("ab\r\ncdäüXe"));
        // The selection is kept on its text, whether the insertion stands after it ...
        QCOMPARE(ed.SelText(), QStringLiteral("dä"));
        QCOMPARE(ed.GetSelectionRange(false), (EditorRange{1, 3, 1, 1}));
        // ... before it, or, with nothing selected, after the caret.
        QVERIFY(ed.InsertFromFile(pfad, EditorRange{1, 1, 1, 1}));
        QCOMPARE(ed.Text(), QStringLiteral("ab\r\ncüXdäüXe"));
        // Both ends move right by the two inserted characters: 3 becomes 5 and 1 becomes 3.
        QCOMPARE(ed.GetSelectionRange(false), (EditorRange{1, 5, 1, 3}));
        ed.SetSelStart(2);
        QVERIFY(ed.InsertFromFile(pfad, EditorRange{0, 2, 0, 2}));
        QCOMPARE(ed.Text(), QStringLiteral("abüX\r\ncüXdäüXe"));
        // The caret stays at 2, in front of the inserted text.
        QCOMPARE(ed.SelStart(), 2);
        // A missing file makes InsertFromFile return false.
        QVERIFY(!ed.InsertFromFile(dir.filePath(QStringLiteral("fehlt")), r));
    }

    void anhaengen_und_fehlgeschlagenes_speichern()
    {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("a.txt"));
        CodeEditor ed;
        ed.SetText(QStringLiteral("eins"));
        QVERIFY(ed.SaveToFile(pfad));
        ed.SetText(QStringLiteral("zwei"));
        // Passing true appends, and the file then holds both texts with nothing added between
        // them.
        QVERIFY(ed.SaveToFile(pfad, true));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("einszwei"));
        f.close();
        ed.SetText(QStringLiteral("drei"));
        QVERIFY(ed.IsModified());
        QVERIFY(!ed.SaveToFile(dir.path()));  // a folder: the write fails
        // A failed save leaves the modified flag set.
        QVERIFY(ed.IsModified());
    }

    void ereignisse()
    {
        CodeEditor ed;
        ed.show();
        // Key events need a shown window with focus on the editor.
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        ed.SetFocus();
        QSignalSpy runter(&ed, &CodeEditor::KeyDown);
        QSignalSpy hoch(&ed, &CodeEditor::KeyUp);
        QSignalSpy change(&ed, &CodeEditor::Change);
        QSignalSpy sel(&ed, &CodeEditor::SelChange);
        QTest::keyClick(ed.scintilla(), 'A', Qt::ShiftModifier);
        QCOMPARE(ed.Text(), QStringLiteral("A"));
        QVERIFY(change.count() > 0);
        // SelChange can arrive after the key event returns, so it is polled.
        QTRY_VERIFY(sel.count() > 0);
        // KeyDown and KeyUp carry a key code and a modifier value. Shifted A gives 65 and 1,
        // Ctrl+Alt+F5 gives 116 and 6, and plain Return gives 13 and 0.
        QVERIFY(runter.contains(QList<QVariant>{65, 1}));
        QVERIFY(hoch.contains(QList<QVariant>{65, 1}));
        QTest::keyClick(ed.scintilla(), Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(runter.contains(QList<QVariant>{116, 6}));
        QTest::keyClick(ed.scintilla(), Qt::Key_Return);
        QCOMPARE(runter.last(), (QList<QVariant>{13, 0}));

        QSignalSpy maus_runter(&ed, &CodeEditor::MouseDown);
        QSignalSpy maus_hoch(&ed, &CodeEditor::MouseUp);
        QTest::mouseClick(ed.scintilla()->viewport(), Qt::RightButton, Qt::ShiftModifier, QPoint(30, 5));
        QTRY_COMPARE(maus_hoch.count(), 1);
        // The mouse signals carry the button, the modifiers and the point in viewport coordinates.
        // Here the right button gives 2 and Shift gives 1.
        QCOMPARE(maus_runter.first(), (QList<QVariant>{2, 1, 30, 5}));
        QCOMPARE(maus_hoch.first(), (QList<QVariant>{2, 1, 30, 5}));
    }

    void optionen_und_schrift()
    {
        CodeEditor ed;
        ed.SetLineNumberStyle(16);
        QCOMPARE(ed.LineNumberStyle(), 16L);
        ed.SetLineNumberStyle(7);
        // A style of 7 is refused, and 16 stays in place.
        QCOMPARE(ed.LineNumberStyle(), 16L);
        ed.SetLineNumbering(true);
        ed.SetLineNumberStart(255);
        ed.SetText(QStringLiteral("a\nb"));
        // With numbering on and a start of 255, margin 0 becomes a right-aligned text margin with
        // a nonzero width. Switching numbering off sets its width to 0.
        QCOMPARE(ed.scintilla()->SendScintilla(QsciScintillaBase::SCI_GETMARGINTYPEN, 0),
                 long(QsciScintillaBase::SC_MARGIN_RTEXT));
        QVERIFY(ed.scintilla()->SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, 0) > 0);
        ed.SetLineNumbering(false);
        QCOMPARE(ed.scintilla()->SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, 0), 0L);
        ed.SetDisplayLeftMargin(true);
        // The left margin is margin 2, at 16 pixels wide.
        QCOMPARE(ed.scintilla()->SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, 2), 16L);
        EditorFont f = ed.Font();
        f.Name.clear();
        f.Size = 0;
        f.Bold = true;
        ed.SetFont(f);
        // An empty name and a size of 0 fall back to Courier New at 10, while Bold is kept.
        QCOMPARE(ed.Font().Name, QStringLiteral("Courier New"));
        QCOMPARE(ed.Font().Size, 10.0);
        QVERIFY(ed.Font().Bold);
    }

    void drucken_als_pdf()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("d.pdf"));
        // The variable makes PrintText write a PDF to this path. It is unset right after so that
        // it does not reach later tests in the same process.
        qputenv("DRELKAM_PRINT_PDF", pdf.toLocal8Bit());
        CodeEditor ed;
        ed.SetSyntaxLanguage(QStringLiteral("HTML"));
        ed.SetText(QStringLiteral("<p>Hallo</p>\r\n<!-- gedruckt -->\r\n"));
        QVERIFY(ed.PrintText(0, 12));
        qunsetenv("DRELKAM_PRINT_PDF");
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Only the PDF header is checked.
        QVERIFY(f.readAll().startsWith("%PDF"));
    }
};

KORVANE_TEST_MAIN(TstEditorBefehle)
#include "tst_editorbefehle.moc"
