/*
 * Tests the image viewer in two ways. Its pure functions (bildviewer::leiste, position,
 * einfuegung) are checked against tables of expected values. The other tests open a document
 * window on its viewer tab, write pictures into the test folder and load them through
 * FileManager_ItemPicked. They then check the picture box, the scroll bars, the mouse texts and
 * the folder view. init and cleanup give each test its own Fensterumgebung, whose folder holds
 * every written file. Scroll bar values are in twips and picture geometry in pixels, converted by
 * TW.
 */
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include "editor/bildviewer.h"
#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "explorer/ordneransicht.h"
#include "platform/codeeditor/codeeditor.h"
#include "shell/register.h"
#include "fensterumgebung.h"
#include "testumgebung.h"

namespace {

constexpr int TW = 15;  // twips a pixel

// The smallest picture file of its kind, written byte for byte (the toolkit writes none).
const QByteArray GIF_1X1("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff!\xf9\x04\x01\x00\x00\x00\x00"
                         ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                         43);

// Selects the tab whose data equals the key; an unknown key leaves the current view as it is, and
// nothing here checks that the switch happened.
void zeigen(FrmHaupt *f, const QString &taste)
{
    for (int i = 0; i < f->TabStrip->count(); ++i)
        if (f->TabStrip->tabData(i).toString() == taste)
            f->TabStrip->setCurrentIndex(i);
}

}  // namespace

// The image viewer: pictures at their size, the scroll bars' set-up, the position texts.
class TstBildviewer : public QObject {
    Q_OBJECT
    Fensterumgebung *m_u = nullptr;

    // Writes a picture of one solid colour at a path in the test folder and returns that path; the
    // colour is the one the corner test later searches for in the grabbed window. A failed write
    // stops the whole run, since every caller needs the file.
    QString bild(const QString &name, QSize groesse, const char *format = "PNG")
    {
        QImage b(groesse, QImage::Format_RGB32);
        b.fill(QColor(40, 120, 200));
        const QString pfad = m_u->pfad(name);
        if (!b.save(pfad, format))
            qFatal("cannot write the picture");
        return pfad;
    }

    // A new document switched to its viewer tab, so the folder view and the scroll bars exist.
    FrmHaupt *viewer()
    {
        FrmHaupt *f = neues_dokument();
        zeigen(f, "viewer");
        return f;
    }

    // The height and width of the picture's visible part, in pixels.
    static int sichtbar_hoch(FrmHaupt *f) { return f->height() - f->TabStrip->height() - f->horScroll->height(); }
    // The width left after the folder view and the vertical bar; at the end of a scroll, the
    // picture's right edge lies at the folder view's width plus this.
    static int sichtbar_breit(FrmHaupt *f) { return f->width() - f->FileManager->width() - f->verScroll->width(); }

private slots:
    void init() { m_u = new Fensterumgebung; }
    void cleanup() { delete m_u; }

    void a_bar_is_set_up_for_the_picture_data()
    {
        QTest::addColumn<int>("bild");
        QTest::addColumn<int>("sichtbar");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("gross");
        QTest::addColumn<bool>("an");
        // Max is picture minus visible part, negative when the picture is smaller, and the bar is
        // on only when Max is above zero. LargeChange is a quarter of the picture: 1500 / 4 = 375,
        // 6100 / 4 = 1525.
        QTest::newRow("smaller") << 1500 << 6000 << -4500 << 375 << false;
        QTest::newRow("exactly the pane") << 6000 << 6000 << 0 << 1500 << false;
        QTest::newRow("100 twips taller") << 6100 << 6000 << 100 << 1525 << true;
        // 1510 / 4 = 377.5 goes up to the even 378, while 1530 / 4 = 382.5 goes down to 382.
        QTest::newRow("a quarter ending in a half rounds to even, up") << 1510 << 1000 << 510 << 378 << true;
        QTest::newRow("a quarter ending in a half rounds to even, down") << 1530 << 1000 << 530 << 382 << true;
        // Far beyond the 16-bit range: the bar reaches the picture's end.
        QTest::newRow("4000 pixels") << 60000 << 7000 << 53000 << 15000 << true;
    }
    void a_bar_is_set_up_for_the_picture()
    {
        QFETCH(int, bild);
        QFETCH(int, sichtbar);
        QFETCH(int, max);
        QFETCH(int, gross);
        QFETCH(bool, an);
        const bildviewer::Leiste l = bildviewer::leiste(bild, sichtbar);
        QCOMPARE(l.Max, max);
        QCOMPARE(l.LargeChange, gross);
        QCOMPARE(l.SmallChange, 120);
        QCOMPARE(l.Enabled, an);
    }

