/*
 * A frameless start window painted with a blue gradient shows the product name with its version, a
 * loading line, a homepage link and two buttons. Start shows the project explorer and then unloads
 * this window, while Schließen only unloads it. The homepage label reacts through an event filter
 * on mouse release and opens the address with the desktop's default handler, giving a message when
 * that fails.
 */
#include "shell/frmstart.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "explorer/frmprojekt.h"
#include "platform/dialogdienst.h"
#include "platform/einzelform.h"
#include "platform/mauszeiger.h"
#include "shell/allgemein.h"

namespace {
const char *const kHomepage = "https://korvane.example.org/";
}  // namespace

KORVANE_EINZELFORM(FrmStart, frmStart)

FrmStart::FrmStart() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Korvane HTML Editor"));
    resize(420, 240);
    QPalette weiss;
    weiss.setColor(QPalette::WindowText, Qt::white);

    lblProductName = new QLabel(QStringLiteral("Korvane HTML Editor"), this);
    QFont gross = lblProductName->font();
    gross.setPointSizeF(gross.pointSizeF() * 1.5);
    gross.setBold(true);
    lblProductName->setFont(gross);
    lblProductName->setPalette(weiss);
    lblProductName->setGeometry(90, 24, 320, 32);

    lblLoad = new QLabel(QStringLiteral(" Lade Programm ... bitte warten "), this);
    lblLoad->setPalette(weiss);
    lblLoad->setGeometry(90, 70, 320, 22);

    imgLogo = new QLabel(this);
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/bilder/logo.png")));
    imgLogo->setGeometry(20, 20, 56, 56);
    Image1 = new QLabel(this);
    Image1->setPixmap(QPixmap(QStringLiteral(":/bilder/seite.png")));
    Image1->setGeometry(28, 170, 40, 40);

    Label5 = new QLabel(QStringLiteral("<u>Homepage</u>"), this);
    Label5->setPalette(weiss);
    Label5->setCursor(Qt::PointingHandCursor);
    Label5->setGeometry(90, 110, 200, 22);
    Label5->installEventFilter(this);

    btnStart = new QPushButton(QStringLiteral("Start ..."), this);
    btnStart->setGeometry(200, 190, 100, 28);
    btnClose = new QPushButton(QStringLiteral("Schließen"), this);
    btnClose->setGeometry(310, 190, 100, 28);
    connect(btnStart, &QPushButton::clicked, this, &FrmStart::btnStart_Click);
    connect(btnClose, &QPushButton::clicked, this, &FrmStart::btnClose_Click);

    // Centres the window on the primary screen when one exists.
    if (const QScreen *s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
}

FrmStart::~FrmStart() = default;

void FrmStart::Form_Load()
{
    lblProductName->setText(programm_info(QStringLiteral("version"), lblProductName->text()));
    // The product line with its version stays whole: a long version takes a smaller face.
    QFont f = lblProductName->font();
    // Shrinks the font by half a point per step and stops at the first size whose text fits the
    // label's 320 pixel width, or once the size is 8 points or less.
    while (f.pointSizeF() > 8
           && QFontMetrics(f).horizontalAdvance(lblProductName->text()) > lblProductName->width())
        f.setPointSizeF(f.pointSizeF() - 0.5);
    lblProductName->setFont(f);
}

QColor FrmStart::bandfarbe(int i)
{
    // Band i runs from 0 to 126 and gives red i, green i + 64 and blue i + 128. The top band is
    // therefore (0, 64, 128) and the bottom one (126, 190, 254), every component within 0 to 255.
    return QColor(i, i + 64, i + 128);
}

void FrmStart::paintEvent(QPaintEvent *)
{
    // A fixed scale of 128 units high, so the gradient covers any window height.
    QPainter p(this);
    const double einheit = height() / 128.0;
    // Paints 64 bands of 2 units each, with each lower edge rounded up so that neighbouring bands
    // meet or overlap by a pixel and no unpainted line shows. At a height of 300 the unit is
    // 2.34375: band 2 covers 4 to 10 and band 4 starts at 9.
    for (int i = 0; i <= 126; i += 2) {
        const int oben = int(i * einheit);
        const int unten = int((i + 2) * einheit + 0.999);
        p.fillRect(0, oben, width(), unten - oben, bandfarbe(i));
    }
}

void FrmStart::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (btnClose->isVisibleTo(this))
        btnClose->setFocus();
}

bool FrmStart::eventFilter(QObject *o, QEvent *e)
{
    // The label's event is not consumed: the filter always passes on to the base class, which
    // returns false.
    if (o == Label5 && e->type() == QEvent::MouseButtonRelease)
        Label5_Click();
    return QWidget::eventFilter(o, e);
}

void FrmStart::btnStart_Click()
{
    mauszeiger::sanduhr();
    frmProjekt()->show();
    frmStart_entladen();
    mauszeiger::normal();
}

void FrmStart::btnClose_Click()
{
    frmStart_entladen();
}

void FrmStart::Label5_Click()
{
    if (!QDesktopServices::openUrl(QUrl(QString::fromLatin1(kHomepage))))
        dialoge::hinweis(QStringLiteral("Kein Internetbrowser vorhanden !"));
}
