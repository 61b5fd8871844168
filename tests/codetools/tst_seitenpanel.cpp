/*
 * Qt Test cases for the main window's side panels, each run on a fresh document window. Every test
 * finds a Seitenpanel by object name, opens it through the command that opens it, and drives its
 * header, arrow and close icon with synthetic mouse events. Sizes and positions are checked both
 * in twips (Width, Height, Top, Left) and in pixels, and are compared through the masse
 * conversions. Stacking order is read as a panel's position in its parent's children list, where
 * Qt keeps a raised widget last. The code manager test writes its list and macro files through the
 * per-test environment before any window opens.
 */
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>

#include "../editor/fensterumgebung.h"
#include "codetools/codelisten.h"
#include "codetools/codemakros.h"
#include "codetools/codemanager.h"
#include "codetools/panelliste.h"
#include "codetools/seitenpanel.h"
#include "platform/codeeditor/codeeditor.h"
#include "shell/register.h"
#include "platform/masse.h"
#include "platform/ziehleiste.h"
#include "shell/iconspeicher.h"

namespace {

// Searches all descendants of the window by object name and returns null when no panel has that
// name, which the table test checks first.
Seitenpanel *panel(FrmHaupt *f, const QString &name)
{
    return f->findChild<Seitenpanel *>(name);
}

// Opens a panel by the command that opens it.
bool oeffnen(FrmHaupt *f, Seitenpanel *p)
{
    // The code and syntax panels open through their menu commands, whose result is not used here,
    // so success is read from visibility. Every other panel goes through panel_oeffnen and uses
    // its own result.
    if (p == f->picTags) {
        f->code_manager();
        return !p->isHidden();
    }
    if (p == f->picBearbeiten) {
        f->syntax_manager();
        return !p->isHidden();
    }
    return f->panel_oeffnen(p);
}

// Builds a raw mouse event so press, move and release can be sent at exact positions. A move
// carries no event button but keeps the button in the held state, as a drag does. A release leaves
// no button held. sendEvent delivers the event synchronously, so the panel has reacted before this
// returns.
void maus(QWidget *w, QEvent::Type art, QPoint lokal, Qt::MouseButton taste)
{
    const Qt::MouseButtons gedrueckt = art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(taste);
    QMouseEvent e(art, lokal, w->mapToGlobal(lokal), art == QEvent::MouseMove ? Qt::NoButton : taste, gedrueckt,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void klick(QWidget *w)
{
    // Clicks at (5,5) inside the widget, not at its centre.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
}

int rang(QWidget *w)
{
    return w->parentWidget()->children().indexOf(w);
}

const QPixmap &bild(QLabel *l)
{
    // The pixmap is copied into a static so the returned reference stays valid. The next call
    // overwrites it, so each result must be used before calling again.
    static QPixmap p;
    p = l->pixmap();
    return p;
}

}  // namespace

class TstSeitenpanel : public QObject {
    Q_OBJECT
    Fensterumgebung *m_u = nullptr;

private slots:
    // A new environment is made before each test and deleted after it, so no test sees another
    // test's files or windows.
    void init() { m_u = new Fensterumgebung; }
    void cleanup() { delete m_u; }

    void panels_as_the_table_gives_them_data()
    {
        // One row per panel gives the header's object name, the caption, the width and height in
        // twips, the height a double click expands to, whether the panel has an arrow and a close
        // icon, and whether its background is grey 224,224,224.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<QString>("beschriftung");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<int>("offen");
        QTest::addColumn<bool>("pfeil");
        QTest::addColumn<bool>("schliessen");
        QTest::addColumn<bool>("grau");
        QTest::newRow("picTags") << "picTags" << "lblTags" << "Code-Manager" << 3915 << 5835 << 5840 << true << true << true;
        QTest::newRow("picFarben") << "picFarben" << "lblFarben" << "Farben-Manager" << 8115 << 1515 << 1520 << true
                                   << true << true;
        QTest::newRow("picBearbeiten") << "picBearbeiten" << "picBearbeitenLabel" << "Syntax-Manager" << 3060 << 4605
                                       << 4605 << true << true << false;
        QTest::newRow("picFunktionsbrowser") << "picFunktionsbrowser" << "lblFunktionsbrowserLabel"
                                             << "Funktions-Browser" << 3795 << 4335 << 4335 << true << true << true;
        QTest::newRow("picVollbild") << "picVollbild" << "picVollbildLabel" << "Vollbild" << 775 << 1680 << 1680
                                     << true << false << false;
        QTest::newRow("picFarbe") << "picFarbe" << "lblFarbe" << "Farbe holen" << 1335 << 2040 << 2045 << false
                                  << true << true;
    }
    void panels_as_the_table_gives_them()
    {
        QFETCH(QString, name);
        QFETCH(QString, kopf);
        QFETCH(QString, beschriftung);
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(int, offen);
        QFETCH(bool, pfeil);
        QFETCH(bool, schliessen);
        QFETCH(bool, grau);
        FrmHaupt *f = neues_dokument();
        Seitenpanel *p = panel(f, name);
        QVERIFY(p);
        // Every panel starts hidden in a new document.
        QVERIFY(p->isHidden());
        QCOMPARE(p->kopf()->objectName(), kopf);
        QCOMPARE(p->beschriftung(), beschriftung);
        QCOMPARE(p->art().breite, breite);
        // The table's width, or wider where the header's caption needs it in the font in use
        // (the full-screen bar's "Vollbild" beside its arrow): the caption shows whole.
        const int kopf_braucht = p->kopf()->layout()->sizeHint().width() + 2;
        // The width must be at least the header layout's hint plus 2 pixels. At the 15 twips per
        // pixel seen in the drag test, a 60-pixel hint needs 62 px = 930 twips, so a table width
        // of 775 would give qMax(775, 930) = 930.
        QCOMPARE(p->Width(), qMax(breite, masse::pixel_zu_twips(kopf_braucht)));
        QVERIFY(p->kopf()->width() + 2 >= kopf_braucht);
        QCOMPARE(p->Height(), hoehe);
        QCOMPARE(p->art().offenhoehe, offen);
        // The pixel size follows the twips size through twips_zu_pixel, not through its own
        // rounding.
        QCOMPARE(p->width(), masse::twips_zu_pixel(p->Width()));
        QCOMPARE(p->height(), masse::twips_zu_pixel(hoehe));
        QCOMPARE(p->pfeil() != nullptr, pfeil);
        QCOMPARE(p->schliessen_icon() != nullptr, schliessen);
        QCOMPARE(p->palette().color(QPalette::Window) == QColor(224, 224, 224), grau);
        if (pfeil) {
            QCOMPARE(p->pfeil()->size(), QSize(13, 13));
            // A fresh panel's arrow points up, matching its expanded state.
            QCOMPARE(bild(p->pfeil()).toImage(), iconspeicher()->imgPfeilOben->pixmap().toImage());
        }
        if (schliessen)
            QCOMPARE(bild(p->schliessen_icon()).size(), QSize(13, 13));
    }

    void opening_closing_collapsing_data()
    {
        QTest::addColumn<QString>("name");
        // One row per entry of seitenpanel::arten(), so every panel type goes through the same
        // sequence.
        for (const seitenpanel::Art &a : seitenpanel::arten())
            QTest::newRow(a.name) << QString::fromLatin1(a.name);
    }
    void opening_closing_collapsing()
    {
        QFETCH(QString, name);
        FrmHaupt *f = neues_dokument();
        Seitenpanel *p = panel(f, name);
        // The editor's top in twips comes from the window's layout table under the key txtEdit.
        const int editor_oben = f->platz().value(QStringLiteral("txtEdit")).T;
        const int rechts = masse::pixel_zu_twips(f->width());

        QVERIFY(oeffnen(f, p));
        QVERIFY(p->isVisible());
        // An opened panel lines up with the editor's top and the window's right edge, and is the
        // last, topmost child.
        QCOMPARE(p->Top(), editor_oben);
        QCOMPARE(p->Left() + p->Width(), rechts);
        QCOMPARE(p->geometry().right() + 1, f->width());
        QCOMPARE(p->y(), f->txtEdit->y());
        QCOMPARE(rang(p), f->children().size() - 1);

        // Dragged away, closed and opened again: back at the right edge.
        maus(p->kopf(), QEvent::MouseButtonPress, QPoint(20, 5), Qt::LeftButton);
        // The grab is at x=20 and the release is at x=-30, so the panel moves 50 px left. At 15
        // twips per pixel, its right edge ends 750 twips short of the window's edge.
        maus(p->kopf(), QEvent::MouseMove, QPoint(-30, 45), Qt::LeftButton);
        maus(p->kopf(), QEvent::MouseButtonRelease, QPoint(-30, 45), Qt::LeftButton);
        QCOMPARE(p->Left() + p->Width(), rechts - 50 * 15);
        // The first call after opening works as a toggle and closes the panel.
        oeffnen(f, p);  // a toggle: closes
        QVERIFY(p->isHidden());
        // Reopening discards the dragged position and places the panel at the right edge and the
        // editor's top again.
        QVERIFY(oeffnen(f, p));
        QCOMPARE(p->Left() + p->Width(), rechts);
        QCOMPARE(p->Top(), editor_oben);

        // Any height but exactly 230 counts as expanded: the first toggle collapses.
        if (p->pfeil())
            klick(p->pfeil());
        else
            QTest::mouseDClick(p->kopf(), Qt::LeftButton, {}, QPoint(20, 5));
        // Collapsed height is 230 twips, and the pixel height is converted from it.
        QCOMPARE(p->Height(), 230);
        QCOMPARE(p->height(), masse::twips_zu_pixel(230));
        if (p->pfeil()) {
            QVERIFY(p->pfeil_unten());
            QCOMPARE(bild(p->pfeil()).toImage(), iconspeicher()->imgPfeilUnten->pixmap().toImage());
        }

        // Closed while collapsed, it opens collapsed.
        if (p->schliessen_icon()) {
            klick(p->schliessen_icon());
        } else {
            oeffnen(f, p);
        }
        QVERIFY(p->isHidden());
        QVERIFY(oeffnen(f, p));
        // The collapsed state outlives closing, so the panel reopens at 230.
        QCOMPARE(p->Height(), 230);
        if (p->pfeil())
            QVERIFY(p->pfeil_unten());

        // A double click on the header expands to the table's height.
        QTest::mouseDClick(p->kopf(), Qt::LeftButton, {}, QPoint(20, 5));
        // The expanded height is offenhoehe, which can differ from the initial Height (5840
        // against 5835 for picTags).
        QCOMPARE(p->Height(), p->art().offenhoehe);
        if (p->pfeil())
            QVERIFY(!p->pfeil_unten());
    }

    void open_flags_follow_the_panels_data()
    {
        // Only these four panels have an open flag on the window.
        QTest::addColumn<QString>("name");
        for (const char *n : {"picTags", "picFarben", "picBearbeiten", "picFunktionsbrowser"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void open_flags_follow_the_panels()
    {
        QFETCH(QString, name);
        FrmHaupt *f = neues_dokument();
        Seitenpanel *p = panel(f, name);
        // Maps each panel name to the window flag that records whether it is open.
        const QHash<QString, bool *> flags = {{"picTags", &f->tags_offen},
                                              {"picFarben", &f->farben_offen},
                                              {"picBearbeiten", &f->bearbeiten_offen},
                                              {"picFunktionsbrowser", &f->funktionsbrowser_offen}};
        bool *flag = flags.value(name);
        oeffnen(f, p);
        QVERIFY(*flag);
        // Opening one panel sets only its own flag. Every other flag stays false.
        for (const auto &[n, andere] : flags.asKeyValueRange())
            QCOMPARE(*andere, n == name);
        // All four panels have a close icon in the table, so this click is always possible.
        klick(p->schliessen_icon());
        QVERIFY(!*flag);
        QVERIFY(p->isHidden());
        // Opening and then toggling closed leaves the flag false again.
        oeffnen(f, p);
        oeffnen(f, p);
        QVERIFY(!*flag);
    }

    void a_drag_follows_the_pointer_also_out_of_the_window()
    {
        FrmHaupt *f = neues_dokument();
        Seitenpanel *p = f->picTags;
        f->code_manager();
        const QPoint start = p->pos();
        QWidget *kopf = p->kopf();
        // A right-button press on the header also starts a drag. The grab point is stored in
        // twips: 30 px becomes 450, and 6 px becomes 90.
        maus(kopf, QEvent::MouseButtonPress, QPoint(30, 6), Qt::RightButton);
        QVERIFY(f->panelzug.panel_ziehen);
        QCOMPARE(f->panelzug.ziehen_x, 30 * 15);
        QCOMPARE(f->panelzug.ziehen_y, 6 * 15);
        // Each move is measured over the header where it is now.
        maus(kopf, QEvent::MouseMove, QPoint(40, 16), Qt::RightButton);
        // The pointer moves (10,10) from the grab point, so the panel moves by the same amount.
        QCOMPARE(p->pos(), start + QPoint(10, 10));
        maus(kopf, QEvent::MouseMove, QPoint(30 + 2000, 6 - 1000), Qt::RightButton);
        // The header already sits at start+(10,10), and the new point is (2000,-1000) from the
        // grab point at (30,6). The panel therefore lands at start+(2010,-990).
        QCOMPARE(p->pos(), start + QPoint(2010, -990));
        // The drag is not clamped, so the panel may leave the window.
        QVERIFY(p->x() > f->width());
        maus(kopf, QEvent::MouseButtonRelease, QPoint(30, 6), Qt::RightButton);
        QVERIFY(!f->panelzug.panel_ziehen);
        // Without a held header nothing moves.
        maus(kopf, QEvent::MouseMove, QPoint(0, 0), Qt::RightButton);
        // After release, move events over the header are ignored.
        QCOMPARE(p->pos(), start + QPoint(2010, -990));
        // The resize leaves the panel where it is.
        f->resize(f->width() - 20, f->height());
        // Resizing the window does not pull the dragged panel back to the right edge.
        QCOMPARE(p->pos(), start + QPoint(2010, -990));
    }

    void pressing_a_header_brings_its_panel_forward()
    {
        FrmHaupt *f = neues_dokument();
        f->code_manager();
        f->syntax_manager();
        // The panel opened last lies on top.
        QVERIFY(rang(f->picBearbeiten) > rang(f->picTags));
        maus(f->picTags->kopf(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        maus(f->picTags->kopf(), QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton);
        QVERIFY(rang(f->picTags) > rang(f->picBearbeiten));
        // A click on the syntax panel's arrow raises that panel too.
        klick(f->picBearbeiten->pfeil());
        QVERIFY(rang(f->picBearbeiten) > rang(f->picTags));
    }

    void the_colour_picker_header_toggles_without_coming_forward()
    {
        FrmHaupt *f = neues_dokument();
        // The colour picker opens first, so the code manager opened after it lies above it.
        f->panel_oeffnen(f->picFarbe);
        f->code_manager();
        const int tags = rang(f->picTags);
        QVERIFY(tags > rang(f->picFarbe));
        QTest::mouseDClick(f->picFarbe->kopf(), Qt::LeftButton, {}, QPoint(5, 5));
        // A double click collapses the picker to 230 and the next one expands it to its 2045.
        // Neither click changes the code panel's stacking position.
        QCOMPARE(f->picFarbe->Height(), 230);
        QCOMPARE(rang(f->picTags), tags);
        QTest::mouseDClick(f->picFarbe->kopf(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(f->picFarbe->Height(), 2045);
        QCOMPARE(rang(f->picTags), tags);
    }

    void the_macro_counter_shows_on_opening_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("text");
        // Rows pair the stored macro number with the label text: 0 shows 1, 3 shows 4, and 9 shows
        // 1.
        QTest::newRow("0") << 0 << "1";
        QTest::newRow("3") << 3 << "4";
        QTest::newRow("9") << 9 << "1";
    }
    void the_macro_counter_shows_on_opening()
    {
        QFETCH(int, nummer);
        QFETCH(QString, text);
        FrmHaupt *f = neues_dokument();
        makro_nummer = nummer;
        f->code_manager();
        QCOMPARE(f->codemanager()->lblMakronummer->text(), text);
        // makro_nummer is global, so it is reset for the tests that follow.
        makro_nummer = 0;
    }

    // The code manager is made when its panel first opens: opened in a window behind
    // another, it shows its lists and acts on its own window's text.
    void the_code_manager_first_opened_in_a_window_behind_serves_that_window()
    {
        // The code list and macro files must exist before the panel first opens, because it reads
        // them then.
        m_u->ordner.schreiben("codelisten/schleifen.edt", "for\r\n");
        m_u->ordner.schreiben("makros/a.mkr", "");
        FrmHaupt *hinten = datei_oeffnen(m_u->datei("hinten.htm", "hinten"));
        FrmHaupt *vorn = datei_oeffnen(m_u->datei("vorn.htm", "vorn"));
        QVERIFY(hinten && vorn && hinten != vorn);
        // The back window is activated before its panel is opened.
        hinten->aktivieren();
        QVERIFY(oeffnen(hinten, hinten->picTags));
        Codemanager *c = hinten->codemanager();
        QVERIFY(c->isVisible());
        QVERIFY(c->codelisten->cboCodedateien->findText("schleifen.edt") >= 0);
        QVERIFY(c->codemakros->lstMakros->eintraege().contains("a.mkr"));
        hinten->txtEdit->SetSelStart(0);
        // With the cursor at position 0, the button inserts text before the back window's content,
        // so that text still ends with "hinten" but is longer.
        c->findChild<QPushButton *>("btnMeta")->click();
        QVERIFY(hinten->txtEdit->Text().endsWith("hinten"));
        QVERIFY(hinten->txtEdit->Text() != "hinten");
        // The front window's text and panel are untouched.
        QCOMPARE(vorn->txtEdit->Text(), QStringLiteral("vorn"));
        QVERIFY(vorn->picTags->isHidden());
    }

    void the_code_manager_holds_three_pages()
    {
        FrmHaupt *f = neues_dokument();
        // The tab order and captions are fixed: HTML, then code lists, then code macros.
        QTabWidget *t = f->codemanager()->tabCode;
        QCOMPARE(t->count(), 3);
        QCOMPARE(t->tabText(0), QStringLiteral("HTML"));
        QCOMPARE(t->tabText(1), QStringLiteral("Code-Listen"));
        QCOMPARE(t->tabText(2), QStringLiteral("Code-Makros"));
    }
};

KORVANE_TEST_MAIN(TstSeitenpanel)
#include "tst_seitenpanel.moc"
