#include "testumgebung.h"

#include <QSignalSpy>

#include "platform/tabstreifen.h"

// The keyed tab strip: tabs found by key, selection, one or several rows, mouse buttons.
class TstTabstreifen : public QObject {
    Q_OBJECT
private slots:
    void schluessel_und_auswahl()
    {
        TabStreifen t;
        QCOMPARE(t.ausgewaehlt(), QString());
        t.hinzufuegen("a 1", "a.htm", "/x/a.htm");
        t.hinzufuegen("b 2", "b.htm", "/x/b.htm");
        t.hinzufuegen("c 3", "c.htm", "/x/c.htm");
        QCOMPARE(t.anzahl(), 3);
        QCOMPARE(t.ausgewaehlt(), QString("a 1"));
        QSignalSpy klick(&t, &TabStreifen::geklickt);
        QVERIFY(t.auswaehlen("c 3"));
        QCOMPARE(klick.count(), 0);  // choosing in code is no click
        QVERIFY(!t.auswaehlen("fehlt"));
        QVERIFY(t.entfernen("a 1"));
        QCOMPARE(t.ausgewaehlt(), QString("c 3"));
        QVERIFY(t.umbenennen("c 3", "d 3", "d.htm", "/x/d.htm"));
        QCOMPARE(t.index_von("d 3"), 1);
        QCOMPARE(t.beschriftung(1), QString("d.htm"));
        QCOMPARE(t.tooltip(1), QString("/x/d.htm"));
        QVERIFY(t.entfernen("d 3"));
        QCOMPARE(t.ausgewaehlt(), QString("b 2"));
        t.leeren();
        QCOMPARE(t.anzahl(), 0);
        QCOMPARE(t.schluessel(5), QString());
    }

    void zeilen()
    {
        TabStreifen t;
        t.resize(200, 60);
        for (int i = 0; i < 12; ++i)
            t.hinzufuegen(QString::number(i), "Datei Nummer " + QString::number(i));
        QCOMPARE(t.zeilen(), 1);
        t.setze_mehrzeilig(true);
        QVERIFY(t.zeilen() > 3);
        for (int i = 0; i < t.anzahl(); ++i)
            QVERIFY(t.tab_rechteck(i).right() < 200 || t.tab_rechteck(i).left() == 0);
        t.setze_mehrzeilig(false);
        QCOMPARE(t.zeilen(), 1);
        // One row scrolls so that the selected tab is seen.
        t.auswaehlen("11");
        QVERIFY(t.tab_rechteck(11).right() <= 200);
        QVERIFY(t.tab_rechteck(11).left() >= 0);
    }

    // Choosing a tab sets its caption in bold: the tab is measured for that face, so the
    // caption stays whole and the tabs beside it keep their places.
    void auswahl_verschiebt_nichts()
    {
        TabStreifen t;
        t.resize(800, 30);
        t.hinzufuegen("a", "Projekt-Explorer");
        t.hinzufuegen("b", "datenbank_verbindung.html");
        t.hinzufuegen("c", "x.html");
        const QRect vorher = t.tab_rechteck(2);
        QFont fett = t.font();
        fett.setBold(true);
        QVERIFY(t.tab_rechteck(0).width() > QFontMetrics(fett).horizontalAdvance("Projekt-Explorer"));
        t.auswaehlen("b");
        QCOMPARE(t.tab_rechteck(2), vorher);
    }

    // A picture from the strip's list by its number (1 the first); it widens the tab.
    void bilder()
    {
        TabStreifen t;
        t.resize(800, 30);
        t.hinzufuegen("a", "Projekt-Explorer");
        const int ohne = t.tab_rechteck(0).width();
        QPixmap p(16, 16);
        p.fill(Qt::red);
        t.setze_bildliste({QIcon(p)});
        QVERIFY(t.setze_bild("a", 1));
        QCOMPARE(t.bild(0), 1);
        QVERIFY(t.tab_rechteck(0).width() > ohne);
        QVERIFY(!t.setze_bild("fehlt", 1));
        QVERIFY(t.umbenennen("a", "b", "Projekt-Explorer", QString()));
        QCOMPARE(t.bild(0), 1);  // a new name keeps the picture
        QVERIFY(t.setze_bild("b", 2));  // beyond the list: no picture, no room for one
        QCOMPARE(t.tab_rechteck(0).width(), ohne);
    }

