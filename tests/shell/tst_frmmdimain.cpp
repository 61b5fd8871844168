/*
 * Tests the MDI main window: its startup size, position and title, the one- and two-row tab strip,
 * the session menu, file drops, and closing documents from a tab. They also check the tab popup,
 * which acts on the tab it was prepared for rather than on the active document. Each test gets the
 * main window through frmMDIMain(), and Qt Test runs cleanup() after every test function.
 * Documents are tracked through the shared fenster, fensternamen and aktives_fenster registry.
 * ZweiDokumente fills it by hand, while the later tests open real files with datei_oeffnen and
 * read them back through fenster_bei.
 */
#include "testumgebung.h"
#include "hauptformen.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMdiArea>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QListWidget>
#include <QTemporaryDir>
#include <QDropEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>

#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "platform/tabstreifen.h"
#include "shell/frmmdimain.h"
#include "shell/frmnavigation.h"
#include "shell/frmrecent.h"
#include "shell/frmstart.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"

namespace {


// Two documents in the registry with their tabs, the second one active.
struct ZweiDokumente {
    // Holds the FrmHaupt windows it created, and the destructor deletes whatever is still listed.
    // A test that deletes one itself must take it out of the list first, as
    // popup_wirkt_auf_seinen_tab does with takeFirst.
    QList<FrmHaupt *> f;
    ZweiDokumente(FrmMDIMain *m)
    {
        // Index 0 stays unused so that document numbers 1 and 2 index the arrays directly; the
        // empty first entries of pfade and namen keep the same numbering.
        fenster.resize(3);
        fensternamen.resize(3);
        const QStringList pfade = {"", "/srv/www/eins.htm", "/srv/www/zwei.htm"};
        const QStringList namen = {"", "eins.htm", "zwei.htm"};
        for (int i = 1; i <= 2; ++i) {
            auto *h = new FrmHaupt;
            h->MeCaption->setText(pfade[i]);
            f << h;
            fenster[i] = h;
            // Window names are path, space and number, e.g. "/srv/www/eins.htm 1"; this is the
            // name the tests later hand to optionen_vorbereiten and auswaehlen to find the tab.
            fensternamen[i] = pfade[i] + " " + QString::number(i);
            m->tabNavigation->hinzufuegen(fensternamen[i], namen[i], pfade[i]);
        }
        // Makes document 2 the active one in the registry and in the tab strip, so tests can show
        // that actions on document 1's tab do not fall through to the active window.
        aktives_fenster = 2;
        m->tabNavigation->auswaehlen(fensternamen[2]);
    }
    ~ZweiDokumente() { qDeleteAll(f); }
};
}  // namespace

