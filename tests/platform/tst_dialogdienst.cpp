#include "testumgebung.h"

#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <memory>

#include "platform/dialogdienst.h"

using namespace dialoge;

class TstDialogdienst : public QObject {
    Q_OBJECT
private slots:
    void skript_liest_und_antwortet()
    {
        testumgebung::SkriptDialoge d;
        d.antwort(Antwort::Ja);
        QCOMPARE(MsgBox(QStringLiteral("Frage ?"), Knoepfe::JaNein, Symbol::Frage, QStringLiteral("Speicherabfrage")),
                 Antwort::Ja);
        hinweis(QStringLiteral("Datei konnte nicht geöffnet werden !"));
        QCOMPARE(d.meldungen().size(), 2);
        QCOMPARE(d.meldungen().at(0).titel, QStringLiteral("Speicherabfrage"));
        QCOMPARE(d.meldungen().at(1).titel, QStringLiteral("drelkam32"));
        QCOMPARE(d.meldungen().at(1).symbol, Symbol::Ausruf);
        // Unscripted questions answer No.
        QVERIFY(!frage_ja(QStringLiteral("noch eine ?")));
    }

    // A box is as wide as its longest line: the Part's one-line texts keep their lines (the
    // save question's " !" stays with its path), and only a line wider than the screen
    // breaks. The text stays exact.
    void meldungsbox_bricht_nur_wo_noetig_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("zeilen");  // 0: wider than the screen, so more than its lines
        QTest::newRow("kurz") << "Datei konnte nicht geöffnet werden !" << 1;
        QTest::newRow("speicherfrage")
            << "Code-Editor: /HOME/ANNA/PROJEKTE/EINE RECHT LANGE ORDNERKETTE/NOCH EINE EBENE/UND NOCH "
               "EINE/SEITE MIT LANGEM NAMEN.HTM noch nicht gespeichert !\r\nÄnderungen jetzt speichern ?"
            << 2;
        QTest::newRow("zu-breit") << QString(40, QLatin1Char('x')) + QString(" wort").repeated(300) << 0;
    }
    void meldungsbox_bricht_nur_wo_noetig()
    {
        QFETCH(QString, text);
        QFETCH(int, zeilen);
        std::unique_ptr<QWidget> box(meldungsbox(text, Knoepfe::JaNein, Symbol::Keins, "Speicherabfrage"));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QCoreApplication::processEvents();
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        QCOMPARE(label->text(), QString(text).replace("\r\n", "\n"));
        const int zeile = label->fontMetrics().lineSpacing();
        const int schirm = box->screen()->availableGeometry().width();
        QVERIFY2(box->width() <= schirm - 80, qPrintable(QString::number(box->width())));
        if (zeilen > 0) {
            QVERIFY2(label->height() < (zeilen + 1) * zeile,
                     qPrintable(QString("%1 px for %2 lines of %3").arg(label->height()).arg(zeilen).arg(zeile)));
            for (const QString &z : label->text().split('\n'))
                QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(z));
        } else {
            QVERIFY(label->height() > 2 * zeile);
        }
    }

    void filter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qt");
        QTest::newRow("paare") << "HTML|*.htm;*.html|Alle Dateien|*.*"
                               << "HTML (*.htm *.html);;Alle Dateien (*.*)";
        QTest::newRow("abschliessender-strich") << "Projekt|*.hpj|" << "Projekt (*.hpj)";
        QTest::newRow("leer") << "" << "";
        QTest::newRow("muster-schon-in-beschreibung") << "Plugin-Dateien (*.plg)|*.plg|Alle (*.*)|*.*"
                                                      << "Plugin-Dateien (*.plg);;Alle (*.*)";
        QTest::newRow("andere-klammer") << "HTML (Webseiten)|*.htm" << "HTML (Webseiten) (*.htm)";
    }
    void filter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, qt);
        QCOMPARE(qt_filter(filter), qt);
    }
};

KORVANE_TEST_MAIN(TstDialogdienst)
#include "tst_dialogdienst.moc"
