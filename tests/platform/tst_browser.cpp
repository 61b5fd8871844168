#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

#include "platform/browser.h"
#include "testumgebung.h"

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
};

KORVANE_TEST_MAIN(TstBrowser)
#include "tst_browser.moc"
