/*
 * Provides the colour tools of the side panels: colour-value conversions and generated palette
 * images, a colour manager that shows the colour of a pressed palette point or of the screen pixel
 * under the pointer, and a colour picker that also watches the keyboard. Colours are kept as a
 * packed value with red in the lowest byte. A Farbslot holds that value plus its three channels as
 * numbers and decimal texts, and HexColor builds the #RRGGBB code from those texts. Both tools
 * poll the pointer with a 10 ms timer between starten and stoppen. The picker also runs a 50 ms
 * key timer fed by a Tastenbuch, which records key presses through an application-wide event
 * filter.
 */
#include "codetools/farbwerkzeuge.h"

#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "platform/bildschirmpixel.h"
#include "platform/dialogdienst.h"
#include "platform/codeeditor/tastencodes.h"

namespace farbwerkzeuge {

quint32 farbwert(QRgb farbe)
{
    // Packs red into bits 0-7, green into 8-15 and blue into 16-23, the reverse byte order of a
    // QRgb: qRgb(255, 128, 0) gives 0x0080FF. Alpha is dropped.
    return quint32(qRed(farbe)) | quint32(qGreen(farbe)) << 8 | quint32(qBlue(farbe)) << 16;
}

QRgb rgb(quint32 wert)
{
    // Inverse of farbwert; bits above 23 are ignored and the result is fully opaque.
    return qRgb(int(wert & 0xFF), int((wert >> 8) & 0xFF), int((wert >> 16) & 0xFF));
}

void RGBPicker(Farbslot &slot)
{
    // Splits the packed value into channels and their decimal texts; HexColor reads only the
    // texts, so this must run after farbe changes.
    slot.rot = int(slot.farbe & 0xFF);
    slot.gruen = int((slot.farbe >> 8) & 0xFF);
    slot.blau = int((slot.farbe >> 16) & 0xFF);
    slot.rot_text = QString::number(slot.rot);
    slot.gruen_text = QString::number(slot.gruen);
    slot.blau_text = QString::number(slot.blau);
}

QString HexColor(const Farbslot &slot)
{
    const auto h = [](const QString &dezimal) {
        // Each text is read as decimal and written as two upper-case hex digits: "10" becomes
        // "0A", "255" becomes "FF". A text that is not a number reads as 0 and gives "00".
        return QString::number(dezimal.toInt(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
    };
    return QLatin1Char('#') + h(slot.rot_text) + h(slot.gruen_text) + h(slot.blau_text);
}

QString hexcode(QRgb farbe)
{
    // Goes through a slot so the code is built the same way as in the tools: qRgb(255, 128, 0)
    // yields "#FF8000".
    Farbslot slot;
    slot.farbe = farbwert(farbe);
    RGBPicker(slot);
    return HexColor(slot);
}

std::optional<quint32> PixelFarbe(int x, int y)
{
    const std::optional<QRgb> farbe = bildschirmpixel::lesen(QPoint(x, y));
    if (!farbe)
        return std::nullopt;
    return farbwert(*farbe);
}

const std::array<QRgb, 16> &sechzehn_farben()
{
    static const std::array<QRgb, 16> farben = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return farben;
}

QImage picStandard_bild()
{
    // Hue from left to right; from light at the top through the full colour to dark.
    QImage bild(450, 30, QImage::Format_RGB32);
    for (int x = 0; x < bild.width(); ++x)
        for (int y = 0; y < bild.height(); ++y) {
            // Lightness runs from 0.95 in the top row to 0.10 in the bottom row (y 29). Hue runs
            // from 0 at the left edge to just under a full turn at x 449, with full saturation.
            const qreal hell = 0.95 - 0.85 * y / (bild.height() - 1);
            bild.setPixel(x, y, QColor::fromHslF(qreal(x) / bild.width(), 1.0, hell).rgb());
        }
    return bild;
}

QImage picUser_bild()
{
    // Two rows of 30 swatches of 15 pixels: greys and light tones above, deep tones below.
    QImage bild(450, 30, QImage::Format_RGB32);
    QPainter p(&bild);
    for (int i = 0; i < 30; ++i) {
        QColor oben;
        // The first ten swatches step evenly from white (i 0) to black (i 9). Swatches 10 to 29 go
        // round the hues in steps of 1/20 at a light tone, while the lower row uses all 30 at
        // steps of 1/30 in a deep tone.
        if (i < 10)
            oben = QColor::fromRgbF(1.0 - i / 9.0, 1.0 - i / 9.0, 1.0 - i / 9.0);
        else
            oben = QColor::fromHslF((i - 10) / 20.0, 0.7, 0.75);
        p.fillRect(i * 15, 0, 15, 15, oben);
        p.fillRect(i * 15, 15, 15, 15, QColor::fromHslF(i / 30.0, 0.8, 0.3));
    }
    return bild;
}

QImage pic16_bild()
{
    QImage bild(160, 15, QImage::Format_RGB32);
    QPainter p(&bild);
    for (int i = 0; i < 16; ++i)
        p.fillRect(i * 10, 0, 10, 15, QColor(sechzehn_farben()[i]));
    return bild;
}

QImage Picture3_bild()
{
    QImage bild(200, 17, QImage::Format_RGB32);
    for (int x = 0; x < bild.width(); ++x) {
        // Integer steps from 255 at x 0 down to 0 at x 199; dividing by the width minus one makes
        // both ends exact.
        const int g = 255 - x * 255 / (bild.width() - 1);
        for (int y = 0; y < bild.height(); ++y)
            bild.setPixel(x, y, qRgb(g, g, g));
    }
    return bild;
}

}  // namespace farbwerkzeuge

using namespace farbwerkzeuge;

namespace {

// The panels are narrow: their tools use a small face, their buttons a smaller one.
void schmal_setzen(QWidget *werkzeug)
{
    QFont klein = werkzeug->font();
    klein.setPixelSize(11);
    werkzeug->setFont(klein);
    werkzeug->setStyleSheet(QStringLiteral("QPushButton { padding: 1px 0px; }"));
}

QPushButton *knopf(const QString &name, const QString &beschriftung, QWidget *parent)
{
    auto *b = new QPushButton(beschriftung, parent);
    b->setObjectName(name);
    QFont f = parent->font();
    f.setPixelSize(10);
    b->setFont(f);
    return b;
}

QFrame *vorschau(const QString &name, QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameStyle(QFrame::Box | QFrame::Plain);
    f->setAutoFillBackground(true);
    return f;
}

QLabel *codelabel(const QString &name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    // The panel draws its frame in grey; the code is read in black.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

QTimer *zeitgeber(const QString &name, int ms, QObject *parent)
{
    auto *t = new QTimer(parent);
    t->setObjectName(name);
    t->setInterval(ms);
    return t;
}

// Shows a colour in a tool: the swatch's background is set, the slot takes the colour
// back from it, and the label shows its code.
void zeigen(QRgb farbe, QFrame *feld, Farbslot &slot, QLabel *code)
{
    QPalette p = feld->palette();
    // Setting the palette only when the colour differs spares the swatch a new palette and a
    // repaint on ticks where the colour is unchanged.
    if (p.color(QPalette::Window).rgb() != farbe) {
        p.setColor(QPalette::Window, QColor(farbe));
        feld->setPalette(p);
    }
    // The slot is refilled from the swatch rather than from the argument, so slot, swatch and
    // label show the same colour; the label text is rebuilt on every call.
    slot.farbe = farbwert(feld->palette().color(QPalette::Window).rgb());
    RGBPicker(slot);
    code->setText(HexColor(slot));
}

// The colour at a point of the screen; none when the display cannot report it.
std::optional<QRgb> farbe_bei(QPoint punkt)
{
    const std::optional<quint32> farbe = PixelFarbe(punkt.x(), punkt.y());
    if (!farbe)
        return std::nullopt;
    return rgb(*farbe);
}

// The help mark: a white question mark on a blue disc, 13 x 13.
QPixmap hilfebild()
{
    QPixmap bild(13, 13);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 200));
    p.drawEllipse(QRectF(0.5, 0.5, 12, 12));
    QFont f;
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 13, 13), Qt::AlignCenter, QStringLiteral("?"));
    return bild;
}

}  // namespace

