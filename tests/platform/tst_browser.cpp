#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <signal.h>

#include "platform/browser.h"
#include "testumgebung.h"

namespace {

// The colour of the screen in the middle of the control, as the user sees it.
QColor farbe_in_der_mitte(QWidget &w)
{
    w.raise();
    QCoreApplication::processEvents();
    const QPoint p = w.mapToGlobal(QPoint(w.width() / 2, w.height() / 2));
    return QGuiApplication::primaryScreen()->grabWindow(0, p.x(), p.y(), 1, 1).toImage().pixelColor(0, 0);
}

}  // namespace

class TstBrowser : public QObject {
    Q_OBJECT
private slots:
    void addresses_reach_the_engine_as_urls_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("empty page") << "about:blank" << QUrl("about:blank");
        QTest::newRow("bare about") << "about:" << QUrl("about:blank");
        QTest::newRow("file path") << "/tmp/vorschau/temp.htm" << QUrl::fromLocalFile("/tmp/vorschau/temp.htm");
        QTest::newRow("path with blanks") << "/tmp/mein ordner/a b.htm"
                                          << QUrl::fromLocalFile("/tmp/mein ordner/a b.htm");
        QTest::newRow("host address") << "http://localhost/test.php" << QUrl("http://localhost/test.php");
        QTest::newRow("typed address") << "www.example.org" << QUrl("http://www.example.org");
    }
    void addresses_reach_the_engine_as_urls()
    {
        QFETCH(QString, adresse);
        QFETCH(QUrl, url);
        QCOMPARE(Browser::url_aus_adresse(adresse), url);
    }

    void a_hidden_browser_starts_no_engine()
    {
        Browser b;
        b.Navigate(QStringLiteral("about:blank"));
        b.GoBack();
        b.GoForward();
        b.Refresh();
        b.Stop();
        QVERIFY(!b.hat_ansicht());
        QCOMPARE(b.adresse(), QStringLiteral("about:blank"));
    }

    void the_view_made_on_first_show_shows_the_address_given_before()
    {
        QTemporaryDir dir;
        const QString seite = dir.filePath(QStringLiteral("temp.htm"));
        QFile f(seite);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html><head><title>Vorschau</title></head><body>x</body></html>");
        f.close();

        Browser b;
        b.resize(300, 200);
        b.Navigate(seite);
        QVERIFY(!b.hat_ansicht());
        b.show();
        QVERIFY(b.hat_ansicht());
        QCOMPARE(b.ansicht()->url(), QUrl::fromLocalFile(seite));
        QTRY_COMPARE_WITH_TIMEOUT(b.ansicht()->title(), QStringLiteral("Vorschau"), 20000);
        // With the view in place, navigating goes straight to it.
        b.Navigate(QStringLiteral("about:blank"));
        QCOMPARE(b.ansicht()->url(), QUrl(QStringLiteral("about:blank")));
    }

    // A local page shows its picture, style sheet and script beside it, but its scripts
    // read no file: neither one beside the page nor one elsewhere, by XMLHttpRequest, by
    // fetch, or through a frame.
    void a_local_page_reads_no_files()
    {
        QTemporaryDir dir;
        auto schreiben = [&](const char *name, const QByteArray &inhalt) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        };
        schreiben("geheim.txt", "geheim");
        schreiben("stil.css", "#p { color: rgb(1, 2, 3); }");
        schreiben("skript.js", "var skript = 'ja';");
        // A picture of 1 x 1 pixel.
        schreiben("bild.png", QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=="));
        schreiben("seite.htm",
                  "<html><head><link rel='stylesheet' href='stil.css'><title>laedt</title></head>\n"
                  "<body><img id='bild' src='bild.png'><p id='p'>x</p>\n"
                  "<iframe id='nachbar' src='geheim.txt'></iframe><iframe id='fremd' src='file:///etc/hostname'></iframe>\n"
                  "<script src='skript.js'></script>\n"
                  "<script>\n"
                  "function xhr(url) {\n"
                  "  return new Promise(function (fertig) {\n"
                  "    try {\n"
                  "      var r = new XMLHttpRequest();\n"
                  "      r.onload = function () { fertig(r.responseText.length > 0 ? 'ja' : 'nein'); };\n"
                  "      r.onerror = function () { fertig('nein'); };\n"
                  "      r.open('GET', url);\n"
                  "      r.send();\n"
                  "    } catch (e) { fertig('nein'); }\n"
                  "  });\n"
                  "}\n"
                  "function rahmen(id) {\n"
                  "  try { return document.getElementById(id).contentDocument.body.textContent.length > 0 ? 'ja' : 'nein'; }\n"
                  "  catch (e) { return 'nein'; }\n"
                  "}\n"
                  "function holen(url) {\n"
                  "  return fetch(url).then(function (a) { return a.text(); })\n"
                  "                   .then(function (t) { return t.length > 0 ? 'ja' : 'nein'; }, function () { return 'nein'; });\n"
                  "}\n"
                  "window.onload = function () {\n"
                  "  var bild = document.getElementById('bild').naturalWidth > 0 ? 'ja' : 'nein';\n"
                  "  var stil = getComputedStyle(document.getElementById('p')).color == 'rgb(1, 2, 3)' ? 'ja' : 'nein';\n"
                  "  Promise.all([xhr('geheim.txt'), xhr('file:///etc/hostname'), holen('geheim.txt'), holen('file:///etc/hostname')])\n"
                  "    .then(function (r) {\n"
                  "      document.title = 'bild:' + bild + ' stil:' + stil + ' skript:' + (window.skript || 'nein') +\n"
                  "        ' xhr:' + r[0] + r[1] + ' fetch:' + r[2] + r[3] + ' rahmen:' + rahmen('nachbar') + rahmen('fremd');\n"
                  "    });\n"
                  "};\n"
                  "</script></body></html>");

        Browser b;
        b.resize(300, 200);
        b.show();
        b.Navigate(dir.filePath(QStringLiteral("seite.htm")));
        QTRY_VERIFY_WITH_TIMEOUT(b.ansicht()->title().startsWith(QLatin1String("bild:")), 20000);
        QCOMPARE(b.ansicht()->title(), QStringLiteral("bild:ja stil:ja skript:ja xhr:neinnein fetch:neinnein rahmen:neinnein"));
    }

    // The engine's process that draws the page ends (killed, as a crash would end it): the
    // control stays and shows its page again the next time, instead of keeping the page
    // that went with the process.
    void a_page_comes_back_after_its_process_ended()
    {
        QTemporaryDir dir;
        const QString seite = dir.filePath(QStringLiteral("farbe.htm"));
        QFile f(seite);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html><body style='margin:0;background:rgb(0, 200, 0)'>x</body></html>");
        f.close();
        Browser b;
        b.als_vorschau();
        b.resize(300, 200);
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        QVERIFY(b.aktuell_zeigen(seite));
        QTRY_VERIFY_WITH_TIMEOUT(b.hat_ansicht(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(farbe_in_der_mitte(b), QColor(0, 200, 0), 20000);
        // Shown as it was loaded: coming back keeps it.
        QVERIFY(!b.aktuell_zeigen(seite));

        bool beendet = false;
        connect(b.ansicht()->page(), &QWebEnginePage::renderProcessTerminated, this, [&beendet] { beendet = true; });
        const qint64 prozess = b.ansicht()->page()->renderProcessPid();
        QVERIFY(prozess > 0);
        QCOMPARE(::kill(pid_t(prozess), SIGKILL), 0);
        QTRY_VERIFY_WITH_TIMEOUT(beendet, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(farbe_in_der_mitte(b) != QColor(0, 200, 0), 10000);

        QVERIFY(b.aktuell_zeigen(seite));
        QTRY_COMPARE_WITH_TIMEOUT(farbe_in_der_mitte(b), QColor(0, 200, 0), 20000);
    }
};

KORVANE_TEST_MAIN(TstBrowser)
#include "tst_browser.moc"
