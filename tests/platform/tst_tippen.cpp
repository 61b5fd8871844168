// Typing in a large document: a key costs the same near the end as near the start.
#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>

#include "platform/codeeditor.h"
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

// One key pressed and released through the widget, then the repaint it causes.
double taste(QsciScintilla *sci, char zeichen)
{
    QElapsedTimer t;
    t.start();
    QTest::keyClick(sci, zeichen);
    QApplication::processEvents();
    sci->viewport()->repaint();
    return t.nsecsElapsed() / 1e6;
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
};

KORVANE_TEST_MAIN(TstTippen)
#include "tst_tippen.moc"