Palettenbild::Palettenbild(const QString &name, const QImage &bild, QWidget *parent)
    : QWidget(parent), m_bild(bild)
{
    setObjectName(name);
    setFixedSize(bild.size());
    setCursor(Qt::CrossCursor);
}

void Palettenbild::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, m_bild);
}

void Palettenbild::mousePressEvent(QMouseEvent *event)
{
    emit gedrueckt(event->position().toPoint());
}

void Palettenbild::mouseReleaseEvent(QMouseEvent *event)
{
    // A click counts only for the left button released inside the widget, so dragging off before
    // release cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit geklickt();
}

Farbenmanager::Farbenmanager(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Farbenmanager"));
    schmal_setzen(this);

    picStandard = new Palettenbild(QStringLiteral("picStandard"), picStandard_bild(), this);
    picUser = new Palettenbild(QStringLiteral("picUser"), picUser_bild(), this);
    pic16 = new Palettenbild(QStringLiteral("pic16"), pic16_bild(), this);
    Picture3 = new Palettenbild(QStringLiteral("Picture3"), Picture3_bild(), this);
    picStandard->move(4, 3);
    picUser->move(4, 36);
    pic16->move(4, 69);
    Picture3->move(172, 68);

    picView = vorschau(QStringLiteral("picView"), this);
    picView->setGeometry(460, 3, 76, 30);
    lblHexview = codelabel(QStringLiteral("lblHexview"), this);
    lblHexview->setGeometry(460, 36, 76, 16);
    btnFarebHolen = knopf(QStringLiteral("btnFarebHolen"), QStringLiteral("Farbe holen ..."), this);
    btnFarebHolen->setGeometry(460, 58, 76, 24);
    connect(btnFarebHolen, &QPushButton::clicked, this, &Farbenmanager::farbe_holen);

    Timer1 = zeitgeber(QStringLiteral("Timer1"), 10, this);
    connect(Timer1, &QTimer::timeout, this, &Farbenmanager::Timer1_Timer);

    for (Palettenbild *p : {picStandard, picUser, pic16, Picture3}) {
        // The grey band takes no colour on a press: the timer shows the one under the pointer.
        if (p != Picture3)
            connect(p, &Palettenbild::gedrueckt, this, [this, p](QPoint punkt) { palette_MouseDown(p, punkt); });
        // A click on any palette, the grey band included, inserts whatever code the label shows at
        // release time, whether the press or the timer set it.
        connect(p, &Palettenbild::geklickt, this, [this] { emit einfuegen(lblHexview->text()); });
    }
}

