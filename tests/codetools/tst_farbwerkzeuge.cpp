// The colour manager and the screen colour picker of an editor window, on the real test
// display: windows of known colours under the pointer, key presses through the window
// system, the palettes' pixels and the codes they give.
#include <QCursor>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "../editor/fensterumgebung.h"
#include "fernsteuerung.h"
#include "codetools/farbwerkzeuge.h"
#include "codetools/seitenpanel.h"
#include "platform/bildschirmpixel.h"
#include "platform/codeeditor/codeeditor.h"
#include "shell/register.h"

namespace {

// A window of another X client (not of this program), shown at the place and given the
// keyboard focus; gone with the object. Defined at the end, apart from the toolkit's names.
class FremdesFenster {
public:
    explicit FremdesFenster(QRect platz);
    ~FremdesFenster();
    // True only when the constructor got a display connection and created the window; tests must
    // check this before relying on the focus having moved.
    bool bereit() const { return m_fenster != 0; }

private:
    // The Xlib Display pointer, kept as void * so this declaration needs no Xlib header; null when
    // XOpenDisplay failed, and then the destructor does nothing.
    void *m_anzeige = nullptr;
    // The X window id; 0 means no window was created.
    unsigned long m_fenster = 0;
};

// A borderless window of one colour, kept above the others.
class Farbfenster : public QWidget {
public:
    // Bypassing the window manager keeps the geometry exactly as set, and staying on top keeps the
    // test's other windows from covering the colour.
    explicit Farbfenster(QRgb farbe)
        : QWidget(nullptr, Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    {
        // Without auto-fill the Window colour set in faerben would not be painted as the
        // background.
        setAutoFillBackground(true);
        faerben(farbe);
        const QRect schirm = QGuiApplication::primaryScreen()->geometry();
        // Placed 220 px in from the bottom-right corner of the primary screen and 120 px square;
        // on a 1920 x 1080 screen that is x 1699, y 859, with the centre at (1758, 918).
        setGeometry(schirm.right() - 220, schirm.bottom() - 220, 120, 120);
        show();
        raise();
    }
    void faerben(QRgb farbe)
    {
        // Changes only the Window role of a copy of the current palette, then repaints, so the
        // same window can show a new colour while staying in place.
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(farbe));
        setPalette(p);
        update();
    }
    // The point the pointer is moved to and the pixel read directly in the tests.
    QPoint mitte() const { return geometry().center(); }
};

// Waits until the test holds, while the window stays on top and the pointer on it (the
// test's other windows may cover it).
bool zeigen_und_warten(Farbfenster &fenster, const std::function<bool()> &bedingung, int ms = 5000)
{
    // Each round of about 20 ms raises the window again, moves the pointer back to its centre and
    // only then tests the condition; after ms milliseconds it gives up with false.
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms) {
        fenster.raise();
        QCursor::setPos(fenster.mitte());
        QTest::qWait(20);
        if (bedingung())
            return true;
    }
    return false;
}

// Lets a timer tick the given number of times.
bool ticks_abwarten(QTimer *timer, int anzahl)
{
    // Counts only the timeouts that come after the connection is made, so earlier ticks never
    // count towards anzahl.
    int n = 0;
    const auto verbindung = QObject::connect(timer, &QTimer::timeout, [&n] { ++n; });
    const bool ok = QTest::qWaitFor([&] { return n >= anzahl; }, 5000);
    // The lambda holds a reference to the local n, so it must be disconnected before returning; it
    // returns false when the ticks do not arrive within 5 s.
    QObject::disconnect(verbindung);
    return ok;
}

// The display shows 24-bit colours exactly.
bool volle_farbtiefe() { return QGuiApplication::primaryScreen()->depth() >= 24; }

void taste(FrmHaupt *f, Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    // Sent to the window handle, so the key goes through the normal window event path to whichever
    // widget has the focus, as a real press would.
    QTest::keyClick(f->window()->windowHandle(), k, mod);
}

}  // namespace

class TstFarbwerkzeuge : public QObject {
    Q_OBJECT
    Fensterumgebung *m_u = nullptr;

