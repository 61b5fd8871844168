/*
 * Tests the function browser. funktionsbrowser::knoten turns document lines into nodes whose text
 * is the definition with or without its parameters and whose key is that text, '@' and the
 * zero-based line index. The editor window's panel shows these nodes in trvCode, and a click there
 * reads the line back from the key and selects it in the editor. The scan is reached directly and
 * through FrmHaupt's button, its FunktionsBrowser toggle and Funktionenliste_einlesen. The panel
 * must keep its tree whenever no new scan runs.
 */
#include <Qsci/qsciscintilla.h>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "../editor/fensterumgebung.h"
#include "codetools/codebrowser.h"
#include "codetools/funktionsbrowser.h"
#include "platform/codeeditor/codeeditor.h"
#include "shell/register.h"

namespace {

QStringList texte(const QVector<funktionsbrowser::Knoten> &knoten)
{
    QStringList aus;
    for (const funktionsbrowser::Knoten &k : knoten)
        aus << k.text;
    return aus;
}

// Reads only top-level items; the browser's nodes have no children, as checked below.
QStringList baumtexte(const QTreeWidget *t)
{
    QStringList aus;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        aus << t->topLevelItem(i)->text(0);
    return aus;
}

// Counts the tree's nodes at the moment the panel shows.
class Zeigewaechter : public QObject {
public:
    explicit Zeigewaechter(QTreeWidget *baum) : m_baum(baum) {}
    // -1 means the watched widget has not received a Show event.
    int knoten_beim_zeigen = -1;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            knoten_beim_zeigen = m_baum->topLevelItemCount();
        // Returning false lets the Show event reach the panel as usual.
        return false;
    }

private:
    QTreeWidget *m_baum;
};

}  // namespace

class TstFunktionsbrowser : public QObject {
    Q_OBJECT
    Fensterumgebung *m_u = nullptr;

    FrmHaupt *dokument(const QString &text)
    {
        FrmHaupt *f = neues_dokument();
        f->txtEdit->SetText(text);
        return f;
    }

private slots:
    void init() { m_u = new Fensterumgebung; }
    void cleanup() { delete m_u; }

