/*
 * Tests the project explorer's Load order, placement, start-up settings, exit questions and
 * settings editors. Most tests follow one pattern: a testumgebung::Programmordner gives a program
 * folder, ini() builds the settings file written there as drelkam.ini, a
 * testumgebung::SkriptDialoge queues answers and records every message, and then frmProjekt() runs
 * the Load. Afterwards the test checks widgets, change flags, global state and the files in the
 * folder. Exit tests queue Yes or No answers, call ende() and check its result and the files it
 * wrote. cleanup() unloads all forms after each test, so the next frmProjekt() call loads anew.
 */
#include "testumgebung.h"
#include "hauptformen.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "explorer/frmprojekt.h"
#include "platform/masse.h"
#include "platform/ziehleiste.h"
#include "platform/tabstreifen.h"
#include "platform/taskleiste.h"
#include "shell/einstellungsdateien.h"
#include "shell/frmmdimain.h"
#include "shell/frmnavigation.h"
#include "shell/frmrecent.h"
#include "shell/frmstart.h"
#include "shell/gemeinsam.h"
#include "shell/sprachmodus.h"
#include "shell/register.h"
#include "editor/frmhaupt.h"
#include "platform/codeeditor/codeeditor.h"

namespace {

// Builds the text of a 22-line settings file, each line ending in CRLF. A key in aenderungen is a
// 1-based line number that must lie in 1..22, and its value replaces that line. For example,
// ini({{6, "PHP"}}) replaces "HTML" at index 5, so the file's sixth line reads PHP.
QByteArray ini(const QMap<int, QByteArray> &aenderungen = {})
{
    QList<QByteArray> z = {"", "", "", ".htm|.html", "", "HTML", "", "20", "tidy", "php", "", " 0 ", "", "",
                           " 0 ", "", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", "True"};
    // Keys are 1-based, so each key is shifted down by one to index the list.
    for (auto it = aenderungen.begin(); it != aenderungen.end(); ++it)
        z[it.key() - 1] = it.value();
    QByteArray b;
    for (const QByteArray &s : z)
        b += s + "\r\n";
    return b;
}



}  // namespace

// The project explorer: its Load in order, the placement beside the taskbar, the settings
// read at start, the exit sequence and its questions.
class TstFrmProjekt : public QObject {
    Q_OBJECT
private slots:
    // Qt runs cleanup() after every test function, so forms one test loaded do not leak into the
    // next.
    void cleanup() { testumgebung::formen_entladen(); }

    // Each row pairs a settings file with the exact order of step names that the Load is expected
    // to report.
    void ladereihenfolge_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("schritte");
        // Steps reported before the optional untitled document, which comes right after
        // tabNavigation.
        const QStringList vorne = {"frmStart", "platzieren", "groesse", "ini_einstellungen_einlesen", "standardsyntax",
                                   "IconsProjekt", "IconsScripting", "IconsToolbox", "registerzaehler", "tabNavigation"};
        // Steps reported between the untitled document and the end of the Load, down to the
        // recent-files window.
        const QStringList mitte = {"Iconspeicher", "compilerliste_einlesen", "projekte_einlesen", "fensterspalten",
                                   "programmliste", "programmliste_einlesen", "plugindateien_einlesen",
                                   "scripte_einlesen", "standardsyntaxliste_einlesen",
                                   "syntax_dateien_einlesen_auswahl", "frmStart_entladen", "notizen", "frmRecent"};
        // With the defaults, the Load reports vorne, then mitte, then only makro_zaehler.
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
        // The observer is set before frmProjekt() runs the Load, so every step is recorded. A
        // failing QVERIFY inside the lambda only leaves the lambda, but Qt still marks the test
        // failed.
        FrmProjekt::ladebeobachter() = [&](const QString &s) {
            gesehen << s;
            // The start window is there from the first step to its unloading.
            if (s == "platzieren" || s == "syntax_dateien_einlesen_auswahl")
                QVERIFY(frmStart_geladen());
        };
        // The first call to frmProjekt() creates the explorer and runs its whole Load.
        FrmProjekt *p = frmProjekt();
        // No message box may appear while the Load runs with a complete settings file.
        QCOMPARE(d.texte(), QStringList());
        QCOMPARE(gesehen, schritte);
        QVERIFY(d.texte().isEmpty());
        // After the Load, the start window is either unloaded or hidden.
        QVERIFY(!frmStart_geladen() || frmStart_geladen()->isHidden());
        QVERIFY(frmRecent_geladen());
        QVERIFY(p->isVisible());
        // The first untitled document, when the settings ask for one.
        const bool dokument = schritte.contains(QStringLiteral("neues_dokument"));
        // fensternamen_max counts the untitled documents, so it is 1 only when neues_dokument ran.
        QCOMPARE(int(fensternamen_max), dokument ? 1 : 0);
        // The explorer's tab, without the design's placeholder.
        TabStreifen *tabs = frmMDIMain()->tabNavigation;
        // The tab of the untitled document sits after the explorer's tab, which keeps index 0.
        QCOMPARE(tabs->anzahl(), dokument ? 2 : 1);
        QCOMPARE(tabs->schluessel(0), QString("Projekt-Explorer"));
        QCOMPARE(tabs->beschriftung(0), QString("Projekt-Explorer"));
        QCOMPARE(tabs->tooltip(0), QString("Projekt-Explorer"));
        // Its picture is the first of the main window's list, and it is a real picture.
        QCOMPARE(tabs->bild(0), 1);
        // Tab picture numbers start at 1, so picture 1 is entry 0 of ImageList1.
        QVERIFY(!frmMDIMain()->ImageList1.value(0).isNull());
        // The icon store is loaded by the Load, and it stays hidden while its arrow pictures stay
        // usable.
        QVERIFY(iconspeicher_geladen());
        QVERIFY(!iconspeicher_geladen()->imgPfeilOben->pixmap().isNull());
        QVERIFY(!iconspeicher_geladen()->imgPfeilUnten->pixmap().isNull());
        QVERIFY(iconspeicher_geladen()->isHidden());
        // A newly opened untitled document takes the selection away from the explorer's tab.
        QCOMPARE(tabs->ausgewaehlt(), dokument ? QString("unbenannt 1") : QString("Projekt-Explorer"));
        // The Load must leave every change flag cleared and the macro counter at its start values,
        // even though it fills the widgets.
        QVERIFY(!p->einstellungen_geaendert);
        QVERIFY(!p->projekt_geaendert);
        QVERIFY(!p->programmliste_geaendert);
        QCOMPARE(makro_nummer, 0);
        QVERIFY(makro_erster);
    }

