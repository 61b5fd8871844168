/*
 * Checks the project file reader and writer in projektdatei and the ProjektBaum tree that holds
 * their nodes. A project file stores each node as three CRLF lines matching the three fields of
 * Knoten: a first line, the node's key, and its parent's key (empty at the top). lesen returns ok
 * with the nodes read, einlesen fills a tree from them, and knotenliste gives them back for
 * schreiben, so most tests go file to tree to file and compare bytes. Others check pictures,
 * insertion, removal, damaged files, notes files, and how time grows with size.
 */
#include "testumgebung.h"

#include <QFile>
#include <memory>

#include "explorer/projektbaum.h"
#include "explorer/projektdatei.h"

using projektdatei::Knoten;

namespace {

// Returns an empty array both for an empty file and for one that cannot be opened.
QByteArray lies(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TstProjektdatei : public QObject {
    Q_OBJECT
private slots:
    void rundreise_byte_genau_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // A group "Web" and one file whose third line names "Web" as its parent.
        QTest::newRow("gruppe-mit-datei") << QByteArray("Web\r\nWeb\r\n\r\n/site/index.htm\r\n/site/index.htm\r\nWeb\r\n");
        // Non-ASCII names in UTF-8, a blank in a folder path, and "Ordner: " and "Strukt: " keys
        // beside their plain first lines.
        QTest::newRow("umlaute-ordner-struktur")
            << QByteArray("Übersicht\r\nÜbersicht\r\n\r\n/p/größe.htm\r\n/p/größe.htm\r\nÜbersicht\r\n"
                          "/p/ä ö\r\nOrdner: /p/ä ö\r\n\r\n/p/demo.str\r\nStrukt: /p/demo.str\r\n\r\n");
        // An empty file is a valid project with no nodes and writes back as nothing.
        QTest::newRow("leer") << QByteArray();
        // The same leading bytes as in the notes row "beginnt-mit-feff"; the round trip must
        // return them unchanged.
        QTest::newRow("feff-als-text") << QByteArray("\xef\xbb\xbf\xef\xbb\xbfWeb\r\nWeb\r\n\r\n");
    }
    void rundreise_byte_genau()
    {
        QFETCH(QByteArray, bytes);
        testumgebung::Programmordner po(false);
        po.schreiben(QStringLiteral("a.hpj"), bytes);
        const auto inhalt = projektdatei::lesen(po.pfad(QStringLiteral("a.hpj")));
        QVERIFY(inhalt.ok);
        ProjektBaum baum;
        // The bytes pass through the widget, not only the list, so the tree must keep order, text
        // and parents exactly.
        QVERIFY(baum.einlesen(inhalt.knoten));
        QVERIFY(projektdatei::schreiben(po.pfad(QStringLiteral("b.hpj")), baum.knotenliste()));
        QCOMPARE(po.lesen(QStringLiteral("b.hpj")), bytes);
    }

    void bilder_nach_art()
    {
        ProjektBaum baum;
        QVERIFY(baum.einlesen({{"Web", "Web", ""},
                               {"/s/i.htm", "/s/i.htm", "Web"},
                               {"/o", "Ordner: /o", ""},
                               {"/p/d.str", "Strukt: /p/d.str", ""},
                               {"frei", "frei", ""}}));
        // In these cases a top-level plain entry gets the group picture, a child of a group the
        // file picture, and "Ordner: " and "Strukt: " keys the folder and structure pictures.
        QCOMPARE(ProjektBaum::bild(baum.knoten("Web")), int(ProjektBaum::Gruppe));
        QCOMPARE(ProjektBaum::bild(baum.knoten("/s/i.htm")), int(ProjektBaum::Datei));
        QCOMPARE(baum.knoten("/s/i.htm")->parent(), baum.knoten("Web"));
        QCOMPARE(ProjektBaum::bild(baum.knoten("Ordner: /o")), int(ProjektBaum::Ordner));
        QCOMPARE(ProjektBaum::bild(baum.knoten("Strukt: /p/d.str")), int(ProjektBaum::Struktur));
        // "frei" has no children, yet gets the group picture at the top level.
        QCOMPARE(ProjektBaum::bild(baum.knoten("frei")), int(ProjektBaum::Gruppe));
    }

    // A node put before its sibling is saved after it, under the sibling's parent.
    void relation_behaelt_dateireihenfolge()
    {
        ProjektBaum baum;
        // The three-argument form adds at the top; the five-argument form adds relative to an
        // existing key.
        baum.hinzufuegen("G", "G", ProjektBaum::Gruppe);
        baum.hinzufuegen("G", ProjektBaum::Kind, "/a", "/a", ProjektBaum::Datei);
        // "vor" goes before "/a" and so becomes the group's first child; "nach" goes after it, the
        // third child.
        QVERIFY(baum.hinzufuegen("/a", ProjektBaum::Vorheriges, "vor", "vor", ProjektBaum::Offen));
        QVERIFY(baum.hinzufuegen("/a", ProjektBaum::Naechstes, "nach", "nach", ProjektBaum::Offen));
        QCOMPARE(baum.knoten("G")->child(0), baum.knoten("vor"));
        QCOMPARE(baum.knoten("G")->child(2), baum.knoten("nach"));
        // The list keeps insertion order, "vor" after "/a", and gives both new nodes the group "G"
        // as parent.
        const QList<Knoten> erwartet{{"G", "G", ""}, {"/a", "/a", "G"}, {"vor", "vor", "G"}, {"nach", "nach", "G"}};
        QCOMPARE(baum.knotenliste(), erwartet);
        // Reloaded, the inserted node is the group's last child with the file picture.
        ProjektBaum neu;
        QVERIFY(neu.einlesen(baum.knotenliste()));
        QCOMPARE(neu.knoten("G")->child(2), neu.knoten("nach"));
        // Offen was the picture asked for; on reload a child of a group shows the file picture.
        QCOMPARE(ProjektBaum::bild(neu.knoten("nach")), int(ProjektBaum::Datei));
        // The tree refuses a key twice and a missing relative.
        QVERIFY(!baum.hinzufuegen("G", ProjektBaum::Kind, "/a", "/a", ProjektBaum::Datei));
        // "fehlt" is no key in the tree, so there is no relative to add to.
        QVERIFY(!baum.hinzufuegen("fehlt", ProjektBaum::Kind, "/b", "/b", ProjektBaum::Datei));
        // Adding the top-level key "G" a second time fails too.
        QVERIFY(!baum.hinzufuegen("G", "G", ProjektBaum::Gruppe));
    }

    void entfernen_mit_kindern()
    {
        ProjektBaum baum;
        baum.hinzufuegen("G", "G", ProjektBaum::Gruppe);
        baum.hinzufuegen("G", ProjektBaum::Kind, "/a", "/a", ProjektBaum::Datei);
        baum.hinzufuegen("H", "H", ProjektBaum::Gruppe);
        // Removing a group takes its child "/a" with it.
        QVERIFY(baum.entfernen("G"));
        QVERIFY(!baum.enthaelt("/a"));
        QCOMPARE(baum.knotenliste(), (QList<Knoten>{{"H", "H", ""}}));
        // The key is free again.
        QVERIFY(baum.hinzufuegen("H", ProjektBaum::Kind, "/a", "/a", ProjektBaum::Datei));
        // For a key no longer present, entfernen reports false.
        QVERIFY(!baum.entfernen("G"));
    }

    // A chain of 200,000 nodes, each the child of the one before: read, saved, a node in
    // the middle removed with all below it, cleared and deleted, without recursion (the
    // items' own destructor recurses and overflows the stack). Clearing costs about what
    // building cost, deep or wide.
    void tiefer_baum_data()
    {
        QTest::addColumn<bool>("tief");
        // Node i's parent is i-1: a chain 200,000 levels deep.
        QTest::newRow("kette") << true;
        // Every node but "0" hangs from "0": one level with 199,999 children.
        QTest::newRow("eine-gruppe") << false;
    }
    void tiefer_baum()
    {
        QFETCH(bool, tief);
        const int n = 200000;
        QList<Knoten> knoten;
        knoten.reserve(n);
        for (int i = 0; i < n; ++i) {
            const QString s = QString::number(i);
            // Node 0 has an empty parent and is the only top-level node in either shape.
            knoten << Knoten{s, s, i == 0 ? QString() : QString::number(tief ? i - 1 : 0)};
        }
        testumgebung::Programmordner po(false);
        const QString pfad = po.pfad(QStringLiteral("tief.hpj"));
        // The file is written first, so the timing starts at reading.
        QVERIFY(projektdatei::schreiben(pfad, knoten));
        auto baum = std::make_unique<ProjektBaum>();
        QElapsedTimer uhr;
        uhr.start();
        const auto inhalt = projektdatei::lesen(pfad);
        QVERIFY(inhalt.ok);
        QVERIFY(baum->einlesen(inhalt.knoten));
        // At least 1 ms, so the limit below is never built on zero.
        const qint64 aufbau = qMax<qint64>(uhr.restart(), 1);
        QCOMPARE(baum->knotenliste(), knoten);
        QVERIFY(projektdatei::schreiben(pfad, baum->knotenliste()));
        QCOMPARE(projektdatei::lesen(pfad).knoten, knoten);

        uhr.restart();
        // In the chain, removing "100000" takes it and the 99,999 below it, leaving 100,000 = n/2;
        // in the wide shape "1" is a leaf and only it goes, leaving 199,999.
        QVERIFY(baum->entfernen(QString::number(tief ? n / 2 : 1)));
        QCOMPARE(baum->anzahl(), tief ? n / 2 : n - 1);
        baum->leeren();
        QCOMPARE(baum->anzahl(), 0);
        QCOMPARE(baum->topLevelItemCount(), 0);
        // Removing and clearing together may take five times the build plus 500 ms: a build of 800
        // ms allows 4,500 ms.
        QVERIFY2(uhr.elapsed() < 5 * aufbau + 500,
                 qPrintable(QStringLiteral("%1 ms against %2 ms").arg(uhr.elapsed()).arg(aufbau)));

        // Built anew, the tree goes with its widget.
        QVERIFY(baum->einlesen(knoten));
        // reset deletes the widget with 200,000 items still in it, so the tree's own teardown, not
        // leeren, has to take them apart.
        baum.reset();
    }

    void fehlerhafte_dateien_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("gelesen");
        // The second node stops after two lines: only "Web" is read.
        QTest::newRow("abgeschnitten") << QByteArray("Web\r\nWeb\r\n\r\n/a\r\n/a\r\n") << 1;
        // The second node's key "Web" repeats the first one's, so reading stops after one node.
        QTest::newRow("doppelter-schluessel") << QByteArray("Web\r\nWeb\r\n\r\nx\r\nWeb\r\n\r\n") << 1;
        // The first node names a parent that comes later in the file; nothing is read.
        QTest::newRow("eltern-spaeter") << QByteArray("/a\r\n/a\r\nWeb\r\nWeb\r\nWeb\r\n\r\n") << 0;
        // The explicit length keeps the leading zero byte, which a C string would end at.
        QTest::newRow("binaer") << QByteArray("\x00\x01\x02\r\n\xff", 6) << 0;
    }
    void fehlerhafte_dateien()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, gelesen);
        testumgebung::Programmordner po(false);
        po.schreiben(QStringLiteral("a.hpj"), bytes);
        const auto inhalt = projektdatei::lesen(po.pfad(QStringLiteral("a.hpj")));
        QVERIFY(!inhalt.ok);
        // On failure the nodes read before the fault are still returned, counted here.
        QCOMPARE(inhalt.knoten.size(), gelesen);
        // A file that does not exist also reads as not ok.
        QVERIFY(!projektdatei::lesen(po.pfad(QStringLiteral("fehlt.hpj"))).ok);
    }

    void notizen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("datei");
        // Even empty text is written as one CRLF.
        QTest::newRow("leer") << QString() << QByteArray("\r\n");
        // Each LF becomes CRLF and a final CRLF is added: "a\nb" is written as "a\r\nb\r\n".
        QTest::newRow("zwei-zeilen") << QStringLiteral("a\nb") << QByteArray("a\r\nb\r\n");
        // A text ending in LF gets the added CRLF after its own and reads back with its final LF,
        // so the reader drops exactly one final CRLF.
        QTest::newRow("endet-mit-umbruch") << QStringLiteral("a\nb\n") << QByteArray("a\r\nb\r\n\r\n");
        // The text is written as UTF-8.
        QTest::newRow("umlaute") << QStringLiteral("Größe ändern") << QByteArray("Gr\xc3\xb6\xc3\x9f" "e \xc3\xa4ndern\r\n");
        // A leading U+FEFF is text: the file gets a mark in front, so it reads back.
        QTest::newRow("beginnt-mit-feff") << QStringLiteral("\uFEFFa") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf" "a\r\n");
    }
    void notizen()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, datei);
        testumgebung::Programmordner po(false);
        const QString pfad = po.pfad(QStringLiteral("a.ntz"));
        QVERIFY(projektdatei::notizen_schreiben(pfad, text));
        QCOMPARE(lies(pfad), datei);
        bool ok = false;
        // Reading the written file must give the text back and set ok.
        QCOMPARE(projektdatei::notizen_lesen(pfad, &ok), text);
        QVERIFY(ok);
    }

    void begleitdateien()
    {
        // The notes and structure files share the project's folder and base name, only the suffix
        // changes.
        QCOMPARE(projektdatei::notizen_pfad("/p/demo.hpj"), QStringLiteral("/p/demo.ntz"));
        QCOMPARE(projektdatei::struktur_pfad("/p/demo.hpj"), QStringLiteral("/p/demo.str"));
    }

    // Reading a project and filling the tree grow with the number of nodes, not with its
    // square: ten times the nodes take about ten times as long, never a hundred.
    void knoten_kosten_linear()
    {
        testumgebung::Programmordner po(false);
        // Each group is one node plus 49 file nodes, so 20 groups make 1,000 nodes and 200 make
        // 10,000.
        auto messen = [&po](int gruppen) {
            QList<Knoten> knoten;
            for (int g = 0; g < gruppen; ++g) {
                const QString gruppe = QStringLiteral("Gruppe %1").arg(g);
                knoten << Knoten{gruppe, gruppe, QString()};
                for (int d = 0; d < 49; ++d) {
                    const QString p = QStringLiteral("/projekt/gruppe%1/datei%2.htm").arg(g).arg(d);
                    knoten << Knoten{p, p, gruppe};
                }
            }
            const QString pfad = po.pfad(QStringLiteral("gross%1.hpj").arg(gruppen));
            // -1 marks a failed write or a wrong node count, caught by the check on both results.
            if (!projektdatei::schreiben(pfad, knoten))
                return -1.0;
            int anzahl = 0;
            // The time comes from five runs of reading the file and filling a fresh tree.
            const double ms = testumgebung::kuerzeste_ms(5, [&] {
                ProjektBaum baum;
                const auto inhalt = projektdatei::lesen(pfad);
                anzahl = inhalt.ok && baum.einlesen(inhalt.knoten) ? baum.anzahl() : -1;
            });
            return anzahl == gruppen * 50 ? ms : -1.0;
        };
        const double tausend = messen(20);
        const double zehntausend = messen(200);
        qInfo("1000 nodes %.1f ms, 10000 nodes %.1f ms", tausend, zehntausend);
        QVERIFY(tausend >= 0 && zehntausend >= 0);
        // Linear growth gives about 10 times, quadratic about 100; 20 times plus 5 ms leaves room:
        // 3 ms for 1,000 nodes allows 65 ms for 10,000.
        QVERIFY2(zehntausend < 20 * tausend + 5,
                 qPrintable(QStringLiteral("1000 nodes %1 ms, 10000 nodes %2 ms").arg(tausend).arg(zehntausend)));
    }
};

// The moc include below is needed because a Q_OBJECT class is declared in this .cpp file.
KORVANE_TEST_MAIN(TstProjektdatei)
#include "tst_projektdatei.moc"
