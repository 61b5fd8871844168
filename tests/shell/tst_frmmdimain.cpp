#include "testumgebung.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMdiArea>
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

namespace {
void alles_entladen()
{
    frmProjekt_entladen();
    frmMDIMain_entladen();
    frmRecent_entladen();
    frmNavigation_entladen();
    frmStart_entladen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fenster.clear();
    fensternamen.clear();
    aktives_fenster = 0;
}

// Two documents in the registry with their tabs, the second one active.
struct ZweiDokumente {
    QList<FrmHaupt *> f;
    ZweiDokumente(FrmMDIMain *m)
    {
        fenster.resize(3);
        fensternamen.resize(3);
        const QStringList pfade = {"", "/srv/www/eins.htm", "/srv/www/zwei.htm"};
        const QStringList namen = {"", "eins.htm", "zwei.htm"};
        for (int i = 1; i <= 2; ++i) {
            auto *h = new FrmHaupt;
            h->MeCaption->setText(pfade[i]);
            f << h;
            fenster[i] = h;
            fensternamen[i] = pfade[i] + " " + QString::number(i);
            m->tabNavigation->hinzufuegen(fensternamen[i], namen[i], pfade[i]);
        }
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
    void cleanup() { alles_entladen(); }

    void laden()
    {
        testumgebung::Programmordner ordner;
        FrmMDIMain *m = frmMDIMain();
        QCOMPARE(m->size(), QSize(1200, 720));
        const QRect schirm = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(m->pos(), QPoint((schirm.width() - 1200) / 2, (schirm.height() - 720) / 2));
        QVERIFY(QRegularExpression("^Korvane HTML Editor \\d+\\.\\d+ Build \\d+$").match(m->windowTitle()).hasMatch());
        QCOMPARE(m->tabNavigation->anzahl(), 0);  // the design's placeholder is gone
        QCOMPARE(m->TabLeft->currentIndex(), 0);
        QVERIFY(!m->TabLeft->isTabEnabled(1));
        QVERIFY(m->isVisible());
        QCOMPARE(m->tabNavigation->height(), 375 / 15);
        QVERIFY(m->mdi->x() >= m->picProjekt->width());
    }

    void zweireihig()
    {
        testumgebung::Programmordner ordner;
        FrmMDIMain *m = frmMDIMain();
        m->mnuOptionenZweireihig->trigger();
        QVERIFY(m->tabNavigation->mehrzeilig());
        QVERIFY(m->mnuOptionenZweireihig->isChecked());
        QCOMPARE(m->tabNavigation->height(), 750 / 15);
        QCOMPARE(m->picNavigation->height(), 750 / 15);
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
        QCOMPARE(m->mnuOptionenCopyPfad->text(), QString("Pfad kopieren"));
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
        m->optionen_vorbereiten(fensternamen[1]);
        m->mnuOptionenCopyPfad->trigger();
        QCOMPARE(c->text(), QString("/srv/www/eins.htm"));
        m->mnuOptionenCopyDateiname->trigger();
        QCOMPARE(c->text(), QString("eins.htm"));
        // A window closed meanwhile: the entries do nothing.
        delete docs.f.takeFirst();
        c->setText("unberührt");
        m->mnuOptionenCopyPfad->trigger();
        m->mnuOptionenDateiClose->trigger();
        m->mnuOptionenDateispeicher->trigger();
        QCOMPARE(c->text(), QString("unberührt"));
    }

    void sitzungsmenue_data()
    {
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
        QCOMPARE(m->mnuSitzung->actions().size(), 5);
        m->mnuSitzung->actions().at(eintrag)->trigger();
        QVERIFY(frmRecent_geladen() && frmRecent_geladen()->isVisible());
        QCOMPARE(frmRecent()->SSTab->currentIndex(), seite);
    }
};

KORVANE_TEST_MAIN(TstFrmMDIMain)
#include "tst_frmmdimain.moc"