void Farbenmanager::starten()
{
    Timer1->start();
}

void Farbenmanager::stoppen()
{
    Timer1->stop();
}

void Farbenmanager::Timer1_Timer()
{
    zeiger_folgen(QCursor::pos());
}

void Farbenmanager::zeiger_folgen(QPoint zeiger)
{
    // A pixel the display cannot report leaves the colour shown before.
    if (const std::optional<QRgb> farbe = farbe_bei(zeiger))
        zeigen(*farbe, picView, slot, lblHexview);
}

void Farbenmanager::palette_MouseDown(Palettenbild *palette, QPoint punkt)
{
    // Press points outside the image are ignored, leaving the shown colour unchanged.
    if (palette->bild().valid(punkt))
        zeigen(palette->bild().pixel(punkt), picView, slot, lblHexview);
}

Tastenbuch::Tastenbuch(QObject *parent) : QObject(parent) {}

void Tastenbuch::einschalten(bool an)
{
    // Repeated calls with the same state do nothing, so the filter is never installed twice.
    if (an == m_an)
        return;
    m_an = an;
    // Both sets are emptied on each switch, so presses made while off, or left over from an
    // earlier run, are not reported.
    m_unten.clear();
    m_neu.clear();
    if (an)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool Tastenbuch::gedrueckt_seit_letzter_frage(int code)
{
    // QSet::remove reports whether the code was present, so a press is answered true once and then
    // consumed; a second question before a new press gets false.
    return m_neu.remove(code);
}

bool Tastenbuch::eventFilter(QObject *o, QEvent *e)
{
    switch (e->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        // A key press is seen several times on its way (shortcut check, window, widget and
        // its parents) and a held key repeats: only the first sight of a key going down
        // counts.
        auto *taste = static_cast<QKeyEvent *>(e);
        const int code = tastencodes::tastencode(taste);
        // A key code of 0 is not recorded, and a held key is recorded once until it is released.
        if (code && !taste->isAutoRepeat() && !m_unten.contains(code)) {
            m_unten.insert(code);
            m_neu.insert(code);
        }
        break;
    }
    case QEvent::KeyRelease: {
        auto *taste = static_cast<QKeyEvent *>(e);
        if (!taste->isAutoRepeat())
            m_unten.remove(tastencodes::tastencode(taste));
        break;
    }
    case QEvent::ApplicationDeactivate:
        // Releases then go to another program.
        m_unten.clear();
        break;
    default:
        break;
    }
    // The filter only watches: events are never consumed and go on to their receivers.
    return QObject::eventFilter(o, e);
}

