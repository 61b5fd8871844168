// Large documents: a key costs the same near the end as near the start, a file of one long
// line opens as fast as one of many short lines, and a file of many lines loads at little
// more than the cost of reading it, taking its room in memory once.
#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <unistd.h>

#include "platform/codeeditor/codeeditor.h"
#include "testumgebung.h"

using S = QsciScintillaBase;

namespace {

// About 6 MB of HTML, umlauts in every block so that bytes and characters differ.
QString grosses_dokument()
{
    const QString block = QStringLiteral(
        "<div class=\"eintrag\">\n  <h2>Überschrift &amp; Maß</h2>\n"
        "  <p>Ein Absatz mit <b>fettem</b> Text und einem <a href=\"seite.html\">Verweis</a>.</p>\n"
        "</div>\n<script>\nfunction zähle(n) { return n + 1; }\n</script>\n");
    QString s = QStringLiteral("<html>\n<body>\n");
    s.reserve(6 * 1024 * 1024 + block.size());
    while (s.size() < 6 * 1024 * 1024)
        s += block;
    return s + QStringLiteral("</body>\n</html>\n");
}

// One key pressed and released through the widget, then the repaint it causes, in the
// thread's processor time: a busy machine that holds the program back for a while would
// otherwise stretch every key of one place and none of the other.
double taste(QsciScintilla *sci, char zeichen)
{
    return testumgebung::kuerzeste_ms(1, [&] {
        QTest::keyClick(sci, zeichen);
        QApplication::processEvents();
        sci->viewport()->repaint();
    });
}

// The median milliseconds of keys typed at a position, after a few keys that let the
// colouring catch up.
double median_an(QsciScintilla *sci, long pos)
{
    sci->SendScintilla(S::SCI_GOTOPOS, pos);
    for (int i = 0; i < 5; ++i)
        taste(sci, 'w');
    QList<double> ms;
    for (int i = 0; i < 21; ++i)
        ms << taste(sci, "abcdefg"[i % 7]);
    std::sort(ms.begin(), ms.end());
    return ms.at(ms.size() / 2);
}

// A file of short lines of HTML, CR LF at their ends, of about the size given; its path.
QString zeilendatei(const QTemporaryDir &dir, qint64 groesse)
{
    const QString pfad = dir.filePath(QStringLiteral("zeilen.html"));
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    QByteArray block;
    for (int i = 0; block.size() < 1024 * 1024; ++i)
        block += "  <p class=\"absatz\">Absatz " + QByteArray::number(i) + " mit <b>Auszeichnung</b> &amp; Text.</p>\r\n";
    for (qint64 n = 0; n < groesse; n += block.size())
        f.write(block);
    return pfad;
}

// The bytes of memory the process holds (resident) now; -1 where that cannot be read.
qint64 belegt()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> felder = f.readAll().split(' ');
    return felder.size() > 1 ? felder.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

}  // namespace

class TstTippen : public QObject {
    Q_OBJECT
private slots:
    void ein_zeichen_kostet_am_ende_so_viel_wie_am_anfang()
    {
        QVERIFY(!QAccessible::isActive());
        CodeEditor ed;
        ed.SetText(grosses_dokument());
        ed.SetSyntaxLanguage(QStringLiteral("HTML"));
        ed.resize(800, 600);
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        QsciScintilla *sci = ed.scintilla();
        sci->setFocus();

        const double anfang = median_an(sci, 200);
        const double ende = median_an(sci, sci->SendScintilla(S::SCI_GETLENGTH));
        qInfo("per key: %.2f ms near the start, %.2f ms near the end", anfang, ende);
        // Counting the characters up to the caret made a key near the end of these
        // megabytes cost tens of milliseconds, a key near the start well under one.
        QVERIFY2(ende < 3 * anfang + 3.0, qPrintable(QStringLiteral("start %1 ms, end %2 ms").arg(anfang).arg(ende)));
        QVERIFY(ed.Text().endsWith(QStringLiteral("wwwwwabcdefgabcdefgabcdefg")));
    }

