/*
 * Qt tests for the code browser list of a main editor window. Each test builds a document in its
 * own Fensterumgebung after setting the search words on the project window's txtCodeBrowser. It
 * then compares the tree's entries, rendered by eintraege as "text|R,G,B|fett" or "-", with fixed
 * rows or with frisch_gelesen, which runs codebrowser_eintraege over the whole text. The cases
 * cover the matching rules, the list emptying on short texts, long documents, clicks, the refill
 * after typing rests, random edits and a load checked against a full reading, the cost of a key,
 * and the caret being left alone.
 */
#include <Qsci/qsciscintilla.h>
#include <QFile>
#include <QFont>
#include <QHeaderView>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>

#include "../editor/fensterumgebung.h"
#include "codetools/codebrowser.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/textdatei.h"
#include "shell/register.h"

namespace {

// An entry as "text|R,G,B|fett" or "text|R,G,B|-".
QStringList eintraege(QTreeWidget *l)
{
    // Only column 0 is read (text, foreground colour and bold); the hidden line number in column 1
    // is left to zeilen_stimmen.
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

// The entries a reading of the whole text gives, in the form above (none for a text of
// fewer than two lines).
QStringList frisch_gelesen(const QString &text, const QString &suchbegriffe)
{
    QStringList aus;
    const QStringList zeilen = textdatei::dokumentzeilen(text);
    // The size check follows the window's rule, seen in fewer_than_two_lines_empty_the_list, that
    // a text of fewer than two lines lists nothing, so the comparisons agree on short texts too.
    if (zeilen.size() < 2)
        return aus;
    for (const CodebrowserEintrag &e : codebrowser_eintraege(zeilen, suchbegriffe))
        aus << QStringLiteral("%1|%2,%3,%4|%5")
                   .arg(e.text())
                   .arg(e.farbe.red())
                   .arg(e.farbe.green())
                   .arg(e.farbe.blue())
                   .arg(e.fett ? QStringLiteral("fett") : QStringLiteral("-"));
    return aus;
}

// Whether every entry's hidden line number is the one its text shows.
bool zeilen_stimmen(QTreeWidget *l)
{
    // Takes the number before the first colon and compares it with column 1 read as an int; for
    // example "0007: function x()" gives 7, since toInt ignores the leading zeros.
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (l->topLevelItem(i)->text(0).section(u':', 0, 0).toInt() != l->topLevelItem(i)->data(1, Qt::DisplayRole).toInt())
            return false;
    return true;
}

}  // namespace

class TstCodebrowser : public QObject {
    Q_OBJECT
    Fensterumgebung *m_u = nullptr;

    // The search words go to the project window before the document is made; the text is then set
    // and the list filled at once by codebrowser_einlesen, so every test starts from a list of the
    // full text.
    FrmHaupt *dokument(const QString &text, const QString &suchbegriffe)
    {
        frmProjekt()->txtCodeBrowser->setText(suchbegriffe);
        FrmHaupt *f = neues_dokument();
        f->txtEdit->SetText(text);
        f->codebrowser_einlesen();
        return f;
    }

private slots:
    // Each test function runs inside its own Fensterumgebung, created before it and deleted after
    // it.
    void init() { m_u = new Fensterumgebung; }
    void cleanup() { delete m_u; }

    // The rows fix the matching rules: the words are split at "|", must stand at the very start of
    // a line and match with case, and line numbers are padded to four digits. Kinds show in red,
    // dark red or blue, some in bold.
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
        // "Subtotal" begins with "Sub", so the prefix alone decides, and the line is listed red
        // and bold.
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
        // An empty word list, a word of thirteen characters and a word with a leading blank each
        // leave the list empty.
        QTest::newRow("empty word list") << QStringLiteral("a\nb") << QString() << QStringList();
        QTest::newRow("word longer than twelve") << QStringLiteral("abcdefghijklmn\nx")
                                                 << QStringLiteral("abcdefghijklm|y") << QStringList();
        QTest::newRow("word with a leading blank") << QStringLiteral("  foo\nfoo") << QStringLiteral(" foo|y")
                                                   << QStringList();
        // CR LF, a lone CR and LF each end a line, so the four definitions are numbered 1 to 4.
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
        // Besides the entries: two columns with these headers, the line column hidden, and its
        // value equal to the four-digit prefix of each entry's text.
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
        // The list is first filled with two entries, so that the check sees a full list emptied
        // and not one that was never filled; after the short text even the columns are gone.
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

