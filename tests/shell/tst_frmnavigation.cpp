/*
 * Tests the navigation window and the start window. For the navigation window they check its
 * default placement and size, the foreground and tab-scrolling options, and bringing a document
 * forward from its tab. Closing it only hides it, keeps its tabs and clears the explorer's
 * checkmark. For the start window they check its captions, that the product line fits its label,
 * the vertical colour gradient at several heights, and that both buttons unload it. Qt Test runs
 * cleanup() after every test function, which calls formen_entladen.
 */
#include "testumgebung.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include "hauptformen.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "explorer/frmprojekt.h"
#include "platform/tabstreifen.h"
#include "shell/frmmdimain.h"
#include "shell/frmnavigation.h"
#include "shell/frmstart.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"

// The navigation window and the start window.
class TstFrmNavigation : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testumgebung::formen_entladen(); }

    void laden_und_optionen()
    {
        testumgebung::Programmordner ordner;
        FrmNavigation *n = frmNavigation();
        QCOMPARE(n->pos(), QPoint(0, 0));
        // Anchored top-left and as wide as the main window's central widget.
        QCOMPARE(n->width(), frmMDIMain()->centralWidget()->width());
        QCOMPARE(n->height(), 55);  // 820 twips
        // Foreground mode is on by default with its menu entry checked; each trigger flips both.
        QVERIFY(n->im_vordergrund());
        QVERIFY(n->mnuNavigationVordergrund->isChecked());
        QCOMPARE(n->tabNavigation->anzahl(), 0);

        n->mnuNavigationVordergrund->trigger();
        QVERIFY(!n->im_vordergrund());
        QVERIFY(!n->mnuNavigationVordergrund->isChecked());
        n->mnuNavigationVordergrund->trigger();
        QVERIFY(n->im_vordergrund());
        QVERIFY(n->mnuNavigationVordergrund->isChecked());

        n->tabNavigation->hinzufuegen("/a.htm 1", "/a.htm", "/a.htm");
        n->mnuTabsblaettern->trigger();
        // Tab scrolling on gives a single row and the lower height. Turning it off gives several
        // rows and the taller window, with the strip spanning the full window width.
        QCOMPARE(n->height(), 48);  // 720 twips, one row
        QVERIFY(n->mnuTabsblaettern->isChecked());
        QVERIFY(!n->tabNavigation->mehrzeilig());
        n->mnuTabsblaettern->trigger();
        QCOMPARE(n->height(), 69);  // 1035 twips, several rows
        QVERIFY(!n->mnuTabsblaettern->isChecked());
        QVERIFY(n->tabNavigation->mehrzeilig());
        QCOMPARE(n->tabNavigation->width(), n->width());

        n->show();
        // Closing only hides: the same instance stays loaded and keeps its tab.
        n->mnuClose->trigger();
        QVERIFY(!n->isVisible());
        QCOMPARE(frmNavigation_geladen(), n);
        QCOMPARE(n->tabNavigation->anzahl(), 1);
    }

    // "Schließen" and the window frame's close both hide the window, keep it loaded with
    // its tabs and clear the explorer's checkmark.
    void schliessen_data()
    {
        QTest::addColumn<bool>("ueber_menue");
        QTest::newRow("Schließen") << true;
        QTest::newRow("Fensterrahmen") << false;
    }
    void schliessen()
    {
        QFETCH(bool, ueber_menue);
        testumgebung::Formtest t;
        // Starts the explorer from the test ini; its Navigation call leaves mnuNavigation checked.
        FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
        p->Navigation();
        FrmNavigation *n = frmNavigation();
        n->tabNavigation->hinzufuegen("/a.htm 1", "/a.htm", "/a.htm");
        QVERIFY(p->mnuNavigation->isChecked());
        if (ueber_menue)
            n->mnuClose->trigger();
        else
            n->close();
        QVERIFY(!n->isVisible());
        QVERIFY(!p->mnuNavigation->isChecked());
        QCOMPARE(frmNavigation_geladen(), n);
        QCOMPARE(n->tabNavigation->anzahl(), 1);
        // Calling Navigation again shows the same hidden instance and restores the checkmark.
        p->Navigation();
        QVERIFY(n->isVisible());
        QVERIFY(p->mnuNavigation->isChecked());
    }

    // A tab of the navigation window brings its document forward.
    void tab_aktiviert_dokument()
    {
        testumgebung::Programmordner ordner;
        testumgebung::SkriptDialoge d;
        QTemporaryDir dir;
        const QString a = testumgebung::datei_anlegen(dir.path() + "/a.htm");
        const QString b = testumgebung::datei_anlegen(dir.path() + "/b.htm");
        QVERIFY(datei_oeffnen(a));
        QVERIFY(datei_oeffnen(b));
        // Opening documents loads the navigation window with one tab per document, captioned with
        // the full path.
        FrmNavigation *n = frmNavigation_geladen();
        QVERIFY(n);
        QCOMPARE(n->tabNavigation->anzahl(), 2);
        QCOMPARE(n->tabNavigation->beschriftung(0), a);
        n->tabNavigation_Click(fensternamen[1]);
        QCOMPARE(frmMDIMain()->mdi->activeSubWindow(), fenster_bei(1)->unterfenster());
        // A name that matches no document leaves the active window unchanged.
        n->tabNavigation_Click("unbekannt 9");
        QCOMPARE(frmMDIMain()->mdi->activeSubWindow(), fenster_bei(1)->unterfenster());
    }

    void startfenster()
    {
        testumgebung::Programmordner ordner;
        FrmStart *s = frmStart();
        QVERIFY(s->lblProductName->text().startsWith("Korvane HTML Editor "));
        QVERIFY(s->lblProductName->text().contains(" Build "));
        // The whole product line is seen, the version included.
        QVERIFY(s->lblProductName->fontMetrics().horizontalAdvance(s->lblProductName->text())
                <= s->lblProductName->width());
        QVERIFY(!s->imgLogo->pixmap().isNull());
        QCOMPARE(s->lblLoad->text(), QString(" Lade Programm ... bitte warten "));
        QCOMPARE(s->btnStart->text(), QString("Start ..."));
        QCOMPARE(s->btnClose->text(), QString("Schließen"));
        // The gradient spans the whole height, whatever the window's size.
        for (int hoehe : {128, 300, 777}) {
            s->resize(200, hoehe);
            const QImage bild = s->grab().toImage();
            // Top row shows band 0, bottom row band 126, and the row just above the middle band
            // 62, e.g. row 63 for a height of 128.
            QCOMPARE(bild.pixelColor(100, 0), FrmStart::bandfarbe(0));
            QCOMPARE(bild.pixelColor(100, hoehe - 1), FrmStart::bandfarbe(126));
            QCOMPARE(bild.pixelColor(100, hoehe / 2 - 1), FrmStart::bandfarbe(62));
        }
        // The colour of the last band is fixed.
        QCOMPARE(FrmStart::bandfarbe(126), QColor(126, 190, 254));
        s->btnClose->click();
        // The close button removes the window by deferred deletion, so pending DeferredDelete
        // events are flushed before checking that it is unloaded.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmStart_geladen());
    }

    void startknopf_zeigt_explorer()
    {
        testumgebung::Programmordner ordner;
        testumgebung::SkriptDialoge d;
        // The start button shows the explorer and unloads the start window.
        frmStart()->btnStart->click();
        QVERIFY(frmProjekt_geladen() && frmProjekt_geladen()->isVisible());
        QVERIFY(!frmStart_geladen());
    }
};

KORVANE_TEST_MAIN(TstFrmNavigation)
#include "tst_frmnavigation.moc"
