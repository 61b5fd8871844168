#include <Qsci/qsciscintilla.h>
#include <QFont>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include "../editor/fensterumgebung.h"
#include "codetools/codebrowser.h"
#include "platform/codeeditor/codeeditor.h"
#include "shell/register.h"

namespace {

// An entry as "text|R,G,B|fett" or "text|R,G,B|-".
QStringList eintraege(QTreeWidget *l)
{
    QStringList aus;
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *e = l->topLevelItem(i);
        const QColor c = e->foreground(0).color();
        aus << QStringLiteral("%1|%2,%3,%4|%5")
                   .arg(e->text(0))
                   .arg(c.red())
                   .arg(c.green())
                   .arg(c.blue())
                   .arg(e->font(0).bold() ? QStringLiteral("fett") : QStringLiteral("-"));
    }
    return aus;
}

}  // namespace

class TstCodebrowser : public QObject {
    Q_OBJECT
    Fensterumgebung *m_u = nullptr;

    FrmHaupt *dokument(const QString &text, const QString &suchbegriffe)
    {
        frmProjekt()->txtCodeBrowser->setText(suchbegriffe);
        FrmHaupt *f = neues_dokument();
        f->txtEdit->SetText(text);
        f->codebrowser_einlesen();
        return f;
    }

private slots:
    void init() { m_u = new Fensterumgebung; }
    void cleanup() { delete m_u; }

