#include "testumgebung.h"

#include <Qsci/qsciscintilla.h>

#include <QElapsedTimer>

#include "platform/codeeditor/codeeditor.h"
#include "platform/codeeditor/editordialoge.h"
#include "platform/codeeditor/editormakro.h"
#include "platform/textdatei.h"

class TstEditorMakros : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        EditorGlobals g;
        for (int i = 0; i < EditorGlobals::MacroSlots; ++i)
            g.WriteMacroSlot(i, QByteArray());
        g.SetRecordSlot(0);
    }

    void aufnehmen_und_in_anderem_editor_abspielen()
    {
        EditorGlobals g;
        g.SetRecordSlot(5);
        CodeEditor a;
        a.RunEditorCommand(cmdRecordMacro);
        QVERIFY(g.IsRecording());
        QTest::keyClicks(a.scintilla(), QStringLiteral("ab"));
        QTest::sendKeyEvent(QTest::Click, a.scintilla(), Qt::Key_Adiaeresis, QStringLiteral("ä"), Qt::NoModifier);
        QTest::keyClick(a.scintilla(), Qt::Key_Return);
        QTest::keyClicks(a.scintilla(), QStringLiteral("xy"));
        QTest::keyClick(a.scintilla(), Qt::Key_Backspace);
        QTest::keyClick(a.scintilla(), Qt::Key_Home);
        QTest::keyClicks(a.scintilla(), QStringLiteral("<"));
        CodeEditor anderer;
        anderer.RunEditorCommand(cmdRecordMacro);  // one recording at a time: this ends it
        QVERIFY(!g.IsRecording());
        const QString erwartet = a.Text();
        QCOMPARE(erwartet, QStringLiteral("abä\r\n<x"));

        const QByteArray bytes = g.ReadMacroSlot(5);
        QVERIFY(!bytes.isEmpty());
        QVERIFY(g.ReadMacroSlot(0).isEmpty());
        QVERIFY(g.WriteMacroSlot(2, bytes));
        QCOMPARE(g.ReadMacroSlot(2), bytes);

        CodeEditor b;
        b.RunEditorCommand(cmdPlayMacro + 2);
        QCOMPARE(b.Text(), erwartet);
        b.UndoEdit();  // one step undoes the whole macro
        QCOMPARE(b.Text(), QString());
    }

    // Recording keeps the slot up to date at each step for the cost of that step: a step
    // costs the same in a recording of thousands of steps as in one of a few (encoding the
    // whole recording anew at each step made 20,000 steps take 20 s). The same number of
    // steps on each side, in the thread's processor time, the best of three runs; the long
    // side stops once it has cost more than allowed, so that a slow recording fails in
    // seconds. The slot read in between holds every step so far; written from outside in
    // between, the next step puts the whole recording back.
    void aufnahme_kostet_je_schritt_gleich_viel()
    {
        EditorGlobals g;
        g.SetRecordSlot(3);
        CodeEditor a;
        a.SetText(QStringLiteral("ab"));
        QsciScintilla *sci = a.scintilla();
        // Enough steps a side for a tenth of a second or more: a busy machine's hiccups are
        // small against it.
        constexpr int kSchritte = 150000, kKurz = 50, kLangVorher = 2000, kBuendel = 1000, kFaktor = 3;
        qint64 aufgenommen = 0;  // steps of the recording in progress
        auto schritte = [&](int n) {
            for (int i = 0; i < n; ++i, ++aufgenommen)
                sci->SendScintilla(aufgenommen % 2 ? QsciScintillaBase::SCI_CHARLEFT : QsciScintillaBase::SCI_CHARRIGHT);
        };
        auto umschalten = [&] {
            a.RunEditorCommand(cmdRecordMacro);
            aufgenommen = 0;
        };
        auto erwartet = [](qint64 schritte) {
            QList<editormakro::Schritt> l;
            for (qint64 i = 0; i < schritte; ++i)
                l << editormakro::Schritt{i % 2 ? unsigned(QsciScintillaBase::SCI_CHARLEFT)
                                                : unsigned(QsciScintillaBase::SCI_CHARRIGHT), 0, {}};
            return editormakro::kodieren(l);
        };

        // The steps in recordings of a few steps each.
        double kurz = -1;
        for (int lauf = 0; lauf < 3; ++lauf) {
            double ms = 0;
            for (int n = 0; n < kSchritte; n += kKurz) {
                umschalten();
                ms += testumgebung::kuerzeste_ms(1, [&] { schritte(kKurz); });
                umschalten();
            }
            kurz = kurz < 0 ? ms : qMin(kurz, ms);
        }
        QCOMPARE(g.ReadMacroSlot(3), erwartet(kKurz));

        // As many steps at the end of one recording that grows by them at each run.
        umschalten();
        schritte(kLangVorher);
        double lang = -1;
        int gemessen = 0;  // the steps of the best run
        for (int lauf = 0; lauf < 3; ++lauf) {
            double ms = 0;
            int n = 0;
            for (; n < kSchritte && ms <= kFaktor * kurz; n += kBuendel)
                ms += testumgebung::kuerzeste_ms(1, [&] { schritte(kBuendel); });
            if (lang < 0 || ms < lang) {
                lang = ms;
                gemessen = n;
            }
        }
        const qint64 lang_aufgenommen = aufgenommen;
        QCOMPARE(g.ReadMacroSlot(3), erwartet(lang_aufgenommen));
        umschalten();
        QCOMPARE(g.ReadMacroSlot(3), erwartet(lang_aufgenommen));
        qInfo("%d steps in recordings of %d steps %.1f ms; %d steps at the end of a recording of up to %lld steps "
              "%.1f ms", kSchritte, kKurz, kurz, gemessen, lang_aufgenommen, lang);
        QVERIFY2(lang <= kFaktor * kurz,
                 qPrintable(QStringLiteral("%1 steps at the end of a long recording %2 ms, %3 steps in short ones %4 ms")
                                .arg(gemessen).arg(lang, 0, 'f', 1).arg(kSchritte).arg(kurz, 0, 'f', 1)));

        a.RunEditorCommand(cmdRecordMacro);
        sci->SendScintilla(QsciScintillaBase::SCI_CHARRIGHT);
        sci->SendScintilla(QsciScintillaBase::SCI_CHARLEFT);
        QCOMPARE(g.ReadMacroSlot(3), erwartet(2));
        sci->SendScintilla(QsciScintillaBase::SCI_CHARRIGHT);
        QCOMPARE(g.ReadMacroSlot(3), erwartet(3));
        QVERIFY(g.WriteMacroSlot(3, "KMAKRO1\n2170\t0\t61\n"));
        sci->SendScintilla(QsciScintillaBase::SCI_CHARLEFT);
        QCOMPARE(g.ReadMacroSlot(3), erwartet(4));
        a.RunEditorCommand(cmdRecordMacro);
        QCOMPARE(g.ReadMacroSlot(3), erwartet(4));
    }

    // Typed letters of a macro leave the caret where a line up or down finds its column as
    // when they were typed, and the view on the caret: played into the same text from the
    // same place, the macro writes what recording it wrote.
    void buchstaben_und_zeilenwechsel_wie_aufgenommen()
    {
        EditorGlobals g;
        g.SetRecordSlot(4);
        const QString text = QStringLiteral("abcdefgh\r\nab\r\nabcdefgh\r\n") + QString(3000, QLatin1Char('-'));
        CodeEditor a;
        a.resize(300, 200);
        a.SetText(text);
        a.scintilla()->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 16L);  // line 3, after "ab"
        a.RunEditorCommand(cmdRecordMacro);
        QTest::keyClicks(a.scintilla(), QStringLiteral("xyz"));
        QTest::keyClick(a.scintilla(), Qt::Key_Up);
        QTest::keyClick(a.scintilla(), Qt::Key_Up);
        QTest::keyClicks(a.scintilla(), QStringLiteral("Q"));
        QTest::keyClick(a.scintilla(), Qt::Key_Down);
        QTest::keyClick(a.scintilla(), Qt::Key_Down);
        QTest::keyClicks(a.scintilla(), QStringLiteral("W"));
        QTest::keyClick(a.scintilla(), Qt::Key_Down);
        QTest::keyClicks(a.scintilla(), QString(200, QLatin1Char('v')));
        a.RunEditorCommand(cmdRecordMacro);
        QCOMPARE(a.Text().left(32), QStringLiteral("abcdeQfgh\r\nab\r\nabxyzcWdefgh\r\n---"));

        CodeEditor b;
        b.resize(300, 200);
        b.show();
        b.SetText(text);
        b.scintilla()->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 16L);
        b.RunEditorCommand(cmdPlayMacro + 4);
        QCOMPARE(b.Text(), a.Text());
        QCoreApplication::processEvents();
        QsciScintilla *sci = b.scintilla();
        const long x = sci->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL,
                                          sci->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
        QVERIFY2(x >= 0 && x <= sci->viewport()->width(), qPrintable(QString::number(x)));
    }

    void leere_aufnahme_gibt_keine_bytes()
    {
        EditorGlobals g;
        g.WriteMacroSlot(0, QByteArray());
        CodeEditor a;
        a.RunEditorCommand(cmdRecordMacro);
        a.RunEditorCommand(cmdRecordMacro);
        QVERIFY(g.ReadMacroSlot(0).isEmpty());
    }

    void tastenkuerzel_spielt_slot()
    {
        EditorGlobals g;
        const QList<editormakro::Schritt> schritte{{2170u, 0, QByteArray("hi")}};
        QVERIFY(g.WriteMacroSlot(9, editormakro::kodieren(schritte)));
        QVERIFY(g.WriteMacroSlot(0, editormakro::kodieren({{2170u, 0, QByteArray("null")}})));
        for (int i = 0; i < 10; ++i)
            g.BindHotKey({2, QString::number((i + 1) % 10)}, cmdPlayMacro + i);
        CodeEditor ed;
        QTest::keyClick(ed.scintilla(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(ed.Text(), QStringLiteral("hi"));
        QTest::keyClick(ed.scintilla(), Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(ed.Text(), QStringLiteral("hinull"));
    }

    void fremde_bytes_werden_abgewiesen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("muell") << QByteArray("\x01\x02\xFF garbage", 12);
        QTest::newRow("nur-kopf") << QByteArray("KMAKRO1\n");
        QTest::newRow("lesende-nachricht") << QByteArray("KMAKRO1\n2182\t100000\t\n");  // get text
        QTest::newRow("unbekannte-nachricht") << QByteArray("KMAKRO1\n9999\t0\t\n");
        QTest::newRow("riesiger-wparam") << QByteArray("KMAKRO1\n2025\t99999999999\t\n");
        QTest::newRow("ungerades-hex") << QByteArray("KMAKRO1\n2170\t0\t616\n");
        QTest::newRow("kein-hex") << QByteArray("KMAKRO1\n2170\t0\tzz\n");
        QTest::newRow("text-fuer-tastenbefehl") << QByteArray("KMAKRO1\n2300\t0\t61\n");
        QTest::newRow("nul-im-text") << QByteArray("KMAKRO1\n2170\t0\t6100\n");
        QTest::newRow("zu-wenig-felder") << QByteArray("KMAKRO1\n2170\t0\n");
        QTest::newRow("ohne-zeilenende") << QByteArray("KMAKRO1\n2170\t0\t61");
        QTest::newRow("kein-utf8") << QByteArray("KMAKRO1\n2170\t0\tff\n");
    }
    void fremde_bytes_werden_abgewiesen()
    {
        QFETCH(QByteArray, bytes);
        EditorGlobals g;
        QVERIFY(g.WriteMacroSlot(4, editormakro::kodieren({{2170u, 0, QByteArray("alt")}})));
        QVERIFY(!g.WriteMacroSlot(4, bytes));
        QVERIFY(g.ReadMacroSlot(4).isEmpty());
        CodeEditor ed;
        ed.SetText(QStringLiteral("bleibt"));
        ed.RunEditorCommand(cmdPlayMacro + 4);
        QCOMPARE(ed.Text(), QStringLiteral("bleibt"));
    }

    void position_ausserhalb_des_textes_bricht_ab()
    {
        EditorGlobals g;
        QVERIFY(g.WriteMacroSlot(1, QByteArray("KMAKRO1\n2025\t500\t\n2170\t0\t78\n")));
        CodeEditor ed;
        ed.SetText(QStringLiteral("kurz"));
        ed.RunEditorCommand(cmdPlayMacro + 1);
        QCOMPARE(ed.Text(), QStringLiteral("kurz"));
    }

    // Byte positions in a macro made on another text may fall inside a character: the
    // step goes to the character's start, and the document stays valid UTF-8.
    void position_im_zeichen_data()
    {
        QTest::addColumn<QByteArray>("makro");
        QTest::addColumn<QString>("ergebnis");
        // 2025 goes to a position, 2170 replaces the selection, 2003 inserts at a position.
        QTest::newRow("gehe-in-euro") << QByteArray("KMAKRO1\n2025\t1\t\n2170\t0\t58\n") << "X€€";
        QTest::newRow("gehe-ans-ende-von-euro") << QByteArray("KMAKRO1\n2025\t5\t\n2170\t0\t58\n") << "€X€";
        QTest::newRow("gehe-an-grenze") << QByteArray("KMAKRO1\n2025\t3\t\n2170\t0\t58\n") << "€X€";
        QTest::newRow("einfuegen-in-euro") << QByteArray("KMAKRO1\n2003\t4\t58\n") << "€X€";
        QTest::newRow("einfuegen-am-ende") << QByteArray("KMAKRO1\n2003\t6\t58\n") << "€€X";
    }
    void position_im_zeichen()
    {
        QFETCH(QByteArray, makro);
        QFETCH(QString, ergebnis);
        EditorGlobals g;
        QVERIFY(g.WriteMacroSlot(3, makro));
        CodeEditor ed;
        ed.SetText(QStringLiteral("€€"));
        ed.RunEditorCommand(cmdPlayMacro + 3);
        const QByteArray bytes(reinterpret_cast<const char *>(ed.scintilla()->SendScintilla(
                                   QsciScintillaBase::SCI_GETCHARACTERPOINTER)),
                               ed.scintilla()->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
        QVERIFY2(textdatei::ist_utf8(bytes), bytes.toHex().constData());
        QCOMPARE(ed.Text(), ergebnis);
    }

    // Positions a macro does not give as numbers: the search anchor stays where a step set
    // it while the text before it changes; a search from there must not start inside a
    // character, nor leave a selection there that the next step deletes.
    void anker_im_zeichen_data()
    {
        QTest::addColumn<QByteArray>("makro");
        QTest::addColumn<QString>("ergebnis");
        // 2025 goes to a position, 2366 sets the search anchor, 2326 deletes back,
        // 2367/2368 search forward/back from the anchor.
        QTest::newRow("leere-suche-am-alten-anker")
            << QByteArray("KMAKRO1\n2025\t9\t\n2366\t0\t\n2025\t1\t\n2326\t0\t\n2367\t0\t\n2326\t0\t\n")
            << QStringLiteral("€b\r\n\U0001F600z\r\n€");
        QTest::newRow("rueckwaerts-am-alten-anker")
            << QByteArray("KMAKRO1\n2025\t9\t\n2366\t0\t\n2025\t1\t\n2326\t0\t\n2368\t0\t\n2326\t0\t\n")
            << QStringLiteral("€b\r\n\U0001F600z\r\n€");
        // A regular expression matches bytes: "." searched back from inside 😀 and "[^a]"
        // forward; what they select is replaced.
        QTest::newRow("regulaerer-ausdruck")
            << QByteArray("KMAKRO1\n2025\t10\t\n2366\t0\t\n2368\t2097152\t2e\n2170\t0\t58\n2366\t0\t\n"
                          "2367\t2097152\t5b5e615d\n2170\t0\t59\n")
            << QStringLiteral("a€b\r\nXYz\r\n€");
        QTest::newRow("anker-hinter-dem-ende")
            << QByteArray("KMAKRO1\n2025\t17\t\n2366\t0\t\n2025\t13\t\n2326\t0\t\n2326\t0\t\n2367\t0\t\n"
                          "2326\t0\t\n")
            << QStringLiteral("a€b\r\nz\r\n");
    }
    void anker_im_zeichen()
    {
        QFETCH(QByteArray, makro);
        QFETCH(QString, ergebnis);
        EditorGlobals g;
        QVERIFY(g.WriteMacroSlot(5, makro));
        CodeEditor ed;
        ed.SetText(QStringLiteral("a€b\r\nä\U0001F600z\r\n€"));
        ed.RunEditorCommand(cmdPlayMacro + 5);
        const QByteArray bytes(reinterpret_cast<const char *>(ed.scintilla()->SendScintilla(
                                   QsciScintillaBase::SCI_GETCHARACTERPOINTER)),
                               ed.scintilla()->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
        QVERIFY2(textdatei::ist_utf8(bytes), bytes.toHex().constData());
        QCOMPARE(ed.Text(), ergebnis);
    }

    // A macro's search step with the flags a recording or a foreign file may give: the
    // ECMAScript-like search and the older one (regular expression alone), over long lines
    // and with patterns that backtrack without end. The next step types "X": over the match,
    // at the caret when nothing was found; a search given up ends the macro with a message.
    void suche_im_makro_endet_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QByteArray>("muster");
        QTest::addColumn<QString>("einheit");  // the text: einheit so many times, then anhang
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("anhang");
        QTest::addColumn<int>("von");          // the match, -1 none, -2 given up
        QTest::addColumn<int>("laenge");
        const int ecma = 0x00A00000;  // regular expression, ECMAScript-like
        const int alt = 0x00200000;   // regular expression alone
        QTest::newRow("a.*x-20000") << ecma << QByteArray("a.*x") << "a" << 20000 << "" << -1 << 0;
        QTest::newRow("(a|b)*c-5000") << ecma << QByteArray("(a|b)*c") << "ab" << 2500 << "c" << 0 << 5001;
        QTest::newRow("(a|aa)+$-40") << ecma << QByteArray("(a|aa)+$") << "a" << 40 << "b" << -2 << 0;
        QTest::newRow("(?:a*b|a)*c-1mb") << ecma << QByteArray("(?:a*b|a)*c") << "a" << (1 << 20) << "c" << -2 << 0;
        QTest::newRow("alt-treffer") << alt << QByteArray("ba*") << "x" << 2 << "baaay" << 2 << 4;
        QTest::newRow("alt-.*x-1mb") << alt << QByteArray(".*x") << "a" << (1 << 20) << "" << -2 << 0;
        QTest::newRow("alt-a*a*a*a*c-3000") << alt << QByteArray("a*a*a*a*c") << "a" << 3000 << "" << -2 << 0;
    }
    void suche_im_makro_endet()
    {
        QFETCH(int, flags);
        QFETCH(QByteArray, muster);
        QFETCH(QString, einheit);
        QFETCH(int, anzahl);
        QFETCH(QString, anhang);
        QFETCH(int, von);
        QFETCH(int, laenge);
        const QString text = einheit.repeated(anzahl) + anhang;
        testumgebung::SkriptDialoge dialoge;
        EditorGlobals g;
        QVERIFY(g.WriteMacroSlot(6, "KMAKRO1\n2367\t" + QByteArray::number(flags) + '\t' + muster.toHex()
                                        + "\n2170\t0\t58\n"));
        CodeEditor ed;
        ed.SetText(text);
        QElapsedTimer uhr;
        uhr.start();
        ed.RunEditorCommand(cmdPlayMacro + 6);
        QVERIFY2(uhr.elapsed() < 4 * editordialoge::kSuchzeit_ms, qPrintable(QString::number(uhr.elapsed())));
        if (von == -2) {
            QCOMPARE(ed.Text(), text);
            QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Die Suche nach \"%1\" wurde abgebrochen: sie war "
                                                                 "zu aufwendig.").arg(QString::fromUtf8(muster))});
        } else {
            QCOMPARE(ed.Text(), von < 0 ? QLatin1Char('X') + text
                                        : text.left(von) + QLatin1Char('X') + text.mid(von + laenge));
            QCOMPARE(dialoge.texte(), QStringList());
        }
    }

    // Searches that each end in time, one after another in a long macro, end it once they
    // have taken as long together as one search may.
    void viele_suchen_im_makro_enden()
    {
        testumgebung::SkriptDialoge dialoge;
        const QString zeile = QString(24, QLatin1Char('a')) + QStringLiteral("b\n");
        // Find (the b after many ways to split the a), type X over it, anchor the next search.
        QByteArray makro = "KMAKRO1\n";
        for (int i = 0; i < 2000; ++i)
            makro += "2367\t10485760\t" + QByteArray("(a|aa)+c|b").toHex() + "\n2170\t0\t58\n2366\t0\t\n";
        EditorGlobals g;
        QVERIFY(g.WriteMacroSlot(7, makro));
        CodeEditor ed;
        ed.SetText(zeile.repeated(2000));
        QElapsedTimer uhr;
        uhr.start();
        ed.RunEditorCommand(cmdPlayMacro + 7);
        QVERIFY2(uhr.elapsed() < 4 * editordialoge::kSuchzeit_ms, qPrintable(QString::number(uhr.elapsed())));
        const int ersetzt = ed.Text().count(QLatin1Char('X'));
        QVERIFY2(ersetzt > 0 && ersetzt < 2000, qPrintable(QString::number(ersetzt)));
        QCOMPARE(ed.Text().count(QLatin1Char('b')), 2000 - ersetzt);
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Die Suche nach \"(a|aa)+c|b\" wurde abgebrochen: sie war "
                                                             "zu aufwendig.")});
    }

    void falscher_slot()
    {
        EditorGlobals g;
        QVERIFY(!g.WriteMacroSlot(10, QByteArray()));
        QVERIFY(!g.WriteMacroSlot(-1, QByteArray()));
        QVERIFY(g.ReadMacroSlot(99).isEmpty());
    }
};

KORVANE_TEST_MAIN(TstEditorMakros)
#include "tst_editormakros.moc"
