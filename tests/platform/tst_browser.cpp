#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <signal.h>

#include "netzplatz.h"
#include "platform/browser.h"
#include "testumgebung.h"

namespace {

// A site on disk for pages that name files: a project with its pages in "seiten" and its
// style sheets in "css", a folder beside it whose name begins like the project's, and a
// folder outside both. Every script, style sheet, module and text track says "ja" once it
// is read, wherever it lies (the scripts outside as "KEY=value" lines), so that only where
// a file lies decides whether the page gets it. A link beside the page leads outside.
struct Ort {
    QTemporaryDir wurzel;
    Netzplatz netz;

    static constexpr const char *SKRIPT = "wert=\"ja\"\n";
    static constexpr const char *STIL = "#p { color: rgb(1, 2, 3); background: rgb(0, 200, 0) }\n";
    static constexpr const char *MODUL = "export var wert = 'ja';\n";
    static constexpr const char *SPUR = "WEBVTT\n\n00:00.000 --> 00:01.000\nja\n";

    Ort()
    {
        for (const char *ordner : {"projekt/seiten", "projekt/seiten/unter", "projekt/css", "projekt2", "draussen"}) {
            QDir().mkpath(pfad(QLatin1String(ordner)));
            for (const auto &[name, inhalt] : std::initializer_list<std::pair<const char *, const char *>>{
                     {"wert.js", SKRIPT}, {"stil.css", STIL}, {"modul.js", MODUL}, {"spur.vtt", SPUR}})
                schreiben(QLatin1String(ordner) + u'/' + QLatin1String(name), inhalt);
        }
        QFile::link(pfad("draussen/wert.js"), pfad("projekt/seiten/link.js"));
        netz.anbieten("/wert.js", "text/javascript", SKRIPT);
        netz.anbieten("/stil.css", "text/css", STIL);
    }
    QString pfad(const QString &relativ) const { return wurzel.filePath(relativ); }
    void schreiben(const QString &relativ, const QByteArray &inhalt) const
    {
        QFile f(pfad(relativ));
        if (f.open(QIODevice::WriteOnly))
            f.write(inhalt);
    }
    // "%ORT%" is the site's folder, "%NETZ%" the server's address.
    QString einsetzen(QString ziel) const
    {
        return ziel.replace(QLatin1String("%ORT%"), QUrl::fromLocalFile(wurzel.path()).toString())
            .replace(QLatin1String("%NETZ%"), netz.adresse());
    }
};

// The page in the project's folder "seiten" that names the file.
const QString SEITE = QStringLiteral("projekt/seiten/seite.htm");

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

    // A page shown from a file gets files only from its own place: its folder and what lies
    // below it, or the whole project folder when it lies in that. Whatever it names from
    // elsewhere, as a script, a style sheet, a module or a text track, fails as a missing
    // file would (so that not even whether the file exists shows); what it names on the
    // network loads. The page tells its finding in its title and sends it to a listener on
    // the network, as a page that found something would.
    void a_page_gets_files_only_from_its_own_place_data()
    {
        QTest::addColumn<QString>("art");       // skript, stil, modul, spur
        QTest::addColumn<QString>("ziel");      // as the page names it
        QTest::addColumn<bool>("mit_projekt");  // the settings name the project folder
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("script beside the page") << "skript" << "wert.js" << false << "geladen:ja";
        QTest::newRow("script in a subfolder") << "skript" << "unter/wert.js" << false << "geladen:ja";
        QTest::newRow("style sheet beside the page") << "stil" << "stil.css" << false << "geladen:ja";
        QTest::newRow("style sheet one folder up, in the project") << "stil" << "../css/stil.css" << true
                                                                   << "geladen:ja";
        QTest::newRow("script one folder up, in the project") << "skript" << "../css/wert.js" << true
                                                              << "geladen:ja";
        QTest::newRow("module beside the page") << "modul" << "./modul.js" << false << "geladen:ja";
        QTest::newRow("text track beside the page") << "spur" << "spur.vtt" << false << "geladen:ja";
        QTest::newRow("style sheet one folder up, no project") << "stil" << "../css/stil.css" << false
                                                               << "verweigert";
        QTest::newRow("KEY=value lines outside as a script") << "skript" << "../../draussen/wert.js" << true
                                                             << "verweigert";
        QTest::newRow("script by its full address outside") << "skript" << "%ORT%/draussen/wert.js" << true
                                                            << "verweigert";
        QTest::newRow("system file as a script") << "skript" << "file:///etc/hostname" << true << "verweigert";
        QTest::newRow("missing file outside as a script") << "skript" << "../../draussen/fehlt.js" << true
                                                          << "verweigert";
        QTest::newRow("folder named like the project") << "skript" << "../../projekt2/wert.js" << true
                                                       << "verweigert";
        QTest::newRow("link beside the page to a file outside") << "skript" << "link.js" << true << "verweigert";
        QTest::newRow("style sheet outside") << "stil" << "../../draussen/stil.css" << true << "verweigert";
        QTest::newRow("module outside, import()") << "modul" << "../../draussen/modul.js" << true << "verweigert";
        QTest::newRow("text track outside") << "spur" << "../../draussen/spur.vtt" << true << "verweigert";
        QTest::newRow("script from the network") << "skript" << "%NETZ%/wert.js" << false << "geladen:ja";
        QTest::newRow("style sheet from the network") << "stil" << "%NETZ%/stil.css" << false << "geladen:ja";
    }
    void a_page_gets_files_only_from_its_own_place()
    {
        QFETCH(QString, art);
        QFETCH(QString, ziel);
        QFETCH(bool, mit_projekt);
        QFETCH(QString, ergebnis);
        Ort ort;
        QVERIFY(ort.netz.bereit());
        ort.schreiben(SEITE, QStringLiteral(
            "<html><head><title>laedt</title></head><body><p id='p'>x</p><script>\n"
            "function melden(t) {\n"
            "  document.title = t;\n"
            "  new Image().src = '%NETZ%/melden?' + encodeURIComponent(t);\n"
            "}\n"
            "var art = '%1', ziel = '%2';\n"
            "if (art == 'skript') {\n"
            "  var s = document.createElement('script');\n"
            "  s.onload = function () { melden('geladen:' + window.wert); };\n"
            "  s.onerror = function () { melden('verweigert'); };\n"
            "  s.src = ziel;\n"
            "  document.head.appendChild(s);\n"
            "} else if (art == 'stil') {\n"
            "  var l = document.createElement('link');\n"
            "  l.rel = 'stylesheet';\n"
            "  l.onload = function () {\n"
            "    melden('geladen:' + (getComputedStyle(document.getElementById('p')).color == 'rgb(1, 2, 3)' ? 'ja' : 'nein'));\n"
            "  };\n"
            "  l.onerror = function () { melden('verweigert'); };\n"
            "  l.href = ziel;\n"
            "  document.head.appendChild(l);\n"
            "} else if (art == 'modul') {\n"
            "  import(ziel).then(function (m) { melden('geladen:' + m.wert); }, function () { melden('verweigert'); });\n"
            "} else if (art == 'spur') {\n"
            "  var v = document.createElement('video');\n"
            "  var t = document.createElement('track');\n"
            "  t.kind = 'subtitles';\n"
            "  t.default = true;\n"
            "  t.onload = function () { melden('geladen:' + (t.track.cues.length ? t.track.cues[0].text : '')); };\n"
            "  t.onerror = function () { melden('verweigert'); };\n"
            "  t.src = ziel;\n"
            "  v.appendChild(t);\n"
            "  document.body.appendChild(v);\n"
            "}\n"
            "</script></body></html>\n").arg(art, ort.einsetzen(ziel)).replace(QLatin1String("%NETZ%"), ort.netz.adresse()).toUtf8());
        Browser::projektordner_setzen(mit_projekt ? ort.pfad("projekt") : QString());

        Browser b;
        b.resize(300, 200);
        b.show();
        b.Navigate(ort.pfad(SEITE));
        QTRY_VERIFY_WITH_TIMEOUT(b.ansicht()->title() != QLatin1String("laedt") && b.ansicht()->title().contains(u':')
                                     || b.ansicht()->title() == QLatin1String("verweigert"),
                                 20000);
        QCOMPARE(b.ansicht()->title(), ergebnis);
        // What the page found reached the listener.
        const QByteArray gemeldet = "/melden?" + QUrl::toPercentEncoding(ergebnis);
        QTRY_VERIFY_WITH_TIMEOUT(ort.netz.anfragen().contains(gemeldet), 10000);
        Browser::projektordner_setzen(QString());
    }

