/*
 * Tests the window layout: form_resize places the named controls of a design from entwurf() into a
 * Fenster of a given size, and the splitter calls (splitter_druecken, then the code or output
 * splitter's move and release) drag a pane border through a Zug that carries the drag from one
 * call to the next. Each test builds a design, picks the visible panes, runs form_resize or a
 * drag, then reads rectangles back by name and checks them. The drag tests depend on the order
 * press, moves, release.
 */
#include <QRect>
#include <QTest>

#include "editor/layout.h"
#include "testumgebung.h"

using namespace fensterlayout;

namespace {

// Turns a stored Left, Top, Width and Height into a QRect so that QRect's contains, intersects and
// equality can be used; a name not in the map yields the Rechteck that value() default-constructs.
QRect rechteck(const Steuerelemente &s, const char *n)
{
    const Rechteck r = s.value(QLatin1String(n));
    return QRect(r.L, r.T, r.W, r.H);
}

// The panes of the code view that are shown, in window coordinates.
QList<QPair<QString, QRect>> sichtbare_flaechen(const Steuerelemente &s)
{
    QList<QPair<QString, QRect>> f;
    // Only visible panes are collected, so a hidden code browser or output pane takes no part in
    // the coverage and overlap checks.
    for (const char *n : {"txtEdit", "lstvCodeBrowser", "picSplitterCode", "picSplitterDebug", "picDebugger"})
        if (s.value(QLatin1String(n)).sichtbar)
            f << qMakePair(QString::fromLatin1(n), rechteck(s, n));
    return f;
}

// The design with the code browser and the output pane shown, and a window of that size.
Steuerelemente mit_allen_bereichen()
{
    Steuerelemente s = entwurf();
    for (const char *n : {"lstvCodeBrowser", "picSplitterCode", "picDebugger", "picSplitterDebug"})
        s[QLatin1String(n)].sichtbar = true;
    return s;
}

// Only the size and the full-screen flag are set; every other member keeps what Fenster f; leaves
// in it.
Fenster fenster(int breite, int hoehe, bool vollbild = false)
{
    Fenster f;
    f.ScaleWidth = breite;
    f.ScaleHeight = hoehe;
    f.ist_vollbild = vollbild;
    return f;
}

}  // namespace