    // One row that does not fit shows two arrows at its right end that scroll a tab at a
    // time; tabs also stop short of a free right edge (a window's button sits there).
    void pfeile_und_rand()
    {
        TabStreifen t;
        t.resize(300, 30);
        t.show();
        for (int i = 0; i < 10; ++i)
            t.hinzufuegen(QString::number(i), "Datei Nummer " + QString::number(i));
        QSignalSpy klick(&t, &TabStreifen::geklickt);
        QCOMPARE(t.tab_rechteck(0).left(), 0);
        const QPoint rechts(300 - 8, 10), links(300 - 24, 10);
        QTest::mouseClick(&t, Qt::LeftButton, {}, rechts);
        QCOMPARE(t.tab_rechteck(1).left(), 0);
        QTest::mouseClick(&t, Qt::LeftButton, {}, rechts);
        QCOMPARE(t.tab_rechteck(2).left(), 0);
        QTest::mouseClick(&t, Qt::LeftButton, {}, links);
        QCOMPARE(t.tab_rechteck(1).left(), 0);
        for (int i = 0; i < 20; ++i)
            QTest::mouseClick(&t, Qt::LeftButton, {}, rechts);
        QVERIFY(t.tab_rechteck(9).right() < 300 - 32);  // the last tab ends before the arrows
        QCOMPARE(klick.count(), 0);                     // arrows choose no tab
        QCOMPARE(t.ausgewaehlt(), QString("0"));

        t.setze_mehrzeilig(true);
        t.setze_rand_rechts(100);
        for (int i = 0; i < t.anzahl(); ++i)
            QVERIFY(t.tab_rechteck(i).right() < 200);
        QCOMPARE(t.tab_bei(QPoint(250, 5)), -1);
    }

    // Rows beyond the strip's height scroll: the selected tab's row is always seen, and
    // the arrows move a row at a time.
    void zeilen_blaettern()
    {
        TabStreifen t;
        t.setze_mehrzeilig(true);
        for (int i = 0; i < 12; ++i)
            t.hinzufuegen(QString::number(i), "Datei Nummer " + QString::number(i));
        const int h = t.tab_rechteck(0).height();
        t.resize(300, 2 * h);  // two rows seen, more needed
        t.show();
        QVERIFY(t.zeilen() > 2);
        const QRect innen(0, 0, 300, 2 * h);
        QVERIFY(innen.contains(t.tab_rechteck(0)));
        t.auswaehlen("11");
        QVERIFY(innen.contains(t.tab_rechteck(11)));
        QVERIFY(!innen.contains(t.tab_rechteck(0)));
        QVERIFY(t.tab_rechteck(11).right() < 300 - 32);  // rows wrap before the arrows
        const QPoint hoch(300 - 24, 5), runter(300 - 8, 5);
        for (int i = 0; i < 10; ++i)
            QTest::mouseClick(&t, Qt::LeftButton, {}, hoch);
        QVERIFY(innen.contains(t.tab_rechteck(0)));
        QTest::mouseClick(&t, Qt::LeftButton, {}, runter);
        QCOMPARE(t.tab_rechteck(0).top(), -h);
        QCOMPARE(t.ausgewaehlt(), QString("11"));  // arrows choose no tab
    }

    void maustasten()
    {
        TabStreifen t;
        t.resize(400, 30);
        t.show();
        t.hinzufuegen("a", "aaa");
        t.hinzufuegen("b", "bbb");
        QSignalSpy klick(&t, &TabStreifen::geklickt);
        QSignalSpy menue(&t, &TabStreifen::kontextmenue);
        QSignalSpy mitte(&t, &TabStreifen::mittelklick);
        const QPoint b = t.tab_rechteck(1).center();
        QTest::mouseClick(&t, Qt::RightButton, {}, b);
        QCOMPARE(menue.count(), 1);
        QCOMPARE(menue.at(0).at(0).toString(), QString("b"));
        QCOMPARE(t.ausgewaehlt(), QString("a"));  // the right button does not select
        QTest::mouseClick(&t, Qt::MiddleButton, {}, b);
        QCOMPARE(mitte.at(0).at(0).toString(), QString("b"));
        QTest::mouseClick(&t, Qt::LeftButton, {}, b);
        QCOMPARE(klick.count(), 1);
        QCOMPARE(klick.at(0).at(0).toString(), QString("b"));
        QCOMPARE(t.ausgewaehlt(), QString("b"));
        // Beside the tabs: the right button names the selected tab.
        QTest::mouseClick(&t, Qt::RightButton, {}, QPoint(390, 10));
        QCOMPARE(menue.last().at(0).toString(), QString("b"));
    }
};

KORVANE_TEST_MAIN(TstTabstreifen)
#include "tst_tabstreifen.moc"
