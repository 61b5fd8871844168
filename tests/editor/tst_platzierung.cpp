// The standard layout, the half-screen placements, the window list and its arrows, and full
// screen of the editor window.
#include "testumgebung.h"
#include "fensterumgebung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include "editor/platzierung.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/masse.h"
#include "platform/taskleiste.h"
#include "shell/allgemein.h"
#include "shell/einstellungsdateien.h"
#include "shell/frmrecent.h"
#include "shell/register.h"

using platzierung::Geometrie;
using platzierung::Haelfte;
using platzierung::Lage;

Q_DECLARE_METATYPE(Haelfte)

namespace {

// A 1920 by 1080 screen; the taskbar 900 twips wide on the left or right, 600 high at the
// top or bottom.
Lage lage(const QString &kante)
{
    Lage l;
    l.W = 28800;
    l.H = 16200;
    l.gezeigt = kante != QLatin1String("hidden");
    l.kante = l.gezeigt ? kante : QString();
    l.l = kante == QLatin1String("2") ? 27900 : 0;
    l.b = 900;
    l.h = 600;
    return l;
}

QList<double> werte(const Geometrie &g)
{
    return {g.L, g.T, g.W, g.H};
}

const Geometrie VORHER{111, 222, 333, 444};

QStringList eintraege(const FrmHaupt *f)
{
    QStringList aus;
    for (int i = 0; i < f->lstvCodeBrowser->topLevelItemCount(); ++i)
        aus << f->lstvCodeBrowser->topLevelItem(i)->text(0);
    return aus;
}

// Whether the widget found at a point is the control or one of its parts.
bool gehoert_zu(const QWidget *gefunden, const QWidget *steuerelement)
{
    for (const QWidget *w = gefunden; w; w = w->parentWidget())
        if (w == steuerelement)
            return true;
    return false;
}

}  // namespace