    // A new document with the colour picker opened through its command, leaving the manager panel
    // unmade.
    FrmHaupt *fenster_mit_picker()
    {
        FrmHaupt *f = neues_dokument();
        f->FarbeHolen();
        return f;
    }

private slots:
    // A new Fensterumgebung is made before each test function and deleted after it, so no state
    // carries from one test to the next.
    void init() { m_u = new Fensterumgebung; }
    void cleanup() { delete m_u; }

    void colours_as_codes_data()
    {
        QTest::addColumn<int>("rot");
        QTest::addColumn<int>("gruen");
        QTest::addColumn<int>("blau");
        QTest::addColumn<QString>("code");
        QTest::newRow("pure red") << 255 << 0 << 0 << "#FF0000";
        QTest::newRow("single digits get a 0, letters upper case") << 10 << 200 << 5 << "#0AC805";
        QTest::newRow("black") << 0 << 0 << 0 << "#000000";
        QTest::newRow("white") << 255 << 255 << 255 << "#FFFFFF";
    }
    void colours_as_codes()
    {
        QFETCH(int, rot);
        QFETCH(int, gruen);
        QFETCH(int, blau);
        QFETCH(QString, code);
        farbwerkzeuge::Farbslot slot;
        // Packs red into the lowest byte; for the row 10, 200, 5 that gives 0x05C80A, which
        // HexColor must still write red first as #0AC805.
        slot.farbe = quint32(rot | gruen << 8 | blau << 16);  // red in the lowest byte
        farbwerkzeuge::RGBPicker(slot);
        QCOMPARE(slot.rot, rot);
        QCOMPARE(slot.gruen, gruen);
        QCOMPARE(slot.blau, blau);
        QCOMPARE(slot.rot_text, QString::number(rot));
        QCOMPARE(slot.blau_text, QString::number(blau));
        QCOMPARE(farbwerkzeuge::HexColor(slot), code);
        // farbwert turns a QRgb back into the same red-lowest packing, so it must match the value
        // set by hand above.
        QCOMPARE(farbwerkzeuge::farbwert(qRgb(rot, gruen, blau)), slot.farbe);
    }

    void the_palettes_have_their_sizes_and_pic16_its_order()
    {
        QCOMPARE(farbwerkzeuge::picStandard_bild().size(), QSize(450, 30));
        QCOMPARE(farbwerkzeuge::picUser_bild().size(), QSize(450, 30));
        QCOMPARE(farbwerkzeuge::pic16_bild().size(), QSize(160, 15));
        QCOMPARE(farbwerkzeuge::Picture3_bild().size(), QSize(200, 17));
        const QStringList codes = {"#000000", "#800000", "#008000", "#808000", "#000080", "#800080",
                                   "#008080", "#C0C0C0", "#808080", "#FF0000", "#00FF00", "#FFFF00",
                                   "#0000FF", "#FF00FF", "#00FFFF", "#FFFFFF"};
        const QImage bild = farbwerkzeuge::pic16_bild();
        // pic16 holds 16 swatches 10 px wide and 15 px high; each one is checked at its left and
        // right columns (i*10 and i*10+9) and its top and bottom rows, so for i = 5 the columns
        // are 50 and 59, both #800080.
        for (int i = 0; i < 16; ++i)
            for (int x : {i * 10, i * 10 + 9})
                for (int y : {0, 14})
                    QCOMPARE(farbwerkzeuge::hexcode(bild.pixel(x, y)), codes.at(i));
    }

