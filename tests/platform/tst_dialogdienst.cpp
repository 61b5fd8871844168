#include "testumgebung.h"

#include <QProcess>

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