class TstPlatzierung : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { taskleiste::vorgeben(QRect(), QRect()); }

    void standard_data()
    {
        QTest::addColumn<char>("fall");
        QTest::addColumn<QString>("kante");
        QTest::addColumn<QList<double>>("erwartet");  // Left, Top, Width, Height
        const QList<QPair<QString, QList<double>>> a = {{"1", {8850, 3622.5, 12000, 8955}},
                                                        {"2", {7950, 3622.5, 12000, 8955}},
                                                        {"3", {8400, 3622.5, 12000, 8955}},
                                                        {"4", {8400, 3622.5, 12000, 8955}},
                                                        {"hidden", {8400, 3622.5, 12000, 8955}}};
        const QList<QPair<QString, QList<double>>> b = {{"1", {900, 0, 19100, 15000}},
                                                        {"2", {0, 0, 23700, 15000}},
                                                        {"3", {0, 600, 20000, 15000}},
                                                        {"4", {0, 0, 20000, 15000}},
                                                        {"hidden", {0, 0, 20000, 15000}}};
        const QList<QPair<QString, QList<double>>> c = {{"1", {16800, 0, 12000, 8955}},
                                                        {"2", {15900, 0, 12000, 8955}},
                                                        {"3", {16800, 600, 12000, 8955}},
                                                        {"4", {16800, 0, 12000, 8955}},
                                                        {"hidden", {16800, 0, 12000, 8955}}};
        const QList<QPair<QString, QList<double>>> d = {{"1", {4500, 0, 23700, 15000}},
                                                        {"2", {4500, 0, 23700, 15000}},
                                                        {"3", {4500, 600, 24300, 15000}},
                                                        {"4", {4500, 0, 24300, 15000}},
                                                        {"hidden", {4500, 0, 24300, 15000}}};
        for (const auto &[fall, zeilen] : {std::pair{'A', a}, std::pair{'B', b}, std::pair{'C', c}, std::pair{'D', d}})
            for (const auto &z : zeilen)
                QTest::addRow("%c-%s", fall, qPrintable(z.first)) << fall << z.first << z.second;
    }
    void standard()
    {
        QFETCH(char, fall);
        QFETCH(QString, kante);
        QFETCH(QList<double>, erwartet);
        Lage l = lage(kante);
        l.mittig = fall == 'A';
        l.PW = 4200;
        l.PH = 15000;
        l.PL = fall == 'B' ? 20000 : fall == 'C' ? 0 : 300;
        l.PS_maximiert = fall == 'C';
        QCOMPARE(platzierung::standardfall(l), fall);
        Geometrie g = VORHER;
        QVERIFY(platzierung::standard(l, g));
        QCOMPARE(werte(g), erwartet);
    }

    void standard_grenzen()
    {
        // The explorer's Left exactly at half the screen is not "on the right".
        Lage l = lage(QStringLiteral("hidden"));
        l.PL = 14400;
        QCOMPARE(platzierung::standardfall(l), 'D');
        l.PS_maximiert = true;
        QCOMPARE(platzierung::standardfall(l), 'C');
        // A shown taskbar on an edge none of "1" to "4": nothing is set.
        Lage unbekannt = lage(QStringLiteral("0"));
        Geometrie g = VORHER;
        QVERIFY(!platzierung::standard(unbekannt, g));
        QVERIFY(!platzierung::haelfte(Haelfte::Links, unbekannt, g));
        QCOMPARE(werte(g), werte(VORHER));
        // No room beside a wide explorer: the negative width is skipped, the rest is set.
        Lage eng = lage(QStringLiteral("hidden"));
        eng.PL = 300;
        eng.PW = 30000;
        eng.PH = 15000;
        g = VORHER;
        QVERIFY(platzierung::standard(eng, g));
        QCOMPARE(werte(g), (QList<double>{30300, 0, 333, 15000}));
        // A taskbar on the left wider than the screen: the left half's width would be
        // negative and is skipped, its place is set.
        Lage breit = lage(QStringLiteral("1"));
        breit.b = 30000;
        g = VORHER;
        QVERIFY(platzierung::haelfte(Haelfte::Links, breit, g));
        QCOMPARE(werte(g), (QList<double>{30000, 0, 333, 16200}));
    }

    // A shown taskbar on an edge none of the four (a strip on the left as wide as high):
    // the standard layout and the halves set nothing, but the layout still runs; the
    // normal window stays where it stands.
    void unbekannte_kante_am_fenster()
    {
        Fensterumgebung u;
        taskleiste::vorgeben(QRect(0, 0, 2000, 1000), QRect(1000, 0, 1000, 1000));
        QVERIFY(taskleiste_status());
        QCOMPARE(taskleiste_position(QStringLiteral("ALIGN")), 0);
        FrmHaupt *f = datei_oeffnen(u.datei(QStringLiteral("a.htm")));
        QMdiSubWindow *w = f->unterfenster();
        w->showNormal();
        w->setGeometry(10, 20, 700, 500);
        const QRect editor = f->txtEdit->geometry();
        f->txtEdit->setGeometry(1, 1, 5, 5);
        f->ViewStandard();
        QCOMPARE(w->geometry(), QRect(10, 20, 700, 500));
        QCOMPARE(f->txtEdit->geometry(), editor);
        for (void (FrmHaupt::*knopf)() : {&FrmHaupt::btnEditorLeft_Click, &FrmHaupt::btnEditorRight_Click,
                                          &FrmHaupt::btnEditorTop_Click, &FrmHaupt::btnEditorBottom_Click}) {
            (f->*knopf)();
            QCOMPARE(w->geometry(), QRect(10, 20, 700, 500));
        }
    }

    void haelften_data()
    {
        QTest::addColumn<Haelfte>("seite");
        QTest::addColumn<QString>("kante");
        QTest::addColumn<QList<double>>("erwartet");
        const QStringList kanten = {"1", "2", "3", "4", "hidden"};
        const QList<QPair<Haelfte, QList<QList<double>>>> tabelle = {
            {Haelfte::Links,
             {{900, 0, 13950, 16200}, {0, 0, 13950, 16200}, {0, 600, 14400, 15600}, {0, 0, 14400, 15600},
              {0, 0, 14400, 16200}}},
            {Haelfte::Rechts,
             {{14850, 0, 13950, 16200}, {13950, 0, 13950, 16200}, {14400, 600, 14400, 15600},
              {14400, 0, 14400, 15600}, {14400, 0, 14400, 16200}}},
            {Haelfte::Oben,
             {{900, 0, 27900, 8100}, {0, 0, 27900, 8100}, {0, 600, 28800, 7800}, {0, 0, 28800, 7800},
              {0, 0, 28800, 8100}}},
            {Haelfte::Unten,
             {{900, 8100, 27900, 8100}, {0, 8100, 27900, 8100}, {0, 8400, 28800, 7800}, {0, 7800, 28800, 7800},
              {0, 8100, 28800, 8100}}},
        };
        const char *namen[] = {"links", "rechts", "oben", "unten"};
        for (int s = 0; s < tabelle.size(); ++s)
            for (int k = 0; k < kanten.size(); ++k)
                QTest::addRow("%s-%s", namen[s], qPrintable(kanten.at(k)))
                    << tabelle.at(s).first << kanten.at(k) << tabelle.at(s).second.at(k);
    }
    void haelften()
    {
        QFETCH(Haelfte, seite);
        QFETCH(QString, kante);
        QFETCH(QList<double>, erwartet);
        Geometrie g = VORHER;
        QVERIFY(platzierung::haelfte(seite, lage(kante), g));
        QCOMPARE(werte(g), erwartet);
    }

    // A placed window is made to lie inside its area: shrunk to the area where it is larger,
    // moved in across the edge it crosses, left alone when it lies inside.
    void einpassen_data()
    {
        QTest::addColumn<QList<double>>("vorher");  // Left, Top, Width, Height
        QTest::addColumn<QList<double>>("nachher");
        // An area of 14400 by 9000 twips.
        QTest::newRow("inside") << QList<double>{100, 200, 12000, 8000} << QList<double>{100, 200, 12000, 8000};
        QTest::newRow("filling it") << QList<double>{0, 0, 14400, 9000} << QList<double>{0, 0, 14400, 9000};
        QTest::newRow("right half of a wider screen")
            << QList<double>{14400, 0, 14400, 16200} << QList<double>{0, 0, 14400, 9000};
        QTest::newRow("across the right edge") << QList<double>{10000, 0, 8000, 6000} << QList<double>{6400, 0, 8000, 6000};
        QTest::newRow("across the bottom") << QList<double>{0, 5000, 8000, 6000} << QList<double>{0, 3000, 8000, 6000};
        QTest::newRow("above and left of it")
            << QList<double>{-3000, -500, 8000, 6000} << QList<double>{0, 0, 8000, 6000};
        QTest::newRow("standard size centred on a larger screen")
            << QList<double>{8400, 3622.5, 12000, 8955} << QList<double>{2400, 45, 12000, 8955};
        QTest::newRow("taller than the area") << QList<double>{0, 0, 12000, 15000} << QList<double>{0, 0, 12000, 9000};
    }
    void einpassen()
    {
        QFETCH(QList<double>, vorher);
        QFETCH(QList<double>, nachher);
        Geometrie g{vorher.at(0), vorher.at(1), vorher.at(2), vorher.at(3)};
        platzierung::einpassen(14400, 9000, g);
        QCOMPARE(werte(g), nachher);
    }

    // The placements on a real window: a maximised one is restored first, a minimised one
    // left alone; with no taskbar the left half is 0, 0, W/2, H of the document area.
    void fenster_platzieren()
    {
        Fensterumgebung u;
        const QRect voll = QApplication::primaryScreen()->geometry();
        taskleiste::vorgeben(voll, voll);
        FrmHaupt *f = datei_oeffnen(u.datei(QStringLiteral("a.htm")));
        QVERIFY(f);
        QMdiSubWindow *w = f->unterfenster();
        const QSize bereich = w->parentWidget()->size();
        w->showMaximized();
        f->btnEditorLeft_Click();
        QVERIFY(!w->isMaximized());
        QCOMPARE(w->geometry(), QRect(0, 0, bereich.width() / 2, bereich.height()));
        w->showMinimized();
        const QRect klein = w->geometry();
        f->btnEditorRight_Click();
        QVERIFY(w->isMinimized());
        QCOMPARE(w->geometry(), klein);
        // The standard layout, centred by the explorer's setting, on a maximised window in
        // an area that holds the standard size.
        frmMDIMain()->resize(1400, 1000);
        QCoreApplication::processEvents();
        const QSize gross = w->parentWidget()->size();
        w->showMaximized();
        frmProjekt()->chkFenster->setCheckState(Qt::Checked);
        f->ViewStandard();
        QVERIFY(!w->isMaximized());
        const int breite = masse::twips_zu_pixel(12000), hoehe = masse::twips_zu_pixel(8955);
        QVERIFY(gross.width() >= breite && gross.height() >= hoehe);
        QCOMPARE(w->size(), QSize(breite, hoehe));
        QCOMPARE(w->pos(), QPoint(masse::twips_zu_pixel(qRound((masse::pixel_zu_twips(gross.width()) - 12000) / 2.0)),
                                  masse::twips_zu_pixel(qRound((masse::pixel_zu_twips(gross.height()) - 8955) / 2.0))));
        frmProjekt()->chkFenster->setCheckState(Qt::Unchecked);
    }

    // Every placement at the main window's first size (1200 by 720, smaller than the screen
    // and than the standard size's area) leaves the window wholly inside the document area,
    // its title buttons in reach: the halves, the standard layout in each of its cases, and
    // the window left normal after full screen.
    void im_dokumentbereich_data()
    {
        QTest::addColumn<QString>("befehl");
        for (const char *b : {"oben", "unten", "links", "rechts", "standard-mittig", "standard-neben-explorer",
                              "standard-explorer-rechts", "standard-explorer-maximiert", "vollbild-zweimal"})
            QTest::newRow(b) << QString::fromLatin1(b);
    }
    void im_dokumentbereich()
    {
        QFETCH(QString, befehl);
        Fensterumgebung u;
        const QRect voll = QApplication::primaryScreen()->geometry();
        taskleiste::vorgeben(voll, voll);
        frmMDIMain()->setGeometry(QRect(QPoint(), QSize(1200, 720)).translated(voll.center() - QPoint(600, 360)));
        QCoreApplication::processEvents();
        FrmProjekt *p = frmProjekt();
        p->setGeometry(0, 0, 300, 900);
        p->chkFenster->setCheckState(befehl == "standard-mittig" ? Qt::Checked : Qt::Unchecked);
        if (befehl == "standard-explorer-rechts")
            p->move(voll.right() - 300, 0);
        FrmHaupt *f = datei_oeffnen(u.datei(QStringLiteral("a.htm")));
        QVERIFY(f);
        QMdiSubWindow *w = f->unterfenster();
        QVERIFY(w->isMaximized());
        const QRect bereich(QPoint(), w->parentWidget()->size());
        QVERIFY(bereich.width() < voll.width() / 2 + 200 && bereich.height() < voll.height() - 200);
        if (befehl == "oben")
            f->btnEditorTop_Click();
        else if (befehl == "unten")
            f->btnEditorBottom_Click();
        else if (befehl == "links")
            f->btnEditorLeft_Click();
        else if (befehl == "rechts")
            f->btnEditorRight_Click();
        else if (befehl == "vollbild-zweimal") {
            // The window normal at a place of the screen's size, as a wider main window left it.
            w->showNormal();
            w->setGeometry(voll.width() / 2, 0, voll.width() / 2, voll.height());
            w->showMaximized();
            f->vollbild();
            f->vollbild();
        } else {
            if (befehl == "standard-explorer-maximiert")
                p->showMaximized();
            f->ViewStandard();
            if (befehl == "standard-explorer-maximiert")
                p->showNormal();
        }
        p->chkFenster->setCheckState(Qt::Unchecked);
        QVERIFY(!w->isMaximized());
        QVERIFY2(bereich.contains(w->geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                .arg(w->x())
                                .arg(w->y())
                                .arg(w->width())
                                .arg(w->height())
                                .arg(bereich.width())
                                .arg(bereich.height())));
        QVERIFY(w->width() > bereich.width() / 3 && w->height() > bereich.height() / 3);
    }

    // The halves in the area's size, the taskbar's rows only where the taskbar reaches into
    // the area: a bottom strip below the main window leaves the whole height; one that
    // covers the area's lower rows takes them off.
    void taskleiste_im_dokumentbereich()
    {
        Fensterumgebung u;
        const QRect voll = QApplication::primaryScreen()->geometry();
        const int leiste = 100;
        taskleiste::vorgeben(voll, voll.adjusted(0, 0, 0, -leiste));
        QVERIFY(taskleiste_status());
        frmMDIMain()->setGeometry(voll.left(), voll.top(), 1000, 700);
        QCoreApplication::processEvents();
        FrmHaupt *f = datei_oeffnen(u.datei(QStringLiteral("a.htm")));
        QVERIFY(f);
        QMdiSubWindow *w = f->unterfenster();
        const QWidget *flaeche = w->parentWidget();
        QVERIFY(flaeche->mapToGlobal(QPoint(0, flaeche->height())).y() <= voll.bottom() - leiste);
        f->btnEditorTop_Click();
        const double H = masse::pixel_zu_twips(flaeche->height());
        QCOMPARE(w->geometry(), QRect(0, 0, flaeche->width(), masse::twips_zu_pixel(qRound(H / 2))));

        // The main window down to the screen's bottom: the strip covers the area's last rows.
        frmMDIMain()->move(voll.left(), voll.bottom() + 1 - frmMDIMain()->frameGeometry().height());
        QCoreApplication::processEvents();
        const int unten = flaeche->mapToGlobal(QPoint(0, flaeche->height())).y();
        const int bedeckt = unten - (voll.bottom() + 1 - leiste);
        QVERIFY2(bedeckt > 0 && bedeckt <= leiste, qPrintable(QString::number(bedeckt)));
        f->btnEditorBottom_Click();
        const double h = masse::pixel_zu_twips(bedeckt);
        const int oben = masse::twips_zu_pixel(qRound(H / 2 - h / 2));
        QCOMPARE(w->geometry(), QRect(0, oben, flaeche->width(), masse::twips_zu_pixel(qRound(H - h)) - oben));
    }

    void fensterliste()
    {
        Fensterumgebung u;
        QList<QPointer<FrmHaupt>> f;
        for (const char *n : {"a.htm", "b.htm", "c.htm"})
            f << datei_oeffnen(u.datei(QString::fromLatin1(n)));
        // A closed window leaves its slot; the list never brings it back.
        FrmHaupt *zu = datei_oeffnen(u.datei(QStringLiteral("zu.htm")));
        const QString zuname = zu->listenname();
        zu->schliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const int plaetze = fenster.size();

        FrmHaupt *erster = f.at(0);
        erster->aktivieren();
        QCOMPARE(erster->cboFenster->currentIndex(), 0);
        erster->btnDateiBack_Click();
        QCOMPARE(aktives_fenster, qint16(erster->Tag.toInt()));
        erster->btnDateiVor_Click();
        QCOMPARE(aktives_fenster, qint16(f.at(1)->Tag.toInt()));
        QCOMPARE(frmMDIMain()->tabNavigation->ausgewaehlt(), f.at(1)->listenname());
        QCOMPARE(frmNavigation()->tabNavigation->ausgewaehlt(), f.at(1)->listenname());
        FrmHaupt *letzter = f.at(2);
        letzter->aktivieren();
        letzter->btnDateiVor_Click();
        QCOMPARE(aktives_fenster, qint16(letzter->Tag.toInt()));
        QCOMPARE(letzter->cboFenster->currentIndex(), letzter->cboFenster->count() - 1);

        // A name whose window is closed: nothing happens and no window is made.
        letzter->cboFenster->addItem(zuname);
        letzter->cboFenster->setCurrentIndex(letzter->cboFenster->count() - 1);
        letzter->cboFenster_Click();
        QCOMPARE(fenster.size(), plaetze);
        QCOMPARE(u.offene_fenster(), 3);
        QCOMPARE(aktives_fenster, qint16(letzter->Tag.toInt()));
    }

    void fensterliste_vollbild()
    {
        Fensterumgebung u;
        FrmHaupt *a = datei_oeffnen(u.datei(QStringLiteral("a.htm")));
        FrmHaupt *b = datei_oeffnen(u.datei(QStringLiteral("b.htm")));
        b->vollbild();
        b->VollbildFensterliste();
        QVERIFY(!b->cboFenster->isHidden());
        b->cboFenster->setCurrentIndex(b->cboFenster->findText(a->listenname()));
        b->cboFenster_Click();
        QVERIFY(b->cboFenster->isHidden());
        QVERIFY(b->picNavigate->isHidden());
        // Twice: shown and hidden again.
        b->VollbildFensterliste();
        b->VollbildFensterliste();
        QVERIFY(b->cboFenster->isHidden());
        // Out of full screen a choice keeps the bar and the list.
        b->aktivieren();
        b->vollbild();
        QVERIFY(!b->ist_vollbild);
        b->cboFenster->setCurrentIndex(b->cboFenster->findText(a->listenname()));
        b->cboFenster_Click();
        QVERIFY(!b->cboFenster->isHidden());
        QVERIFY(!b->picNavigate->isHidden());
    }

    void knoepfe()
    {
        Fensterumgebung u;
        FrmHaupt *neu = neues_dokument();
        const QByteArray vorher = "x\r\n";
        u.ordner.schreiben(QStringLiteral("dateispeicher.ini"), vorher);
        dateispeicher_einlesen(frmRecent());
        neu->btnDateispeicher_Click();
        QCOMPARE(u.ordner.lesen(QStringLiteral("dateispeicher.ini")), vorher);
        const QString pfad = u.datei(QStringLiteral("s.htm"));
        FrmHaupt *f = datei_oeffnen(pfad);
        f->btnDateispeicher_Click();
        f->btnDateispeicher_Click();
        const QByteArray danach = u.ordner.lesen(QStringLiteral("dateispeicher.ini"));
        QCOMPARE(danach.count(pfad.toUtf8()), 1);
        QCOMPARE(danach, vorher + pfad.toUtf8() + "\r\n");
        frmRecent()->hide();
        f->btnSitzung_Click();
        QVERIFY(frmRecent()->isVisible());

        // The code browser twice: shown and hidden, its flag following.
        f->TabStrip->setCurrentIndex(0);
        QVERIFY(f->lstvCodeBrowser->isHidden());
        f->btnCodeBrowser_Click();
        QVERIFY(!f->lstvCodeBrowser->isHidden());
        QVERIFY(f->codebrowser_offen);
        f->btnCodeBrowser_Click();
        QVERIFY(f->lstvCodeBrowser->isHidden());
        QVERIFY(!f->codebrowser_offen);
        // Shown again it lists what the text holds now, even when nothing marked it stale.
        frmProjekt()->txtCodeBrowser->setText(QStringLiteral("function|class"));
        f->txtEdit->SetText(QStringLiteral("a\nfunction eins()"));
        f->btnCodeBrowser_Click();
        QCOMPARE(eintraege(f), QStringList{QStringLiteral("0002: function eins()")});
        f->btnCodeBrowser_Click();
        f->txtEdit->SetText(QStringLiteral("a\nb\nfunction zwei()"));
        f->codebrowser_veraltet = false;
        f->btnCodeBrowser_Click();
        QCOMPARE(eintraege(f), QStringList{QStringLiteral("0003: function zwei()")});
    }

    void ablegen_auf_liste()
    {
        Fensterumgebung u;
        FrmHaupt *f = datei_oeffnen(u.datei(QStringLiteral("a.htm")));
        const int vorher = u.offene_fenster();
        QMimeData daten;
        daten.setUrls({QUrl::fromLocalFile(u.datei(QStringLiteral("b.htm"))),
                       QUrl::fromLocalFile(u.datei(QStringLiteral("c.htm")))});
        f->cboFenster_Drop(&daten);
        QCOMPARE(u.offene_fenster(), vorher + 2);
        QMimeData fremd;
        fremd.setUrls({QUrl(QStringLiteral("https://example.org/x.htm"))});
        f->cboFenster_Drop(&fremd);
        QCOMPARE(u.dialoge.texte(), QStringList{QStringLiteral("Datei konnte nicht geöffnet werden!")});
        // A file that does not open is reported as one that is no file, and the files after
        // it stay closed.
        u.dialoge.leeren();
        QMimeData fehlt;
        fehlt.setUrls({QUrl::fromLocalFile(u.datei(QStringLiteral("d.htm"))),
                       QUrl::fromLocalFile(u.pfad(QStringLiteral("fehlt.htm"))),
                       QUrl::fromLocalFile(u.datei(QStringLiteral("e.htm")))});
        f->cboFenster_Drop(&fehlt);
        QCOMPARE(u.dialoge.texte(), QStringList{QStringLiteral("Datei konnte nicht geöffnet werden!")});
        QCOMPARE(u.offene_fenster(), vorher + 3);
        QVERIFY(!QApplication::overrideCursor());
    }

    void vollbild()
    {
        Fensterumgebung u;
        FrmHaupt *f = datei_oeffnen(u.datei(QStringLiteral("a.htm")));
        QMdiSubWindow *w = f->unterfenster();
        w->showMaximized();
        f->vollbild();
        QVERIFY(f->ist_vollbild && f->ist_vollbildliste);
        QVERIFY(w->isMaximized());
        QVERIFY(!f->picVollbild->isHidden());
        // Sixteen of its designed widths from the left (a bar widened for its caption keeps it).
        QCOMPARE(f->picVollbild->x(), masse::twips_zu_pixel(16 * f->picVollbild->art().breite));
        QCOMPARE(masse::oben(f->picVollbild), masse::hoehe(f->picVollbild) / 2);
        QCOMPARE(f->txtEdit->geometry(), f->rect());
        QVERIFY(f->picNavigate->isHidden() && f->cboFenster->isHidden());
        // A plain view of the text: the code strip lies under the editor.
        const QPoint leiste = f->picCodeleiste->geometry().center();
        QVERIFY(!f->picCodeleiste->isHidden());
        QVERIFY(gehoert_zu(f->childAt(leiste), f->txtEdit));
        f->vollbild();
        QVERIFY(!f->ist_vollbild && !f->ist_vollbildliste);
        QVERIFY(!w->isMaximized());
        QVERIFY(f->picVollbild->isHidden());
        QVERIFY(!f->picNavigate->isHidden() && !f->cboFenster->isHidden());
        QVERIFY(f->txtEdit->y() > 0);
        QVERIFY(gehoert_zu(f->childAt(leiste), f->picCodeleiste));
        // A window that was never normal comes back in the standard size, not shrunk to
        // its title bar, and no larger than the document area.
        const QSize bereich = w->parentWidget()->size();
        QCOMPARE(w->size(), QSize(qMin(bereich.width(), masse::twips_zu_pixel(platzierung::STANDARD_BREITE)),
                                  qMin(bereich.height(), masse::twips_zu_pixel(platzierung::STANDARD_HOEHE))));
        QVERIFY(QRect(QPoint(), bereich).contains(w->geometry()));
    }

    // The image viewer, internet and tools views hide the bar at the next layout; F11 then
    // enters full screen afresh instead of leaving it.
    void vollbild_in_anderen_ansichten_data()
    {
        QTest::addColumn<QString>("ansicht");
        QTest::newRow("image viewer") << "viewer";
        QTest::newRow("internet") << "internet";
        QTest::newRow("tools") << "starter";
    }
    void vollbild_in_anderen_ansichten()
    {
        QFETCH(QString, ansicht);
        Fensterumgebung u;
        FrmHaupt *f = datei_oeffnen(u.datei(QStringLiteral("a.htm")));
        QMdiSubWindow *w = f->unterfenster();
        f->vollbild();
        int tab = -1;
        for (int i = 0; i < f->TabStrip->count(); ++i)
            if (f->TabStrip->tabData(i).toString() == ansicht)
                tab = i;
        QVERIFY(tab >= 0);
        QTest::mouseClick(f->TabStrip, Qt::LeftButton, {}, f->TabStrip->tabRect(tab).center());
        QCOMPARE(f->ansicht(), ansicht);
        f->Form_Resize();
        QVERIFY(f->picVollbild->isHidden());
        w->showNormal();
        f->vollbild();
        QVERIFY(f->ist_vollbild);
        QVERIFY(w->isMaximized());
    }

    void vollbild_ausgabe_reparieren()
    {
        Fensterumgebung u;
        FrmHaupt *f = datei_oeffnen(u.datei(QStringLiteral("a.htm")));
        f->unterfenster()->showNormal();
        f->unterfenster()->resize(900, 600);
        f->vollbild();
        // The output splitter dragged up to the top while in full screen, which is in the
        // tab strip's row once the window is normal again.
        f->sichtbar_setzen(QStringLiteral("picDebugger"), true);
        f->sichtbar_setzen(QStringLiteral("picSplitterDebug"), true);
        f->splitter_maus_runter(0, 0);
        f->debug_splitter_maus_bewegt(-masse::pixel_zu_twips(2000));
        f->debug_splitter_maus_hoch();
        f->VollbildClose();
        const int H_tab = f->platz().value(QStringLiteral("TabStrip")).H;
        const auto splitter = f->platz().value(QStringLiteral("picSplitterDebug"));
        const auto pane = f->platz().value(QStringLiteral("picDebugger"));
        QVERIFY2(splitter.T >= H_tab, qPrintable(QString::number(splitter.T)));
        QCOMPARE(splitter.T, H_tab);
        QCOMPARE(pane.unten(), masse::pixel_zu_twips(f->height()));
    }
};

QTEST_MAIN(TstPlatzierung)
#include "tst_platzierung.moc"
