#pragma once
#include <QColor>
#include <QImage>
#include <QSet>
#include <QWidget>
#include <array>
#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The two colour tools of an editor window: the colour manager (palettes and the colour
// under the pointer) and the screen colour picker. Both turn a colour into "#RRGGBB" and
// hand it to their window to insert.
namespace farbwerkzeuge {

// A colour as the window's colour fields keep it: red in the lowest byte, then green,
// then blue (0x00BBGGRR).
quint32 farbwert(QRgb farbe);
QRgb rgb(quint32 farbwert);

// A colour slot: the colour, its components and the components as decimal text.
struct Farbslot {
    quint32 farbe = 0;
    int rot = 0, gruen = 0, blau = 0;
    QString rot_text, gruen_text, blau_text;
};
// Splits the slot's colour into its components and their text (the manager's and the
// picker's slot alike).
void RGBPicker(Farbslot &slot);
// "#" and each component's text as two upper-case hexadecimal digits.
QString HexColor(const Farbslot &slot);
// Both for a colour at once: its "#RRGGBB".
QString hexcode(QRgb farbe);

// The colour of the screen pixel at screen coordinates (x, y); no value when the display
// cannot report it.
std::optional<quint32> PixelFarbe(int x, int y);

// The palettes, drawn here at their sizes: a spectrum (450 x 30), swatches (450 x 30), the
// 16 standard colours (160 x 15) and a grey band (200 x 17).
QImage picStandard_bild();
QImage picUser_bild();
QImage pic16_bild();
QImage Picture3_bild();
// The 16 standard colours left to right: black, maroon, green, olive, navy, purple,
// teal, silver, grey, red, lime, yellow, blue, fuchsia, aqua, white.
const std::array<QRgb, 16> &sechzehn_farben();

}  // namespace farbwerkzeuge

// A palette picture: shows its image at its size; a press of any button reports the
// point, a click of the left button follows.
class Palettenbild : public QWidget {
    Q_OBJECT
public:
    Palettenbild(const QString &name, const QImage &bild, QWidget *parent);
    const QImage &bild() const { return m_bild; }
    QSize sizeHint() const override { return m_bild.size(); }

signals:
    void gedrueckt(QPoint punkt);
    void geklickt();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_bild;
};

// The tools of the colour manager panel picFarben. While its timer runs, the preview and
// the label follow the screen pixel under the pointer.
class Farbenmanager : public QWidget {
    Q_OBJECT
public:
    explicit Farbenmanager(QWidget *parent = nullptr);

    // The panel opened or closed: the timer runs only while it is open.
    void starten();
    void stoppen();

    // Each tick follows the pointer: the colour at its point of the screen is shown; where
    // the screen cannot report it, the last colour stays.
    void Timer1_Timer();
    void zeiger_folgen(QPoint zeiger);
    // A button pressed on a palette picture at a point of its own.
    void palette_MouseDown(Palettenbild *palette, QPoint punkt);

    Palettenbild *picStandard = nullptr, *picUser = nullptr, *pic16 = nullptr, *Picture3 = nullptr;
    QFrame *picView = nullptr;
    QLabel *lblHexview = nullptr;
    QPushButton *btnFarebHolen = nullptr;
    QTimer *Timer1 = nullptr;
    farbwerkzeuge::Farbslot slot;

signals:
    // A click on a palette: the code shown, to insert at the caret.
    void einfuegen(const QString &code);
    // "Farbe holen ...": the window opens or closes the picker.
    void farbe_holen();
};

// The keys that reach this program, as the picker asks for them: a key counts once for
// each press since it was last asked about, never for being held down. Keys typed into
// other programs never arrive here.
class Tastenbuch : public QObject {
    Q_OBJECT
public:
    explicit Tastenbuch(QObject *parent = nullptr);
    // Starts or ends listening; starting forgets earlier presses.
    void einschalten(bool an);
    // Whether the key (a code as tastencodes.h numbers keys) was pressed since it was last
    // asked about; asking forgets that press.
    bool gedrueckt_seit_letzter_frage(int code);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QSet<int> m_unten;  // keys down now
    QSet<int> m_neu;    // pressed since last asked about
    bool m_an = false;
};

// The tools of the screen colour picker panel picFarbe. While it is open, the preview and
// label follow the pixel under the pointer anywhere on the screen, and a key poll writes
// the pressed key's name, or with Enter the colour code, into txtFarbe.
class Farbholer : public QWidget {
    Q_OBJECT
public:
    explicit Farbholer(QWidget *parent = nullptr);

    void starten();
    void stoppen();

    void Timer_Timer();
    void zeiger_folgen(QPoint zeiger);
    void Tastentimer_Timer();
    // When the key was pressed since the last poll: txtFarbe gets the text, true.
    bool farbe_per_taste(int taste, const QString &text);
    void Image5_Click();

    QFrame *picFarbeVorschau = nullptr;
    QLabel *lblHex = nullptr;
    QLineEdit *txtFarbe = nullptr;
    QPushButton *btnFarbeInsert = nullptr;
    QLabel *Image5 = nullptr;  // help
    QTimer *Timer = nullptr;
    QTimer *Tastentimer = nullptr;
    farbwerkzeuge::Farbslot slot;

signals:
    void einfuegen(const QString &text);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    Tastenbuch *m_tasten = nullptr;
};
