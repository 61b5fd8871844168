// The preview among fifty open documents of 100 KB: the time from the click on "&Vorschau"
// to the page shown and painted (the first preview of the run and the later ones), the
// browser engine's processes, and the memory of the whole process tree after the first
// and after the twentieth switch between "&Code" and "&Vorschau".
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QWebEngineView>
#include <cstdio>

#include "benchordner.h"
#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "platform/anwendung.h"
#include "platform/browser.h"
#include "platform/programmordner.h"
#include "shell/frmmdimain.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"

namespace {

constexpr int DOKUMENTE = 50;
constexpr int WECHSEL = 20;

void warten(int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

// The preview's place on the screen.
QImage bildschirm(QWidget *w)
{
    const QPoint p = w->mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, p.x(), p.y(), qMin(w->width(), 400), qMin(w->height(), 200))
        .toImage();
}

// Whether the page shows there: dark pixels (its text), and the picture is no longer the
// code view's that was there before the click.
bool seite_sichtbar(QWidget *w, const QImage &vorher)
{
    const QImage bild = bildschirm(w);
    int dunkel = 0, anders = 0;
    for (int y = 0; y < bild.height(); y += 2)
        for (int x = 0; x < bild.width(); x += 2) {
            dunkel += qGray(bild.pixel(x, y)) < 100;
            anders += bild.size() != vorher.size() || bild.pixel(x, y) != vorher.pixel(x, y);
        }
    return dunkel > 100 && anders > 100;
}

// Click on the preview tab, then wait until the page has loaded and its text shows.
qint64 vorschau_zeigen(FrmHaupt *f, bool *ok)
{
    const QImage vorher = bildschirm(f->WebBrowser);
    QElapsedTimer uhr;
    uhr.start();
    bool geladen = false;
    QMetaObject::Connection verbindung;
    if (f->WebBrowser->ansicht())
        verbindung = QObject::connect(f->WebBrowser->ansicht(), &QWebEngineView::loadFinished,
                                      [&](bool gut) { geladen = gut; });
    const int ladungen = f->WebBrowser->ladungen();
    f->TabStrip->setCurrentIndex(1);
    // A page shown as its file stands is kept: then only its painting is waited for.
    if (f->WebBrowser->ladungen() == ladungen)
        geladen = true;
    if (!verbindung)
        verbindung = QObject::connect(f->WebBrowser->ansicht(), &QWebEngineView::loadFinished,
                                      [&](bool gut) { geladen = gut; });
    while (uhr.elapsed() < 20000 && !(geladen && seite_sichtbar(f->WebBrowser, vorher))) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    QObject::disconnect(verbindung);
    *ok = geladen;
    return uhr.elapsed();
}

}  // namespace

int main(int argc, char **argv)
{
    anwendung::vorbereiten();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("drelkam32"));
    app.setQuitOnLastWindowClosed(false);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program folder of the build>\n", argv[0]);
        return 2;
    }
    // The bench program lies outside the program folder.
    Browser::webmodul_setzen(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/webansicht.so"));
    QTemporaryDir arbeit;
    benchordner::einrichten(QString::fromLocal8Bit(argv[1]), arbeit.path());
    const QStringList dateien = benchordner::dokumente(arbeit.path(), DOKUMENTE);
    if (dateien.size() != DOKUMENTE)
        return 2;

    frmProjekt()->txtDateiendungen->setText(QStringLiteral(".htm|.html"));
    frmMDIMain()->resize(1200, 900);
    frmMDIMain()->show();
    for (const QString &d : dateien) {
        dokument_oeffnen(d);
        app.processEvents();
    }
    FrmHaupt *f = fenster_bei(aktives_fenster);
    if (!f)
        return 2;
    warten(500);

    const qint64 ich = QCoreApplication::applicationPid();
    bool ok = true, alle_ok = true;
    const qint64 erste = vorschau_zeigen(f, &ok);
    alle_ok &= ok;
    warten(1000);
    QStringList namen_erste;
    const qint64 kb_erste = benchordner::prozessbaum(ich, &namen_erste);

    qint64 spaeter_max = 0, spaeter_summe = 0;
    for (int i = 1; i < WECHSEL; ++i) {
        f->TabStrip->setCurrentIndex(0);
        warten(100);
        const qint64 ms = vorschau_zeigen(f, &ok);
        alle_ok &= ok;
        spaeter_max = qMax(spaeter_max, ms);
        spaeter_summe += ms;
    }
    warten(1000);
    QStringList namen_danach;
    const qint64 kb_danach = benchordner::prozessbaum(ich, &namen_danach);

    const auto engine = [](const QStringList &namen) {
        return namen.filter(QStringLiteral("QtWebEngine"), Qt::CaseInsensitive).size();
    };
    const double zuwachs = 100.0 * double(kb_danach - kb_erste) / double(kb_erste);
    QTextStream aus(stdout);
    aus << "Dokumente offen:                " << DOKUMENTE << " (je 100 KB)\n";
    aus << "erste Vorschau (Klick bis Bild):  " << erste << " ms (Grenze 1000 ms)\n";
    aus << "spätere Vorschau, Mittel/Max:     " << spaeter_summe / (WECHSEL - 1) << " / " << spaeter_max
        << " ms (Grenze 200 ms)\n";
    aus << "Engine-Prozesse nach 1. / " << WECHSEL << ". Wechsel: " << engine(namen_erste) << " / "
        << engine(namen_danach) << "\n";
    aus << "Prozessbaum nach 1. / " << WECHSEL << ". Wechsel:   " << kb_erste / 1024 << " / " << kb_danach / 1024
        << " MB (" << QString::number(zuwachs, 'f', 1) << " %, Grenze 10 %)\n";
    const bool gut = alle_ok && erste < 1000 && spaeter_max < 200 && engine(namen_danach) == engine(namen_erste) &&
                     zuwachs <= 10.0;
    aus << (gut ? "ERFÜLLT" : "NICHT ERFÜLLT") << "\n";
    aus.flush();
    std::_Exit(gut ? 0 : 1);
}
