#include "testumgebung.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>

#include "explorer/frmprojekt.h"
#include "platform/masse.h"
#include "platform/tabstreifen.h"
#include "platform/taskleiste.h"
#include "shell/einstellungsdateien.h"
#include "shell/frmmdimain.h"
#include "shell/frmnavigation.h"
#include "shell/frmrecent.h"
#include "shell/frmstart.h"
#include "shell/gemeinsam.h"

namespace {

QByteArray ini(const QMap<int, QByteArray> &aenderungen = {})
{
    QList<QByteArray> z = {"", "", "", ".htm|.html", "", "HTML", "", "20", "tidy", "php", "", " 0 ", "", "",
                           " 0 ", "", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", "True"};
    for (auto it = aenderungen.begin(); it != aenderungen.end(); ++it)
        z[it.key() - 1] = it.value();
    QByteArray b;
    for (const QByteArray &s : z)
        b += s + "\r\n";
    return b;
}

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
    fensternamen_max = fenster_max = aktives_fenster = 0;
    notizen_anzeigen.clear();
    sprachmodus.clear();
    taskleiste::vorgeben(QRect(), QRect());
    FrmProjekt::ladebeobachter() = nullptr;
    sitzung_vergessen();
}

}  // namespace

// The project explorer: its Load in order, the placement beside the taskbar, the settings
// read at start, the exit sequence and its questions.
class TstFrmProjekt : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { alles_entladen(); }

    void ladereihenfolge_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("schritte");
        const QStringList vorne = {"frmStart", "platzieren", "groesse", "ini_einstellungen_einlesen", "standardsyntax",
                                   "IconsProjekt", "IconsScripting", "IconsToolbox", "registerzaehler", "tabNavigation"};
        const QStringList mitte = {"Iconspeicher", "compilerliste_einlesen", "projekte_einlesen", "fensterspalten",
                                   "programmliste", "programmliste_einlesen", "plugindateien_einlesen",
                                   "scripte_einlesen", "standardsyntaxliste_einlesen",
                                   "syntax_dateien_einlesen_auswahl", "frmStart_entladen", "notizen", "frmRecent"};
        QTest::newRow("ohne-dokument-und-sitzung") << ini() << vorne + mitte + QStringList{"makro_zaehler"};
        QTest::newRow("mit-dokument-und-sitzung")
            << ini({{20, " 1 "}, {21, " 1 "}})
            << vorne + QStringList{"neues_dokument"} + mitte + QStringList{"letzte_sitzung_oeffnen", "makro_zaehler"};
    }
    void ladereihenfolge()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, schritte);
        testumgebung::Programmordner ordner;
        ordner.schreiben("drelkam.ini", datei);
        testumgebung::SkriptDialoge d;
        QStringList gesehen;
        FrmProjekt::ladebeobachter() = [&](const QString &s) {
            gesehen << s;
            // The start window is there from the first step to its unloading.
            if (s == "platzieren" || s == "syntax_dateien_einlesen_auswahl")
                QVERIFY(frmStart_geladen());
        };
        FrmProjekt *p = frmProjekt();
        QCOMPARE(d.texte(), QStringList());
        QCOMPARE(gesehen, schritte);
        QVERIFY(d.texte().isEmpty());
        QVERIFY(!frmStart_geladen() || frmStart_geladen()->isHidden());
        QVERIFY(frmRecent_geladen());
        QVERIFY(p->isVisible());
        // The first untitled document, when the settings ask for one.
        const bool dokument = schritte.contains(QStringLiteral("neues_dokument"));
        QCOMPARE(int(fensternamen_max), dokument ? 1 : 0);
        // The explorer's tab, without the design's placeholder.
        TabStreifen *tabs = frmMDIMain()->tabNavigation;
        QCOMPARE(tabs->anzahl(), dokument ? 2 : 1);
        QCOMPARE(tabs->schluessel(0), QString("Projekt-Explorer"));
        QCOMPARE(tabs->beschriftung(0), QString("Projekt-Explorer"));
        QCOMPARE(tabs->tooltip(0), QString("Projekt-Explorer"));
        QCOMPARE(tabs->ausgewaehlt(), dokument ? QString("unbenannt 1") : QString("Projekt-Explorer"));
        QVERIFY(!p->einstellungen_geaendert);
        QVERIFY(!p->projekt_geaendert);
        QVERIFY(!p->programmliste_geaendert);
        QCOMPARE(makro_nummer, 0);
        QVERIFY(makro_erster);
    }
};

KORVANE_TEST_MAIN(TstFrmProjekt)
#include "tst_frmprojekt.moc"
