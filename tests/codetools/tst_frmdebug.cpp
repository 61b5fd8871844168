/*
 * Drives the bracket-checking form through its menu and list slots against editor documents, then
 * compares its two lists, progress bar, caret moves, messages and window layout with expected
 * values. Each test opens a document with dokument, fetches the form with frmDebug and runs it
 * with mnuStart_Click. It then reads DebugList, which has three columns plus the row colour, and
 * the string model behind FehlerList, which starts with the two kKopf rows. Messages are read back
 * from m_u->dialoge. cleanup unloads the form before deleting the environment that init built.
 */
#include <QListView>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStringListModel>
#include <QTest>
#include <QTreeView>

#include "../editor/fensterumgebung.h"
#include "codetools/frmdebug.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/masse.h"
#include "shell/register.h"

namespace {

// The full list as "position tag verdict" rows, an error row's position marked "!" when red.
QStringList zeilen(FrmDebug *d)
{
    QStringList aus;
    QAbstractItemModel *m = d->DebugList->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QString z;
        for (int c = 0; c < 3; ++c)
            z += (c ? QStringLiteral(" ") : QString()) + m->index(r, c).data().toString();
        // A row with no foreground data yields an invalid QColor, which differs from black and
        // gets " ?". So the expected lists also require plain rows to be painted black explicitly.
        const QColor farbe = m->index(r, 0).data(Qt::ForegroundRole).value<QColor>();
        if (farbe == QColor(255, 0, 0))
            z += QStringLiteral(" rot");
        else if (farbe != QColor(0, 0, 0))
            z += QStringLiteral(" ?");
        aus << z;
    }
    return aus;
}

// FehlerList's model as plain strings: the two kKopf rows first, then one position per error.
QStringList fehlerzeilen(FrmDebug *d)
{
    return d->fehlerModell->stringList();
}

const QStringList kKopf{QStringLiteral("Cursorposition"), QStringLiteral("----------------------")};

}  // namespace

class TstFrmDebug : public QObject {
    Q_OBJECT
    Fensterumgebung *m_u = nullptr;

    // Opens a new editor document and fills it; the form's runs in these tests read this document.
    FrmHaupt *dokument(const QString &text)
    {
        FrmHaupt *f = neues_dokument();
        f->txtEdit->SetText(text);
        return f;
    }

private slots:
    void init() { m_u = new Fensterumgebung; }
    // The form is unloaded first, then the environment made by init is deleted; init builds a new
    // one before the next test function.
    void cleanup()
    {
        frmDebug_entladen();
        delete m_u;
    }

