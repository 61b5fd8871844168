// A web view in a program that, like the editors, does not link the browser engine: the
// engine and the GL context it shares are made with the first view, and a page still
// reaches the screen.
#include <QFile>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "platform/browser.h"
#include "testumgebung.h"

class TstVorschau : public QObject {
    Q_OBJECT
private slots:
    void eine_seite_erscheint_auf_dem_bildschirm()
    {
        QTemporaryDir dir;
        const QString seite = dir.filePath(QStringLiteral("farbe.htm"));
        QFile f(seite);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html><head><title>Farbe</title></head>"
                "<body style=\"background:#00c000;margin:0\"><p>Vorschau</p></body></html>");
        f.close();

        Browser b;
        b.resize(320, 240);
        b.Navigate(seite);
        // No GL context before the first view: a start without one loads no GL driver.
        QVERIFY(!QOpenGLContext::globalShareContext());
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        QVERIFY(b.hat_ansicht());
        QVERIFY(QOpenGLContext::globalShareContext());
        // What the screen shows, not what the view would draw when asked.
        // Other tests show their windows on the same display: this one is raised before each
        // look, or a window over it hides the page until that test ends.
        const auto farbe_in_der_mitte = [&b] {
            b.raise();
            QCoreApplication::processEvents();
            const QPoint p = b.mapToGlobal(QPoint(b.width() / 2, b.height() * 3 / 4));
            return QGuiApplication::primaryScreen()->grabWindow(0, p.x(), p.y(), 1, 1).toImage().pixelColor(0, 0);
        };
        QTRY_COMPARE_WITH_TIMEOUT(farbe_in_der_mitte(), QColor(0x00, 0xc0, 0x00), 30000);
    }
};

KORVANE_TEST_MAIN(TstVorschau)
#include "tst_vorschau.moc"