    // The window keeps its narrow width, and every caption of the settings tabs is whole.
    void einstellungstexte_ganz()
    {
        testumgebung::Formtest t;
        FrmProjekt *p = t.starten(testumgebung::drelkam_ini());
        // Twips become pixels by dividing by 15, so 4200 twips give 280 pixels.
        QCOMPARE(p->width(), 280);  // 4200 twips
        for (QWidget *seite : {p->tabConfig, p->tabRun}) {
            p->SSTab1->setCurrentWidget(seite);
            // The events are processed so the page is laid out before its children are measured.
            QCoreApplication::processEvents();
            for (QLabel *l : seite->findChildren<QLabel *>())
                QVERIFY2(l->x() + l->fontMetrics().horizontalAdvance(l->text()) <= seite->width(), qPrintable(l->text()));
            for (QCheckBox *c : seite->findChildren<QCheckBox *>())
                QVERIFY2(c->x() + c->sizeHint().width() <= seite->width(), qPrintable(c->text()));
        }
    }

    // Beside the taskbar when it is always shown; the top left corner otherwise.
    void platzierung_data()
    {
        // frei is the screen area left free by the taskbar, and ort is where the explorer must
        // appear. In each row, that is the top left corner of the free area.
        QTest::addColumn<QRect>("frei");
        QTest::addColumn<QPoint>("ort");
        // A free area as large as the screen stands for a taskbar that is hidden or absent.
        const QRect voll(0, 0, 1024, 768);
        QTest::newRow("unten") << QRect(0, 0, 1024, 738) << QPoint(0, 0);
        // A taskbar 30 pixels high at the top moves the window down to y = 30.
        QTest::newRow("oben") << QRect(0, 30, 1024, 738) << QPoint(0, 30);
        // A taskbar 60 pixels wide on the left moves the window right to x = 60.
        QTest::newRow("links") << QRect(60, 0, 964, 768) << QPoint(60, 0);
        QTest::newRow("rechts") << QRect(0, 0, 964, 768) << QPoint(0, 0);
        QTest::newRow("versteckt-oder-keine") << voll << QPoint(0, 0);
    }
    void platzierung()
    {
        QFETCH(QRect, frei);
        QFETCH(QPoint, ort);
        testumgebung::Programmordner ordner;
        testumgebung::SkriptDialoge d;
        // The taskbar is set up before frmProjekt(), because the placement happens during the
        // Load.
        taskleiste::vorgeben(QRect(0, 0, 1024, 768), frei);
        FrmProjekt *p = frmProjekt();
        QCOMPARE(p->pos(), ort);
        QCOMPARE(p->width(), 4200 / 15);
        // The height is the main window's central area less 600 twips (40 pixels). For a central
        // height of 700, it is 660.
        QCOMPARE(p->height(), frmMDIMain()->centralWidget()->height() - 600 / 15);
    }

