#include "testumgebung.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QSpinBox>

#include "platform/codeeditor/codeeditor.h"
#include "platform/codeeditor/editordialoge.h"
#include "platform/codeeditor/editoreigenschaften.h"

using editordialoge::Suche;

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
        QTest::newRow("einfach") << "aXb axb" << 0 << "axb" << 0 << 0 << 3;
        QTest::newRow("gross-klein") << "aXb axb" << 0 << "axb" << 1 << 4 << 3;
        QTest::newRow("ganzes-wort") << "Bäume Baum" << 0 << "Baum" << 2 << 6 << 4;
        QTest::newRow("regulaer") << "x12 y345" << 0 << "[0-9]{3}" << 4 << 5 << 3;
        QTest::newRow("umbruch-nach-vorn") << "ab ab" << 4 << "ab" << 0 << 0 << 2;
        QTest::newRow("aufwaerts") << "ab ab ab" << 5 << "ab" << 8 << 3 << 2;
        QTest::newRow("nicht-da") << "abc" << 0 << "z" << 0 << -1 << 0;
        QTest::newRow("umlaute-offsets") << "äöü x äöü" << 1 << "äöü" << 0 << 6 << 3;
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
        QCOMPARE(editordialoge::finden(&ed, s), treffer >= 0);
        if (treffer >= 0) {
            QCOMPARE(ed.SelStart(), treffer);
            QCOMPARE(ed.SelLength(), laenge);
        }
    }

    void ersetzen_und_alle_ersetzen()
    {
        CodeEditor ed;
        ed.SetText(QStringLiteral("a1 b22 c333"));
        Suche s;
        s.begriff = QStringLiteral("([a-z])([0-9]+)");
        s.ersatz = QStringLiteral("\\2\\1");
        s.regulaer = true;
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
        QCOMPARE(ed.SelStart(), 3);

        Suche leer;
        leer.begriff = QStringLiteral("^");
        leer.ersatz = QStringLiteral("> ");
        leer.regulaer = true;
        ed.SetText(QStringLiteral("a\nb"));
        QCOMPARE(editordialoge::alle_ersetzen(&ed, leer), 2);
        QCOMPARE(ed.Text(), QStringLiteral("> a\n> b"));
    }

    void weitersuchen_meldet_nichts_gefunden()
    {
        testumgebung::SkriptDialoge dialoge;
        editordialoge::letzte_suche() = Suche{};
        editordialoge::letzte_suche().begriff = QStringLiteral("fehlt");
        CodeEditor ed;
        ed.SetText(QStringLiteral("abc"));
        ed.RunEditorCommand(cmdFindNext);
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
        for (int befehl : {int(cmdFindDialog), int(cmdReplaceDialog), int(cmdPropertiesDialog)}) {
            ed.RunEditorCommand(befehl);
            QDialog *d = ed.findChild<QDialog *>();
            QVERIFY(d);
            QVERIFY(d->isVisible());
            QVERIFY(!d->isModal());
            d->close();
            delete d;
        }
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
        QCOMPARE(ed.CurrentLine(), 2);
        QCOMPARE(dialoge.meldungen().first().titel, QStringLiteral("Gehe zu Zeile"));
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
        EditorEigenschaften d(&ed);
        QCOMPARE(d.farbe(8), 0x123456u);
        QCOMPARE(d.sprache()->currentText(), QStringLiteral("CSS"));
        QCOMPARE(d.schriftart()->currentText(), ed.Font().Name);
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