    void definitions_become_nodes_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("ohne");  // node text without parameters; empty: no node
        QTest::addColumn<QString>("mit");   // with parameters
        // Without parameters the text is cut at the first '(' and "()" is appended. With
        // parameters the line is kept, but cut before a second '(', as the next row shows.
        QTest::newRow("function with a brace") << "function foo(a, b) {" << "function foo()" << "function foo(a, b) {";
        QTest::newRow("up to the second parenthesis")
            << "function foo(a, bar(1))" << "function foo()" << "function foo(a, bar";
        // class and Structure lines are cut at '(' with nothing appended, and read the same in
        // both forms.
        QTest::newRow("class line") << "class Foo" << "class Foo" << "class Foo";
        QTest::newRow("class with a base") << "class Foo(Base):" << "class Foo" << "class Foo";
        QTest::newRow("structure") << "Structure Punkt" << "Structure Punkt" << "Structure Punkt";
        QTest::newRow("structure with a parenthesis") << "Structure Feld(10)" << "Structure Feld" << "Structure Feld";
        // Capital "Class" is handled like a function keyword: "()" is added when the line has no
        // parenthesis.
        QTest::newRow("Class is no class line") << "Class Foo" << "Class Foo()" << "Class Foo";
        QTest::newRow("indented def keeps its blanks") << "  def run(self):" << "  def run()" << "  def run(self):";
        QTest::newRow("no parenthesis, with parameters: the line")
            << "proc p {a b}" << "proc p {a b}()" << "proc p {a b}";
        QTest::newRow("Function") << "Function Summe(a As Integer)" << "Function Summe()"
                                  << "Function Summe(a As Integer)";
        // Upper-case FUNCTION matches as a prefix without a following blank, unlike lower-case
        // "function" in the "functional(x)" row further down.
        QTest::newRow("FUNCTION over eight characters") << "FUNCTIONS(x)" << "FUNCTIONS()" << "FUNCTIONS(x)";
        QTest::newRow("Procedure") << "Procedure Los()" << "Procedure Los()" << "Procedure Los()";
        QTest::newRow("ProcedureDLL") << "ProcedureDLL Init(x)" << "ProcedureDLL Init()" << "ProcedureDLL Init(x)";
        QTest::newRow("Procedure.") << "Procedure.i Summe(a.i, b.i)" << "Procedure.i Summe()"
                                    << "Procedure.i Summe(a.i, b.i)";
        QTest::newRow("Sub") << "Sub Main()" << "Sub Main()" << "Sub Main()";
        QTest::newRow("sub") << "sub aufraeumen {" << "sub aufraeumen {()" << "sub aufraeumen {";
        QTest::newRow("Class with a parenthesis") << "Class Form1(x)" << "Class Form1()" << "Class Form1(x)";
        // These lines give no node: a lower-case keyword needs its blank, case must match, and the
        // keyword must open the line, with only blanks before it.
        QTest::newRow("function needs its blank") << "functional(x)" << "" << "";
        QTest::newRow("Sub needs its blank") << "Subtotal = 1" << "" << "";
        QTest::newRow("case counts") << "DEF run():" << "" << "";
        QTest::newRow("a word after the first parenthesis") << "x = (function foo)" << "" << "";
        QTest::newRow("a word inside the line") << "var f = function (a)" << "" << "";
        QTest::newRow("empty line") << "" << "" << "";
    }
    void definitions_become_nodes()
    {
        QFETCH(QString, zeile);
        QFETCH(QString, ohne);
        QFETCH(QString, mit);
        // "davor" puts the definition on line index 1, so every key must end in "@1".
        const QStringList zeilen{QStringLiteral("davor"), zeile};
        const QStringList erwartet_ohne = ohne.isEmpty() ? QStringList() : QStringList{ohne};
        const QStringList erwartet_mit = mit.isEmpty() ? QStringList() : QStringList{mit};
        QCOMPARE(texte(funktionsbrowser::knoten(zeilen, false)), erwartet_ohne);
        QCOMPARE(texte(funktionsbrowser::knoten(zeilen, true)), erwartet_mit);
        for (const funktionsbrowser::Knoten &k : funktionsbrowser::knoten(zeilen, true))
            QCOMPARE(k.schluessel, mit + QStringLiteral("@1"));
    }

    // The tree holds the scan's nodes in line order, all top-level, each with its key and
    // the definition picture; the check box decides the form.
    void the_tree_shows_the_definitions_in_line_order()
    {
        FrmHaupt *f = dokument(QStringLiteral("<html>\r\nfunction a(x) {\r\n}\r\n  def b(self):\r\nclass C(D):\r\n"));
        f->btnFunktionenEinlesen_Click();
        QTreeWidget *t = f->trvCode;
        QCOMPARE(baumtexte(t), (QStringList{"function a()", "  def b()", "class C"}));
        const QStringList schluessel{"function a()@1", "  def b()@3", "class C@4"};
        // Each item's icon must share symbolbild()'s cache key, that is, come from that same icon.
        const qint64 bild = funktionsbrowser::symbolbild().cacheKey();
        for (int i = 0; i < t->topLevelItemCount(); ++i) {
            QCOMPARE(t->topLevelItem(i)->data(0, Qt::UserRole).toString(), schluessel.at(i));
            QCOMPARE(t->topLevelItem(i)->childCount(), 0);
            QCOMPARE(t->topLevelItem(i)->icon(0).cacheKey(), bild);
        }
        QVERIFY(f->funktionsbrowser_offen);

        // With the check box on, a real click on Aktualisieren rescans. The class line reads the
        // same in both forms.
        f->chkFunktionsbrowserParameter->setChecked(true);
        QTest::mouseClick(f->btnFunktionenEinlesen, Qt::LeftButton);
        QCOMPARE(baumtexte(t), (QStringList{"function a(x) {", "  def b(self):", "class C"}));
        QVERIFY(!funktionsbrowser::symbolbild().pixmap(16, 16).toImage().isNull());
    }

    void fewer_than_two_lines_keep_the_tree_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("one line") << QStringLiteral("function a()");
    }
    void fewer_than_two_lines_keep_the_tree()
    {
        QFETCH(QString, text);
        // Two definitions fill the tree first. An empty or one-line text must then leave those
        // nodes, although "function a()" alone would make a node, so the scan is skipped rather
        // than coming back empty.
        FrmHaupt *f = dokument(QStringLiteral("function a()\nfunction b()"));
        f->Funktionenliste_einlesen(false);
        QCOMPARE(f->trvCode->topLevelItemCount(), 2);
        f->txtEdit->SetText(text);
        f->Funktionenliste_einlesen(false);
        QCOMPARE(baumtexte(f->trvCode), (QStringList{"function a()", "function b()"}));
    }

    // The panel is filled before it shows, closed without a new scan, and keeps what it
    // read when the text changes afterwards.
    void opening_fills_the_tree_and_closing_hides_it()
    {
        FrmHaupt *f = dokument(QStringLiteral("def a():\ndef b():\n"));
        QCOMPARE(f->chkFunktionsbrowserParameter->text(), QStringLiteral("mit Parameter"));
        QCOMPARE(f->btnFunktionenEinlesen->text(), QStringLiteral("Aktualisieren"));
        QCOMPARE(f->Image11, f->picFunktionsbrowser->schliessen_icon());
        // The watcher notes the node count at the moment the panel receives its Show event.
        Zeigewaechter w(f->trvCode);
        f->picFunktionsbrowser->installEventFilter(&w);

        f->FunktionsBrowser();
        QVERIFY(f->picFunktionsbrowser->isVisible());
        QVERIFY(f->funktionsbrowser_offen);
        // A count of 2 means the scan ran before the panel was shown.
        QCOMPARE(w.knoten_beim_zeigen, 2);

        // The text change alone does not rescan, and closing the panel does not rescan either.
        f->txtEdit->SetText(QStringLiteral("def x():\n"));
        QCOMPARE(baumtexte(f->trvCode), (QStringList{"def a()", "def b()"}));

        f->FunktionsBrowser();
        QVERIFY(f->picFunktionsbrowser->isHidden());
        QVERIFY(!f->funktionsbrowser_offen);
        QCOMPARE(baumtexte(f->trvCode), (QStringList{"def a()", "def b()"}));

        // Reopening rescans the changed text.
        f->FunktionsBrowser();
        QCOMPARE(baumtexte(f->trvCode), (QStringList{"def x()"}));
        // Image11 is the panel's close icon; a click inside it closes the panel just as
        // FunktionsBrowser does.
        QTest::mouseClick(f->Image11, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(f->picFunktionsbrowser->isHidden());
        QVERIFY(!f->funktionsbrowser_offen);
    }

    // No line is beyond the scan, and the last one's node still leads to it.
    void long_documents_are_scanned_to_the_end()
    {
        // Definitions sit in the middle and on the very last of 40000 lines. The last one's key
        // carries 39999, and a click selects its full line with parameters, though the node shows
        // it without them.
        QStringList zeilen(40000, QStringLiteral("x = 1"));
        zeilen[32767] = QStringLiteral("def mitte(a):");
        zeilen[39999] = QStringLiteral("def ende(b):");
        FrmHaupt *f = dokument(zeilen.join(u'\n'));
        f->Funktionenliste_einlesen(false);
        QCOMPARE(baumtexte(f->trvCode), (QStringList{"def mitte()", "def ende()"}));
        QCOMPARE(f->trvCode->topLevelItem(1)->data(0, Qt::UserRole).toString(), QStringLiteral("def ende()@39999"));
        f->trvCode->setCurrentItem(f->trvCode->topLevelItem(1));
        f->trvCode_Click();
        QCOMPARE(f->txtEdit->SelText(), QStringLiteral("def ende(b):"));
    }

    // The jump selects the node's own line and gives the editor the focus; the line index
    // is what follows the key's last "@", whatever the text holds.
    void click_selects_the_line_and_focuses_the_editor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("knoten");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("plain") << QStringLiteral("eins\ndef zwei():\ndrei\r\ndef vier(x):\r\n") << 1
                               << QStringLiteral("def vier(x):");
        QTest::newRow("@ in the text") << QStringLiteral("a\nfunction mail@12(x)\nb\nfunction b@0()\nc") << 1
                                       << QStringLiteral("function b@0()");
        QTest::newRow("@ and digits at the end")
            << QStringLiteral("a\nclass Adresse@3\nc\nd") << 0 << QStringLiteral("class Adresse@3");
    }
    void click_selects_the_line_and_focuses_the_editor()
    {
        QFETCH(QString, text);
        QFETCH(int, knoten);
        QFETCH(QString, zeile);
        FrmHaupt *f = dokument(text);
        f->FunktionsBrowser();
        // Caret at 0 and focus on the tree, so that the click's selection and focus move can both
        // be seen.
        f->txtEdit->SetSelStart(0);
        f->trvCode->setFocus();
        QTreeWidgetItem *k = f->trvCode->topLevelItem(knoten);
        QVERIFY(k);
        // A real mouse click on the item's rectangle rather than a direct slot call.
        QTest::mouseClick(f->trvCode->viewport(), Qt::LeftButton, {}, f->trvCode->visualItemRect(k).center());
        QCOMPARE(f->txtEdit->SelText(), zeile);
        // The selection covers the line without its line end, starting at the line's character
        // offset.
        QCOMPARE(f->txtEdit->SelStart(), int(text.indexOf(zeile)));
        QCOMPARE(f->window()->focusWidget(), f->txtEdit->scintilla());
        QCOMPARE(f->txtEdit->Text(), text);
    }

    void click_on_an_empty_tree_does_nothing()
    {
        // No line is a definition, so the tree stays empty. A direct slot call and a click on the
        // empty viewport must both leave caret, selection and focus as they were.
        FrmHaupt *f = dokument(QStringLiteral("a\nb\nc\n"));
        f->FunktionsBrowser();
        QCOMPARE(f->trvCode->topLevelItemCount(), 0);
        f->txtEdit->SetSelStart(2);
        f->trvCode->setFocus();
        f->trvCode_Click();
        QTest::mouseClick(f->trvCode->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(f->txtEdit->SelStart(), 2);
        QCOMPARE(f->txtEdit->SelText(), QString());
        QCOMPARE(f->window()->focusWidget(), f->trvCode);
    }

    void keys_name_their_line()
    {
        // The number after the last '@' is the line. A key without '@', or with nothing after it,
        // yields -1.
        QCOMPARE(funktionsbrowser::zeile_aus_schluessel(QStringLiteral("def a@b()@17")), 17);
        QCOMPARE(funktionsbrowser::zeile_aus_schluessel(QStringLiteral("@0")), 0);
        QCOMPARE(funktionsbrowser::zeile_aus_schluessel(QStringLiteral("ohne")), -1);
        QCOMPARE(funktionsbrowser::zeile_aus_schluessel(QStringLiteral("a@")), -1);
    }
};

QTEST_MAIN(TstFunktionsbrowser)
#include "tst_funktionsbrowser.moc"