    void a_press_on_a_palette_takes_its_colour_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<QString>("code");  // "" : the label keeps what it showed
        // x 55 lies in swatch 55 / 10 = 5, the sixth one, purple in the order checked above.
        QTest::newRow("pic16, sixth swatch") << "pic16" << QPoint(55, 7) << "#800080";
        QTest::newRow("pic16, near the first pixel") << "pic16" << QPoint(1, 1) << "#000000";
        QTest::newRow("pic16, last swatch") << "pic16" << QPoint(159, 14) << "#FFFFFF";
        QTest::newRow("spectrum, red at the left, middle row") << "picStandard" << QPoint(0, 15) << "#FF0505";
        QTest::newRow("swatches, white at the top left") << "picUser" << QPoint(3, 3) << "#FFFFFF";
        // An empty code means the press must leave the label at the text planted before it.
        QTest::newRow("grey band: no pick on a press") << "Picture3" << QPoint(199, 5) << "";
    }
    void a_press_on_a_palette_takes_its_colour()
    {
        QFETCH(QString, palette);
        QFETCH(QPoint, punkt);
        QFETCH(QString, code);
        FrmHaupt *f = neues_dokument();
        f->farbpalette();
        Farbenmanager *m = f->farbenmanager;
        QVERIFY(m);
        // The pointer's pixel would overwrite the label; here the press alone counts.
        m->Timer1->stop();
        // A placeholder that no colour code can equal, so an unchanged label is seen as unchanged.
        m->lblHexview->setText(QStringLiteral("vorher"));
        auto *bild = m->findChild<Palettenbild *>(palette);
        QVERIFY(bild);
        QTest::mousePress(bild, Qt::RightButton, {}, punkt);
        QCOMPARE(m->lblHexview->text(), code.isEmpty() ? QStringLiteral("vorher") : code);
        if (!code.isEmpty())
            QCOMPARE(farbwerkzeuge::hexcode(m->picView->palette().color(QPalette::Window).rgb()), code);
    }

    void the_click_on_a_palette_inserts_the_code_over_the_selection()
    {
        FrmHaupt *f = neues_dokument();
        f->txtEdit->SetText(QStringLiteral("color: XYZ;"));
        // Columns 7 to 10 of the first line select XYZ, as the "color: " prefix is 7 characters
        // long.
        f->txtEdit->SetSelectionRange({0, 7, 0, 10});
        QCOMPARE(f->txtEdit->SelText(), QStringLiteral("XYZ"));
        f->farbpalette();
        Farbenmanager *m = f->farbenmanager;
        m->Timer1->stop();
        // The press only shows the code; the insertion comes with the release below.
        QTest::mousePress(m->pic16, Qt::LeftButton, {}, QPoint(55, 7));
        QCOMPARE(m->lblHexview->text(), QStringLiteral("#800080"));
        QTest::mouseRelease(m->pic16, Qt::LeftButton, {}, QPoint(55, 7));
        QCOMPARE(f->txtEdit->Text(), QStringLiteral("color: #800080;"));
        // A release of another button, or outside the picture, inserts nothing.
        QTest::mouseRelease(m->pic16, Qt::RightButton, {}, QPoint(55, 7));
        // y 40 lies below the 15 px high picture.
        QTest::mouseRelease(m->pic16, Qt::LeftButton, {}, QPoint(55, 40));
        QCOMPARE(f->txtEdit->Text(), QStringLiteral("color: #800080;"));
        // The grey band inserts the code shown, too.
        QTest::mouseClick(m->Picture3, Qt::LeftButton, {}, QPoint(3, 3));
        // The second code lands right after the first, where the earlier insertion left the caret
        // rather than over a selection.
        QCOMPARE(f->txtEdit->Text(), QStringLiteral("color: #800080#800080;"));
    }

    void the_picker_button_inserts_its_text_box()
    {
        FrmHaupt *f = fenster_mit_picker();
        Farbholer *h = f->farbholer;
        QVERIFY(h);
        QCOMPARE(h->btnFarbeInsert->text(), QStringLiteral("Farbe einf&ügen"));
        QCOMPARE(h->btnFarbeInsert->toolTip(), QStringLiteral("geholte Farbe in Code einfügen"));
        QCOMPARE(f->farbenmanager, nullptr);  // each panel's tools are made when it first opens
        f->txtEdit->SetText(QStringLiteral("a x b"));
        // Selects the single x between the spaces, which the click replaces.
        f->txtEdit->SetSelectionRange({0, 2, 0, 3});
        h->txtFarbe->setText(QStringLiteral("#123ABC"));
        QTest::mouseClick(h->btnFarbeInsert, Qt::LeftButton);
        QCOMPARE(f->txtEdit->Text(), QStringLiteral("a #123ABC b"));
        // The picker is reached from the manager's button as well, and the button closes it.
        f->farbpalette();
        QCOMPARE(f->farbenmanager->btnFarebHolen->text(), QStringLiteral("Farbe holen ..."));
        // The picker is already open from fenster_mit_picker, so the first click closes it and
        // stops its timer, and the second opens it again with both timers running.
        QTest::mouseClick(f->farbenmanager->btnFarebHolen, Qt::LeftButton);
        QVERIFY(f->picFarbe->isHidden());
        QVERIFY(!h->Timer->isActive());
        QTest::mouseClick(f->farbenmanager->btnFarebHolen, Qt::LeftButton);
        QVERIFY(f->picFarbe->isVisible());
        QVERIFY(h->Timer->isActive() && h->Tastentimer->isActive());
    }

    void the_toolbar_keys_open_and_close_the_tools()
    {
        FrmHaupt *f = neues_dokument();
        // Each toolbar command toggles its panel: the first call opens it and starts its timer,
        // the second closes it and stops the timer.
        f->ToolbarCode_ButtonClick(QStringLiteral("color"));
        QVERIFY(f->picFarben->isVisible() && f->farbenmanager->Timer1->isActive());
        f->ToolbarBildviewer_ButtonClick(QStringLiteral("getcolor"));
        QVERIFY(f->picFarbe->isVisible() && f->farbholer->Tastentimer->isActive());
        f->ToolbarCode_ButtonClick(QStringLiteral("color"));
        f->ToolbarBildviewer_ButtonClick(QStringLiteral("getcolor"));
        QVERIFY(f->picFarben->isHidden() && f->picFarbe->isHidden());
        QVERIFY(!f->farbenmanager->Timer1->isActive() && !f->farbholer->Tastentimer->isActive());
    }

    void a_click_on_the_image_viewer_takes_the_pickers_code()
    {
        FrmHaupt *f = fenster_mit_picker();
        // Stopped so the pointer's pixel cannot overwrite the code planted next.
        f->farbholer->Timer->stop();
        f->farbholer->lblHex->setText(QStringLiteral("#0AC805"));
        // The click copies the code shown in lblHex into the text box.
        f->picViewer_Click();
        QCOMPARE(f->farbholer->txtFarbe->text(), QStringLiteral("#0AC805"));
    }

    void the_help_icon_shows_its_text()
    {
        FrmHaupt *f = fenster_mit_picker();
        QLabel *hilfe = f->farbholer->Image5;
        QCOMPARE(hilfe->objectName(), QStringLiteral("Image5"));
        QTest::mouseClick(hilfe, Qt::LeftButton, {}, QPoint(6, 6));
        // The message is read back from m_u->dialoge, which records each message with its text,
        // symbol, title and buttons.
        QCOMPARE(m_u->dialoge.meldungen().size(), 1);
        const testumgebung::Meldung &m = m_u->dialoge.meldungen().first();
        QCOMPARE(m.text, QStringLiteral("Entertaste = Farbe unter dem Cursor holen.\r\n\r\n"
                                        "Im Bildviewer genügt auch ein Mausklick."));
        QCOMPARE(m.symbol, dialoge::Symbol::Information);
        QCOMPARE(m.titel, QStringLiteral("drelkam32"));  // the program's name
        QCOMPARE(m.knoepfe, dialoge::Knoepfe::Ok);
    }

    void opening_starts_the_timers_and_closing_stops_them_data()
    {
        QTest::addColumn<bool>("picker");
        QTest::addColumn<bool>("per_icon");  // closed by the close icon, else by the command
        QTest::newRow("manager, close icon Image4") << false << true;
        QTest::newRow("manager, Alt+F again") << false << false;
        QTest::newRow("picker, close icon Image2") << true << true;
        QTest::newRow("picker, its command again") << true << false;
    }
    void opening_starts_the_timers_and_closing_stops_them()
    {
        QFETCH(bool, picker);
        QFETCH(bool, per_icon);
        FrmHaupt *f = neues_dokument();
        // farben_offen is true only while the manager is open, as the compare below shows for each
        // case.
        QVERIFY(!f->farben_offen);
        // Calling the same opener a second time closes the panel again.
        auto oeffnen = [&] { picker ? f->FarbeHolen() : f->farbpalette(); };
        oeffnen();
        Seitenpanel *panel = picker ? f->picFarbe : f->picFarben;
        const QList<QTimer *> timer = picker ? QList<QTimer *>{f->farbholer->Timer, f->farbholer->Tastentimer}
                                             : QList<QTimer *>{f->farbenmanager->Timer1};
        QVERIFY(panel->isVisible());
        QCOMPARE(f->farben_offen, !picker);
        for (QTimer *t : timer)
            QVERIFY2(t->isActive(), qPrintable(t->objectName()));
        if (picker) {
            QCOMPARE(f->farbholer->Timer->interval(), 10);
            QCOMPARE(f->farbholer->Tastentimer->interval(), 50);
            // The focus goes into the picker's panel or the picker itself, so key presses in the
            // window reach it.
            QVERIFY(f->picFarbe->isAncestorOf(f->focusWidget()) || f->focusWidget() == f->farbholer);
        } else {
            QCOMPARE(f->farbenmanager->Timer1->interval(), 10);
        }
        if (per_icon) {
            // The close icon differs per panel, Image2 for the picker and Image4 for the manager.
            QCOMPARE(panel->schliessen_icon()->objectName(), QLatin1String(picker ? "Image2" : "Image4"));
            QTest::mouseClick(panel->schliessen_icon(), Qt::LeftButton, {}, QPoint(5, 5));
        } else {
            oeffnen();
        }
        QVERIFY(panel->isHidden());
        QVERIFY(!f->farben_offen);
        for (QTimer *t : timer)
            QVERIFY2(!t->isActive(), qPrintable(t->objectName()));
        // Opened again, they run again.
        oeffnen();
        for (QTimer *t : timer)
            QVERIFY2(t->isActive(), qPrintable(t->objectName()));
    }

    void the_picker_writes_each_pressed_key_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("mod");
        QTest::addColumn<QString>("text");  // "": nothing written
        QTest::newRow("A") << int(Qt::Key_A) << int(Qt::NoModifier) << "A";
        QTest::newRow("z with Shift") << int(Qt::Key_Z) << int(Qt::ShiftModifier) << "Z";
        QTest::newRow("digit 3") << int(Qt::Key_3) << int(Qt::NoModifier) << "3";
        // Keypad digits are written with a NUM prefix, unlike the digit row above.
        QTest::newRow("keypad 7") << int(Qt::Key_7) << int(Qt::KeypadModifier) << "NUM 7";
        QTest::newRow("keypad 0") << int(Qt::Key_0) << int(Qt::KeypadModifier) << "NUM 0";
        QTest::newRow("F5") << int(Qt::Key_F5) << int(Qt::NoModifier) << "F5";
        QTest::newRow("F16") << int(Qt::Key_F16) << int(Qt::NoModifier) << "F16";
        // Space and F17 lie outside the keys polled, so the text box keeps its old text.
        QTest::newRow("space is not polled") << int(Qt::Key_Space) << int(Qt::NoModifier) << "";
        QTest::newRow("F17 is not polled") << int(Qt::Key_F17) << int(Qt::NoModifier) << "";
    }
    void the_picker_writes_each_pressed_key()
    {
        QFETCH(int, taste);
        QFETCH(int, mod);
        QFETCH(QString, text);
        FrmHaupt *f = fenster_mit_picker();
        Farbholer *h = f->farbholer;
        h->txtFarbe->setText(QStringLiteral("alt"));
        ::taste(f, Qt::Key(taste), Qt::KeyboardModifiers(mod));
        if (text.isEmpty()) {
            // Three ticks of the key timer give the polls time to run, after which the old text
            // must still stand.
            QVERIFY(ticks_abwarten(h->Tastentimer, 3));
            QCOMPARE(h->txtFarbe->text(), QStringLiteral("alt"));
        } else {
            // QTRY_COMPARE retries, as the key is only written on a later tick of the key timer.
            QTRY_COMPARE(h->txtFarbe->text(), text);
        }
    }

    void a_held_key_counts_once_and_only_while_the_picker_is_open()
    {
        FrmHaupt *f = fenster_mit_picker();
        Farbholer *h = f->farbholer;
        QWidget *ziel = f->window()->focusWidget();
        QVERIFY(ziel);
        // Sent straight to the focus, so that no tick comes between two events.
        auto senden = [&](QEvent::Type art, bool wiederholt, Qt::Key k = Qt::Key_B) {
            QKeyEvent e(art, k, Qt::NoModifier, QString(), wiederholt);
            QApplication::sendEvent(ziel, &e);
        };
        senden(QEvent::KeyPress, false);
        QTRY_COMPARE(h->txtFarbe->text(), QStringLiteral("B"));
        h->txtFarbe->clear();
        // Held: the window system repeats the key, and a press may come again without a
        // release in between.
        for (int i = 0; i < 4; ++i) {
            senden(QEvent::KeyRelease, true);
            senden(QEvent::KeyPress, true);
            // One tick after each repeated pair lets a poll see the key as still held, which must
            // not write it again.
            QVERIFY(ticks_abwarten(h->Tastentimer, 1));
        }
        // A press without the repeat flag but with no plain release since the last counted press
        // still counts as the same hold.
        senden(QEvent::KeyPress, false);
        QVERIFY(ticks_abwarten(h->Tastentimer, 2));
        QCOMPARE(h->txtFarbe->text(), QString());
        // Let go and pressed again: it counts again.
        senden(QEvent::KeyRelease, false);
        senden(QEvent::KeyPress, false);
        QTRY_COMPARE(h->txtFarbe->text(), QStringLiteral("B"));
        senden(QEvent::KeyRelease, false);

        // Two keys in one poll: the first in the poll's order now (letters before function
        // keys), the other at the next tick.
        h->txtFarbe->clear();
        QStringList nach_ticks;
        // Records the text after each tick, showing which key each poll wrote.
        const auto verbindung = connect(h->Tastentimer, &QTimer::timeout, this,
                                        [&] { nach_ticks << h->txtFarbe->text(); });
        for (Qt::Key k : {Qt::Key_F2, Qt::Key_C}) {
            senden(QEvent::KeyPress, false, k);
            senden(QEvent::KeyRelease, false, k);
        }
        QVERIFY(QTest::qWaitFor([&] { return nach_ticks.size() >= 3; }, 5000));
        disconnect(verbindung);
        // F2 and C are both released before a tick runs, so the first tick writes C, as letters
        // come first in the poll order, the second writes F2, and the third finds nothing new and
        // leaves F2.
        QCOMPARE(nach_ticks.join(QLatin1Char(' ')), QStringLiteral("C F2 F2"));

        // Closed, the picker hears no keys, and a press from then does not wait for it.
        f->FarbeHolen();
        taste(f, Qt::Key_D);
        f->FarbeHolen();
        QVERIFY(ticks_abwarten(h->Tastentimer, 3));
        QCOMPARE(h->txtFarbe->text(), QStringLiteral("F2"));
    }

    void a_failed_pixel_read_leaves_the_last_colour()
    {
        // Negative or far out-of-range coordinates give no value rather than a colour.
        QVERIFY(!farbwerkzeuge::PixelFarbe(-1, 10).has_value());
        QVERIFY(!farbwerkzeuge::PixelFarbe(10, -1).has_value());
        QVERIFY(!farbwerkzeuge::PixelFarbe(1000000, 10).has_value());
        QVERIFY(!bildschirmpixel::lesen(QPoint(10, 1000000)).has_value());

        FrmHaupt *f = fenster_mit_picker();
        f->farbpalette();
        Farbenmanager *m = f->farbenmanager;
        Farbholer *h = f->farbholer;
        m->Timer1->stop();
        h->Timer->stop();
        // With both timers stopped, this press fixes the manager at #800080 before the failed
        // reads.
        QTest::mousePress(m->pic16, Qt::LeftButton, {}, QPoint(55, 7));
        // (-3, -3) lies off the screen, so each tool's read fails and each must keep what it
        // already showed.
        h->zeiger_folgen(QPoint(-3, -3));
        m->zeiger_folgen(QPoint(-3, -3));
        QCOMPARE(m->lblHexview->text(), QStringLiteral("#800080"));
        // qRgb(128, 0, 128) is #800080, packed red-lowest as the slot stores it.
        QCOMPARE(m->slot.farbe, farbwerkzeuge::farbwert(qRgb(128, 0, 128)));
        QCOMPARE(farbwerkzeuge::hexcode(m->picView->palette().color(QPalette::Window).rgb()),
                 QStringLiteral("#800080"));
        // Nothing read yet: the picker shows no colour at all.
        QCOMPARE(h->lblHex->text(), QString());
    }

    void both_tools_follow_the_pixel_under_the_pointer_data()
    {
        QTest::addColumn<QRgb>("farbe");
        QTest::addColumn<QString>("code");
        QTest::newRow("pure red") << qRgb(255, 0, 0) << "#FF0000";
        QTest::newRow("red 10, green 200, blue 5") << qRgb(10, 200, 5) << "#0AC805";
        QTest::newRow("black") << qRgb(0, 0, 0) << "#000000";
    }
    void both_tools_follow_the_pixel_under_the_pointer()
    {
        QFETCH(QRgb, farbe);
        QFETCH(QString, code);
        ANZEIGE_NOETIG();
        // Below 24 bits per pixel the window's colour may come back rounded, so the exact codes
        // could not match.
        if (!volle_farbtiefe())
            QSKIP("the display has fewer than 24 bits a pixel");
        FrmHaupt *f = fenster_mit_picker();
        f->farbpalette();
        Farbfenster fenster(farbe);
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        // Both labels must show the code at the same time; on a timeout the message shows what
        // each label read instead.
        QVERIFY2(zeigen_und_warten(fenster,
                                   [&] {
                                       return f->farbenmanager->lblHexview->text() == code &&
                                              f->farbholer->lblHex->text() == code;
                                   }),
                 qPrintable(f->farbenmanager->lblHexview->text() + QLatin1Char(' ') + f->farbholer->lblHex->text()));
        QCOMPARE(farbwerkzeuge::hexcode(f->farbenmanager->picView->palette().color(QPalette::Window).rgb()), code);
        QCOMPARE(farbwerkzeuge::hexcode(f->farbholer->picFarbeVorschau->palette().color(QPalette::Window).rgb()),
                 code);
        QCOMPARE(f->farbholer->slot.farbe, farbwerkzeuge::farbwert(farbe));
        // A direct read at the window's centre must give the same packed value the picker stored.
        const std::optional<quint32> pixel = farbwerkzeuge::PixelFarbe(fenster.mitte().x(), fenster.mitte().y());
        QVERIFY(pixel.has_value());
        QCOMPARE(*pixel, farbwerkzeuge::farbwert(farbe));

        // Enter takes the code under the pointer into the text box.
        f->farbholer->txtFarbe->clear();
        // Enter writes the code under the pointer, which is still the colour window.
        taste(f, Qt::Key_Return);
        QTRY_COMPARE(f->farbholer->txtFarbe->text(), code);
    }

    void closed_panels_no_longer_follow_the_pointer()
    {
        ANZEIGE_NOETIG();
        if (!volle_farbtiefe())
            QSKIP("the display has fewer than 24 bits a pixel");
        FrmHaupt *f = fenster_mit_picker();
        f->farbpalette();
        Farbfenster fenster(qRgb(255, 0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QVERIFY(zeigen_und_warten(fenster, [&] {
            return f->farbenmanager->lblHexview->text() == QLatin1String("#FF0000") &&
                   f->farbholer->lblHex->text() == QLatin1String("#FF0000");
        }));
        // Closing the manager stops its timer, so its label keeps the red code from then on.
        QTest::mouseClick(f->picFarben->schliessen_icon(), Qt::LeftButton, {}, QPoint(5, 5));
        // The picker still follows; the manager's label keeps its last code.
        fenster.faerben(qRgb(0, 0, 255));
        QVERIFY(zeigen_und_warten(fenster, [&] { return f->farbholer->lblHex->text() == QLatin1String("#0000FF"); }));
        QCOMPARE(f->farbenmanager->lblHexview->text(), QStringLiteral("#FF0000"));
        QTest::mouseClick(f->picFarbe->schliessen_icon(), Qt::LeftButton, {}, QPoint(5, 5));
        fenster.faerben(qRgb(0, 255, 0));
        // Negated wait: for 300 ms the picker's label must stay at the blue code although the
        // window turned green, since the closed picker no longer reads.
        QVERIFY(!zeigen_und_warten(fenster, [&] { return f->farbholer->lblHex->text() != QLatin1String("#0000FF"); },
                                   300));
        QCOMPARE(f->farbenmanager->lblHexview->text(), QStringLiteral("#FF0000"));
    }

    // Real key presses through the X server: typed into another program they do not reach
    // the picker (no global key polling); typed into this program's window they do.
    void keys_typed_into_another_program_do_not_count()
    {
        ANZEIGE_NOETIG();
        if (!volle_farbtiefe())
            QSKIP("the display has fewer than 24 bits a pixel");
        FrmHaupt *f = fenster_mit_picker();
        Farbholer *h = f->farbholer;
        // Runs the xdotool key command for q through the X server and reports whether the command
        // exited with 0.
        auto tippen = [] {
            return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("q")}) == 0;
        };
        {
            // The inner block ends the other program's window before the second half, so the focus
            // can return to this program.
            FremdesFenster fremd(QRect(50, 50, 200, 100));
            QVERIFY(fremd.bereit());
            h->txtFarbe->clear();
            QVERIFY(tippen());
            // Four ticks of the key timer, and the text box must stay empty because the key went
            // to the other client's window.
            QVERIFY(ticks_abwarten(h->Tastentimer, 4));
            QCOMPARE(h->txtFarbe->text(), QString());
        }
        // The same key in this program's window (the other program's window may still hold
        // the focus for a moment: tried again until it lands).
        QElapsedTimer uhr;
        uhr.start();
        // Retries for up to 10 s; a round that cannot make the window active within 1 s skips
        // typing and tries again.
        while (h->txtFarbe->text().isEmpty() && uhr.elapsed() < 10000) {
            f->window()->activateWindow();
            if (!QTest::qWaitForWindowActive(f->window(), 1000))
                continue;
            h->setFocus();
            QVERIFY(tippen());
            (void)QTest::qWaitFor([&] { return !h->txtFarbe->text().isEmpty(); }, 1000);
        }
        // The letter is written upper case, as in the A row of the key table.
        QCOMPARE(h->txtFarbe->text(), QStringLiteral("Q"));
    }
};