    // Typing never waits for the list: it follows once typing rests, a line typed in the
    // middle moving the entries behind it.
    void the_list_shows_a_typed_line_once_typing_rests()
    {
        const QString text = QStringLiteral("function eins()\nx\n");
        FrmHaupt *f = dokument(text, QStringLiteral("function|class"));
        f->btnCodeBrowser_Click();
        QVERIFY(!f->lstvCodeBrowser->isHidden());
        const QStringList vorher = {QStringLiteral("0001: function eins()|255,0,0|-")};
        QCOMPARE(eintraege(f->lstvCodeBrowser), vorher);
        QsciScintilla *sci = f->txtEdit->scintilla();
        f->txtEdit->SetSelStart(int(text.size()));
        QTest::keyClicks(sci, QStringLiteral("function zwei()"));
        QCOMPARE(eintraege(f->lstvCodeBrowser), vorher);
        QTRY_COMPARE(eintraege(f->lstvCodeBrowser),
                     (QStringList{QStringLiteral("0001: function eins()|255,0,0|-"),
                                  QStringLiteral("0003: function zwei()|255,0,0|-")}));
        f->txtEdit->SetSelStart(0);
        QTest::keyClicks(sci, QStringLiteral("class A"));
        QTest::keyClick(sci, Qt::Key_Return);
        QTRY_COMPARE(eintraege(f->lstvCodeBrowser),
                     (QStringList{QStringLiteral("0001: class A|128,0,0|fett"),
                                  QStringLiteral("0002: function eins()|255,0,0|-"),
                                  QStringLiteral("0004: function zwei()|255,0,0|-")}));
        QVERIFY(zeilen_stimmen(f->lstvCodeBrowser));
        // Return was typed as CR LF while the loaded lines keep their LF, so the text mixes both
        // breaks.
        QCOMPARE(f->txtEdit->Text(), QStringLiteral("class A\r\nfunction eins()\nx\nfunction zwei()"));
    }

    // After any edits the list, refilled from the lines they touched, is what a reading of
    // the whole text gives: line breaks typed, split and joined (CR and LF apart, too),
    // lines gone and come, edits at the start and the end.
    void edits_leave_the_list_as_a_whole_reading_would_data()
    {
        // Eight seeds give eight random runs that repeat the same way each time.
        QTest::addColumn<int>("saat");
        for (int saat = 1; saat <= 8; ++saat)
            QTest::newRow(qPrintable(QStringLiteral("saat %1").arg(saat))) << saat;
    }
    void edits_leave_the_list_as_a_whole_reading_would()
    {
        QFETCH(int, saat);
        QRandomGenerator zufall{quint32(saat)};
        // The pieces mix a lone CR, LF and CR LF, the halves "fun" and "ction" that can join into
        // a keyword, an empty piece that only deletes, and a block of several lines.
        const QStringList stuecke = {QStringLiteral("function a()"), QStringLiteral("  class B"), QStringLiteral("x = 1"),
                                     QStringLiteral("def c"), QStringLiteral("Sub"), QStringLiteral("\r"),
                                     QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r\nclass D\n"),
                                     QStringLiteral("fun"), QStringLiteral("ction"), QString(),
                                     QStringLiteral("Sub e\r\n\r\nx\rdef f\n  class G\n")};
        const QString woerter = QStringLiteral("function|class|def|Sub");
        auto stueck = [&] { return stuecke.at(zufall.bounded(int(stuecke.size()))); };
        QString text;
        // Two hundred random pieces, each followed by LF, make the starting text.
        for (int i = 0; i < 200; ++i)
            text += stueck() + QStringLiteral("\n");
        FrmHaupt *f = dokument(text, woerter);
        f->btnCodeBrowser_Click();
        QsciScintilla *sci = f->txtEdit->scintilla();
        for (int runde = 0; runde < 60; ++runde) {
            const int edits = 1 + int(zufall.bounded(5));
            for (int k = 0; k < edits; ++k) {
                // ASCII only: positions of the core are offsets of the text.
                const long n = sci->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
                // von lies in 0..n. bis is von plus 0 to 7 characters, or in about one edit of ten
                // 0 to 119, clamped to n, so that edits also cut long spans and reach the end of
                // the text.
                const long von = long(zufall.bounded(int(n) + 1));
                const long bis = qMin(n, von + long(zufall.bounded(zufall.bounded(10) == 0 ? 120 : 8)));
                sci->SendScintilla(QsciScintillaBase::SCI_SETSEL, von, bis);
                const QByteArray neu = stueck().toLatin1();
                sci->SendScintilla(QsciScintillaBase::SCI_REPLACESEL, 0UL, neu.constData());
            }
            // The refill runs directly instead of after the pause timer. It is then checked
            // against a full reading and against the hidden line numbers.
            f->codebrowser_nach_pause();
            QCOMPARE(eintraege(f->lstvCodeBrowser), frisch_gelesen(f->txtEdit->Text(), woerter));
            QVERIFY(zeilen_stimmen(f->lstvCodeBrowser));
        }
        // Checks that the random edits did not wear the text down to a few lines.
        QVERIFY(f->txtEdit->LineTotal() > 20);
    }