    void the_position_texts_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("anzeige");
        QTest::addColumn<QString>("einfuegung");
        // Values at or above zero get a leading space and negatives their minus sign, as in -3;
        // fractions keep their decimals. The inserted form ends with a comma and a space so
        // further points can follow.
        QTest::newRow("pixel 12, 7") << 12.0 << 7.0 << " 12/ 7" << " 12,  7, ";
        QTest::newRow("origin") << 0.0 << 0.0 << " 0/ 0" << " 0,  0, ";
        QTest::newRow("left of the picture") << -3.0 << 5.0 << "-3/ 5" << "-3,  5, ";
        QTest::newRow("a fraction") << 1.5 << 2.0 << " 1.5/ 2" << " 1.5,  2, ";
    }
    void the_position_texts()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, anzeige);
        QFETCH(QString, einfuegung);
        QCOMPARE(bildviewer::position(x, y), anzeige);
        QCOMPARE(bildviewer::einfuegung(x, y), einfuegung);
    }

    void pictures_of_each_kind_show_at_their_size_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("png") << "a.png" << QByteArray("PNG") << QSize(40, 30);
        QTest::newRow("bmp") << "a.bmp" << QByteArray("BMP") << QSize(41, 29);
        QTest::newRow("jpeg") << "a.jpg" << QByteArray("JPEG") << QSize(42, 28);
        // The empty format marks the GIF row, whose file is written from the byte table instead of
        // through bild.
        QTest::newRow("gif") << "a.gif" << QByteArray() << QSize(1, 1);
    }
    void pictures_of_each_kind_show_at_their_size()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(QSize, groesse);
        const QString pfad = format.isEmpty() ? m_u->datei(name, GIF_1X1) : bild(name, groesse, format);
        FrmHaupt *f = viewer();
        f->FileManager_ItemPicked(pfad);
        QCOMPARE(f->viewer_bild.size(), groesse);
        // At the pane's top left, beside the folder view; nothing to scroll.
        QCOMPARE(f->picViewer->geometry(), QRect(QPoint(3675 / TW, 0), groesse));
        QVERIFY(!f->verScroll->isEnabled());
        QVERIFY(!f->horScroll->isEnabled());
        // The folder view lists it among the pictures.
        QVERIFY(f->FileManager->modell()->nameFilters().contains("*." + QFileInfo(name).suffix()));
    }

    void a_picture_taller_than_the_pane_scrolls()
    {
        FrmHaupt *f = viewer();
        // Seven pixels taller than the visible part: 7 * 15 = 105 twips, which becomes the bar's
        // maximum.
        const int hoch = sichtbar_hoch(f) + 7;  // 105 twips taller
        f->FileManager_ItemPicked(bild("hoch.png", QSize(100, hoch)));
        QVERIFY(f->verScroll->isEnabled());
        QVERIFY(!f->horScroll->isEnabled());
        QCOMPARE(f->verScroll->maximum(), 105);
        // leiste is called with a visible part of 0, so this compares the page step only, which
        // does not depend on the pane.
        QCOMPARE(f->verScroll->pageStep(), bildviewer::leiste(hoch * TW, 0).LargeChange);
        QCOMPARE(f->verScroll->singleStep(), 120);
        f->verScroll->setValue(105);
        // 105 twips / 15 = 7 px, so the picture moves up by its whole overhang.
        QCOMPARE(f->picViewer->y(), -7);
        // The horizontal bar moves the picture along beside the folder view.
        f->horScroll->setEnabled(true);
        f->horScroll->setRange(0, 300);
        f->horScroll->setValue(300);
        // The bar's value is taken off the folder view's 3675 twips: (3675 - 300) / 15 = 225 px.
        QCOMPARE(f->picViewer->x(), (3675 - 300) / TW);
    }

    // The square where the two scroll bars meet covers the picture below it.
    void the_corner_square_covers_the_picture()
    {
        FrmHaupt *f = viewer();
        f->FileManager_ItemPicked(bild("gross.png", QSize(3000, 3000)));
        QVERIFY(!f->picScrolleck->isHidden());
        const QRect ecke = f->picScrolleck->geometry();
        // The corner square is placed in the window's coordinates and the picture in those of
        // Viewer, hence the shift by Viewer's position before the two are compared.
        QVERIFY(f->picViewer->geometry().intersects(ecke.translated(-f->Viewer->pos())));
        const QImage b = f->grab().toImage();
        int bild_farbe = 0;
        // Counts pixels of the picture's own colour inside the corner square of the grabbed
        // window; any hit means the picture shows through the square.
        for (int y = ecke.top(); y <= ecke.bottom(); ++y)
            for (int x = ecke.left(); x <= ecke.right(); ++x)
                bild_farbe += b.pixelColor(x, y) == QColor(40, 120, 200);
        QCOMPARE(bild_farbe, 0);
    }

    // A picture far larger than the pane scrolls to its very end, both ways.
    void a_huge_picture_scrolls_to_its_end()
    {
        FrmHaupt *f = viewer();
        f->FileManager_ItemPicked(bild("gross.png", QSize(4000, 4000)));
        QVERIFY(f->verScroll->isEnabled());
        QVERIFY(f->horScroll->isEnabled());
        QCOMPARE(f->verScroll->maximum(), (4000 - sichtbar_hoch(f)) * TW);
        f->verScroll->setValue(f->verScroll->maximum());
        f->horScroll->setValue(f->horScroll->maximum());
        // At both maxima the picture's bottom edge meets the bottom of the visible part, and its
        // right edge meets the far side of the visible part.
        QCOMPARE(f->picViewer->geometry().bottom() + 1, sichtbar_hoch(f));
        QCOMPARE(f->picViewer->geometry().right() + 1, f->FileManager->width() + sichtbar_breit(f));

        // A smaller pane: the picture box keeps the picture's size, the bars follow the pane.
        f->unterfenster()->showNormal();
        f->unterfenster()->resize(700, 500);
        // The bars are set up again only after the resize is handled, so the check retries until
        // the maximum follows the new pane.
        QTRY_COMPARE(f->verScroll->maximum(), (4000 - sichtbar_hoch(f)) * TW);
        QCOMPARE(f->picViewer->size(), QSize(4000, 4000));
        QCOMPARE(f->horScroll->maximum(), (4000 - sichtbar_breit(f)) * TW);
    }

    void a_file_that_is_no_picture_keeps_the_picture()
    {
        FrmHaupt *f = viewer();
        const int hoch = sichtbar_hoch(f) + 20;
        f->FileManager_ItemPicked(bild("hoch.png", QSize(50, hoch)));
        // 60 twips / 15 = 4 px up; the last check shows this offset survives the two failed loads.
        f->verScroll->setValue(60);
        // A file named as a picture whose contents are text, then a path with no file: neither may
        // replace the loaded picture or its bar.
        f->FileManager_ItemPicked(m_u->datei("text.png", "kein Bild"));
        f->FileManager_ItemPicked(m_u->pfad("fehlt.png"));
        QCOMPARE(f->viewer_bild.size(), QSize(50, hoch));
        QCOMPARE(f->picViewer->size(), QSize(50, hoch));
        // The picture is 20 px taller than the pane: 20 * 15 = 300 twips.
        QCOMPARE(f->verScroll->maximum(), 300);
        QVERIFY(f->verScroll->isEnabled());
        QCOMPARE(f->picViewer->y(), -4);
    }

    void switching_to_the_viewer_disables_the_bars()
    {
        FrmHaupt *f = viewer();
        f->FileManager_ItemPicked(bild("gross.png", QSize(3000, 3000)));
        QVERIFY(f->verScroll->isEnabled());
        // Leaving the viewer and coming back resets both bars, though the 3000 px picture still
        // overhangs the pane.
        zeigen(f, "code");
        zeigen(f, "viewer");
        QVERIFY(!f->verScroll->isEnabled());
        QVERIFY(!f->horScroll->isEnabled());
    }

    void the_mouse_reads_out_and_writes_positions()
    {
        FrmHaupt *f = viewer();
        f->FileManager_ItemPicked(bild("klein.png", QSize(60, 40)));
        f->txtEdit->SetText(QStringLiteral("<area coords=\"\">"));
        // Offset 14 lies between the two quotes of coords, where the clicked position is inserted.
        f->txtEdit->SetSelStart(14);
        // Straight to the picture: the pointer of a shared display may be moved by others.
        QMouseEvent bewegung(QEvent::MouseMove, QPointF(12, 7), f->picViewer->mapToGlobal(QPointF(12, 7)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f->picViewer, &bewegung);
        QCOMPARE(f->lblPosition->text(), QStringLiteral(" 12/ 7"));
        QTest::mousePress(f->picViewer, Qt::RightButton, {}, QPoint(12, 7));
        QTest::mouseRelease(f->picViewer, Qt::RightButton, {}, QPoint(12, 7));
        QCOMPARE(f->txtPosition->text(), QStringLiteral(" 12,  7, "));
        QCOMPARE(f->txtEdit->Text(), QStringLiteral("<area coords=\" 12,  7, \">"));
        // A selection is replaced.
        f->txtEdit->SetSelectionRange({0, 14, 0, 23});
        QTest::mouseClick(f->picViewer, Qt::LeftButton, {}, QPoint(30, 2));
        QCOMPARE(f->txtEdit->Text(), QStringLiteral("<area coords=\" 30,  2, \">"));
    }

    // A click on the picture takes over the colour the colour tools show last.
    void a_click_takes_the_picked_colour()
    {
        FrmHaupt *f = viewer();
        f->FileManager_ItemPicked(bild("klein.png", QSize(60, 40)));
        auto *lblHex = f->findChild<QLabel *>(QStringLiteral("lblHex"));
        // The colour tools' label and field may be missing from the window; they are added under
        // the names the viewer looks them up by.
        if (!lblHex) {
            lblHex = new QLabel(f);
            lblHex->setObjectName(QStringLiteral("lblHex"));
        }
        auto *txtFarbe = f->findChild<QLineEdit *>(QStringLiteral("txtFarbe"));
        if (!txtFarbe) {
            txtFarbe = new QLineEdit(f);
            txtFarbe->setObjectName(QStringLiteral("txtFarbe"));
        }
        lblHex->setText(QStringLiteral("#28C8A0"));
        QTest::mousePress(f->picViewer, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseRelease(f->picViewer, Qt::RightButton, {}, QPoint(5, 5));
        // A right click leaves the colour field empty; only the left click copies the label's
        // text.
        QCOMPARE(txtFarbe->text(), QString());
        QTest::mouseClick(f->picViewer, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(txtFarbe->text(), QStringLiteral("#28C8A0"));
    }

    void the_folder_view_starts_in_the_project_folder_data()
    {
        QTest::addColumn<QString>("projekt");  // relative to the test folder, "" for none
        QTest::addColumn<bool>("dort");
        QTest::newRow("project folder") << "projekt" << true;
        QTest::newRow("a file") << "datei.htm" << false;
        QTest::newRow("missing") << "fehlt" << false;
        // The folder view starts in the project folder only when that path is an existing folder.
        // A file, a missing path or an empty field each fall back to the home folder.
        QTest::newRow("none") << "" << false;
    }
    void the_folder_view_starts_in_the_project_folder()
    {
        QFETCH(QString, projekt);
        QFETCH(bool, dort);
        QDir().mkpath(m_u->pfad("projekt"));
        m_u->datei("datei.htm");
        frmProjekt()->txtProjektpfad->setText(projekt.isEmpty() ? QString() : m_u->pfad(projekt));
        FrmHaupt *f = neues_dokument();
        // Nothing is read before the viewer is shown.
        QVERIFY(!f->FileManager);
        zeigen(f, "viewer");
        QVERIFY(f->FileManager);
        QCOMPARE(f->FileManager->wurzel(), QDir::toNativeSeparators(dort ? m_u->pfad("projekt") : QDir::homePath()));
        // The folder view fills the viewer's left 245 px from top to bottom.
        QCOMPARE(f->FileManager->geometry(), QRect(0, 0, 3675 / TW, f->Viewer->height()));
    }

    // Folders and the pictures the toolkit reads, nothing else.
    void the_folder_view_lists_folders_and_pictures()
    {
        QDir().mkpath(m_u->pfad("bilder/unterordner"));
        bild("bilder/a.png", QSize(2, 2));
        bild("bilder/B.JPG", QSize(2, 2), "JPEG");
        m_u->datei("bilder/text.txt");
        frmProjekt()->txtProjektpfad->setText(m_u->pfad("bilder"));
        FrmHaupt *f = viewer();
        QFileSystemModel *m = f->FileManager->modell();
        const QModelIndex wurzel = m->index(m_u->pfad("bilder"));
        // The file system model reads folders in the background, so the check waits for its rows.
        // The upper-case suffix counts as a picture, the text file does not.
        QTRY_COMPARE(m->rowCount(wurzel), 3);
        QStringList namen;
        for (int i = 0; i < m->rowCount(wurzel); ++i)
            namen << m->index(i, 0, wurzel).data().toString();
        // Sorted here so the comparison does not depend on the model's order.
        namen.sort(Qt::CaseInsensitive);
        QCOMPARE(namen, QStringList({"a.png", "B.JPG", "unterordner"}));
    }

    void the_root_folder_is_chosen_in_the_folder_dialog()
    {
        FrmHaupt *f = viewer();
        QDir().mkpath(m_u->pfad("bilder"));
        // One answer is set for the dialog. The first call takes it as the new root, and the
        // second call, with no new answer given, is expected to leave that root unchanged.
        m_u->dialoge.datei_antwort(m_u->pfad("bilder"));
        f->BildPfad();
        QCOMPARE(f->FileManager->wurzel(), QDir::toNativeSeparators(m_u->pfad("bilder")));
        f->BildPfad();  // cancelled
        QCOMPARE(f->FileManager->wurzel(), QDir::toNativeSeparators(m_u->pfad("bilder")));
        // Both calls open a dialog, and the first is expected to be of the folder kind.
        QCOMPARE(m_u->dialoge.meldungen().size(), 2);
        QCOMPARE(m_u->dialoge.meldungen().first().art, testumgebung::Meldung::Art::Ordner);
    }
};

KORVANE_TEST_MAIN(TstBildviewer)
#include "tst_bildviewer.moc"