    // The preview runs no script: what it shows tells. Its page's style sheets from its own
    // place and from the network colour it, one from elsewhere does not.
    void the_preview_shows_style_sheets_only_from_its_page_s_place_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<bool>("mit_projekt");
        QTest::addColumn<bool>("gefaerbt");
        QTest::newRow("beside the page") << "stil.css" << false << true;
        QTest::newRow("in a subfolder") << "unter/stil.css" << false << true;
        QTest::newRow("one folder up, in the project") << "../css/stil.css" << true << true;
        QTest::newRow("one folder up, no project") << "../css/stil.css" << false << false;
        QTest::newRow("outside") << "../../draussen/stil.css" << true << false;
        QTest::newRow("from the network") << "%NETZ%/stil.css" << false << true;
    }
    void the_preview_shows_style_sheets_only_from_its_page_s_place()
    {
        QFETCH(QString, ziel);
        QFETCH(bool, mit_projekt);
        QFETCH(bool, gefaerbt);
        Ort ort;
        QVERIFY(ort.netz.bereit());
        ort.schreiben(SEITE, QStringLiteral("<html><head><link rel='stylesheet' href='%1'></head>"
                                            "<body style='margin:0'><div id='p' style='height:400px'>x</div>"
                                            "</body></html>\n")
                                 .arg(ort.einsetzen(ziel))
                                 .toUtf8());
        Browser::projektordner_setzen(mit_projekt ? ort.pfad("projekt") : QString());
        Browser b;
        b.als_vorschau();
        b.resize(300, 200);
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        bool fertig = false;
        b.Navigate(ort.pfad(SEITE));
        QTRY_VERIFY_WITH_TIMEOUT(b.hat_ansicht(), 10000);
        connect(b.ansicht(), &QWebEngineView::loadFinished, this, [&fertig] { fertig = true; });
        QTRY_VERIFY_WITH_TIMEOUT(fertig, 20000);
        const QColor gruen(0, 200, 0);
        if (gefaerbt) {
            QTRY_COMPARE_WITH_TIMEOUT(farbe_in_der_mitte(b), gruen, 20000);
        } else {
            // The page shows (its white), and stays so.
            QTRY_COMPARE_WITH_TIMEOUT(farbe_in_der_mitte(b), QColor(Qt::white), 20000);
            QTest::qWait(500);
            QCOMPARE(farbe_in_der_mitte(b), QColor(Qt::white));
        }
        if (ziel.startsWith(QLatin1String("%NETZ%")))
            QVERIFY(ort.netz.anfragen().contains("/stil.css"));
        Browser::projektordner_setzen(QString());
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