// The main window: its size and caption, the tab strip's popup and row modes, the
// session menu.
class TstFrmMDIMain : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function, so formen_entladen runs between any two tests.
    void cleanup() { testumgebung::formen_entladen(); }

    void laden()
    {
        testumgebung::Programmordner ordner;
        FrmMDIMain *m = frmMDIMain();
        // A fixed 1200 by 720 window centred on the primary screen with integer division, e.g. a
        // 1920 by 1080 screen gives position (360, 180).
        QCOMPARE(m->size(), QSize(1200, 720));
        const QRect schirm = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(m->pos(), QPoint((schirm.width() - 1200) / 2, (schirm.height() - 720) / 2));
        // The title must end in a version and a build number made of digits, whatever their
        // values.
        QVERIFY(QRegularExpression("^Korvane HTML Editor \\d+\\.\\d+ Build \\d+$").match(m->windowTitle()).hasMatch());
        QCOMPARE(m->tabNavigation->anzahl(), 0);  // the design's placeholder is gone
        QCOMPARE(m->TabLeft->currentIndex(), 0);
        // The left tab widget opens on its first page, and its second page is disabled.
        QVERIFY(!m->TabLeft->isTabEnabled(1));
        QVERIFY(m->isVisible());
        // One row of tabs: 375 / 15 is 25 pixels.
        QCOMPARE(m->tabNavigation->height(), 375 / 15);
        // The MDI area's left edge lies at least one project-pane width from the left.
        QVERIFY(m->mdi->x() >= m->picProjekt->width());
    }

    void zweireihig()
    {
        testumgebung::Programmordner ordner;
        FrmMDIMain *m = frmMDIMain();
        // The entry toggles: the first trigger switches to two rows and checks it, the second
        // restores one row and unchecks it.
        m->mnuOptionenZweireihig->trigger();
        QVERIFY(m->tabNavigation->mehrzeilig());
        QVERIFY(m->mnuOptionenZweireihig->isChecked());
        // Two rows double the height to 750 / 15 = 50 pixels, and picNavigation follows the tab
        // strip.
        QCOMPARE(m->tabNavigation->height(), 750 / 15);
        QCOMPARE(m->picNavigation->height(), 750 / 15);
        // Switching the row mode leaves the project explorer loaded and visible.
        QVERIFY(frmProjekt_geladen() && frmProjekt_geladen()->isVisible());
        m->mnuOptionenZweireihig->trigger();
        QVERIFY(!m->tabNavigation->mehrzeilig());
        QVERIFY(!m->mnuOptionenZweireihig->isChecked());
        QCOMPARE(m->tabNavigation->height(), 375 / 15);
        QCOMPARE(m->picNavigation->height(), 375 / 15);
    }

    void popup_eintraege()
    {
        testumgebung::Programmordner ordner;
        FrmMDIMain *m = frmMDIMain();
        // Before any preparation the copy-path entry has its plain caption, without the » prefix.
        QCOMPARE(m->mnuOptionenCopyPfad->text(), QString("Pfad kopieren"));
        // A tab whose name is no document window: the file-only entries hide, while copying the
        // name stays available.
        m->tabNavigation->hinzufuegen("Projekt-Explorer", "Projekt-Explorer", "Projekt-Explorer");
        ZweiDokumente docs(m);
        m->optionen_vorbereiten("Projekt-Explorer");
        for (QAction *a : {m->mnuOptionenFilename, m->mnuOptionenDateiClose, m->mnuOptionenDateispeicher,
                           m->mnuOptionenTrenner})
            QVERIFY(!a->isVisible());
        QVERIFY(m->mnuOptionenCopyDateiname->isVisible());
        // Opened on the first document while the second is active: it names the first.
        m->optionen_vorbereiten(fensternamen[1]);
        for (QAction *a : {m->mnuOptionenFilename, m->mnuOptionenDateiClose, m->mnuOptionenDateispeicher,
                           m->mnuOptionenTrenner})
            QVERIFY(a->isVisible());
        // The captions come from the prepared tab's file name, "eins.htm", not from the active
        // "zwei.htm".
        QCOMPARE(m->mnuOptionenFilename->text(), QString("Aktionen für Datei: \"eins.htm\""));
        QCOMPARE(m->mnuOptionenDateiClose->text(), QString(" » schließen"));
        QCOMPARE(m->mnuOptionenDateispeicher->text(), QString(" » in Dateispeicher"));
        QCOMPARE(m->mnuOptionenCopyDateiname->text(), QString(" » Dateiname kopieren"));
        QCOMPARE(m->mnuOptionenCopyPfad->text(), QString(" » Pfad kopieren"));
    }

    void popup_wirkt_auf_seinen_tab()
    {
        testumgebung::Programmordner ordner;
        FrmMDIMain *m = frmMDIMain();
        ZweiDokumente docs(m);
        QClipboard *c = QGuiApplication::clipboard();
        // Prepared for document 1, the copy entries use its path and file name even though
        // document 2 is active.
        m->optionen_vorbereiten(fensternamen[1]);
        m->mnuOptionenCopyPfad->trigger();
        QCOMPARE(c->text(), QString("/srv/www/eins.htm"));
        m->mnuOptionenCopyDateiname->trigger();
        QCOMPARE(c->text(), QString("eins.htm"));
        // A window closed meanwhile: the entries do nothing.
        delete docs.f.takeFirst();
        // A known clipboard value shows whether any entry still writes to it after its window was
        // deleted.
        c->setText("unberührt");
        m->mnuOptionenCopyPfad->trigger();
        m->mnuOptionenDateiClose->trigger();
        m->mnuOptionenDateispeicher->trigger();
        QCOMPARE(c->text(), QString("unberührt"));
    }

    void sitzungsmenue_data()
    {
        // Each row maps an index in the session menu to the SSTab page frmRecent should show;
        // entries 0 and 4 both lead to page 0.
        QTest::addColumn<int>("eintrag");
        QTest::addColumn<int>("seite");
        QTest::newRow("Sitzungen") << 0 << 0;
        QTest::newRow("Dateispeicher") << 1 << 1;
        QTest::newRow("Favoriten") << 2 << 2;
        QTest::newRow("Manager") << 4 << 0;
    }
    void sitzungsmenue()
    {
        QFETCH(int, eintrag);
        QFETCH(int, seite);
        testumgebung::Programmordner ordner;
        FrmMDIMain *m = frmMDIMain();
        // The menu has exactly five actions; index 3 is not triggered here.
        QCOMPARE(m->mnuSitzung->actions().size(), 5);
        m->mnuSitzung->actions().at(eintrag)->trigger();
        QVERIFY(frmRecent_geladen() && frmRecent_geladen()->isVisible());
        QCOMPARE(frmRecent()->SSTab->currentIndex(), seite);
    }

    // Files dropped on the tab strip or the window open in drop order; text does nothing.
    void ablegen_data()
    {
        QTest::addColumn<bool>("auf_tabs");
        QTest::newRow("tabstreifen") << true;
        QTest::newRow("fenster") << false;
    }
    void ablegen()
    {
        QFETCH(bool, auf_tabs);
        testumgebung::Programmordner ordner;
        testumgebung::SkriptDialoge d;
        QTemporaryDir dir;
        QList<QUrl> urls;
        // The files are named out of alphabetical order, so the expected list order proves drops
        // are opened in URL order, not sorted.
        for (const char *n : {"c.htm", "a.htm", "b.htm"})
            urls << QUrl::fromLocalFile(testumgebung::datei_anlegen(dir.path() + "/" + n));
        FrmMDIMain *m = frmMDIMain();
        // Loads the project explorer first so its window list can be read before and after the
        // drops.
        frmProjekt();
        // The cast gives the conditional operator a common type, so one test covers both drop
        // targets.
        QWidget *ziel = auf_tabs ? static_cast<QWidget *>(m->tabNavigation) : m;
        QMimeData text;
        text.setText("nur Text");
        // A drop that carries only text must open nothing.
        QDropEvent ohne(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ziel, &ohne);
        QCOMPARE(frmProjekt()->lstFenster->count(), 0);
        QMimeData dateien;
        dateien.setUrls(urls);
        // The drag must be accepted with a copy action before the drop follows.
        QDragEnterEvent ziehen(QPoint(5, 5), Qt::CopyAction, &dateien, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ziel, &ziehen);
        QVERIFY(ziehen.isAccepted());
        QCOMPARE(ziehen.dropAction(), Qt::CopyAction);
        QDropEvent ablage(QPointF(5, 5), Qt::CopyAction, &dateien, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ziel, &ablage);
        QListWidget *liste = frmProjekt()->lstFenster;
        QCOMPARE(liste->count(), 3);
        // Each entry is the file path plus a running number from 1 in drop order: c.htm 1, a.htm
        // 2, b.htm 3.
        QCOMPARE(liste->item(0)->text(), urls[0].toLocalFile() + " 1");
        QCOMPARE(liste->item(1)->text(), urls[1].toLocalFile() + " 2");
        QCOMPARE(liste->item(2)->text(), urls[2].toLocalFile() + " 3");
        // Opening the dropped files raised no scripted dialog text.
        QVERIFY(d.texte().isEmpty());
    }

    // Tab click brings its document forward; the popup's "» schließen" and the middle
    // button both close the document of the tab under the pointer, not the active one.
    void tabs_und_schliessen_data()
    {
        QTest::addColumn<bool>("mittelklick");
        QTest::newRow("popup") << false;
        QTest::newRow("mittelklick") << true;
    }
    void tabs_und_schliessen()
    {
        QFETCH(bool, mittelklick);
        testumgebung::Programmordner ordner;
        testumgebung::SkriptDialoge d;
        QTemporaryDir dir;
        QStringList pfade;
        for (const char *n : {"eins.htm", "zwei.htm", "drei.htm"})
            pfade << testumgebung::datei_anlegen(dir.path() + "/" + n);
        FrmMDIMain *m = frmMDIMain();
        for (const QString &p : pfade)
            QVERIFY(datei_oeffnen(p));
        m->tabNavigation_Click(fensternamen[1]);
        QCOMPARE(m->mdi->activeSubWindow(), fenster_bei(1)->unterfenster());
        m->tabNavigation_Click(fensternamen[3]);
        QCOMPARE(m->mdi->activeSubWindow(), fenster_bei(3)->unterfenster());

        // Document 2 is active; the user acts on the tab of document 1.
        m->tabNavigation_Click(fensternamen[2]);
        // QCOMPARE needs both sides of the same type, hence the qint16 literal.
        QCOMPARE(aktives_fenster, qint16(2));
        const QString name1 = fensternamen[1];
        if (mittelklick) {
            // The middle click lands on the centre of document 1's tab, looked up by name, not on
            // the selected tab.
            const QRect tab1 = m->tabNavigation->tab_rechteck(m->tabNavigation->index_von(name1));
            QTest::mouseClick(m->tabNavigation, Qt::MiddleButton, {}, tab1.center());
        } else {
            m->optionen_vorbereiten(name1);
            m->mnuOptionenDateiClose->trigger();
        }
        // Processes pending deferred deletions, so a window removed with deleteLater is really
        // gone before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!fenster_bei(1));
        QVERIFY(fenster_bei(2));
        QVERIFY(fenster_bei(3));
        // Only document 1 disappears: its list entry and its tab are removed, while documents 2
        // and 3 remain.
        QCOMPARE(frmProjekt()->lstFenster->count(), 2);
        QCOMPARE(m->tabNavigation->index_von(name1), -1);
    }
};

// The moc output included after this line is needed because the Q_OBJECT test class is declared in
// this source file.
KORVANE_TEST_MAIN(TstFrmMDIMain)
#include "tst_frmmdimain.moc"