    void lines_that_begin_with_a_search_word_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("suchbegriffe");
        QTest::addColumn<QStringList>("liste");
        const QString fuenf = QStringLiteral("a\nb\nc\nd\ne\nf\n");
        QTest::newRow("line 7, padded") << fuenf + QStringLiteral("function x()") << QStringLiteral("function|class")
                                        << QStringList{"0007: function x()|255,0,0|-"};
        QTest::newRow("indented line is listed, not as a definition")
            << QStringLiteral("x\n  function foo()") << QStringLiteral("function|class")
            << QStringList{"0002:   function foo()|0,0,255|-"};
        QTest::newRow("Sub over three characters") << QStringLiteral("Subtotal = 1\nx") << QStringLiteral("Sub|Function")
                                                   << QStringList{"0001: Subtotal = 1|255,0,0|fett"};
        QTest::newRow("kinds") << QStringLiteral("class A\nCLASS B\ndef f():\nproc p\nProcedure q\nProcedureDLL r\n"
                                                 "Procedure.l s\nStructure T\nFUNCTION u\nother")
                               << QStringLiteral("class|CLASS|def|proc|Proc|Struct|FUNC|other")
                               << QStringList{"0001: class A|128,0,0|fett",      "0002: CLASS B|128,0,0|fett",
                                              "0003: def f():|255,0,0|fett",     "0004: proc p|255,0,0|fett",
                                              "0005: Procedure q|255,0,0|fett",  "0006: ProcedureDLL r|255,0,0|fett",
                                              "0007: Procedure.l s|255,0,0|fett", "0008: Structure T|255,0,0|fett",
                                              "0009: FUNCTION u|255,0,0|-",      "0010: other|0,0,255|-"};
        QTest::newRow("case counts") << QStringLiteral("Function a\nfunction b") << QStringLiteral("function|x")
                                     << QStringList{"0002: function b|255,0,0|-"};
        QTest::newRow("one word without bar lists every line")
            << QStringLiteral("a\n\nb") << QStringLiteral("zzz")
            << QStringList{"0001: a|0,0,255|-", "0002: |0,0,255|-", "0003: b|0,0,255|-"};
        QTest::newRow("empty word list") << QStringLiteral("a\nb") << QString() << QStringList();
        QTest::newRow("word longer than twelve") << QStringLiteral("abcdefghijklmn\nx")
                                                 << QStringLiteral("abcdefghijklm|y") << QStringList();
        QTest::newRow("word with a leading blank") << QStringLiteral("  foo\nfoo") << QStringLiteral(" foo|y")
                                                   << QStringList();
        QTest::newRow("line breaks of every kind")
            << QStringLiteral("def a\r\ndef b\rdef c\ndef d") << QStringLiteral("def|x")
            << QStringList{"0001: def a|255,0,0|fett", "0002: def b|255,0,0|fett", "0003: def c|255,0,0|fett",
                           "0004: def d|255,0,0|fett"};
    }
    void lines_that_begin_with_a_search_word()
    {
        QFETCH(QString, text);
        QFETCH(QString, suchbegriffe);
        QFETCH(QStringList, liste);
        FrmHaupt *f = dokument(text, suchbegriffe);
        QCOMPARE(eintraege(f->lstvCodeBrowser), liste);
        QCOMPARE(f->lstvCodeBrowser->columnCount(), 2);
        QCOMPARE(f->lstvCodeBrowser->headerItem()->text(0), QStringLiteral("Code-Browser"));
        QCOMPARE(f->lstvCodeBrowser->headerItem()->text(1), QStringLiteral("Zeile"));
        QVERIFY(f->lstvCodeBrowser->isColumnHidden(1));
        for (int i = 0; i < liste.size(); ++i)
            QCOMPARE(f->lstvCodeBrowser->topLevelItem(i)->text(0).left(4).toInt(),
                     f->lstvCodeBrowser->topLevelItem(i)->data(1, Qt::DisplayRole).toInt());
    }

    void fewer_than_two_lines_empty_the_list_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("one line") << QStringLiteral("function a()");
    }
    void fewer_than_two_lines_empty_the_list()
    {
        QFETCH(QString, text);
        FrmHaupt *f = dokument(QStringLiteral("function a\nfunction b"), QStringLiteral("function|x"));
        QCOMPARE(f->lstvCodeBrowser->topLevelItemCount(), 2);
        f->txtEdit->SetText(text);
        f->codebrowser_einlesen();
        QCOMPARE(f->lstvCodeBrowser->topLevelItemCount(), 0);
        QCOMPARE(f->lstvCodeBrowser->columnCount(), 0);
    }

    // Numbers of four digits and more stand as they are; no line is beyond the scan.
    void long_documents_are_scanned_to_the_end()
    {
        QStringList zeilen(40000, QStringLiteral("x"));
        zeilen[1233] = QStringLiteral("def mitte");
        zeilen[39998] = QStringLiteral("def ende");
        FrmHaupt *f = dokument(zeilen.join(u'\n'), QStringLiteral("def|y"));
        QCOMPARE(eintraege(f->lstvCodeBrowser),
                 (QStringList{"1234: def mitte|255,0,0|fett", "39999: def ende|255,0,0|fett"}));
        QCOMPARE(f->lstvCodeBrowser->topLevelItem(1)->data(1, Qt::DisplayRole).toInt(), 39999);
    }

    void click_selects_the_line_and_focuses_the_editor()
    {
        const QString text = QStringLiteral("eins\ndef zwei():\ndrei\ndef vier():\n");
        FrmHaupt *f = dokument(text, QStringLiteral("def|x"));
        f->txtEdit->SetSelStart(0);
        f->lstvCodeBrowser->setCurrentItem(f->lstvCodeBrowser->topLevelItem(1));
        f->lstvCodeBrowser_Click();
        QCOMPARE(f->txtEdit->SelStart(), int(text.indexOf(QStringLiteral("def vier"))));
        QVERIFY(f->txtEdit->SelText().startsWith(QStringLiteral("def vier():")));
        QCOMPARE(f->window()->focusWidget(), f->txtEdit->scintilla());
        QCOMPARE(f->txtEdit->Text(), text);
    }

    // The caret and the selection of the visible editor stay as they were.
    void scan_leaves_the_editor_alone()
    {
        FrmHaupt *f = dokument(QStringLiteral("def a\ndef b\n"), QStringLiteral("def|x"));
        f->txtEdit->SetSelStart(3);
        f->codebrowser_einlesen();
        QCOMPARE(f->txtEdit->SelStart(), 3);
        QCOMPARE(f->txtEdit->SelText(), QString());
    }
};

QTEST_MAIN(TstCodebrowser)
#include "tst_codebrowser.moc"
