// The image viewer of the editor window: a folder view, the picked picture at its size
// with scroll bars, and the mouse on the picture reading out positions for image maps.
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabBar>

#include "editor/bildviewer.h"
#include "editor/frmhaupt.h"
#include "explorer/ordneransicht.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/dialogdienst.h"
#include "platform/masse.h"
#include "shell/einstellungsdateien.h"

void FrmHaupt::bildviewer_anlegen()
{
    picViewer->setMouseTracking(true);
    picViewer->installEventFilter(this);
    connect(verScroll, &QScrollBar::valueChanged, this, &FrmHaupt::verScroll_Change);
    connect(horScroll, &QScrollBar::valueChanged, this, &FrmHaupt::horScroll_Change);
}

// The folder view reads folders as it shows them; a window whose viewer is never shown
// reads none.
void FrmHaupt::dateimanager_anlegen()
{
    if (FileManager)
        return;
    FileManager = new Ordneransicht(Viewer);
    FileManager->setObjectName(QStringLiteral("FileManager"));
    QStringList bilder;
    for (const QByteArray &endung : QImageReader::supportedImageFormats())
        bilder << QStringLiteral("*.") + QString::fromLatin1(endung);
    FileManager->modell()->setNameFilters(bilder);
    FileManager->modell()->setNameFilterDisables(false);
    const QString projekt = einstellung::text(einstellung::Projektpfad);
    if (!FileManager->wurzel_setzen(projekt))
        FileManager->wurzel_setzen(QDir::homePath());
    connect(FileManager, &Ordneransicht::datei_gewaehlt, this, &FrmHaupt::FileManager_ItemPicked);
    m_platziert.insert(FileManager->objectName(), FileManager);
    const fensterlayout::Rechteck r = m_platz.value(QStringLiteral("FileManager"));
    platz_setzen(QStringLiteral("FileManager"), r.L, r.T, r.W, r.H);
    FileManager->show();
}

void FrmHaupt::BildPfad()
{
    dateimanager_anlegen();
    FileManager->wurzel_per_dialog();
}

void FrmHaupt::FileManager_ItemPicked(const QString &pfad)
{
    // A file that is no picture leaves the picture shown before.
    QImageReader leser(pfad);
    const QImage bild = leser.read();
    if (!bild.isNull())
        viewer_bild = QPixmap::fromImage(bild);
    bild_einrichten(true);
}

void FrmHaupt::picViewer_Resize()
{
    bild_einrichten(false);
}

// The picture box at the held picture's size, at the pane's top left beside the folder
// view, and each scroll bar set up for it. After a pick the picture follows the bars'
// values at once.
void FrmHaupt::bild_einrichten(bool wechsel_ausloesen)
{
    picViewer->setPixmap(viewer_bild);
    const QSize groesse = viewer_bild.isNull() ? QSize(0, 0) : viewer_bild.deviceIndependentSize().toSize();
    const fensterlayout::Rechteck &fm = m_platz[QStringLiteral("FileManager")];
    picViewer->setGeometry(masse::twips_zu_pixel(fm.L + fm.W), 0, groesse.width(), groesse.height());

    const fensterlayout::Fenster f = fensterflaeche();
    const int sichtbar_hoch = f.ScaleHeight - masse::hoehe(TabStrip) - m_platz[QStringLiteral("horScroll")].H;
    const int sichtbar_breit = f.ScaleWidth - fm.W - m_platz[QStringLiteral("verScroll")].W;
    auto einrichten = [](QScrollBar *bar, const bildviewer::Leiste &l) {
        // A picture smaller than the pane gives a negative maximum; the bar is disabled then
        // and must not move the picture.
        bar->setRange(0, qMax(0, l.Max));
        bar->setPageStep(l.LargeChange);
        bar->setSingleStep(l.SmallChange);
        bar->setEnabled(l.Enabled);
    };
    const bildviewer::Leiste senkrecht =
        bildviewer::leiste(masse::pixel_zu_twips(groesse.height()), sichtbar_hoch);
    const bildviewer::Leiste waagerecht =
        bildviewer::leiste(masse::pixel_zu_twips(groesse.width()), sichtbar_breit);
    einrichten(verScroll, senkrecht);
    einrichten(horScroll, waagerecht);
    if (wechsel_ausloesen && senkrecht.Enabled)
        verScroll_Change();
    if (wechsel_ausloesen && waagerecht.Enabled)
        horScroll_Change();
}

void FrmHaupt::verScroll_Change()
{
    picViewer->move(picViewer->x(), masse::twips_zu_pixel(-verScroll->value()));
}

void FrmHaupt::horScroll_Change()
{
    const fensterlayout::Rechteck &fm = m_platz[QStringLiteral("FileManager")];
    picViewer->move(masse::twips_zu_pixel(fm.L + fm.W - horScroll->value()), picViewer->y());
}

void FrmHaupt::picViewer_MouseMove(double x, double y)
{
    lblPosition->setText(bildviewer::position(x, y));
}

void FrmHaupt::picViewer_MouseDown(double x, double y)
{
    const QString s = bildviewer::einfuegung(x, y);
    txtPosition->setText(s);
    txtEdit->SetSelText(s);
}

// The colour the colour tools show last is taken over as the colour to insert.
void FrmHaupt::picViewer_Click()
{
    QObject *lblHex = findChild<QObject *>(QStringLiteral("lblHex"));
    QObject *txtFarbe = findChild<QObject *>(QStringLiteral("txtFarbe"));
    if (lblHex && txtFarbe)
        txtFarbe->setProperty("text", lblHex->property("text"));
}

bool FrmHaupt::picViewer_Ereignis(QEvent *event)
{
    // Other events reach the filter too: the cast only for a mouse event.
    auto *maus = dynamic_cast<QMouseEvent *>(event);
    if (!maus)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        picViewer_MouseMove(maus->position().x(), maus->position().y());
        break;
    case QEvent::MouseButtonPress:
        picViewer_MouseDown(maus->position().x(), maus->position().y());
        break;
    case QEvent::MouseButtonRelease:
        if (maus->button() == Qt::LeftButton && picViewer->rect().contains(maus->position().toPoint()))
            picViewer_Click();
        break;
    default:
        break;
    }
    return false;
}
