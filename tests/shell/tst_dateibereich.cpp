#include "testumgebung.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include "platform/masse.h"
#include "shell/allgemein.h"
#include "shell/dateibereich.h"
#include "shell/verzeichnisliste.h"

namespace {

QStringList zeilen(const Dateibereich &b)
{
    QStringList namen;
    for (int i = 0; i < b.lstView->topLevelItemCount(); ++i)
        namen << b.lstView->topLevelItem(i)->text(0);
    return namen;
}

}  // namespace

class TstDateibereich : public QObject {
    Q_OBJECT
    testumgebung::Programmordner *m_po = nullptr;
    QString m_ordner;

private slots:
    void init()
    {
        m_po = new testumgebung::Programmordner(false);
        for (const char *n : {"b.htm", "a.php", "A.PHP", "a.php5", "c.html", "Readme", ".versteckt"})
            m_po->schreiben(QStringLiteral("liste/") + QString::fromLatin1(n), "x");
        QDir(m_po->ordner()).mkpath(QStringLiteral("liste/unter"));
        m_ordner = m_po->pfad(QStringLiteral("liste"));
    }
    void cleanup()
    {
        delete m_po;
        m_po = nullptr;
    }

    void filtertest_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("passt");
        QTest::newRow("alles") << "Readme" << "*.*" << true;
        QTest::newRow("endung") << "a.php" << "*.php" << true;
        QTest::newRow("gross-klein") << "A.PHP" << "*.php" << false;
        QTest::newRow("laengere-endung") << "a.php5" << "*.php" << false;
        QTest::newRow("sieben-zeichen") << "a.abcdefg" << "*.abcdefg" << false;
        QTest::newRow("endet-mit-punkt") << "a." << "*." << false;
        QTest::newRow("ohne-punkt") << "a.htm" << "htm" << false;
        QTest::newRow("zwei-muster") << "a.htm" << "*.htm;*.php" << false;
    }
    void filtertest()
    {
        QFETCH(QString, datei);
        QFETCH(QString, filter);
        QFETCH(bool, passt);
        bool ergebnis = !passt;
        Dateibereich::dateianzeigefilter(datei, filter, ergebnis);
        QCOMPARE(ergebnis, passt);
    }

    void liste_mit_filter_und_symbolen()
    {
        // Started in the list folder: a confirmed filter lists it again.
        const QString vorher = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_ordner));
        Dateibereich b;
        QDir::setCurrent(vorher);
        b.resize(300, 600);
        b.bearbeitbar = [](const QString &n) { return n.endsWith(QStringLiteral(".htm")); };
        QVERIFY(b.lstDir->setPath(m_ordner));
        // Sorted by name without regard to case, hidden files left out, folders not listed.
        QCOMPARE(zeilen(b), (QStringList{"a.php", "A.PHP", "a.php5", "b.htm", "c.html", "Readme"}));
        const QTreeWidgetItem *htm = b.lstView->topLevelItem(3);
        QCOMPARE(Dateibereich::zeilensymbol(htm), QStringLiteral("editable"));
        QCOMPARE(Dateibereich::zeilenschluessel(htm), m_ordner + QDir::separator() + QStringLiteral("b.htm"));
        QCOMPARE(Dateibereich::zeilensymbol(b.lstView->topLevelItem(4)), QStringLiteral("noeditable"));
        QCOMPARE(b.drive(), Dateibereich::drive_von(m_ordner));

        // Enter on a new filter lists through it and keeps it once in the list.
        b.cboFilter->setEditText(QStringLiteral("*.php"));
        QTest::keyClick(b.cboFilter->lineEdit(), Qt::Key_Return);
        QCOMPARE(zeilen(b), QStringList{"a.php"});
        QTest::keyClick(b.cboFilter->lineEdit(), Qt::Key_Return);
        QCOMPARE(b.cboFilter->count(), 1);

        // The column is never narrower than 100 twips per 120 twips of list width.
        const int mindest = masse::twips_zu_pixel(qRound(masse::pixel_zu_twips(b.lstView->width()) / 120.0) * 100);
        QVERIFY(b.lstView->columnWidth(0) >= mindest);
    }

    // The pane starts in the working folder, the drive's current one; the user browses to
    // another. "aktualisieren" keeps the folder browsed to; a confirmed filter (Enter or a
    // pick from the list) goes back to the drive's current folder and lists it filtered.
    void aktualisieren_und_filter_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("ordner");  // below the list folder; "." for itself
        QTest::addColumn<QStringList>("dateien");
        QTest::newRow("aktualisieren") << "aktualisieren" << "." << QStringList{"b.htm", "neu.htm"};
        QTest::newRow("filter-enter") << "enter" << "unter" << QStringList{"u.htm"};
        QTest::newRow("filter-aus-der-liste") << "liste" << "unter" << QStringList{"u.htm"};
    }
    void aktualisieren_und_filter()
    {
        QFETCH(QString, weg);
        QFETCH(QString, ordner);
        QFETCH(QStringList, dateien);
        m_po->schreiben(QStringLiteral("liste/unter/u.htm"), "x");
        m_po->schreiben(QStringLiteral("liste/unter/u.php"), "x");
        const QString start = m_po->pfad(QStringLiteral("liste/unter"));
        const QString vorher = QDir::currentPath();
        QVERIFY(QDir::setCurrent(start));
        Dateibereich b;
        QDir::setCurrent(vorher);
        b.refresh_filesystem(false);  // as the main window's Load does
        QCOMPARE(b.lstDir->path(), start);
        QVERIFY(b.lstDir->setPath(m_ordner));
        m_po->schreiben(QStringLiteral("liste/neu.htm"), "x");
        b.cboFilter->addItem(QStringLiteral("*.htm"));
        b.cboFilter->setEditText(QStringLiteral("*.htm"));
        if (weg == QLatin1String("aktualisieren")) {
            b.refresh_filesystem(true);
        } else if (weg == QLatin1String("enter")) {
            QTest::keyClick(b.cboFilter->lineEdit(), Qt::Key_Return);
        } else {
            b.cboFilter->setCurrentIndex(0);
            emit b.cboFilter->activated(0);
        }
        QCOMPARE(b.lstDir->path(), ordner == QLatin1String(".") ? m_ordner : m_ordner + QDir::separator() + ordner);
        QCOMPARE(zeilen(b), dateien);
        QCOMPARE(b.drive(), Dateibereich::drive_von(b.lstDir->path()));
        QVERIFY(!b.lstDir->setPath(m_po->pfad(QStringLiteral("gibtsnicht"))));
    }

    // The folder list scrolls sideways once its longest path (or the file list's width)
    // passes 28 characters.
    void ordnerliste_breite_data()
    {
        QTest::addColumn<QString>("unterordner");
        QTest::addColumn<bool>("breit");
        QTest::newRow("kurz") << "u" << false;
        QTest::newRow("lang") << QString(80, QLatin1Char('x')) << true;
    }
    void ordnerliste_breite()
    {
        QFETCH(QString, unterordner);
        QFETCH(bool, breit);
        QDir(m_po->ordner()).mkpath(QStringLiteral("breite/") + unterordner);
        Dateibereich b;
        b.lstView->resize(masse::twips_zu_pixel(1200), 100);  // 10 characters wide
        QVERIFY(b.lstDir->setPath(m_po->pfad(QStringLiteral("breite"))));
        listbox_hscroll(b.lstDir, 0);
        b.refresh_filesystem(true);
        int laengster = 10;
        for (int i = 0; i < b.lstDir->count(); ++i)
            laengster = std::max(laengster, int(b.lstDir->eintrag(i).size()));
        QCOMPARE(listbreite(b.lstDir), laengster * 100 > 2800 ? laengster * 100 : 0);
        QCOMPARE(laengster > 80, breit);
    }

    void seitensplitter()
    {
        QWidget fenster;
        fenster.resize(1200, 700);
        Dateibereich b(&fenster);
        b.resize(b.width(), 700);
        // Dragged closer than 1250 twips to the left edge, the pane collapses.
        b.picSplitter_MouseDown(0, 0);
        b.picSplitter_MouseMove(1000 - b.breite(), 0);
        b.picSplitter_MouseUp();
        QVERIFY(b.TabLeft->isHidden());
        QCOMPARE(b.breite(), 60);
        b.picSplitter_DblClick();
        QVERIFY(!b.TabLeft->isHidden());
        QCOMPARE(b.breite(), 3585);
        // Dragged to the right edge, it snaps back 1000 twips short of it.
        b.picSplitter_MouseDown(0, 0);
        b.picSplitter_MouseMove(masse::pixel_zu_twips(1200), 0);
        b.picSplitter_MouseUp();
        QCOMPARE(b.breite(), masse::pixel_zu_twips(1200) - 1000 + 60);
        b.icoAusblenden_Click();
        QVERIFY(b.TabLeft->isHidden());
    }

    // The rows sit where they were designed, measured from the tab control's top, once the
    // pane is on screen and again after it was collapsed and restored.
    void lage_auf_der_seite_data()
    {
        QTest::addColumn<bool>("eingeklappt");
        QTest::newRow("gezeigt") << false;
        QTest::newRow("wiederhergestellt") << true;
    }
    void lage_auf_der_seite()
    {
        QFETCH(bool, eingeklappt);
        QWidget fenster;
        fenster.resize(1200, 700);
        Dateibereich b(&fenster);
        b.resize(b.width(), 700);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        if (eingeklappt) {
            b.icoAusblenden_Click();
            b.picSplitter_DblClick();
        }
        auto oben = [&b](QWidget *w) { return masse::pixel_zu_twips(w->mapTo(b.TabLeft, QPoint(0, 0)).y()); };
        QTRY_VERIFY2(qAbs(oben(b.lstDrive) - 780) <= 15, qPrintable(QString::number(oben(b.lstDrive))));
        QVERIFY2(qAbs(oben(b.cboFilter) - 780) <= 15, qPrintable(QString::number(oben(b.cboFilter))));
        QVERIFY2(qAbs(oben(b.lstDir) - 1100) <= 15, qPrintable(QString::number(oben(b.lstDir))));
    }

    void ordnersplitter_bleibt_im_bereich()
    {
        Dateibereich b;
        b.resize(b.width(), 600);
        const int hoehe = masse::pixel_zu_twips(600);
        b.picSplitterDateisystem_MouseDown(0, 0);
        b.picSplitterDateisystem_MouseMove(0, hoehe);
        b.picSplitterDateisystem_MouseUp();
        const int oben = masse::pixel_zu_twips(b.lstDir->geometry().bottom() + 1 +
                                               b.seiteDateisystem->mapTo(b.TabLeft, QPoint(0, 0)).y());
        QVERIFY2(qAbs(oben - (hoehe - 365)) <= 15, qPrintable(QString::number(oben)));
    }
};

KORVANE_TEST_MAIN(TstDateibereich)
#include "tst_dateibereich.moc"