class TstLayout : public QObject {
    Q_OBJECT
private slots:
    void panes_fill_the_window_without_overlap_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<bool>("codebrowser");
        QTest::addColumn<bool>("ausgabe");
        QTest::addColumn<bool>("vollbild");
        // Three window sizes times eight combinations, 24 rows: bit 1 shows the code browser, bit
        // 2 the output pane, bit 4 switches to full screen; art 5 at 18000 by 12000 gives the tag
        // "18000x12000 codebrowser vollbild".
        for (const auto &[b, h] : {std::pair{18000, 12000}, {9000, 6000}, {30000, 16200}}) {
            for (int art = 0; art < 8; ++art) {
                const QByteArray tag = QByteArray::number(b) + "x" + QByteArray::number(h) +
                                       (art & 1 ? " codebrowser" : "") + (art & 2 ? " ausgabe" : "") +
                                       (art & 4 ? " vollbild" : "");
                QTest::newRow(tag.constData()) << b << h << bool(art & 1) << bool(art & 2) << bool(art & 4);
            }
        }
    }
    void panes_fill_the_window_without_overlap()
    {
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(bool, codebrowser);
        QFETCH(bool, ausgabe);
        QFETCH(bool, vollbild);
        Steuerelemente s = entwurf();
        for (const char *n : {"lstvCodeBrowser", "picSplitterCode"})
            s[QLatin1String(n)].sichtbar = codebrowser;
        for (const char *n : {"picDebugger", "picSplitterDebug"})
            s[QLatin1String(n)].sichtbar = ausgabe;
        form_resize(fenster(breite, hoehe, vollbild), s);

        // Out of full screen the tab strip takes the top TABSTRIP_HOEHE twips, so the panes' area
        // starts below it; in full screen it starts at 0.
        const int oben = vollbild ? 0 : TABSTRIP_HOEHE;
        const QRect flaeche(0, oben, breite, hoehe - oben);
        const auto teile = sichtbare_flaechen(s);
        // Each pane inside the area, no two overlapping, and their areas summing to the area's own
        // together mean the visible panes tile it with no gap.
        qint64 summe = 0;
        for (int i = 0; i < teile.size(); ++i) {
            QVERIFY2(flaeche.contains(teile[i].second), qPrintable(teile[i].first));
            summe += qint64(teile[i].second.width()) * teile[i].second.height();
            for (int j = i + 1; j < teile.size(); ++j)
                QVERIFY2(!teile[i].second.intersects(teile[j].second),
                         qPrintable(teile[i].first + QLatin1String(" / ") + teile[j].first));
        }
        QCOMPARE(summe, qint64(flaeche.width()) * flaeche.height());

        // The other views take the whole area below the tab strip.
        QCOMPARE(rechteck(s, "WebBrowser"), flaeche);
        if (!vollbild) {
            QCOMPARE(rechteck(s, "Viewer"), flaeche);
            QCOMPARE(rechteck(s, "TabStrip"), QRect(0, 0, breite, TABSTRIP_HOEHE));
            // The window list is checked to end at the window's right edge, as rechts() reports
            // it.
            QCOMPARE(s.value(QStringLiteral("cboFenster")).rechts(), breite);
            // QRect's bottomRight is inclusive, so breite - 1, hoehe - 1 means the corner box
            // reaches the window's last twip on both axes.
            QCOMPARE(rechteck(s, "picScrolleck").bottomRight(), QPoint(breite - 1, hoehe - 1));
        }
        if (ausgabe) {
            QCOMPARE(rechteck(s, "picDebugger").height(), DEBUGGER_HOEHE);
            // The text box is placed relative to the output pane, at top 0, and inset
            // DEBUGGER_RAND from its left.
            QCOMPARE(rechteck(s, "txtDebugger"), QRect(DEBUGGER_RAND, 0, breite - DEBUGGER_RAND, DEBUGGER_HOEHE));
        }
        if (codebrowser)
            QCOMPARE(rechteck(s, "lstvCodeBrowser").width(), CODEBROWSER_BREITE);
    }

    // A pane that does not fit keeps its design width and height, yet its top still moves below
    // the tab strip; the code browser's Left is still set from the right edge even though it comes
    // out negative.
    void a_pane_too_big_for_the_window_is_skipped()
    {
        Steuerelemente s = mit_allen_bereichen();
        const Rechteck editor_vorher = s.value(QStringLiteral("txtEdit"));
        // Narrower than the code browser, lower than tab strip and output pane together.
        form_resize(fenster(2400, 1500), s);
        const Rechteck editor = s.value(QStringLiteral("txtEdit"));
        QCOMPARE(editor.W, editor_vorher.W);
        QCOMPARE(editor.H, editor_vorher.H);
        QCOMPARE(editor.T, TABSTRIP_HOEHE);
        // What does fit is laid out all the same.
        QCOMPARE(s.value(QStringLiteral("TabStrip")).W, 2400);
        QCOMPARE(s.value(QStringLiteral("WebBrowser")).H, 1500 - TABSTRIP_HOEHE);
        QCOMPARE(s.value(QStringLiteral("lstvCodeBrowser")).L, 2400 - CODEBROWSER_BREITE);
    }

    // Only view 0, the code view, keeps the full-screen bar; the viewer, internet and starter
    // views hide it.
    void full_screen_bar_follows_the_view_data()
    {
        QTest::addColumn<int>("ansicht");
        QTest::addColumn<bool>("sichtbar");
        QTest::newRow("code") << 0 << true;
        QTest::newRow("viewer") << 1 << false;
        QTest::newRow("internet") << 2 << false;
        QTest::newRow("starter") << 3 << false;
    }
    void full_screen_bar_follows_the_view()
    {
        QFETCH(int, ansicht);
        QFETCH(bool, sichtbar);
        Steuerelemente s = entwurf();
        Fenster f = fenster(12000, 9000, true);
        // At most one view flag is set; ansicht 0 leaves all three false, which is the code view.
        f.ansicht_viewer = ansicht == 1;
        f.ansicht_internet = ansicht == 2;
        f.ansicht_starter = ansicht == 3;
        form_resize(f, s);
        QCOMPARE(s.value(QStringLiteral("picVollbild")).sichtbar, sichtbar);
    }

    // Sizes set by dragging are stored and kept by the next form_resize: after resizing to 20000
    // by 12000, the widened code browser still ends at the right edge and the lowered output pane
    // still ends at the bottom.
    void dragged_sizes_survive_the_next_layout()
    {
        Steuerelemente s = mit_allen_bereichen();
        Fenster f = fenster(15000, 9000);
        form_resize(f, s);
        Zug z;
        // Pressed at x 20, so the move to 20 - 1500 shifts the splitter by (20 - 1500) - 20 =
        // -1500, and the code browser grows by 1500.
        splitter_druecken(z, 20, 0);
        code_splitter_ziehen(f, s, z, 20 - 1500);  // 1500 twips to the left
        code_splitter_loslassen(f, s, z);
        QVERIFY(!z.splitter_zieht);
        QCOMPARE(s.value(QStringLiteral("lstvCodeBrowser")).W, CODEBROWSER_BREITE + 1500);
        // The output splitter uses the press's y: (20 + 600) - 20 = 600 down, so the output pane
        // loses 600 twips.
        splitter_druecken(z, 0, 20);
        debug_splitter_ziehen(f, s, z, 20 + 600);  // 600 twips down
        debug_splitter_loslassen(f, s, z);
        QCOMPARE(s.value(QStringLiteral("picDebugger")).H, DEBUGGER_HOEHE - 600);

        f.ScaleWidth = 20000;
        f.ScaleHeight = 12000;
        form_resize(f, s);
        QCOMPARE(s.value(QStringLiteral("lstvCodeBrowser")).W, CODEBROWSER_BREITE + 1500);
        QCOMPARE(s.value(QStringLiteral("lstvCodeBrowser")).rechts(), 20000);
        QCOMPARE(s.value(QStringLiteral("picDebugger")).H, DEBUGGER_HOEHE - 600);
        QCOMPARE(s.value(QStringLiteral("picDebugger")).unten(), 12000);
        // The editor's bottom meeting the output splitter's top shows that the editor's height
        // followed the moved splitter.
        QCOMPARE(s.value(QStringLiteral("txtEdit")).unten(), s.value(QStringLiteral("picSplitterDebug")).T);
    }

    void splitters_released_past_an_edge_stop_there_data()
    {
        QTest::addColumn<bool>("code");
        // weg is the total drag in twips, with negative values for left or up; pruefung names the
        // edge the splitter must stop at.
        QTest::addColumn<int>("weg");
        QTest::addColumn<bool>("vollbild");
        QTest::addColumn<QString>("pruefung");
        QTest::newRow("code past right edge") << true << 21000 << false << "rechts";
        QTest::newRow("code past left edge") << true << -21000 << false << "links";
        QTest::newRow("output above editor area") << false << -21000 << false << "oben";
        QTest::newRow("output above editor area, full screen") << false << -21000 << true << "oben";
        QTest::newRow("output below the bottom") << false << 21000 << false << "unten";
        // The pane's top (splitter + 45) passes the bound before the splitter does.
        QTest::newRow("output within a splitter's thickness of the bottom") << false << 1720 << false << "unten";
    }
    void splitters_released_past_an_edge_stop_there()
    {
        QFETCH(bool, code);
        QFETCH(int, weg);
        QFETCH(bool, vollbild);
        QFETCH(QString, pruefung);
        Steuerelemente s = mit_allen_bereichen();
        const Fenster f = fenster(15000, 9000, vollbild);
        form_resize(f, s);
        Zug z;
        splitter_druecken(z, 0, 0);
        // The mouse moves in small steps; each move is relative to the splitter it drags.
        for (int gezogen = 0; gezogen != weg; ) {
            const int schritt = qBound(-300, weg - gezogen, 300);
            gezogen += schritt;
            if (code)
                code_splitter_ziehen(f, s, z, schritt);
            else
                debug_splitter_ziehen(f, s, z, schritt);
        }
        if (code)
            code_splitter_loslassen(f, s, z);
        else
            debug_splitter_loslassen(f, s, z);
        const Rechteck sc = s.value(QStringLiteral("picSplitterCode"));
        const Rechteck sd = s.value(QStringLiteral("picSplitterDebug"));
        // The splitter stops against the edge it passed and the pane on that side collapses to 0:
        // the code browser at the right, the editor at the left or the top (below the tab strip
        // unless in full screen), the output pane at the bottom.
        if (pruefung == QLatin1String("rechts")) {
            QCOMPARE(sc.L, 15000 - SPLITTER_DICKE);
            QCOMPARE(s.value(QStringLiteral("lstvCodeBrowser")).W, 0);
        } else if (pruefung == QLatin1String("links")) {
            QCOMPARE(sc.L, 0);
            QCOMPARE(s.value(QStringLiteral("txtEdit")).W, 0);
        } else if (pruefung == QLatin1String("oben")) {
            QCOMPARE(sd.T, vollbild ? 0 : TABSTRIP_HOEHE);
            QCOMPARE(s.value(QStringLiteral("txtEdit")).H, 0);
        } else {
            QCOMPARE(sd.T, 9000 - SPLITTER_DICKE);
            QCOMPARE(s.value(QStringLiteral("picDebugger")).H, 0);
        }
    }

    // Without splitter_druecken the Zug holds no active drag, so both moves must leave the
    // splitters exactly where the design put them.
    void a_move_without_a_press_moves_nothing()
    {
        Steuerelemente s = entwurf();
        const Steuerelemente vorher = s;
        const Fenster f = fenster(12000, 9000);
        Zug z;
        code_splitter_ziehen(f, s, z, 500);
        debug_splitter_ziehen(f, s, z, 500);
        QCOMPARE(s.value(QStringLiteral("picSplitterCode")).L, vorher.value(QStringLiteral("picSplitterCode")).L);
        QCOMPARE(s.value(QStringLiteral("picSplitterDebug")).T, vorher.value(QStringLiteral("picSplitterDebug")).T);
    }
};

KORVANE_TEST_MAIN(TstLayout)
#include "tst_layout.moc"