    // A missing or short settings file is reported; the later settings keep their defaults.
    void einstellungsdatei_beim_start_data()
    {
        // The value "fehlt" in datei marks a settings file that is deleted rather than written.
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("startdatei");
        QTest::addColumn<QString>("anzahl");
        // With no file, the recent-files count falls back to its default of 5 and the start file
        // stays empty.
        QTest::newRow("fehlt") << QByteArray("fehlt") << QString() << QString("5");
        QByteArray zehn;
        for (int i = 1; i <= 10; ++i)
            zehn += (i == 2 ? QByteArray("start.htm") : i == 8 ? QByteArray("7") : QByteArray()) + "\r\n";
        QTest::newRow("zehn-zeilen") << zehn << QString("start.htm") << QString("7");
    }
    void einstellungsdatei_beim_start()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QString, startdatei);
        QFETCH(QString, anzahl);
        testumgebung::Programmordner ordner;
        if (datei == "fehlt")
            QFile::remove(ordner.pfad("drelkam.ini"));
        else
            ordner.schreiben("drelkam.ini", datei);
        testumgebung::SkriptDialoge d;
        FrmProjekt *p = frmProjekt();
        // Both rows expect this same single message, so a file shorter than the 22 lines that
        // ini() writes is reported like a missing one. The lines it does have are still taken. The
        // path uses the platform's separators, and two spaces come before "konnte".
        QCOMPARE(d.texte(), QStringList{"Datei: " + QDir::toNativeSeparators(ordner.ordner()) + QDir::separator()
                                        + "drelkam.ini  konnte nicht geöffnet werden !"});
        QCOMPARE(p->txtStartdatei->text(), startdatei);
        QCOMPARE(p->txtRecentanzahl->text(), anzahl);
        // The session box stays unchecked in both cases.
        QCOMPARE(p->chkSitzung->checkState(), Qt::Unchecked);
        QVERIFY(p->isVisible());
        QVERIFY(frmMDIMain()->isVisible());
        // Filling the widgets from a missing or short file must not count as a change.
        QVERIFY(!p->einstellungen_geaendert);
    }

    void notizen_beim_start_data()
    {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<bool>("sichtbar");
        QTest::newRow("False") << QByteArray("False") << false;
        QTest::newRow("Falsch") << QByteArray("Falsch") << false;
        QTest::newRow("false-klein") << QByteArray("false") << true;
    }
    void notizen_beim_start()
    {
        QFETCH(QByteArray, zeile);
        QFETCH(bool, sichtbar);
        testumgebung::Programmordner ordner;
        ordner.schreiben("drelkam.ini", ini({{22, zeile}}));
        FrmProjekt *p = frmProjekt();
        // isHidden reads the widget's own hide flag, so the check does not depend on whether its
        // parents are on screen.
        QCOMPARE(!p->txtTodo->isHidden(), sichtbar);
        QCOMPARE(!p->picSplitterProjekt->isHidden(), sichtbar);
        QCOMPARE(p->mnuProjektnotizen->isChecked(), sichtbar);
    }

    // The default language is chosen at start without touching any window.
    void standardsprache_data()
    {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<QString>("modus");
        // An empty line falls back to HTML.
        QTest::newRow("leer-gibt-html") << QByteArray("") << "HTML";
        QTest::newRow("php") << QByteArray("PHP") << "PHP";
        QTest::newRow("rapid-q") << QByteArray("Rapid-Q") << "Rapid-Q";
        QTest::newRow("none-gibt-text") << QByteArray("<none>") << "Text";
        QTest::newRow("andere-schreibweise-text") << QByteArray("html") << "Text";
        QTest::newRow("unbekannt-text") << QByteArray("Klingonisch") << "Text";
        // A name ending in the lowercase .snx extension becomes the mode's name as it stands. The
        // uppercase .SNX gives Text.
        QTest::newRow("syntaxdatei-wird-modusname") << QByteArray("meine.snx") << "meine.snx";
        QTest::newRow("SNX-gross-text") << QByteArray("meine.SNX") << "Text";
    }
    void standardsprache()
    {
        QFETCH(QByteArray, zeile);
        QFETCH(QString, modus);
        testumgebung::Programmordner ordner;
        ordner.schreiben("drelkam.ini", ini({{6, zeile}}));
        // ist_modus hands back a reference to the mode's flag. Clearing it first proves that the
        // Load sets it again only when the mode is HTML.
        bool &html = ist_modus("HTML");
        html = false;
        frmProjekt();
        QCOMPARE(sprachmodus, modus);
        QCOMPARE(html, modus == "HTML");
    }

    // A document whose confirmed save fails keeps its window, and the program runs on.
    void ende_stoppt_bei_dokument_das_nicht_gespeichert_wird()
    {
        // The document is opened and changed, and then its file is replaced by a folder of the
        // same name, so the confirmed save has to fail.
        testumgebung::Programmordner ordner;
        QTemporaryDir dir;
        const QString pfad = dir.path() + "/seite.htm";
        testumgebung::datei_anlegen(pfad, "alt");
        QFile datei(pfad);
        testumgebung::SkriptDialoge d;
        FrmHaupt *f = datei_oeffnen(pfad);
        QVERIFY(f);
        f->txtEdit->SetText("neu");
        f->geaendert = true;
        QVERIFY(QFile::remove(pfad));
        QVERIFY(QDir().mkdir(pfad));
        // Yes is queued four times, so every save question the exit asks is answered Yes.
        for (int i = 0; i < 4; ++i)
            d.antwort(dialoge::Antwort::Ja);
        // The failed save makes ende() return false. The document window, the explorer and the
        // explorer's window list are all left in place.
        QVERIFY(!frmProjekt()->ende());
        QVERIFY(fenster_bei(1));
        QVERIFY(frmProjekt()->isVisible());
        QCOMPARE(frmProjekt()->lstFenster->count(), 1);
        // Removing the folder lets the second exit save the file.
        QVERIFY(QDir().rmdir(pfad));
        QVERIFY(frmProjekt()->ende());
        // Deferred deletions are delivered now, so the closed document window is really gone
        // before it is looked up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!fenster_bei(1));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), QByteArray("neu"));
        const QString log = QString::fromUtf8(ordner.lesen("recentlist.ini"));
        // Even though the exit ran twice, the session log holds a single block.
        QCOMPARE(log.count("SITZUNG VOM"), 1);
        // Each remembered path is followed in the log by a line holding one space.
        QVERIFY(log.contains(pfad + "\r\n \r\n"));
    }

    // The three questions in order, each only for its flag; Yes saves, No does not.
    void ende_fragen_data()
    {
        // flags are, in order, the settings, project and program-list change flags. antworten are
        // queued for the questions, and fragen are the texts expected in that order.
        QTest::addColumn<QList<bool>>("flags");
        QTest::addColumn<QList<dialoge::Antwort>>("antworten");
        QTest::addColumn<QStringList>("fragen");
        // ini_geschrieben means drelkam.ini differs from its content before the exit.
        // liste_geschrieben means programmliste.ini exists afterwards.
        QTest::addColumn<bool>("ini_geschrieben");
        QTest::addColumn<bool>("liste_geschrieben");
        using dialoge::Antwort;
        const QString e = "Projektexplorer: Einstellungen geändert !\r\nÄnderungen jetzt speichern ?";
        const QString pr = "Projektexplorer: Projekt geändert !\r\nÄnderungen jetzt speichern ?";
        const QString pl = "Plugins: Programmliste geändert !\r\nÄnderungen jetzt speichern ?";
        QTest::newRow("keine-aenderung") << QList<bool>{false, false, false} << QList<Antwort>{} << QStringList{}
                                         << false << false;
        QTest::newRow("alle-ja") << QList<bool>{true, true, true} << QList<Antwort>{Antwort::Ja, Antwort::Ja, Antwort::Ja}
                                 << QStringList{e, pr, pl} << true << true;
        QTest::newRow("alle-nein") << QList<bool>{true, true, true}
                                   << QList<Antwort>{Antwort::Nein, Antwort::Nein, Antwort::Nein}
                                   << QStringList{e, pr, pl} << false << false;
        // With only the program-list flag set, only the third question is asked, and only the list
        // file is written.
        QTest::newRow("nur-programmliste") << QList<bool>{false, false, true} << QList<Antwort>{Antwort::Ja}
                                           << QStringList{pl} << false << true;
    }
    void ende_fragen()
    {
        QFETCH(QList<bool>, flags);
        QFETCH(QList<dialoge::Antwort>, antworten);
        QFETCH(QStringList, fragen);
        QFETCH(bool, ini_geschrieben);
        QFETCH(bool, liste_geschrieben);
        testumgebung::Programmordner ordner;
        // The list file is removed, so that finding it afterwards proves the exit wrote it.
        QFile::remove(ordner.pfad("programmliste.ini"));
        const QByteArray vorher = ini();
        ordner.schreiben("drelkam.ini", vorher);
        testumgebung::SkriptDialoge d;
        FrmProjekt *p = frmProjekt();
        // An entry in the file store lets the test see whether the session log was written.
        frmRecent()->lstDateispeicher->addItem("/p/gemerkt.htm");
        // A project with a file of its own, so that saving it needs no dialog.
        p->lblProjekt->setText(ordner.pfad("p.hpj"));
        // The start file is changed so that a saved settings file really differs from vorher.
        // Without this change, a save could not be told apart from no save.
        p->txtStartdatei->setText("neu.htm");
        p->einstellungen_geaendert = flags[0];
        p->projekt_geaendert = flags[1];
        p->programmliste_geaendert = flags[2];
        for (auto a : antworten)
            d.antwort(a);
        QVERIFY(p->ende());
        QCOMPARE(d.texte(), fragen);
        // Each question is titled Speicherabfrage and offers only Yes and No.
        for (const auto &m : d.meldungen()) {
            QCOMPARE(m.titel, QString("Speicherabfrage"));
            QCOMPARE(m.knoepfe, dialoge::Knoepfe::JaNein);
        }
        // The session log was written first, while the file store was still there.
        QVERIFY(ordner.lesen("recentlist.ini").contains("/p/gemerkt.htm\r\n \r\n"));
        // After a successful exit, the recent-files window is unloaded and the explorer is hidden.
        QVERIFY(!frmRecent_geladen());
        QCOMPARE(ordner.lesen("drelkam.ini") != vorher, ini_geschrieben);
        QCOMPARE(QFile::exists(ordner.pfad("programmliste.ini")), liste_geschrieben);
        QVERIFY(!p->isVisible());
    }

    // A confirmed save that fails stops the exit; trying again writes no second block.
    void ende_stoppt_bei_fehlgeschlagenem_speichern()
    {
        testumgebung::Programmordner ordner;
        ordner.schreiben("drelkam.ini", ini());
        testumgebung::SkriptDialoge d;
        FrmProjekt *p = frmProjekt();
        frmRecent()->lstDateispeicher->addItem("/p/gemerkt.htm");
        // A folder put in the settings file's place makes the confirmed save fail.
        QFile::remove(ordner.pfad("drelkam.ini"));
        QDir(ordner.ordner()).mkdir("drelkam.ini");
        p->einstellungen_geaendert = true;
        d.antwort(dialoge::Antwort::Ja);
        QVERIFY(!p->ende());
        // The change flag stays set, so the next exit asks again.
        QVERIFY(p->einstellungen_geaendert);
        QVERIFY(p->isVisible());
        // The failure message is the last one shown, after the question.
        QVERIFY(d.texte().last().endsWith("drelkam.ini konnte nicht gespeichert werden !"));
        // Removing the folder lets the second attempt save the file.
        QDir(ordner.ordner()).rmdir("drelkam.ini");
        d.antwort(dialoge::Antwort::Ja);
        QVERIFY(p->ende());
        QVERIFY(QFile::exists(ordner.pfad("drelkam.ini")));
        QCOMPARE(QString::fromUtf8(ordner.lesen("recentlist.ini")).count("SITZUNG VOM"), 1);
    }

    void einstellungen_speichern_und_lesen()
    {
        testumgebung::Programmordner ordner;
        ordner.schreiben("drelkam.ini", ini());
        testumgebung::SkriptDialoge d;
        FrmProjekt *p = frmProjekt();
        p->txtProjektpfad->setText("/home/jörg/projekte");
        // Editing a settings field sets the change flag at once.
        QVERIFY(p->einstellungen_geaendert);
        // The run-save box is toggled once, and the window box twice, so it ends where it started.
        // The file is read back later to prove both.
        p->chkRunSave->click();
        p->chkFenster->click();
        p->chkFenster->click();
        p->chkEditorkomponente->click();
        p->txtFensterspalten->setText("3");
        p->mnuProjektnotizen->setChecked(false);
        p->cboBenutzerdefiniert->addItem("/usr/bin/python3");
        // btnINISave_Click returns true when the settings were saved, and it clears the flag.
        QVERIFY(p->btnINISave_Click());
        QVERIFY(!p->einstellungen_geaendert);
        // Saving also passes the new column count to the window list.
        QCOMPARE(p->lstFenster->property("spalten").toInt(), 3);
        // The compiler list goes to its own file, one entry per CRLF-terminated line.
        QCOMPARE(ordner.lesen("compiler.ini"), QByteArray("/usr/bin/python3\r\n"));

        // A second, separate explorer reads the file just written, so the comparison shows that
        // saving and reading agree.
        FrmProjekt zweite;
        QVERIFY(ini_einstellungen_einlesen(&zweite));
        // Each entry in einstellungszeilen names either a line-edit member (text) or a checkbox
        // member (haken). The loop compares that member in both explorers.
        for (const Einstellungszeile &e : einstellungszeilen()) {
            if (e.text)
                QCOMPARE((zweite.*e.text)->text(), (p->*e.text)->text());
            else
                QCOMPARE((zweite.*e.haken)->checkState(), (p->*e.haken)->checkState());
        }
        QCOMPARE(zweite.chkRunSave->checkState(), Qt::Checked);
        QCOMPARE(zweite.chkFenster->checkState(), Qt::Unchecked);
        QVERIFY(!zweite.mnuProjektnotizen->isChecked());
        QVERIFY(d.texte().isEmpty());
    }

    void spaltenzahl_data()
    {
        QTest::addColumn<QString>("spalten");
        QTest::addColumn<bool>("gespeichert");
        // Zero, negative and non-numeric column counts are refused. An empty field is saved as it
        // is.
        QTest::newRow("null") << "0" << false;
        QTest::newRow("negativ") << "-2" << false;
        QTest::newRow("keine-zahl") << "drei" << false;
        QTest::newRow("leer-bleibt-leer") << "" << true;
        QTest::newRow("drei") << "3" << true;
    }
    void spaltenzahl()
    {
        QFETCH(QString, spalten);
        QFETCH(bool, gespeichert);
        testumgebung::Programmordner ordner;
        ordner.schreiben("drelkam.ini", ini({{16, "2"}}));
        testumgebung::SkriptDialoge d;
        FrmProjekt *p = frmProjekt();
        p->txtFensterspalten->setText(spalten);
        QCOMPARE(p->btnINISave_Click(), gespeichert);
        // A refused save keeps the change flag set.
        QCOMPARE(p->einstellungen_geaendert, !gespeichert);
        QCOMPARE(d.texte(), gespeichert ? QStringList{} : QStringList{"Ungültige Spaltenzahl! Diese muß > 0 sein."});
        const QList<QByteArray> z = ordner.lesen("drelkam.ini").split('\n');
        QCOMPARE(z.at(15), (gespeichert ? spalten.toUtf8() : QByteArray("2")) + "\r");
    }

    void compilerliste_bearbeiten()
    {
        testumgebung::Programmordner ordner;
        testumgebung::SkriptDialoge d;
        FrmProjekt *p = frmProjekt();
        QComboBox *liste = p->cboBenutzerdefiniert;
        // Adding with nothing typed only shows a message, but it still sets the change flag.
        p->btnBenutzerOK_Click();  // nothing typed
        QCOMPARE(d.texte().last(), QString("Kein Compiler/Interpreter zum Hinzufügen vorhanden!"));
        QVERIFY(p->einstellungen_geaendert);
        p->txtBenutzerEdit->setText("/bin/b");
        p->btnBenutzerOK_Click();
        QCOMPARE(liste->count(), 1);
        p->txtBenutzerEdit->setText("/bin/a");
        p->btnBenutzerOK_Click();
        // Pick B, edit it to C, add: B goes, C comes at the end.
        liste->setCurrentIndex(0);
        // Picking an entry copies it into the edit field. Adding after that replaces the picked
        // entry instead of keeping both.
        p->cboBenutzerdefiniert_Click();
        QCOMPARE(p->txtBenutzerEdit->text(), QString("/bin/b"));
        p->txtBenutzerEdit->setText("/bin/c");
        p->btnBenutzerOK_Click();
        QCOMPARE(liste->count(), 2);
        QCOMPARE(liste->itemText(0), QString("/bin/a"));
        QCOMPARE(liste->itemText(1), QString("/bin/c"));
        // The dialog's path is taken as it is; cancelling says so and changes nothing.
        d.datei_antwort("/opt/werkzeug/übersetzer");
        p->btnBenutzerCompiler_Click();
        QCOMPARE(p->txtBenutzerEdit->text(), QString("/opt/werkzeug/übersetzer"));
        // With no queued answer, the dialog counts as cancelled. A message is shown, and the edit
        // field keeps its text.
        p->btnBenutzerCompiler_Click();
        QCOMPARE(d.texte().last(), QString("Kein Compiler/Interpreter ausgewählt!"));
        QCOMPARE(p->txtBenutzerEdit->text(), QString("/opt/werkzeug/übersetzer"));
        liste->setCurrentIndex(0);
        p->btnClean_Click();
        QCOMPARE(liste->count(), 1);
        // With the list emptied, nothing is selected, so deleting only shows a message.
        liste->clear();
        p->btnClean_Click();
        QCOMPARE(d.texte().last(), QString("Kein Compiler/Interpreter zum Löschen ausgewählt!"));
    }

    void durchsuchen_abbrechen_markiert_trotzdem()
    {
        testumgebung::Programmordner ordner;
        testumgebung::SkriptDialoge d;
        FrmProjekt *p = frmProjekt();
        p->txtTidy->setText("tidy -q");
        // The flag is cleared so that the cancelled search below can be seen to set it.
        p->einstellungen_geaendert = false;
        // With no queued answer, the search is cancelled. The text stays, but the flag is set
        // anyway.
        p->btnTidy->click();
        QCOMPARE(p->txtTidy->text(), QString("tidy -q"));
        QVERIFY(p->einstellungen_geaendert);
        QCOMPARE(d.meldungen().last().titel, QString("Tidy suchen"));
        d.datei_antwort("/usr/local/bin/tidy");
        p->btnTidy->click();
        QCOMPARE(p->txtTidy->text(), QString("/usr/local/bin/tidy"));
        // The folder dialog takes its answer from the same queue as the file dialog.
        d.datei_antwort("/srv/projekte");
        p->btnPfad->click();
        QCOMPARE(p->txtProjektpfad->text(), QString("/srv/projekte"));
        QCOMPARE(d.meldungen().last().titel, QString("Wählen Sie einen Ordner aus"));
    }

    void sprachlisten()
    {
        testumgebung::Programmordner ordner;
        // The syntax folder gets upper- and lowercase .snx files and one file that is not a syntax
        // file.
        for (const char *n : {"php.snx", "PHP.snx", "purebasic.snx", "rapidq.snx", "eigen.snx", "kein.txt"})
            ordner.schreiben(QString("syntax/") + n, "x");
        FrmProjekt *p = frmProjekt();
        QCOMPARE(p->cboSyntax->count(), 34);
        QCOMPARE(p->cboSyntax->itemText(0), QString("<none>"));
        QCOMPARE(p->cboSyntax->itemText(33), QString("XSLT"));
        // The pick list is the language table's: every mode once, by the alphabet.
        QStringList sprachen;
        for (int i = 0; i < p->cboSyntax->count(); ++i)
            sprachen << p->cboSyntax->itemText(i);
        QCOMPARE(sprachen, standardsprachen());
        for (int i = 1; i < sprachen.size(); ++i) {
            QVERIFY(sprachen.at(i - 1).compare(sprachen.at(i), Qt::CaseInsensitive) < 0);
            // ... and each entry, chosen as the default, is a mode of its own.
            p->standardsyntax(sprachen.at(i));
            QCOMPARE(sprachmodus, sprachen.at(i));
            QVERIFY(ist_modus(sprachen.at(i)));
        }
        // Every name in kSprachen appears in the pick list.
        for (const Sprache &s : kSprachen)
            QVERIFY(sprachen.contains(QString::fromLatin1(s.name)));
        QStringList dateien;
        for (int i = 0; i < p->cboSyntaxdateien->count(); ++i)
            dateien << p->cboSyntaxdateien->itemText(i);
        // Of the files written, only PHP.snx and eigen.snx are offered. The lowercase php.snx,
        // purebasic.snx and rapidq.snx are left out, and so is the file without the .snx
        // extension.
        QVERIFY(dateien.contains("PHP.snx"));
        QVERIFY(dateien.contains("eigen.snx"));
        QVERIFY(!dateien.contains("php.snx"));
        QVERIFY(!dateien.contains("purebasic.snx"));
        QVERIFY(!dateien.contains("rapidq.snx"));
        QVERIFY(!dateien.contains("kein.txt"));
        p->einstellungen_geaendert = false;
        p->cboSyntax->setCurrentIndex(7);
        // setCurrentIndex alone does not emit activated, which is the signal the handler listens
        // to, so it is emitted by hand. Entry 7 of the sorted list is C/C++.
        emit p->cboSyntax->activated(7);
        QCOMPARE(p->txtStandardsyntax->text(), QString("C/C++"));
        QVERIFY(p->einstellungen_geaendert);
    }

    // The tab row shows which page is current: its picture changes with the page, and the
    // current tab's face differs from the others'.
    void aktueller_tab_ist_zu_sehen()
    {
        testumgebung::Programmordner ordner;
        FrmProjekt *p = frmProjekt();
        // The window must be shown and exposed, or grab() would not render the real tab faces.
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p));
        QTabBar *leiste = p->SSTab1->tabBar();
        // Samples one pixel of a tab's face, 2 pixels inside its bottom-left corner.
        auto flaeche = [leiste](int tab) {
            // A point inside the tab, clear of its caption: just inside its left edge.
            const QRect r = leiste->tabRect(tab);
            return leiste->grab().toImage().pixelColor(r.left() + 2, r.bottom() - 2);
        };
        p->SSTab1->setCurrentWidget(p->tabConfig);
        // The whole tab row while Config is current, compared later with the row once Run is
        // current.
        const QImage config = leiste->grab().toImage();
        const int c = p->SSTab1->indexOf(p->tabConfig), r = p->SSTab1->indexOf(p->tabRun);
        QVERIFY(flaeche(c) != flaeche(r));
        p->SSTab1->setCurrentWidget(p->tabRun);
        QVERIFY(leiste->grab().toImage() != config);
        QVERIFY(flaeche(c) != flaeche(r));
        // The current tab's face takes the palette's Window colour.
        QCOMPARE(flaeche(r), p->SSTab1->palette().color(QPalette::Window));
    }

    void projekttab_direkt()
    {
        testumgebung::Programmordner ordner;
        FrmProjekt *p = frmProjekt();
        // The tab is reached from every page, including itself.
        for (int i = 0; i < p->SSTab1->count(); ++i) {
            p->SSTab1->setCurrentIndex(i);
            p->fokus_auf_projekttab();
            QCOMPARE(p->SSTab1->tabText(p->SSTab1->currentIndex()), QString("&Projekte"));
        }
    }

    void aktivierung_waehlt_explorertab()
    {
        testumgebung::Programmordner ordner;
        FrmProjekt *p = frmProjekt();
        TabStreifen *tabs = frmMDIMain()->tabNavigation;
        // A document tab is added and selected, so that activation can be seen to select the
        // explorer's tab again.
        tabs->hinzufuegen("/a.htm 1", "a.htm", "/a.htm");
        tabs->auswaehlen("/a.htm 1");
        p->Form_Activate();
        QCOMPARE(tabs->ausgewaehlt(), QString("Projekt-Explorer"));
    }

    void splitter_grenzen()
    {
        testumgebung::Programmordner ordner;
        FrmProjekt *p = frmProjekt();
        // The project tab is shown first, and the height is raised to 700, so the tree, splitter
        // and notes have room to be laid out.
        p->fokus_auf_projekttab();
        p->resize(p->width(), 700);
        QVERIFY(!p->txtTodo->isHidden());
        Ziehleiste *s = p->picSplitterProjekt;
        const int baum_oben = p->trvProjekt->y();
        // Dragged far above the tree: snaps back to 240 twips below the tree's top.
        emit s->gedrueckt(s->geometry().center());
        emit s->bewegt(QPoint(10, -500));
        emit s->losgelassen(QPoint(10, -500));
        // 240 twips are 16 pixels.
        QCOMPARE(s->y(), baum_oben + 240 / 15);
        // The notes start right below the splitter.
        QCOMPARE(p->txtTodo->y(), s->y() + s->height());
        // Dragged far below: no lower than 365 twips above the tab's bottom.
        emit s->gedrueckt(s->geometry().center());
        emit s->bewegt(QPoint(10, 5000));
        emit s->losgelassen(QPoint(10, 5000));
        // 365 twips are 24.33 pixels, so a difference of one pixel is allowed for rounding.
        QVERIFY(qAbs(s->y() - (p->tabProjekte->height() - 365 / 15)) <= 1);
        // The tree stretches down at least to the splitter.
        QVERIFY(p->trvProjekt->y() + p->trvProjekt->height() >= s->y());
    }

    void navigation_zeigen()
    {
        testumgebung::Programmordner ordner;
        FrmProjekt *p = frmProjekt();
        // Navigation() loads and shows the navigation window and checks its menu entry.
        p->Navigation();
        FrmNavigation *n = frmNavigation_geladen();
        QVERIFY(n && n->isVisible());
        QVERIFY(p->mnuNavigation->isChecked());
        QCOMPARE(n->x(), 0);
        // The window sits 20 pixels above the bottom of the central area. For a central height of
        // 700 and a window height of 200, y is 480.
        QCOMPARE(n->y(), frmMDIMain()->centralWidget()->height() - n->height() - 20);
        // Closing it from its own menu also unchecks the explorer's menu entry.
        n->mnuClose_Click();
        QVERIFY(!n->isVisible());
        QVERIFY(!p->mnuNavigation->isChecked());
    }
};

KORVANE_TEST_MAIN(TstFrmProjekt)
#include "tst_frmprojekt.moc"
