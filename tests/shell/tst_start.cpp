#include "testumgebung.h"
#include "hauptformen.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "platform/mauszeiger.h"
#include "shell/frmmdimain.h"
#include "shell/frmnavigation.h"
#include "shell/frmrecent.h"
#include "shell/frmstart.h"
#include "shell/gemeinsam.h"
#include "shell/start.h"

// The start procedure and the command line.
class TstStart : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testumgebung::formen_entladen(); }

    void kommandozeile_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("pfad");
        QTest::newRow("leer") << QStringList{"drelkam32"} << "";
        QTest::newRow("ein-pfad") << QStringList{"drelkam32", "/a b.htm"} << "/a b.htm";
        QTest::newRow("zwei-teile-ein-pfad") << QStringList{"drelkam32", "/a", "b.htm"} << "/a b.htm";
        QTest::newRow("anfuehrungszeichen-bleiben") << QStringList{"drelkam32", "\"/a.htm\""} << "\"/a.htm\"";
    }
    void kommandozeile()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QString, pfad);
        QCOMPARE(::kommandozeile(argumente), pfad);
    }

    void ohne_datei_zeigt_explorer()
    {
        testumgebung::Programmordner ordner;
        testumgebung::SkriptDialoge d;
        start_prozedur({"drelkam32"});
        QVERIFY(frmProjekt_geladen() && frmProjekt_geladen()->isVisible());
        QVERIFY(frmMDIMain_geladen() && frmMDIMain_geladen()->isVisible());
        QVERIFY(!mauszeiger::ist_sanduhr());
        QVERIFY(d.texte().isEmpty());
    }

    // The explorer's Load runs first: the untitled document takes number 1, the
    // command-line file the next; a path that cannot be opened is reported.
    void mit_datei_data()
    {
        QTest::addColumn<bool>("anfuehrungszeichen");
        QTest::newRow("pfad-mit-blank") << false;
        QTest::newRow("pfad-in-anfuehrungszeichen") << true;
    }
    void mit_datei()
    {
        QFETCH(bool, anfuehrungszeichen);
        testumgebung::Programmordner ordner;
        QByteArray ini = ordner.lesen("drelkam.ini");
        QList<QByteArray> z = ini.split('\n');
        z[19] = " 1 \r";
        ordner.schreiben("drelkam.ini", z.join('\n'));
        QTemporaryDir dir;
        const QString seite = testumgebung::datei_anlegen(dir.path() + "/meine Seite.htm", "<p>x</p>");
        testumgebung::SkriptDialoge d;
        const QStringList teile = seite.split(' ');
        start_prozedur(anfuehrungszeichen ? QStringList{"drelkam32", "\"" + seite + "\""}
                                          : QStringList{"drelkam32"} + teile);
        QListWidget *liste = frmProjekt()->lstFenster;
        QVERIFY(frmMDIMain_geladen() && frmMDIMain_geladen()->isVisible());
        QVERIFY(!mauszeiger::ist_sanduhr());
        QCOMPARE(liste->item(0)->text(), QString("unbenannt 1"));
        if (anfuehrungszeichen) {
            QCOMPARE(d.texte(), QStringList{"Datei konnte nicht geöffnet werden !"});
            QCOMPARE(liste->count(), 1);
        } else {
            QVERIFY(d.texte().isEmpty());
            QCOMPARE(liste->count(), 2);
            QCOMPARE(liste->item(1)->text(), seite + " 2");
            QCOMPARE(fenster_bei(2)->MeCaption->text(), seite);
        }
    }
};

KORVANE_TEST_MAIN(TstStart)
#include "tst_start.moc"
