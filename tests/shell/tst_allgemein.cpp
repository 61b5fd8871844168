/*
 * Table-driven Qt tests of the shared shell helpers: each *_data slot fills rows that QTest runs
 * through the slot of the same name without the suffix. Tests that may raise a dialog install
 * testumgebung::SkriptDialoge, which captures the message texts, titles and symbols and can script
 * a file-dialog answer. The taskbar tests hand fixed screen and free-area rectangles to
 * taskleiste::vorgeben and read results back from the taskleiste_* globals. cleanup resets those
 * rectangles after every test, so one row's screen never reaches the next test.
 */
#include "testumgebung.h"

#include <QListWidget>

#include "platform/programmordner.h"
#include "platform/taskleiste.h"
#include "shell/allgemein.h"
#include "shell/dialoge.h"
#include "shell/gemeinsam.h"

// Helpers of the shared services: paths, prefixes, version text, taskbar, list extents,
// the dialogs.
class TstAllgemein : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function: empty rectangles undo whatever screen a taskbar row set.
    void cleanup() { taskleiste::vorgeben(QRect(), QRect()); }

    // A path without a separator, or an empty one, gives an empty name plus one exclamation
    // message; a path ending in the separator gives an empty name and no message.
    void dateiname_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("meldung");
        const QString t = programmordner::trenner();
        QTest::newRow("datei-im-ordner") << t + "dir" + t + "file.txt" << "file.txt" << false;
        QTest::newRow("endet-mit-trenner") << t + "dir" + t << "" << false;
        QTest::newRow("ohne-trenner") << "file.txt" << "" << true;
        QTest::newRow("leer") << "" << "" << true;
    }
    void dateiname()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, name);
        QFETCH(bool, meldung);
        // Installed before the call so the message dateiname_aus_pfad may raise is captured and
        // its text and symbol can be compared.
        testumgebung::SkriptDialoge d;
        QCOMPARE(dateiname_aus_pfad(pfad), name);
        QCOMPARE(d.texte(), meldung ? QStringList{"Datei konnte nicht extrahiert werden !"} : QStringList{});
        if (meldung)
            QCOMPARE(d.meldungen().first().symbol, dialoge::Symbol::Ausruf);
    }

    // slash_anhaengen appends '/' and backslash_anhaengen the separator from
    // programmordner::trenner(), each only when it is not already last; an empty string becomes
    // the separator alone.
    void trenner_anhaengen()
    {
        QCOMPARE(slash_anhaengen("dir/sub/"), QString("dir/sub/"));
        QCOMPARE(slash_anhaengen("dir"), QString("dir/"));
        QCOMPARE(slash_anhaengen(""), QString("/"));
        const QString t = programmordner::trenner();
        QCOMPARE(backslash_anhaengen("dir"), "dir" + t);
        QCOMPARE(backslash_anhaengen("dir" + t), "dir" + t);
        QCOMPARE(backslash_anhaengen(""), t);
    }

    // Each list entry is tried as a case-sensitive prefix of the subject.
    void praefix_data()
    {
        QTest::addColumn<QString>("subjekt");
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<QString>("liste");
        QTest::addColumn<bool>("treffer");
        QTest::newRow("eintrag-passt") << "function foo()" << "|" << "function|sub" << true;
        QTest::newRow("kein-eintrag-passt") << "procedure x" << "|" << "function|sub" << false;
        QTest::newRow("gross-klein-zaehlt") << "Function foo()" << "|" << "function|sub" << false;
        // A list with a single entry is expected to match any subject, here 'sub' against
        // 'function foo()'.
        QTest::newRow("ein-eintrag-nimmt-alles") << "function foo()" << "|" << "sub" << true;
        QTest::newRow("leere-liste") << "function foo()" << "|" << "" << false;
        QTest::newRow("leere-eintraege") << "x" << "|" << "|" << false;
        // Entry length limits the match: the 12-character 'abcdefghijkl' matches 'abcdefghijklX',
        // while a 13-character entry never matches, not even the identical subject.
        QTest::newRow("zwoelf-zeichen") << "abcdefghijklX" << "|" << "abcdefghijkl|q" << true;
        QTest::newRow("dreizehn-zeichen-nie") << "abcdefghijklm" << "|" << "abcdefghijklm|q" << false;
        QTest::newRow("anderer-trenner") << "sub x" << ";" << "function;sub" << true;
    }
    void praefix()
    {
        QFETCH(QString, subjekt);
        QFETCH(QString, trenner);
        QFETCH(QString, liste);
        QFETCH(bool, treffer);
        QCOMPARE(praefix_in_liste(subjekt, trenner, liste), treffer);
    }

    void version()
    {
        // Name, major and minor joined by a dot, then ' Build ' and the build number.
        QCOMPARE(versionstext("Editor", 3, 2, 17), QString("Editor 3.2 Build 17"));
        const QString v = programm_info("version", "Korvane HTML Editor");
        QVERIFY(v.startsWith("Korvane HTML Editor "));
        QVERIFY(v.contains(" Build "));
        // programm_info also leaves its answer in the global info_text; any key other than
        // 'version' gives an empty string.
        QCOMPARE(info_text, v);
        QCOMPARE(programm_info("andere", "x"), QString());
    }

    // The value is cut at its last blank and the blanks before it are dropped too: '/d/a.htm   4'
    // gives '/d/a.htm'. A value without a blank gives an empty string, not itself.
    void text_vor_trenner_cuts_at_the_last_separator_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("list name") << "/d/a.htm 3" << "/d/a.htm";
        QTest::newRow("blanks in the path") << "/d/mein ordner/a b.htm 12" << "/d/mein ordner/a b.htm";
        QTest::newRow("path ending in blanks") << "/d/a.htm   4" << "/d/a.htm";
        QTest::newRow("untitled") << "unbenannt 3" << "unbenannt";
        QTest::newRow("no blank") << "/d/a.htm" << "";
        QTest::newRow("empty") << "" << "";
    }
    void text_vor_trenner_cuts_at_the_last_separator()
    {
        QFETCH(QString, wert);
        QFETCH(QString, ergebnis);
        QCOMPARE(text_vor_trenner(wert, QStringLiteral(" ")), ergebnis);
    }

    // Entries are split on '|' and on ';' alike and compared case-sensitively with the end of the
    // name.
    void endung_in_liste_tests_the_end_of_the_name_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("liste");
        QTest::addColumn<bool>("gelistet");
        QTest::newRow("listed") << "/d/a.htm" << ".htm|.php" << true;
        QTest::newRow("second entry") << "/d/a.php" << ".htm|.php" << true;
        QTest::newRow("case counts") << "/d/a.htm" << ".HTM|.php" << false;
        QTest::newRow("not listed") << "/d/a.txt" << ".htm|.php" << false;
        QTest::newRow("empty list") << "/d/a.htm" << "" << false;
        // A list with one entry accepts any name, '.htm' accepting '/d/a.txt'.
        QTest::newRow("one entry accepts all") << "/d/a.txt" << ".htm" << true;
        // Entry length counts: a one-character and a seven-character entry never match, a
        // six-character entry does.
        QTest::newRow("one-character entry") << "/d/a.c" << "c|.php" << false;
        QTest::newRow("seven-character entry") << "/d/a.abcdef" << ".abcdef|.php" << false;
        QTest::newRow("six-character entry") << "/d/a.abcde" << ".abcde|.php" << true;
        QTest::newRow("semicolons split too") << "/d/a.txt" << ".htm;.php" << false;
        QTest::newRow("semicolon list entry") << "/d/a.php" << ".htm;.php" << true;
        QTest::newRow("mixed separators") << "/d/a.css" << ".htm|.php;.css" << true;
    }
    void endung_in_liste_tests_the_end_of_the_name()
    {
        QFETCH(QString, datei);
        QFETCH(QString, liste);
        QFETCH(bool, gelistet);
        QCOMPARE(endung_in_liste(datei, QStringLiteral("|"), liste), gelistet);
    }

    // zahlenwert skips leading blanks, reads an optional sign and digits and ignores what follows;
    // text that starts with no number gives 0.
    void zahl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<long long>("wert");
        QTest::newRow("zahl") << "20" << 20LL;
        QTest::newRow("blanks") << "  7 " << 7LL;
        QTest::newRow("rest-ignoriert") << "12abc" << 12LL;
        QTest::newRow("keine-zahl") << "abc" << 0LL;
        QTest::newRow("leer") << "" << 0LL;
        QTest::newRow("negativ") << "-3" << -3LL;
    }
    void zahl()
    {
        QFETCH(QString, text);
        QFETCH(long long, wert);
        QCOMPARE(zahlenwert(text), wert);
    }

    // Every edge and state, from the rectangles a screen reports.
    void taskleiste_data()
    {
        QTest::addColumn<QRect>("voll");
        QTest::addColumn<QRect>("frei");
        QTest::addColumn<bool>("status");
        QTest::addColumn<int>("kante");
        QTest::addColumn<QList<int>>("tlbh");  // TOP, LEFT, WIDTH, HEIGHT in pixels
        const QRect voll(0, 0, 1024, 768);
        // The bar is the strip of the full rectangle outside the free one. For 'unten' the free
        // area ends at 738 of 768, so TOP is 738, HEIGHT 768 - 738 = 30, WIDTH 1024. Edge codes: 1
        // left, 2 right, 3 top, 4 bottom, 0 when free equals full.
        QTest::newRow("unten") << voll << QRect(0, 0, 1024, 738) << true << 4 << QList<int>{738, 0, 1024, 30};
        QTest::newRow("oben") << voll << QRect(0, 30, 1024, 738) << true << 3 << QList<int>{0, 0, 1024, 30};
        QTest::newRow("links") << voll << QRect(60, 0, 964, 768) << true << 1 << QList<int>{0, 0, 60, 768};
        QTest::newRow("rechts") << voll << QRect(0, 0, 964, 768) << true << 2 << QList<int>{0, 964, 60, 768};
        QTest::newRow("keine-oder-versteckt") << voll << voll << false << 0 << QList<int>{0, 0, 0, 0};
        // On a screen starting at x 1920, results stay relative to that screen: LEFT is 0, not
        // 1920, and HEIGHT is 768 - 740 = 28.
        QTest::newRow("zweiter-bildschirm-unten")
            << QRect(1920, 0, 1024, 768) << QRect(1920, 0, 1024, 740) << true << 4 << QList<int>{740, 0, 1024, 28};
    }
    void taskleiste()
    {
        QFETCH(QRect, voll);
        QFETCH(QRect, frei);
        QFETCH(bool, status);
        QFETCH(int, kante);
        QFETCH(QList<int>, tlbh);
        taskleiste::vorgeben(voll, frei);
        QCOMPARE(taskleiste_status(), status);
        // Keys are matched after trimming and without regard to case; the align key also stores
        // the edge number in taskleiste_wert.
        QCOMPARE(taskleiste_position(" align "), kante);
        QCOMPARE(taskleiste_wert, QString::number(kante));
        QCOMPARE(taskleiste_position("TOP"), tlbh[0]);
        QCOMPARE(taskleiste_position("left"), tlbh[1]);
        QCOMPARE(taskleiste_position("WIDTH"), tlbh[2]);
        QCOMPARE(taskleiste_position("HEIGHT"), tlbh[3]);
        // The stored measures are twips, the result pixels.
        QCOMPARE(taskleiste_hoehe, QString::number(tlbh[3] * 15));
        // At 15 twips per pixel, the 1024-pixel width of 'unten' is stored as 15360.
        QCOMPARE(taskleiste_breite, QString::number(tlbh[2] * 15));
        QCOMPARE(taskleiste_oben, QString::number(tlbh[0] * 15));
        QCOMPARE(taskleiste_links, QString::number(tlbh[1] * 15));
        // An unknown key returns 0.
        QCOMPARE(taskleiste_position("andere"), 0);
    }

    // The edge rule on the rectangles a Windows panel reports, overhang included.
    void kante_data()
    {
        QTest::addColumn<int>("l");
        QTest::addColumn<int>("o");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("u");
        QTest::addColumn<int>("kante");
        // Panels overhanging the screen by 2 pixels still give their edge; a square, a floating
        // box and an empty rectangle give 0.
        QTest::newRow("unten") << -2 << 738 << 1026 << 770 << 4;
        QTest::newRow("oben") << -2 << -2 << 1026 << 30 << 3;
        QTest::newRow("rechts") << 994 << -2 << 1026 << 770 << 2;
        QTest::newRow("links") << 0 << 0 << 60 << 768 << 1;
        QTest::newRow("quadrat") << 0 << 0 << 50 << 50 << 0;
        QTest::newRow("frei-schwebend") << 10 << 10 << 50 << 60 << 0;
        QTest::newRow("leer") << 0 << 0 << 0 << 0 << 0;
    }
    void kante()
    {
        QFETCH(int, l);
        QFETCH(int, o);
        QFETCH(int, r);
        QFETCH(int, u);
        QFETCH(int, kante);
        QCOMPARE(taskleiste::kante({l, o, r, u}), kante);
    }

    void leerer_schluessel_speichert_nichts()
    {
        taskleiste::vorgeben(QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 738));
        taskleiste_hoehe = "unberuehrt";
        // A key that is blank after trimming returns 0 and stores nothing, which the sentinel
        // 'unberuehrt' proves.
        QCOMPARE(taskleiste_position("  "), 0);
        QCOMPARE(taskleiste_hoehe, QString("unberuehrt"));
    }

    void twips()
    {
        // 15 twips per pixel each way: 1200 pixels are 18000 twips.
        QCOMPARE(pixel_in_twips_x(1200), 18000);
        QCOMPARE(pixel_in_twips_y(720), 10800);
        QCOMPARE(masse::twips_zu_pixel(375), 25);
        // twips_zu_pixel rounds: 820 / 15 = 54.67 gives 55, while 375 / 15 = 25 and -300 / 15 =
        // -20 are exact.
        QCOMPARE(masse::twips_zu_pixel(820), 55);
        QCOMPARE(masse::twips_zu_pixel(-300), -20);
    }

    void listbreite_()
    {
        QListWidget liste;
        // With no items the given minimum, 17, comes back; with items, the advance of the widest
        // text.
        QCOMPARE(listbreite_ermitteln(nullptr, &liste, 17), 17);
        liste.addItems({"kurz", "ein deutlich längerer Eintrag"});
        const int breit = listbreite_ermitteln(nullptr, &liste, 0);
        QCOMPARE(breit, liste.fontMetrics().horizontalAdvance("ein deutlich längerer Eintrag"));
        // false sets an extent wider than that text and a scroll bar as needed; true clears the
        // extent to 0 and turns the bar off.
        listbreite_setzen(nullptr, &liste, false);
        QVERIFY(listbreite(&liste) > breit);
        QCOMPARE(liste.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        listbreite_setzen(nullptr, &liste, true);
        QCOMPARE(listbreite(&liste), 0);
        QCOMPARE(liste.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    void datei_dialog_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("gesehen");
        // The filter is normalised before the dialog sees it: a missing trailing '|' is added, and
        // '*.exe|*.exe' becomes '*.exe|*|'.
        QTest::newRow("programme-ohne-endung") << "*.exe|*.exe" << "*.exe|*|";
        QTest::newRow("strich-angehaengt") << "HTML|*.htm" << "HTML|*.htm|";
        QTest::newRow("bleibt") << "Alle|*.*|" << "Alle|*.*|";
    }
    void datei_dialog()
    {
        QFETCH(QString, filter);
        QFETCH(QString, gesehen);
        testumgebung::SkriptDialoge d;
        // The scripted answer serves the first dialog only: the second call below returns an empty
        // string.
        d.datei_antwort("/pfad mit blank/prog ");
        // The path comes back as chosen: nothing is cut from it.
        QCOMPARE(datei_oeffnen_dialog(nullptr, filter, "Tidy suchen", ""), QString("/pfad mit blank/prog "));
        QCOMPARE(d.meldungen().first().titel, QString("Tidy suchen"));
        QCOMPARE(d.meldungen().first().text, gesehen);
        QCOMPARE(datei_oeffnen_dialog(nullptr, filter, "x", ""), QString());
    }

    void ordner_dialog()
    {
        testumgebung::SkriptDialoge d;
        d.datei_antwort("/tmp/ordner");
        // Without a title the default 'Wählen Sie einen Ordner aus' is used; the second call, with
        // no answer left, returns empty under its own title.
        QCOMPARE(ordner_waehlen_titel(), QString("/tmp/ordner"));
        QCOMPARE(d.meldungen().first().titel, QString("Wählen Sie einen Ordner aus"));
        QCOMPARE(ordner_waehlen("Arbeitsverzeichnis wählen"), QString());
        QCOMPARE(d.meldungen().last().titel, QString("Arbeitsverzeichnis wählen"));
    }
};

KORVANE_TEST_MAIN(TstAllgemein)
#include "tst_allgemein.moc"