    // A file of one long line: opening it leaves the layout of that line to the first
    // paint, instead of doing it once more for the caret. Each is the shortest of three
    // loads, in the thread's processor time, so that a busy machine stretches neither.
    void eine_lange_zeile_laedt_so_schnell_wie_viele_kurze()
    {
        QTemporaryDir dir;
        const auto laden_ms = [&dir](const QByteArray &inhalt) {
            const QString pfad = dir.filePath(QStringLiteral("datei.html"));
            QFile f(pfad);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhalt) != inhalt.size())
                return -1.0;
            f.close();
            double kuerzeste = -1;
            for (int i = 0; i < 3; ++i) {
                CodeEditor ed;
                ed.resize(800, 600);
                ed.show();
                bool geladen = false;
                const double ms = testumgebung::kuerzeste_ms(1, [&] { geladen = ed.LoadFromFile(pfad); }, true);
                if (!geladen || ed.scintilla()->SendScintilla(S::SCI_GETCURRENTPOS) != 0)
                    return -1.0;
                kuerzeste = kuerzeste < 0 ? ms : qMin(kuerzeste, ms);
            }
            return kuerzeste;
        };
        QByteArray zeile = "<p class=\"absatz\">Ein Absatz mit <b>Auszeichnung</b> &amp; Text.</p>";
        QByteArray eine, viele;
        while (eine.size() < 3 * 1024 * 1024) {
            eine += zeile;
            viele += zeile + '\n';
        }
        const double kurz = laden_ms(viele);
        const double lang = laden_ms(eine);
        qInfo("loading: %.1f ms many lines, %.1f ms one line", kurz, lang);
        QVERIFY(kurz >= 0 && lang >= 0);
        QVERIFY2(lang < 3 * kurz + 100, qPrintable(QStringLiteral("many lines %1 ms, one line %2 ms").arg(kurz).arg(lang)));
    }

    // Loading a file of many short lines costs little more than reading it whole: the line
    // ends are found and their starts put in a block at a time, and no byte of the new
    // document is written but the text's. The shortest of three runs each.
    void viele_zeilen_laden_kaum_langsamer_als_lesen()
    {
        QTemporaryDir dir;
        const QString pfad = zeilendatei(dir, 24 * 1024 * 1024);
        QVERIFY(!pfad.isEmpty());
        qint64 gelesen = 0;
        const double lesen = testumgebung::kuerzeste_ms(3, [&] {
            QFile f(pfad);
            if (f.open(QIODevice::ReadOnly))
                gelesen = f.readAll().size();
        }, true);
        bool geladen = true;
        const double laden = testumgebung::kuerzeste_ms(3, [&] {
            CodeEditor ed;
            geladen = geladen && ed.LoadFromFile(pfad);
        }, true);
        qInfo("%lld MB: %.1f ms reading, %.1f ms loading", gelesen >> 20, lesen, laden);
        QVERIFY(geladen && gelesen == QFileInfo(pfad).size());
#ifdef KORVANE_SANITIZER_BAU
        QSKIP("the sanitizers check every byte the loader looks at, not those the system reads");
#endif
        QVERIFY2(laden < 3 * lesen + 20,
                 qPrintable(QStringLiteral("reading %1 ms, loading %2 ms").arg(lesen).arg(laden)));
    }

    // A loaded file takes its room in memory once: nothing holds its bytes a second time,
    // and the core's colours, a byte for each byte of text, take memory only where the
    // lexer wrote them (the first screen).
    void eine_geladene_datei_belegt_ihren_platz_einmal()
    {
        QTemporaryDir dir;
        const QString pfad = zeilendatei(dir, 40 * 1024 * 1024);
        QVERIFY(!pfad.isEmpty());
        const qint64 groesse = QFileInfo(pfad).size();
        CodeEditor ed;
        ed.SetSyntaxLanguage(QStringLiteral("HTML"));
        ed.resize(800, 600);
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
#ifdef KORVANE_SANITIZER_BAU
        QSKIP("the sanitizers' allocator keeps freed blocks and pads every block: no room to judge");
#endif
        const qint64 vorher = belegt();
        QVERIFY(vorher > 0);
        QVERIFY(ed.LoadFromFile(pfad));
        ed.scintilla()->viewport()->repaint();
        QCOMPARE(ed.scintilla()->SendScintilla(S::SCI_GETSTYLEAT, 10L) != 0, true);
        const qint64 zuwachs = belegt() - vorher;
        qInfo("a file of %lld MB took %lld MB", groesse >> 20, zuwachs >> 20);
        QVERIFY2(zuwachs < groesse * 3 / 2,
                 qPrintable(QStringLiteral("%1 MB for a file of %2 MB").arg(zuwachs >> 20).arg(groesse >> 20)));
    }

    // Loading reports no change line by line; the line numbers still cover the new lines.
    void nach_dem_laden_stimmen_die_zeilennummern_data()
    {
        QTest::addColumn<long>("stil");
        QTest::addColumn<QByteArray>("letzte");
        QTest::newRow("decimal") << 10L << QByteArray("300");
        QTest::newRow("hexadecimal") << 16L << QByteArray("12C");
    }
    void nach_dem_laden_stimmen_die_zeilennummern()
    {
        QFETCH(long, stil);
        QFETCH(QByteArray, letzte);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("zeilen.htm"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (int i = 1; i < 300; ++i)
            f.write("<p>Zeile</p>\n");
        f.write("<p>Ende</p>");
        f.close();
        CodeEditor ed;
        ed.SetLineNumbering(true);
        ed.SetLineNumberStyle(stil);
        ed.SetText(QStringLiteral("eine Zeile"));
        QsciScintilla *sci = ed.scintilla();
        const long schmal = sci->SendScintilla(S::SCI_GETMARGINWIDTHN, 0);
        QVERIFY(ed.LoadFromFile(pfad));
        QCOMPARE(ed.LineTotal(), 300);
        const QByteArray muster = "_" + QByteArray(letzte.size(), '9');
        QCOMPARE(sci->SendScintilla(S::SCI_GETMARGINWIDTHN, 0),
                 sci->SendScintilla(S::SCI_TEXTWIDTH, S::STYLE_LINENUMBER, muster.constData()) + 4);
        QVERIFY(sci->SendScintilla(S::SCI_GETMARGINWIDTHN, 0) > schmal);
        if (stil != 10) {
            char text[16] = {};
            sci->SendScintilla(S::SCI_MARGINGETTEXT, 299, text);
            QCOMPARE(QByteArray(text), letzte);
        }
    }
};

KORVANE_TEST_MAIN(TstTippen)
#include "tst_tippen.moc"
