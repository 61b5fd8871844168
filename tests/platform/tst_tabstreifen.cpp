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
