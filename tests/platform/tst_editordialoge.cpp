/*
 * Checks the find, replace and replace-all functions of editordialoge against a CodeEditor, along
 * with the dialogs and keys that open them. Each search is described by a Suche record holding the
 * term, the replacement and option flags, and its result is read back as the editor's selection.
 * Regular-expression searches must end within a multiple of kSuchzeit_ms. A search that gives up
 * must say so through its out-flag rather than report a plain miss. The last search is
 * process-wide state: the find dialog fills it and find-next reads it, so a test resets it before
 * relying on it.
 */
#include "testumgebung.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFontComboBox>
#include <QSpinBox>

#include "platform/codeeditor/codeeditor.h"
#include "platform/codeeditor/editordialoge.h"
#include "platform/codeeditor/editoreigenschaften.h"

using editordialoge::Suche;

namespace {
// What a search came to, beside a match's offset.
constexpr int kNichts = -1;
// kAbbruch marks a search that set the out-flag and gave up. kNichts marks one that ran through
// and found nothing.
constexpr int kAbbruch = -2;
}  // namespace

class TstEditorDialoge : public QObject {
    Q_OBJECT
private slots:
    void finden_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("begriff");
        QTest::addColumn<int>("optionen");  // 1 case, 2 word, 4 regex, 8 up
        QTest::addColumn<int>("treffer");   // offset of the match, -1 none
        QTest::addColumn<int>("laenge");
        // Each row gives the text, the caret offset, the term, the option bits, and the expected
        // offset and length, all counted in characters.
        QTest::newRow("einfach") << "aXb axb" << 0 << "axb" << 0 << 0 << 3;
        // Case-sensitive, the "aXb" at 0 no longer matches, so the hit is at 4.
        QTest::newRow("gross-klein") << "aXb axb" << 0 << "axb" << 1 << 4 << 3;
        QTest::newRow("ganzes-wort") << "Bäume Baum" << 0 << "Baum" << 2 << 6 << 4;
        QTest::newRow("regulaer") << "x12 y345" << 0 << "[0-9]{3}" << 4 << 5 << 3;
        // Nothing follows offset 4, so the search wraps around to 0.
        QTest::newRow("umbruch-nach-vorn") << "ab ab" << 4 << "ab" << 0 << 0 << 2;
        // Searching upwards from 5, the match before the caret is the "ab" at 3.
        QTest::newRow("aufwaerts") << "ab ab ab" << 5 << "ab" << 8 << 3 << 2;
        QTest::newRow("nicht-da") << "abc" << 0 << "z" << 0 << -1 << 0;
        // Starting at 1, inside the first "äöü", the next whole match is at 6. Offsets count
        // characters, not UTF-8 bytes.
        QTest::newRow("umlaute-offsets") << "äöü x äöü" << 1 << "äöü" << 0 << 6 << 3;
        // Regular expressions: the syntax of ECMAScript, line by line, by character.
        QTest::newRow("regulaer-gruppe-und-rueckbezug") << "ab abab x" << 0 << "(ab)\\1" << 4 << 3 << 4;
        // Searching backwards from 7, "a3" at 6 reaches past the caret, so the match is "a2" at 3.
        // In the next row nothing ends before 1, so the search wraps to the last match at 5.
        QTest::newRow("regulaer-rueckwaerts") << "a1 a2 a3 a4" << 7 << "a\\d" << 12 << 3 << 2;
        QTest::newRow("regulaer-rueckwaerts-umbruch") << "a1 b a2" << 1 << "a\\d" << 12 << 5 << 2;
        QTest::newRow("regulaer-gross-klein") << "ABC abc" << 0 << "abc" << 5 << 4 << 3;
        QTest::newRow("regulaer-ohne-gross-klein") << "xABC abc" << 0 << "abc" << 4 << 1 << 3;
        // Case folding also covers letters beyond ASCII, so "ärger" matches "ÄRGER".
        QTest::newRow("regulaer-umlaut-ohne-gross-klein") << "x ÄRGER" << 0 << "ärger" << 4 << 2 << 5;
        // "Nur ganze Wörter" does not narrow a regular expression; \b does.
        QTest::newRow("regulaer-ganzes-wort-ohne-wirkung") << "Baumhaus Baum" << 0 << "Baum" << 6 << 0 << 4;
        QTest::newRow("regulaer-wortgrenze") << "Baumhaus Baum" << 0 << "Baum\\b" << 4 << 9 << 4;
        QTest::newRow("regulaer-zeilenanfang") << "xab\nab" << 0 << "^ab" << 4 << 4 << 2;
        // The caret at 2 is not a line start for ^, so the search wraps to the "ab" at 0.
        QTest::newRow("regulaer-zeilenanfang-nicht-am-caret") << "ab ab\nx" << 2 << "^ab" << 4 << 0 << 2;
        QTest::newRow("regulaer-zeilenende") << "ab x\nab" << 0 << "ab$" << 4 << 5 << 2;
        QTest::newRow("regulaer-keine-zeile-uebergreifend") << "a\nb" << 0 << "a.b" << 4 << -1 << 0;
        // The dot matches € as one character, though it takes three bytes in UTF-8.
        QTest::newRow("regulaer-zeichen-statt-bytes") << "x€y z" << 0 << "x.y" << 4 << 0 << 3;
        QTest::newRow("regulaer-unicode-escape") << "a € b" << 0 << "\\u20ac" << 4 << 2 << 1;
        // An invalid pattern finds nothing, and finden returns false.
        QTest::newRow("regulaer-ungueltig") << "a(b" << 0 << "(b" << 4 << -1 << 0;
        // Twelve capture groups are accepted, and the match spans the twelve letters from offset
        // 1.
        QTest::newRow("regulaer-zwoelf-gruppen") << "xabcdefghijklm" << 0 << "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)" << 4
                                                 << 1 << 12;
    }
    void finden()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(QString, begriff);
        QFETCH(int, optionen);
        QFETCH(int, treffer);
        QFETCH(int, laenge);
        CodeEditor ed;
        ed.SetText(text);
        ed.SetSelStart(start);
        Suche s;
        s.begriff = begriff;
        s.gross_klein = optionen & 1;
        s.ganzes_wort = optionen & 2;
        s.regulaer = optionen & 4;
        s.rueckwaerts = optionen & 8;
        // finden returns whether it found a match. On a hit, the match becomes the selection.
        QCOMPARE(editordialoge::finden(&ed, s), treffer >= 0);
        if (treffer >= 0) {
            QCOMPARE(ed.SelStart(), treffer);
            QCOMPARE(ed.SelLength(), laenge);
        }
    }

    // Regular expressions over long lines, and patterns that backtrack without end: find,
    // replace and replace-all each end in bounded time, with the answer or with the word
    // that the search was given up, never with a claim that it did not make.
    void suchen_endet_data()
    {
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QString>("einheit");  // the text: einheit so many times, then anhang
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("anhang");
        QTest::addColumn<int>("von");          // the first match, kNichts, kAbbruch
        QTest::addColumn<int>("laenge");
        QTest::addColumn<int>("alle");         // the matches replace-all replaces, kAbbruch
        const int mb = 1024 * 1024;
        // On thousands of a's with no x or c, these patterns fail outright in time and report
        // kNichts. With the missing letter appended, they match from 0 to the end, for example
        // 2500 pairs plus "c" gives 5001.
        QTest::newRow("a.*x-20000") << "a.*x" << "a" << 20000 << "" << kNichts << 0 << 0;
        QTest::newRow("(a|b)*c-5000") << "(a|b)*c" << "a" << 5000 << "" << kNichts << 0 << 0;
        QTest::newRow("(a|b)*c-5000-treffer") << "(a|b)*c" << "ab" << 2500 << "c" << 0 << 5001 << 1;
        QTest::newRow("a.*x-4mb") << "a.*x" << "a" << 4 * mb << "" << kNichts << 0 << 0;
        QTest::newRow("a.*x-4mb-treffer") << "a.*x" << "a" << 4 * mb << "x" << 0 << 4 * mb + 1 << 1;
        QTest::newRow("(a*)*b-5000") << "(a*)*b" << "a" << 5000 << "" << kNichts << 0 << 0;
        // Replace-all searches once per match: each search stays near its match.
        QTest::newRow("wort;-200000-mal") << "\\w+;" << "wort; " << 200000 << "" << 0 << 5 << 200000;
        QTest::newRow("x-am-ende-von-4mb") << "x" << "a" << 4 * mb << "x" << 4 * mb << 1 << 1;
        // A long line is matched a stretch at a time: ends of line and of words are where
        // the line has them, not where a stretch ends.
        QTest::newRow("ä$-1000") << "ä$" << "ä" << 1000 << "" << 999 << 1 << 1;
        // Only the a at 999, before the space, and the final a end a word, so replace-all makes
        // two replacements.
        QTest::newRow("a\\b-1000") << "a\\b" << "a" << 1000 << " a" << 999 << 1 << 2;
        // The lookbehind finds the a before each of the 500 b's.
        QTest::newRow("(?<=a)b-1000") << "(?<=a)b" << "ab" << 500 << "" << 1 << 1 << 500;
        // Exponential backtracking, and quadratic work between two steps of backtracking.
        QTest::newRow("(a*)*b-5000-mit-b-dahinter") << "(a*)*b" << "a" << 5000 << "cb" << kAbbruch << 0 << kAbbruch;
        QTest::newRow("(a|aa)+$-40") << "(a|aa)+$" << "a" << 40 << "b" << kAbbruch << 0 << kAbbruch;
        QTest::newRow("(?:a*b|a)*c-1mb") << "(?:a*b|a)*c" << "a" << mb << "c" << kAbbruch << 0 << kAbbruch;
        // Each search ends in time, but there are many: replace-all's together are bounded.
        QTest::newRow("(a|aa)+c|b-viele-zeilen")
            << "(a|aa)+c|b" << QString(24, QLatin1Char('a')) + "b\n" << 2000 << "" << 24 << 1 << kAbbruch;
    }
    void suchen_endet()
    {
        QFETCH(QString, muster);
        QFETCH(QString, einheit);
        QFETCH(int, anzahl);
        QFETCH(QString, anhang);
        QFETCH(int, von);
        QFETCH(int, laenge);
        QFETCH(int, alle);
        const QString text = einheit.repeated(anzahl) + anhang;
        Suche s;
        s.begriff = muster;
        s.ersatz = QStringLiteral("X");
        s.regulaer = true;
        // A hang fails here within the test's time; a crash fails at once.
        const qint64 grenze = 4 * editordialoge::kSuchzeit_ms;
        QElapsedTimer uhr;

        CodeEditor ed;
        ed.SetText(text);
        for (int weg = 0; weg < 2; ++weg) {  // finden, then ersetzen from the same place
            ed.SetSelStart(0);
            bool abgebrochen = false;
            uhr.start();
            // With nothing selected, ersetzen only selects the first match. Both passes therefore
            // expect the same selection, and the text stays unchanged.
            const bool gefunden = weg == 0 ? editordialoge::finden(&ed, s, &abgebrochen)
                                           : editordialoge::ersetzen(&ed, s, &abgebrochen);
            QVERIFY2(uhr.elapsed() < grenze, qPrintable(QString::number(uhr.elapsed())));
            QCOMPARE(gefunden, von >= 0);
            // The out-flag is set only for a search that gave up, never for a plain miss.
            QCOMPARE(abgebrochen, von == kAbbruch);
            if (von >= 0) {
                QCOMPARE(ed.SelStart(), von);
                QCOMPARE(ed.SelLength(), laenge);
            }
        }
        QCOMPARE(ed.Text(), text);
        if (von >= 0) {
            // The selected match is replaced; the search goes on after it.
            editordialoge::ersetzen(&ed, s);
            QCOMPARE(ed.Text(), text.left(von) + QLatin1Char('X') + text.mid(von + laenge));
            // The text is restored so that replace-all starts from the original.
            ed.SetText(text);
        }

        bool abgebrochen = false;
        uhr.start();
        // No test text contains a capital X, so counting X afterwards measures exactly what
        // replace-all did, including after it gave up partway.
        const int n = editordialoge::alle_ersetzen(&ed, s, &abgebrochen);
        QVERIFY2(uhr.elapsed() < grenze, qPrintable(QString::number(uhr.elapsed())));
        QCOMPARE(abgebrochen, alle == kAbbruch);
        if (alle != kAbbruch)
            QCOMPARE(n, alle);
        QCOMPARE(ed.Text().count(QLatin1Char('X')), n);  // what it says it replaced, no more, no less
    }

    void ersetzen_und_alle_ersetzen()
    {
        CodeEditor ed;
        ed.SetText(QStringLiteral("a1 b22 c333"));
        Suche s;
        s.begriff = QStringLiteral("([a-z])([0-9]+)");
        s.ersatz = QStringLiteral("\\2\\1");
        s.regulaer = true;
        // \2\1 swaps each match's two groups. All three replacements form one undo step, which
        // restores the original text.
        QCOMPARE(editordialoge::alle_ersetzen(&ed, s), 3);
        QCOMPARE(ed.Text(), QStringLiteral("1a 22b 333c"));
        ed.UndoEdit();
        QCOMPARE(ed.Text(), QStringLiteral("a1 b22 c333"));

        ed.SetText(QStringLiteral("x x x"));
        ed.SetSelStart(0);
        Suche t;
        t.begriff = QStringLiteral("x");
        t.ersatz = QStringLiteral("yy");
        QVERIFY(editordialoge::ersetzen(&ed, t));  // selects the first
        QVERIFY(editordialoge::ersetzen(&ed, t));  // replaces it, selects the next
        QCOMPARE(ed.Text(), QStringLiteral("yy x x"));
        // After "yy" took the first x's place, the next x sits at 3.
        QCOMPARE(ed.SelStart(), 3);

        Suche leer;
        leer.begriff = QStringLiteral("^");
        leer.ersatz = QStringLiteral("> ");
        leer.regulaer = true;
        ed.SetText(QStringLiteral("a\nb"));
        // The empty match of ^ is replaced once per line start, giving 2 for two lines, and the
        // search moves on past each one.
        QCOMPARE(editordialoge::alle_ersetzen(&ed, leer), 2);
        QCOMPARE(ed.Text(), QStringLiteral("> a\n> b"));
    }

    void weitersuchen_meldet_nichts_gefunden()
    {
        // The texts of the messages shown come back through dialoge.texte().
        testumgebung::SkriptDialoge dialoge;
        // letzte_suche is shared across the process, so it is reset before this test sets its
        // term.
        editordialoge::letzte_suche() = Suche{};
        editordialoge::letzte_suche().begriff = QStringLiteral("fehlt");
        CodeEditor ed;
        ed.SetText(QStringLiteral("abc"));
        ed.RunEditorCommand(cmdFindNext);
        // A miss names the term in a message.
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Der Suchbegriff \"fehlt\" wurde nicht gefunden.")});
        editordialoge::letzte_suche().begriff = QStringLiteral("b");
        ed.RunEditorCommand(cmdFindNext);  // the last search serves every control
        QCOMPARE(ed.SelText(), QStringLiteral("b"));
    }

    void dialoge_blockieren_nicht()
    {
        CodeEditor ed;
        ed.SetText(QStringLiteral("wort"));
        ed.RunEditorCommand(cmdSelectAll);
        // Each dialog opens as a visible, non-modal child of the editor. It is deleted so that the
        // next findChild sees only the new one.
        for (int befehl : {int(cmdFindDialog), int(cmdReplaceDialog), int(cmdPropertiesDialog)}) {
            ed.RunEditorCommand(befehl);
            QDialog *d = ed.findChild<QDialog *>();
            QVERIFY(d);
            QVERIFY(d->isVisible());
            QVERIFY(!d->isModal());
            d->close();
            delete d;
        }
        // Opening the find dialog with "wort" selected makes the selection the last search term.
        QCOMPARE(editordialoge::letzte_suche().begriff, QStringLiteral("wort"));
    }

    // The keys open the dialogs; a control shows one find dialog at a time, in the form
    // last asked for.
    void tasten_zeigen_einen_suchdialog()
    {
        CodeEditor ed;
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        const auto offene = [&ed] {
            QStringList titel;
            for (QDialog *d : ed.findChildren<QDialog *>())
                if (d->isVisible())
                    titel << d->windowTitle();
            return titel;
        };
        struct Taste { Qt::Key key; Qt::KeyboardModifiers mod; const char *titel; };
        // Pressing Ctrl+F twice keeps one Suchen dialog. Ctrl+H turns the shown one into Ersetzen,
        // and Ctrl+Alt+F3 keeps it as Ersetzen.
        for (const Taste &t : {Taste{Qt::Key_F, Qt::ControlModifier, "Suchen"},
                               Taste{Qt::Key_F, Qt::ControlModifier, "Suchen"},
                               Taste{Qt::Key_H, Qt::ControlModifier, "Ersetzen"},
                               Taste{Qt::Key_F3, Qt::ControlModifier | Qt::AltModifier, "Ersetzen"}}) {
            QTest::keyClick(ed.scintilla(), t.key, t.mod);
            QCOMPARE(offene(), QStringList{QString::fromUtf8(t.titel)});
        }
        ed.RunEditorCommand(cmdPropertiesDialog);
        ed.RunEditorCommand(cmdPropertiesDialog);
        QCOMPARE(offene().size(), 2);
        qDeleteAll(ed.findChildren<QDialog *>());
    }

    void gehe_zu_zeile_fragt()
    {
        testumgebung::SkriptDialoge dialoge;
        CodeEditor ed;
        ed.SetText(QStringLiteral("a\nb\nc"));
        dialoge.eingabe_antwort(QStringLiteral("3"));
        ed.RunEditorCommand(cmdGoToLine);
        // The answer is one-based: "3" moves the caret to line index 2.
        QCOMPARE(ed.CurrentLine(), 2);
        QCOMPARE(dialoge.meldungen().first().titel, QStringLiteral("Gehe zu Zeile"));
        // Both a cancelled prompt and an answer that is not a number leave the line at 2.
        dialoge.eingabe_antwort(QString(), false);  // cancelled
        ed.RunEditorCommand(cmdGoToLine);
        QCOMPARE(ed.CurrentLine(), 2);
        dialoge.eingabe_antwort(QStringLiteral("zwei"));
        ed.RunEditorCommand(cmdGoToLine);
        QCOMPARE(ed.CurrentLine(), 2);
        QCOMPARE(dialoge.meldungen().size(), 4);  // the last one is the hint
    }

    void eigenschaften_zeigen_und_uebernehmen()
    {
        CodeEditor ed;
        ed.SetColorAt(8, 0x123456);
        ed.SetSyntaxLanguage(QStringLiteral("CSS"));
        // The dialog reads the editor's current colors, language and font when it is built.
        EditorEigenschaften d(&ed);
        QCOMPARE(d.farbe(8), 0x123456u);
        QCOMPARE(d.sprache()->currentText(), QStringLiteral("CSS"));
        QCOMPARE(d.schriftart()->currentText(), ed.Font().Name);
        // 0xFFFFFFFF reaches the editor unchanged, as the check after uebernehmen shows.
        d.setze_farbe(8, 0xFFFFFFFFu);
        d.setze_farbe(30, 0x00AA00);
        d.option_zeilennummern()->setChecked(true);
        d.option_selbounds()->setChecked(false);
        d.zahlensystem()->setCurrentIndex(d.zahlensystem()->findData(8));
        d.erste_nummer()->setValue(0);
        d.schriftgroesse()->setValue(13.5);
        d.kursiv()->setChecked(true);
        d.durchgestrichen()->setChecked(true);
        d.sprache()->setCurrentText(QStringLiteral("Perl"));
        // uebernehmen writes every field back at once, and Bold, left untouched, stays off.
        d.uebernehmen();
        QCOMPARE(ed.GetColorAt(8), 0xFFFFFFFFu);
        QCOMPARE(ed.GetColorAt(30), 0x00AA00u);
        QVERIFY(ed.LineNumbering());
        QVERIFY(!ed.SelBounds());
        QCOMPARE(ed.LineNumberStyle(), 8L);
        QCOMPARE(ed.LineNumberStart(), 0L);
        QCOMPARE(ed.Font().Size, 13.5);
        QVERIFY(ed.Font().Italic && ed.Font().Strikethrough && !ed.Font().Bold);
        QCOMPARE(ed.SyntaxLanguage(), QStringLiteral("Perl"));
        QCOMPARE(EditorEigenschaften::farbname(14), QStringLiteral("Kommentare"));
    }
};

KORVANE_TEST_MAIN(TstEditorDialoge)
#include "tst_editordialoge.moc"