    // A file loaded into the window replaces the text without a change; the next refill
    // lists the loaded text, however few lines the edit after it touched.
    void after_a_load_the_list_follows_the_loaded_text()
    {
        const QString woerter = QStringLiteral("function|class");
        FrmHaupt *f = dokument(QStringLiteral("function a\nx\nfunction b\n"), woerter);
        f->btnCodeBrowser_Click();
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("neu.txt"));
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("x\nclass C\ny\nz\nfunction d\n");
        datei.close();
        QVERIFY(f->txtEdit->LoadFromFile(pfad));
        f->txtEdit->SetSelStart(0);
        f->txtEdit->SetSelText(QStringLiteral("w"));
        f->codebrowser_nach_pause();
        QCOMPARE(eintraege(f->lstvCodeBrowser), frisch_gelesen(f->txtEdit->Text(), woerter));
        QCOMPARE(eintraege(f->lstvCodeBrowser).size(), 2);
    }

    // A key with the list open costs about what it costs with the list closed, counting
    // the refill that follows once typing rests: the refill reads the lines the key
    // changed, not the document (a ratio within one run). Each key in the thread's
    // processor time: a key takes a few milliseconds, and on a busy machine the wait for
    // the processor or for the display's server stretches some keys many times over.
    void a_key_with_the_list_open_costs_no_more_than_with_it_closed()
    {
        QString text;
        for (int i = 0; i < 60000; ++i)
            text += (i % 4 == 0 ? QStringLiteral("function f%1(a, b) {\n") : QStringLiteral("    return a + b; // %1\n")).arg(i);
        FrmHaupt *f = dokument(text, QStringLiteral("function|class"));
        QVERIFY(text.size() > 1500000);
        f->btnCodeBrowser_Click();
        QsciScintilla *sci = f->txtEdit->scintilla();
        sci->setFocus();
        // Into the last definition, near the end of the document.
        f->txtEdit->SetSelStart(int(text.lastIndexOf(QStringLiteral("(a, b)"))));
        // Each timing covers one key and the deferred refill run at once, with processEvents on
        // both sides so the work the key leaves pending counts toward it.
        auto taste = [&](char zeichen) {
            return testumgebung::kuerzeste_ms(1, [&] {
                QTest::keyClick(sci, zeichen);
                QCoreApplication::processEvents();
                f->codebrowser_nach_pause();  // the refill that waits for a rest, at once
                QCoreApplication::processEvents();
            });
        };
        QList<double> zu, offen;
        // Eight rounds alternate three keys with the list hidden and three with it shown, giving
        // 24 timings each; the "w" after showing is timed but kept in neither list.
        for (int runde = 0; runde < 8; ++runde) {
            f->sichtbar_setzen(QStringLiteral("lstvCodeBrowser"), false);
            for (int i = 0; i < 3; ++i)
                zu << taste('q');
            f->sichtbar_setzen(QStringLiteral("lstvCodeBrowser"), true);
            taste('w');  // brings the list up to the keys typed while it was closed
            for (int i = 0; i < 3; ++i)
                offen << taste('e');
        }
        std::sort(zu.begin(), zu.end());
        std::sort(offen.begin(), offen.end());
        // The medians are element 12 of each sorted 24. The open median may reach three times the
        // closed one plus 2 ms; for example, closed at 1.5 ms allows open below 6.5 ms.
        const double m_zu = zu.at(zu.size() / 2), m_offen = offen.at(offen.size() / 2);
        qInfo("per key: %.2f ms with the list closed, %.2f ms open", m_zu, m_offen);
        QVERIFY2(m_offen < 3 * m_zu + 2.0, qPrintable(QStringLiteral("closed %1 ms, open %2 ms").arg(m_zu).arg(m_offen)));
        QVERIFY(eintraege(f->lstvCodeBrowser).last().startsWith(QStringLiteral("59997: function f59996")));
        QVERIFY(zeilen_stimmen(f->lstvCodeBrowser));
    }

    // The caret and the selection of the visible editor stay as they were.
    void scan_leaves_the_editor_alone()
    {
        FrmHaupt *f = dokument(QStringLiteral("def a\ndef b\n"), QStringLiteral("def|x"));
        // Reading the lines for the list must not move the caret or make a selection in the
        // editor.
        f->txtEdit->SetSelStart(3);
        f->codebrowser_einlesen();
        QCOMPARE(f->txtEdit->SelStart(), 3);
        QCOMPARE(f->txtEdit->SelText(), QString());
    }
};

QTEST_MAIN(TstCodebrowser)
#include "tst_codebrowser.moc"