    // Positions are 1-based character offsets, EIN marks a '<' and aus a '>', and the verdict is
    // "-" or "Fehler". The third column lists the error list's entries below its header.
    void verdicts_of_every_bracket_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QStringList>("fehler");
        QTest::newRow("empty") << QString() << QStringList() << QStringList();
        QTest::newRow("two closed tags") << QStringLiteral("<a><b>")
                                         << QStringList{"1 EIN -", "3 aus -", "4 EIN -", "6 aus -"}
                                         << QStringList();
        // The second '<' before any '>' is the error, and the '>' at 4 then closes the first one.
        QTest::newRow("opened twice") << QStringLiteral("<<a>")
                                      << QStringList{"1 EIN -", "2 EIN Fehler rot", "4 aus -"}
                                      << QStringList{"2"};
        // A '>' at 2 with nothing open.
        QTest::newRow("closing first") << QStringLiteral("a>b") << QStringList{"2 aus Fehler rot"}
                                       << QStringList{"2"};
        // For a bracket still open at the end, the full list marks the bracket itself (1), while
        // the error list records the text length (2).
        QTest::newRow("open at the end") << QStringLiteral("<a") << QStringList{"1 EIN Fehler rot"}
                                         << QStringList{"2"};
        QTest::newRow("closed twice") << QStringLiteral("<a>>")
                                      << QStringList{"1 EIN -", "3 aus -", "4 aus Fehler rot"}
                                      << QStringList{"4"};
        // Every character counts, including '\r' and '\n': 'a'=1, '\r'=2, '\n'=3, '<'=4, 'b'=5,
        // '\n'=6, '>'=7, '\n'=8, '<'=9. The last bracket and the text length are both 9.
        QTest::newRow("line breaks count") << QStringLiteral("a\r\n<b\n>\n<")
                                           << QStringList{"4 EIN -", "7 aus -", "9 EIN Fehler rot"}
                                           << QStringList{"9"};
        // Quotes, comments and scripts are not looked into.
        QTest::newRow("brackets in quotes") << QStringLiteral("<a title=\"x>y\">")
                                            << QStringList{"1 EIN -", "12 aus -", "15 aus Fehler rot"}
                                            << QStringList{"15"};
    }
    void verdicts_of_every_bracket()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, liste);
        QFETCH(QStringList, fehler);
        dokument(text);
        FrmDebug *d = frmDebug();
        d->mnuStart_Click();
        QCOMPARE(zeilen(d), liste);
        QCOMPARE(fehlerzeilen(d), kKopf + fehler);
        if (text.isEmpty()) {
            // Nothing to walk: the bar stands empty, not busy (a range of 0 to 0).
            QVERIFY(d->pgbStatus->maximum() > d->pgbStatus->minimum());
            QCOMPARE(d->pgbStatus->value(), d->pgbStatus->minimum());
        } else {
            // The bar's maximum is the character count, and after the run the value stands at that
            // maximum.
            QCOMPARE(d->pgbStatus->maximum(), int(text.size()));
            QCOMPARE(d->pgbStatus->value(), int(text.size()));
        }

        // A second run replaces, never adds.
        d->mnuStart_Click();
        QCOMPARE(zeilen(d), liste);
        QCOMPARE(fehlerzeilen(d), kKopf + fehler);
    }

    // Before the first run the bar stands empty, not busy.
    void progress_bar_empty_before_the_first_run()
    {
        FrmDebug *d = frmDebug();
        QVERIFY(d->pgbStatus->maximum() > d->pgbStatus->minimum());
        QCOMPARE(d->pgbStatus->value(), d->pgbStatus->minimum());
    }

    // Brackets far into a long page are checked like the first ones.
    void long_text_is_checked_to_its_end()
    {
        // Indices 99, 199, 34999 and 39999 are positions 100, 200, 35000 and 40000. The '>' at
        // 35000 has nothing open, and the '<' at 40000 is still open at the end, where bracket
        // position and text length coincide.
        QString text(40000, u'x');
        text[99] = u'<';
        text[199] = u'>';
        text[34999] = u'>';
        text[39999] = u'<';
        dokument(text);
        FrmDebug *d = frmDebug();
        d->mnuStart_Click();
        QCOMPARE(zeilen(d), (QStringList{"100 EIN -", "200 aus -", "35000 aus Fehler rot", "40000 EIN Fehler rot"}));
        QCOMPARE(fehlerzeilen(d), kKopf + QStringList({"35000", "40000"}));
    }

    void caret_stays_during_the_run_and_ends_at_the_end()
    {
        // The caret is put at 5 first. SelChange is counted during the run: exactly one change is
        // expected, landing on the text length, and the text must stay intact.
        const QString text = QStringLiteral("<p>eins</p>\n<p>zwei<</p>\n");
        FrmHaupt *f = dokument(text);
        f->txtEdit->SetSelStart(5);
        int bewegungen = 0;
        int letzte = -1;
        connect(f->txtEdit, &CodeEditor::SelChange, this, [&] {
            ++bewegungen;
            letzte = f->txtEdit->SelStart();
        });
        frmDebug()->mnuStart_Click();
        QCOMPARE(bewegungen, 1);
        QCOMPARE(letzte, int(text.size()));
        QCOMPARE(f->txtEdit->SelStart(), int(text.size()));
        QCOMPARE(f->txtEdit->Text(), text);
    }

    void clicks_put_the_caret_before_the_bracket_data()
    {
        QTest::addColumn<bool>("fehlerliste");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("caret");
        // Text "abcd<x>>": brackets at 5, 7, 8; error at 8.
        QTest::newRow("full list, value 5") << false << 0 << 4;
        QTest::newRow("full list, value 8") << false << 2 << 7;
        // The header and dash rows hold no position; a click on them puts the caret at 0, away
        // from the 2 set before.
        QTest::newRow("error list, header") << true << 0 << 0;
        QTest::newRow("error list, dashes") << true << 1 << 0;
        QTest::newRow("error list, value 8") << true << 2 << 7;
    }
    void clicks_put_the_caret_before_the_bracket()
    {
        QFETCH(bool, fehlerliste);
        QFETCH(int, zeile);
        QFETCH(int, caret);
        FrmHaupt *f = dokument(QStringLiteral("abcd<x>>"));
        FrmDebug *d = frmDebug();
        d->mnuStart_Click();
        // Moved to 2 so that the click's effect on the caret can be seen.
        f->txtEdit->SetSelStart(2);
        QAbstractItemView *liste = fehlerliste ? static_cast<QAbstractItemView *>(d->FehlerList)
                                               : static_cast<QAbstractItemView *>(d->DebugList);
        // The click slots act on the current index, so the row is made current before calling
        // them.
        liste->setCurrentIndex(liste->model()->index(zeile, 0));
        if (fehlerliste)
            d->FehlerList_Click();
        else
            d->DebugList_Click();
        QCOMPARE(f->txtEdit->SelStart(), caret);
        QVERIFY(m_u->dialoge.meldungen().isEmpty());
    }

    void end_of_text_entry_goes_before_the_last_character()
    {
        // "ab<cd" has length 5, and its unclosed '<' gives the error entry 5. Row 2 is that entry,
        // after the two header rows, and the click puts the caret at 4, before the 'd'.
        FrmHaupt *f = dokument(QStringLiteral("ab<cd"));
        FrmDebug *d = frmDebug();
        d->mnuStart_Click();
        QCOMPARE(fehlerzeilen(d).last(), QStringLiteral("5"));
        d->FehlerList->setCurrentIndex(d->fehlerModell->index(2, 0));
        d->FehlerList_Click();
        QCOMPARE(f->txtEdit->SelStart(), 4);
    }

    void click_on_an_empty_text_tells_so()
    {
        FrmHaupt *f = dokument(QStringLiteral("<a>"));
        FrmDebug *d = frmDebug();
        d->mnuStart_Click();
        // The lists still hold the run on "<a>" while the editor is now empty, so the click meets
        // no text and reports it instead.
        f->txtEdit->SetText(QString());
        d->DebugList->setCurrentIndex(d->debugModell->index(0, 0));
        d->DebugList_Click();
        QCOMPARE(m_u->dialoge.meldungen().size(), 1);
        QCOMPARE(m_u->dialoge.meldungen().first().text, QStringLiteral("Keine Debuginformation vorhanden !"));
        QCOMPARE(m_u->dialoge.meldungen().first().symbol, dialoge::Symbol::Ausruf);
        QCOMPARE(f->txtEdit->SelStart(), 0);
    }

    // No editor window: neither the run nor a click does anything, and none is made.
    void without_an_editor_nothing_happens()
    {
        dokument(QStringLiteral("<<"));
        FrmDebug *d = frmDebug();
        d->mnuStart_Click();
        const QStringList vorher = zeilen(d);
        const QStringList fehler_vorher = fehlerzeilen(d);
        aktives_editorfenster()->geaendert = false;
        aktives_editorfenster()->schliessen();
        // Runs pending deferred deletions so that the closed window is gone before offene_fenster
        // and aktives_editorfenster are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(Fensterumgebung::offene_fenster(), 0);
        QVERIFY(!aktives_editorfenster());

        // Every entry point is tried, Debuggen directly included. None may change the lists, open
        // a window or show a message.
        d->mnuStart_Click();
        d->Debuggen();
        d->DebugList->setCurrentIndex(d->debugModell->index(1, 0));
        d->DebugList_Click();
        d->FehlerList->setCurrentIndex(d->fehlerModell->index(2, 0));
        d->FehlerList_Click();
        QCOMPARE(zeilen(d), vorher);
        QCOMPARE(fehlerzeilen(d), fehler_vorher);
        QCOMPARE(Fensterumgebung::offene_fenster(), 0);
        QVERIFY(m_u->dialoge.meldungen().isEmpty());
    }

    void switching_lists_toggles_the_caption()
    {
        FrmDebug *d = frmDebug();
        d->show();
        QVERIFY(d->DebugList->isVisible() && d->FehlerList->isHidden());
        QCOMPARE(d->mnuFehler->text(), QStringLiteral("&Nur Fehler anzeigen"));
        d->mnuFehler_Click();
        QVERIFY(d->FehlerList->isVisible() && d->DebugList->isHidden());
        QCOMPARE(d->mnuFehler->text(), QStringLiteral("&Ganze Liste anzeigen"));
        d->mnuFehler_Click();
        QVERIFY(d->DebugList->isVisible() && d->FehlerList->isHidden());
        QCOMPARE(d->mnuFehler->text(), QStringLiteral("&Nur Fehler anzeigen"));
    }

    void window_layout()
    {
        FrmDebug *d = frmDebug();
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QCOMPARE(d->windowTitle(), QStringLiteral("Klammerdetektiv"));
        QVERIFY(d->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QStringList menues;
        for (QAction *a : d->menueleiste->actions())
            menues << a->text();
        QCOMPARE(menues, (QStringList{"&Ende", "&Start", "&Nur Fehler anzeigen"}));
        QStringList spalten;
        for (int i = 0; i < 3; ++i)
            spalten << d->debugModell->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        QCOMPARE(spalten, (QStringList{"Cursorposition", "HTML - Tag", "Syntaxfehler"}));
        QCOMPARE(d->DebugList->columnWidth(0), masse::twips_zu_pixel(1326));
        QCOMPARE(d->DebugList->toolTip(), QStringLiteral("Klick auf Cursorposition; Fehler links vom markierten Bereich"));
        QCOMPARE(d->FehlerList->toolTip(), d->DebugList->toolTip());
        // Top right of the screen.
        QCOMPARE(d->y(), d->screen()->geometry().y());
        // QRect::right() is left + width - 1, hence the +1: the outer frame's right edge meets the
        // screen's right edge.
        QCOMPARE(d->x() + d->frameGeometry().width(), d->screen()->geometry().right() + 1);
        // Bar along the bottom, the list above it.
        d->resize(400, 300);
        // bottom() is likewise y + height - 1, so the bar ends on the form's last pixel row.
        QCOMPARE(d->pgbStatus->geometry().bottom(), d->height() - 1);
        QCOMPARE(d->pgbStatus->width(), 400);
        // The list fills the space between the menu bar and the progress bar with no gap.
        QCOMPARE(d->DebugList->geometry().bottom() + 1, d->pgbStatus->y());
        QCOMPARE(d->DebugList->y(), d->menueleiste->height());

        d->mnuEnde_Click();
        QVERIFY(!d->isVisible());
    }
};

QTEST_MAIN(TstFrmDebug)
#include "tst_frmdebug.moc"