Farbholer::Farbholer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Farbholer"));
    setFocusPolicy(Qt::ClickFocus);
    schmal_setzen(this);

    picFarbeVorschau = vorschau(QStringLiteral("picFarbeVorschau"), this);
    picFarbeVorschau->setGeometry(4, 4, 79, 30);
    lblHex = codelabel(QStringLiteral("lblHex"), this);
    lblHex->setGeometry(4, 37, 79, 16);
    txtFarbe = new QLineEdit(this);
    txtFarbe->setObjectName(QStringLiteral("txtFarbe"));
    txtFarbe->setGeometry(4, 56, 79, 20);
    btnFarbeInsert = knopf(QStringLiteral("btnFarbeInsert"), QStringLiteral("Farbe einf&ügen"), this);
    btnFarbeInsert->setToolTip(QStringLiteral("geholte Farbe in Code einfügen"));
    btnFarbeInsert->setGeometry(2, 79, 83, 22);
    // Inserts the text of the field, which the key timer fills, not the label's code.
    connect(btnFarbeInsert, &QPushButton::clicked, this, [this] { emit einfuegen(txtFarbe->text()); });
    Image5 = new QLabel(this);
    Image5->setObjectName(QStringLiteral("Image5"));
    Image5->setPixmap(hilfebild());
    Image5->setGeometry(70, 104, 13, 13);
    Image5->setCursor(Qt::PointingHandCursor);
    // The filter turns a left release on the help mark into a click, since a QLabel has no clicked
    // signal.
    Image5->installEventFilter(this);

    Timer = zeitgeber(QStringLiteral("Timer"), 10, this);
    Tastentimer = zeitgeber(QStringLiteral("Tastentimer"), 50, this);
    connect(Timer, &QTimer::timeout, this, &Farbholer::Timer_Timer);
    connect(Tastentimer, &QTimer::timeout, this, &Farbholer::Tastentimer_Timer);
    m_tasten = new Tastenbuch(this);
}

void Farbholer::starten()
{
    Timer->start();
    Tastentimer->start();
    m_tasten->einschalten(true);
}

void Farbholer::stoppen()
{
    Timer->stop();
    Tastentimer->stop();
    m_tasten->einschalten(false);
}

void Farbholer::Timer_Timer()
{
    zeiger_folgen(QCursor::pos());
}

void Farbholer::zeiger_folgen(QPoint zeiger)
{
    if (const std::optional<QRgb> farbe = farbe_bei(zeiger))
        zeigen(*farbe, picFarbeVorschau, slot, lblHex);
}

// Runs every 50 ms. Codes 48 to 90 write their own character, upper-cased: 65 gives "A", 49 gives
// "1".
void Farbholer::Tastentimer_Timer()
{
    // The first key found ends the tick; others wait for the next.
    for (int k = 48; k <= 90; ++k)
        if (farbe_per_taste(k, QString(QChar(k)).toUpper()))
            return;
    // Codes 96 to 105 (k + 48) write "NUM 0" to "NUM 9".
    for (int k = 48; k <= 57; ++k)
        if (farbe_per_taste(k + 48, QStringLiteral("NUM ") + QChar(k)))
            return;
    // Code 13 writes the hex code of the colour currently shown, which is how the picker takes the
    // colour under the pointer.
    if (farbe_per_taste(13, lblHex->text()))
        return;
    // Codes 112 to 127 write "F1" to "F16".
    for (int k = 112; k <= 127; ++k)
        if (farbe_per_taste(k, QStringLiteral("F") + QString::number(k - 111)))
            return;
}

bool Farbholer::farbe_per_taste(int taste, const QString &text)
{
    if (!m_tasten->gedrueckt_seit_letzter_frage(taste))
        return false;
    txtFarbe->setText(text);
    return true;
}

void Farbholer::Image5_Click()
{
    dialoge::MsgBox(QStringLiteral("Entertaste = Farbe unter dem Cursor holen.\r\n\r\n"
                                   "Im Bildviewer genügt auch ein Mausklick."),
                    dialoge::Knoepfe::Ok, dialoge::Symbol::Information);
}

bool Farbholer::eventFilter(QObject *o, QEvent *e)
{
    if (o == Image5 && e->type() == QEvent::MouseButtonRelease) {
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() == Qt::LeftButton && Image5->rect().contains(m->position().toPoint()))
            Image5_Click();
        // Every release on the help mark is swallowed, whether left or not and inside or not; only
        // a left release inside opens the help.
        return true;
    }
    return QWidget::eventFilter(o, e);
}