KORVANE_TEST_MAIN(TstFarbwerkzeuge)
#include "tst_farbwerkzeuge.moc"

// The other program's window through a connection of its own, so that the toolkit never
// sees its events. Xlib's names clash with the toolkit's, so this comes last.
#include <X11/Xlib.h>

namespace {

FremdesFenster::FremdesFenster(QRect platz)
{
    // A second connection to the display named by the environment, separate from the toolkit's, so
    // events for this window never enter this program's event loop.
    Display *d = XOpenDisplay(nullptr);
    if (!d)
        return;
    m_anzeige = d;
    const int s = DefaultScreen(d);
    m_fenster = XCreateSimpleWindow(d, RootWindow(d, s), platz.x(), platz.y(), platz.width(), platz.height(), 0,
                                    BlackPixel(d, s), WhitePixel(d, s));
    XSetWindowAttributes a;
    // Override-redirect keeps the window manager from moving or decorating the window.
    a.override_redirect = True;
    XChangeWindowAttributes(d, m_fenster, CWOverrideRedirect, &a);
    // Key and expose events for this window are queued on this connection, which nothing reads, so
    // typed keys are taken here.
    XSelectInput(d, m_fenster, KeyPressMask | KeyReleaseMask | ExposureMask);
    XMapRaised(d, m_fenster);
    XSync(d, False);
    // Mapped before it can take the focus.
    XWindowAttributes w;
    // Polls for up to 100 rounds of 10 ms; XSetInputFocus fails on a window that is not yet
    // viewable.
    for (int i = 0; i < 100; ++i) {
        XGetWindowAttributes(d, m_fenster, &w);
        if (w.map_state == IsViewable)
            break;
        QTest::qWait(10);
    }
    // If the window goes away, the focus falls back to the root under the pointer.
    XSetInputFocus(d, m_fenster, RevertToPointerRoot, CurrentTime);
    XSync(d, False);
}

FremdesFenster::~FremdesFenster()
{
    // Nothing to free when the display could not be opened; otherwise the window is destroyed
    // before its connection is closed.
    auto *d = static_cast<Display *>(m_anzeige);
    if (!d)
        return;
    if (m_fenster)
        XDestroyWindow(d, m_fenster);
    XCloseDisplay(d);
}

}  // namespace
