/*
 * Drives the project explorer of FrmProjekt: building a project tree from groups, files, folders
 * and structure files, saving it with its notes file, loading it by path, combo box or file
 * dialog, and opening entries from the tree, the window list and the last session in
 * recentlist.ini. init gives every test a fresh testumgebung::Formtest and keeps pointers to its
 * folder and dialog recorder in m_po and m_d; cleanup destroys it. A test writes its files first,
 * starts the form with a drelkam.ini from ini() or drelkam_ini, queues dialog answers in m_d
 * before the handler that opens the dialog, and then compares the label, the tree, the files and
 * the recorded messages.
 */
#include "testumgebung.h"
#include "hauptformen.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "explorer/ordneransicht.h"
#include "explorer/projektbaum.h"
#include "platform/taskleiste.h"
#include "shell/einstellungsdateien.h"
#include "shell/frmmdimain.h"
#include "shell/frmnavigation.h"
#include "shell/frmrecent.h"
#include "shell/frmstart.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"

using dialoge::Antwort;

namespace {

// drelkam.ini with the extension list and the notes line as given.
QByteArray ini(const QByteArray &endungen = ".htm|.html|.hpj", const QByteArray &notizen = "True")
{
    // Entry 4 gets the extension list and entry 22 the notes switch; all other entries keep
    // drelkam_ini's defaults.
    return testumgebung::drelkam_ini({{4, endungen}, {22, notizen}});
}

QByteArray lies(const QString &pfad)
{
    QFile f(pfad);
    // Empty both for an empty file and for one that cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A stand-in structure editor that writes each argument it gets on a line of its own.
void zendrik_attrappe(const testumgebung::Programmordner &po)
{
    // Each argument is appended as its own line, so a path with blanks that arrives as one
    // argument shows as one line in argumente.txt.
    po.schreiben(QStringLiteral("struktur/zendrik"),
                 "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$(dirname \"$0\")/argumente.txt\"; done\n");
    // Without the owner's execute bit the script could not be started.
    QFile::setPermissions(po.pfad(QStringLiteral("struktur/zendrik")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QStringList offene_pfade()
{
    QStringList pfade;
    // Each index of fenster holding an editor window adds fensternamen's entry: the path, a blank
    // and a number, as in ".../a.htm 1".
    for (int i = 0; i < fenster.size(); ++i) {
        if (FrmHaupt *f = fenster_bei(i))
            pfade << fensternamen.at(i);
    }
    return pfade;
}

}  // namespace

// Projects in the explorer: saving and loading with notes, the save question, damaged
// files, the tree's editing commands, and opening from the tree and the last session.
class TstProjekte : public QObject {
    Q_OBJECT
    std::unique_ptr<testumgebung::Formtest> m_t;
    // Point into m_t; set anew by init and not valid after cleanup.
    testumgebung::Programmordner *m_po = nullptr;
    testumgebung::SkriptDialoge *m_d = nullptr;

    // Starts with ini()'s default settings unless others are given.
    FrmProjekt *starten(const QByteArray &einstellungen = ini()) { return m_t->starten(einstellungen); }
    QString pfad(const QString &rel) const { return m_po->pfad(rel); }

private slots:
    void init()
    {
        // A fresh environment per test function, so no project, file or message carries over.
        m_t = std::make_unique<testumgebung::Formtest>();
        m_po = &m_t->ordner;
        m_d = &m_t->dialoge;
    }
    void cleanup() { m_t.reset(); }

    void speichern_als_und_laden()
    {
        FrmProjekt *p = starten();
        p->txtGruppe->setText(QStringLiteral("Web"));
        // The group comes first; clicking it makes it the target for the file added next.
        p->btnGruppe_Click();
        p->trvProjekt_Click(p->trvProjekt->knoten(QStringLiteral("Web")));
        // The answer is queued before the handler opens its file dialog.
        m_d->datei_antwort(QStringLiteral("/site/index.htm"));
        p->mnuProjektDateienHinzu_Click();
        p->txtTodo->setPlainText(QStringLiteral("Größe\nprüfen\n"));
        QVERIFY(p->projekt_geaendert);

        // The name without ".hpj" gets it, so that the notes lie beside it.
        m_d->datei_antwort(pfad(QStringLiteral("demo")));
        QVERIFY(p->mnuProjektSpeichernAls_Click());
        QCOMPARE(p->lblProjekt->text(), pfad(QStringLiteral("demo.hpj")));
        QVERIFY(!p->projekt_geaendert);
        QCOMPARE(lies(pfad(QStringLiteral("demo.hpj"))),
                 QByteArray("Web\r\nWeb\r\n\r\n/site/index.htm\r\n/site/index.htm\r\nWeb\r\n"));
        // The notes text ends in a newline, so the file gets one CRLF for it and the final one on
        // top.
        QCOMPARE(lies(pfad(QStringLiteral("demo.ntz"))), QByteArray("Gr\xc3\xb6\xc3\x9f" "e\r\npr\xc3\xbc" "fen\r\n\r\n"));
        // The saved project appears in the project combo box by its file name.
        QCOMPARE(p->cboProjekte->findText(QStringLiteral("demo.hpj")) >= 0, true);

        p->mnuProjektNeu_Click();
        QCOMPARE(p->lblProjekt->text(), QStringLiteral("unbenannt"));
        QCOMPARE(p->trvProjekt->anzahl(), 0);
        // The combo entry is chosen and then loaded.
        p->cboProjekte->setCurrentIndex(p->cboProjekte->findText(QStringLiteral("demo.hpj")));
        p->projekt_laden(false);
        QCOMPARE(p->lblProjekt->text(), pfad(QStringLiteral("demo.hpj")));
        QCOMPARE(ProjektBaum::bild(p->trvProjekt->knoten(QStringLiteral("/site/index.htm"))), int(ProjektBaum::Datei));
        // The notes come back with their final newline.
        QCOMPARE(p->txtTodo->toPlainText(), QStringLiteral("Größe\nprüfen\n"));
        QVERIFY(!p->projekt_geaendert);
        // No message naming the project file means the load raised no error.
        QVERIFY(m_d->texte().filter(QStringLiteral("Projektdatei")).isEmpty());

        // Saving again gives the same bytes.
        QVERIFY(p->mnuProjektSpeichern_Click());
        QCOMPARE(lies(pfad(QStringLiteral("demo.hpj"))),
                 QByteArray("Web\r\nWeb\r\n\r\n/site/index.htm\r\n/site/index.htm\r\nWeb\r\n"));
    }

    // The project and its notes on a full disk: the save says so, the project stays
    // changed, and both files keep what they held.
    void speichern_auf_vollem_datentraeger()
    {
        testumgebung::KleinesDateisystem fs;
        // Skips, with the reason given, when no small file system can be set up.
        if (!fs.bereit())
            QSKIP(qPrintable(fs.grund()));
        FrmProjekt *p = starten();
        p->txtGruppe->setText(QStringLiteral("Web"));
        p->btnGruppe_Click();
        p->txtTodo->setPlainText(QStringLiteral("prüfen"));
        // The first save must succeed on the small file system, to give the bytes both files
        // should keep.
        m_d->datei_antwort(fs.pfad(QStringLiteral("p.hpj")));
        QVERIFY(p->mnuProjektSpeichernAls_Click());
        const QByteArray projekt = lies(fs.pfad(QStringLiteral("p.hpj")));
        const QByteArray notizen = lies(fs.pfad(QStringLiteral("p.ntz")));
        QVERIFY(!projekt.isEmpty() && !notizen.isEmpty());
        p->trvProjekt_Click(p->trvProjekt->knoten(QStringLiteral("Web")));
        // A 3000-character path and 3000 characters of notes make the next save larger than the
        // old files, so it cannot fit once the disk is filled.
        m_d->datei_antwort(QStringLiteral("/site/") + QString(3000, QLatin1Char('a')) + QStringLiteral(".htm"));
        p->mnuProjektDateienHinzu_Click();
        p->txtTodo->setPlainText(QString(3000, QLatin1Char('n')));
        fs.fuellen();
        m_d->leeren();
        QVERIFY(!p->mnuProjektSpeichern_Click());
        QCOMPARE(m_d->texte(), QStringList{QStringLiteral("Projektdatei konnte nicht gespeichert werden !")});
        QVERIFY(p->projekt_geaendert);
        // Neither file is cut short or replaced by the failed save.
        QCOMPARE(lies(fs.pfad(QStringLiteral("p.hpj"))), projekt);
        QCOMPARE(lies(fs.pfad(QStringLiteral("p.ntz"))), notizen);
        // Cleared by hand, so the project counts as unchanged after this test.
        p->projekt_geaendert = false;
    }

    // The project, or its notes beside it, saved onto what is no regular file: the save
    // says so, the project stays unnamed and changed, and the FIFO, socket or folder (or
    // the link and the FIFO it leads to, as to a device) stays as it was.
    void speichern_auf_keine_regulaere_datei_data()
    {
        QTest::addColumn<QString>("name");  // which of the two files it is
        QTest::addColumn<QString>("art");   // a kind of testumgebung::Sonderdatei
        // Eight rows: each of the two files against each of four kinds.
        for (const char *name : {"p.hpj", "p.ntz"})
            for (const char *art : {"fifo", "socket", "ordner", "link-fifo"})
                QTest::addRow("%s: %s", name, art) << QString::fromLatin1(name) << QString::fromLatin1(art);
    }
    void speichern_auf_keine_regulaere_datei()
    {
        QFETCH(QString, name);
        QFETCH(QString, art);
        // The special file is made before the form starts and must be ready.
        testumgebung::Sonderdatei sonder(pfad(name), art);
        QVERIFY(sonder.bereit());
        FrmProjekt *p = starten();
        p->txtGruppe->setText(QStringLiteral("Web"));
        p->btnGruppe_Click();
        p->txtTodo->setPlainText(QStringLiteral("prüfen"));
        m_d->leeren();
        // The answer is the project path; for "p.ntz" that path is free and only the notes file
        // beside it is special.
        m_d->datei_antwort(pfad(QStringLiteral("p.hpj")));
        QVERIFY(!p->mnuProjektSpeichernAls_Click());
        QCOMPARE(m_d->meldungen().size(), 2);  // the file dialog, then the message
        QCOMPARE(m_d->texte().last(), QStringLiteral("Projektdatei konnte nicht gespeichert werden !"));
        QCOMPARE(p->lblProjekt->text(), QStringLiteral("unbenannt"));
        QVERIFY(p->projekt_geaendert);
        // The special file, and for "link-fifo" the link and its target, are as before.
        QVERIFY(sonder.unversehrt());
        p->projekt_geaendert = false;
    }

    // A name with a line break would shift every later line of the project file: it is
    // refused when added, and the project saves and loads with all its nodes.
    void name_mit_zeilenumbruch_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("name");
        // An LF in a file chosen in the dialog.
        QTest::newRow("datei-lf") << "dateien" << "/x/b\n.htm";
        // A lone CR is refused as well.
        QTest::newRow("datei-cr") << "dateien" << "/x/b\r.htm";
        // A window-list entry, whose number is cut at the last blank before the name is used.
        QTest::newRow("fensterliste") << "fenster" << "/x/zwei\nzeilen.htm";
        QTest::newRow("ordner") << "ordner" << "/ordner\nneu";
        // A group name holding CR LF.
        QTest::newRow("gruppe") << "gruppe" << "G\r\nH";
        // The broken name goes into txtPosition for btnNode_Click.
        QTest::newRow("knoten") << "knoten" << "K\nL";
    }
    void name_mit_zeilenumbruch()
    {
        QFETCH(QString, weg);
        QFETCH(QString, name);
        FrmProjekt *p = starten();
        p->txtGruppe->setText(QStringLiteral("Web"));
        p->btnGruppe_Click();
        p->trvProjekt_Click(p->trvProjekt->knoten(QStringLiteral("Web")));
        m_d->datei_antwort(QStringLiteral("/site/a.htm"));
        p->mnuProjektDateienHinzu_Click();
        m_d->datei_antwort(pfad(QStringLiteral("p.hpj")));
        // Saved once with its group and one file, to compare the later save byte for byte.
        QVERIFY(p->mnuProjektSpeichernAls_Click());
        const QByteArray vorher = lies(pfad(QStringLiteral("p.hpj")));
        // Cleared so only the refusal message is counted below.
        m_d->leeren();

        p->trvProjekt_Click(p->trvProjekt->knoten(QStringLiteral("Web")));
        if (weg == QStringLiteral("dateien")) {
            m_d->datei_antwort(name);
            p->mnuProjektDateienHinzu_Click();
        } else if (weg == QStringLiteral("fenster")) {
            // The entry gets a number after a blank, like the window list's own entries; " 4" is
            // cut off, leaving the name with its LF.
            p->lstFenster->addItem(name + QStringLiteral(" 4"));
            p->lstFenster->setCurrentRow(0);
            p->mnuProjektDateiHinzu_Click();
        } else if (weg == QStringLiteral("ordner")) {
            m_d->datei_antwort(name);
            p->mnuProjektOrdnerHinzu_Click();
        } else if (weg == QStringLiteral("gruppe")) {
            p->txtGruppe->setText(name);
            p->btnGruppe_Click();
        } else {
            p->txtPosition->setText(name);
            p->txtNode->setText(QStringLiteral("Knoten"));
            p->btnNode_Click();
        }
        QStringList meldungen;
        // Only message boxes count; file dialogs are recorded too but are not the refusal.
        for (const testumgebung::Meldung &m : m_d->meldungen())
            if (m.art == testumgebung::Meldung::Art::Meldung)
                meldungen << m.text;
        QCOMPARE(meldungen,
                 QStringList{QStringLiteral("Ein Name mit Zeilenumbruch kann nicht ins Projekt aufgenommen werden !")});
        // Still the group and its one file.
        QCOMPARE(p->trvProjekt->anzahl(), 2);
        QVERIFY(p->mnuProjektSpeichern_Click());
        // The project saved now has the same bytes as before, so nothing was added.
        QCOMPARE(lies(pfad(QStringLiteral("p.hpj"))), vorher);
        p->mnuProjektNeu_Click();
        // Reloading gives both nodes and no project-file error.
        p->projekt_laden_pfad(pfad(QStringLiteral("p.hpj")));
        QCOMPARE(p->trvProjekt->anzahl(), 2);
        QVERIFY(m_d->texte().filter(QStringLiteral("Projektdatei")).isEmpty());
    }

    void unbenannt_speichern_abgebrochen()
    {
        FrmProjekt *p = starten();
        p->txtGruppe->setText(QStringLiteral("Web"));
        p->btnGruppe_Click();
        // No answer is queued, so the save-as dialog of the untitled project comes back empty.
        p->mnuProjektSpeichern_Click();
        QCOMPARE(m_d->texte().last(), QStringLiteral("Projektdatei konnte nicht gespeichert werden !"));
        // The first recorded entry is that save dialog.
        QCOMPARE(m_d->meldungen().first().art, testumgebung::Meldung::Art::DateiSpeichern);
        QCOMPARE(p->lblProjekt->text(), QStringLiteral("unbenannt"));
        QVERIFY(p->projekt_geaendert);
    }

    // A damaged file leaves its nodes untitled: no save can put them into another file.
    void beschaedigte_datei_ueberschreibt_nichts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The second node lacks its parent line.
        QTest::newRow("abgeschnitten") << QByteArray("Neu\r\nNeu\r\n\r\n/n.htm\r\n/n.htm\r\n");
        // The node names "Fehlt" as its parent, which is no node in the file.
        QTest::newRow("eltern-fehlt") << QByteArray("/n.htm\r\n/n.htm\r\nFehlt\r\n");
    }
    void beschaedigte_datei_ueberschreibt_nichts()
    {
        QFETCH(QByteArray, bytes);
        const QByteArray alt("Alt\r\nAlt\r\n\r\n");
        m_po->schreiben(QStringLiteral("projekte/alt.hpj"), alt);
        m_po->schreiben(QStringLiteral("projekte/kaputt.hpj"), bytes);
        FrmProjekt *p = starten();
        // A good project is loaded first, so the label names alt.hpj before the damaged one.
        p->projekt_laden_pfad(pfad(QStringLiteral("projekte/alt.hpj")));
        QCOMPARE(p->lblProjekt->text(), pfad(QStringLiteral("projekte/alt.hpj")));
        p->projekt_laden_pfad(pfad(QStringLiteral("projekte/kaputt.hpj")));
        QCOMPARE(m_d->texte(), QStringList{"Projektdatei konnte nicht geöffnet werden !"});
        // The damaged load leaves the project untitled, so the save below cannot reach alt.hpj or
        // kaputt.hpj.
        QCOMPARE(p->lblProjekt->text(), QStringLiteral("unbenannt"));
        p->mnuProjektSpeichern_Click();  // save-as dialog, cancelled
        QCOMPARE(lies(pfad(QStringLiteral("projekte/alt.hpj"))), alt);
        // The damaged file is left as it was.
        QCOMPARE(lies(pfad(QStringLiteral("projekte/kaputt.hpj"))), bytes);
    }

    // A project file past what the editor takes (a sparse one, which the explorer read
    // whole, gigabytes, before it reported it) is refused unread, with the reason, and the
    // project stays untitled; notes past it are left out as notes that cannot be read are,
    // and the project opens.
    void zu_grosse_datei_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QStringList>("meldungen");
        // The message gives the file's size and the largest size the editor takes, with dots
        // grouping the digits.
        QTest::newRow("project file") << "gross.hpj"
            << QStringList{"Projektdatei konnte nicht geöffnet werden !\nDie Datei ist mit 2.307.020.800 Bytes zu "
                           "groß: der Editor fasst höchstens 2.013.265.920 Bytes."};
        // A notes file of that size shows no message; the project loads with empty notes.
        QTest::newRow("notes") << "gross.ntz" << QStringList{};
    }
    void zu_grosse_datei()
    {
        QFETCH(QString, datei);
        QFETCH(QStringList, meldungen);
        // Both files are written normally first; then the one named in the row is grown to
        // 2,307,020,800 bytes.
        m_po->schreiben(QStringLiteral("projekte/gross.hpj"), "Alt\r\nAlt\r\n\r\n");
        m_po->schreiben(QStringLiteral("projekte/gross.ntz"), "Notiz\r\n");
        QVERIFY(testumgebung::duenne_datei(pfad(QStringLiteral("projekte/") + datei), 2'307'020'800));
        FrmProjekt *p = starten();
        p->projekt_laden_pfad(pfad(QStringLiteral("projekte/gross.hpj")));
        QCOMPARE(m_d->texte(), meldungen);
        const bool geladen = meldungen.isEmpty();
        QCOMPARE(p->lblProjekt->text(),
                 geladen ? pfad(QStringLiteral("projekte/gross.hpj")) : QStringLiteral("unbenannt"));
        // Loaded, the project has its one node "Alt"; refused, none.
        QCOMPARE(p->trvProjekt->anzahl(), geladen ? 1 : 0);
        QCOMPARE(p->txtTodo->toPlainText(), QString());
        QVERIFY(!p->projekt_geaendert);
        // The file keeps its size: loading neither cuts nor rewrites it.
        QCOMPARE(QFileInfo(pfad(QStringLiteral("projekte/") + datei)).size(), qint64(2'307'020'800));
    }

    // Yes to the save question saves the changed project into its own file, never into
    // the file about to be loaded.
    void speicherabfrage_vor_dem_wechsel()
    {
        m_po->schreiben(QStringLiteral("a.hpj"), "A\r\nA\r\n\r\n");
        m_po->schreiben(QStringLiteral("b.hpj"), "B\r\nB\r\n\r\n");
        FrmProjekt *p = starten();
        // A is loaded and then changed, so the next load must ask first.
        p->projekt_laden_pfad(pfad(QStringLiteral("a.hpj")));
        p->txtGruppe->setText(QStringLiteral("A2"));
        p->btnGruppe_Click();
        // Ja is queued for the question that loading b.hpj asks.
        m_d->antwort(Antwort::Ja);
        p->projekt_laden_pfad(pfad(QStringLiteral("b.hpj")));
        QCOMPARE(m_d->meldungen().first().titel, QStringLiteral("Speicherabfrage"));
        QCOMPARE(m_d->texte().first(), QStringLiteral("Projektexplorer: Projekt geändert !\r\nÄnderungen jetzt speichern ?"));
        // The new group goes into a.hpj after the old one.
        QCOMPARE(lies(pfad(QStringLiteral("a.hpj"))), QByteArray("A\r\nA\r\n\r\nA2\r\nA2\r\n\r\n"));
        // b.hpj is untouched by the save and is then the loaded project.
        QCOMPARE(lies(pfad(QStringLiteral("b.hpj"))), QByteArray("B\r\nB\r\n\r\n"));
        QCOMPARE(p->lblProjekt->text(), pfad(QStringLiteral("b.hpj")));
        QVERIFY(p->trvProjekt->enthaelt(QStringLiteral("B")));
    }

    // A project of 200,000 nodes, each the child of the one before: loaded, replaced by a
    // new project, loaded again and replaced by another project file.
    void tiefes_projekt_neu_und_wechsel()
    {
        QByteArray bytes;
        for (int i = 0; i < 200000; ++i) {
            const QByteArray s = "/w/" + QByteArray::number(i);
            // Node i's parent line names node i-1, and node 0's is empty: a chain 200,000 deep.
            bytes += s + "\r\n" + s + "\r\n" + (i == 0 ? QByteArray() : "/w/" + QByteArray::number(i - 1)) + "\r\n";
        }
        m_po->schreiben(QStringLiteral("tief.hpj"), bytes);
        m_po->schreiben(QStringLiteral("b.hpj"), "B\r\nB\r\n\r\n");
        FrmProjekt *p = starten();
        // Shown, so the tree is a visible widget with a view to lay out.
        p->show();
        p->projekt_laden_pfad(pfad(QStringLiteral("tief.hpj")));
        QCOMPARE(p->trvProjekt->anzahl(), 200000);
        // A new project empties all 200,000 nodes.
        p->mnuProjektNeu_Click();
        QCOMPARE(p->trvProjekt->anzahl(), 0);
        QCOMPARE(p->lblProjekt->text(), QStringLiteral("unbenannt"));
        p->projekt_laden_pfad(pfad(QStringLiteral("tief.hpj")));
        // Loading b.hpj replaces the loaded deep project.
        p->projekt_laden_pfad(pfad(QStringLiteral("b.hpj")));
        QCOMPARE(p->trvProjekt->anzahl(), 1);
        QVERIFY(p->trvProjekt->enthaelt(QStringLiteral("B")));
        // The form, and the tree with it, goes while the deep project is loaded.
        p->projekt_laden_pfad(pfad(QStringLiteral("tief.hpj")));
        // The test ends with the deep tree loaded.
        QCOMPARE(p->trvProjekt->anzahl(), 200000);
    }

    // A project nested 30,000 groups deep, opened from its top by keypad "*", by adding a
    // file to its deepest group (the tree scrolls to the new file, opening every group
    // above it), and then laid out anew (a resize, the top shut and opened again, a node
    // added): the tree view lays out by calling itself once per open level, which such a
    // chain overflowed. The first thousand levels open, the ones below stay shut.
    void tiefes_projekt_aufklappen_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("danach");
        QTest::newRow("keypad *") << "stern" << "";
        QTest::newRow("keypad *, then a resize") << "stern" << "groesse";
        QTest::newRow("keypad *, then - and + on the top") << "stern" << "zu-auf";
        QTest::newRow("keypad *, then a node added") << "stern" << "knoten";
        QTest::newRow("a file added to the deepest group") << "datei" << "groesse";
    }
    void tiefes_projekt_aufklappen()
    {
        QFETCH(QString, weg);
        QFETCH(QString, danach);
        // 30,000 levels, far more than the levels the tree opens.
        const int n = 30000;
        QByteArray bytes;
        for (int i = 0; i < n; ++i) {
            const QByteArray s = "/w/" + QByteArray::number(i);
            bytes += s + "\r\n" + s + "\r\n" + (i == 0 ? QByteArray() : "/w/" + QByteArray::number(i - 1)) + "\r\n";
        }
        m_po->schreiben(QStringLiteral("tief.hpj"), bytes);
        FrmProjekt *p = starten();
        p->show();
        p->projekt_laden_pfad(pfad(QStringLiteral("tief.hpj")));
        ProjektBaum *baum = p->trvProjekt;
        QCOMPARE(baum->anzahl(), n);
        // Node i, found by its key "/w/i".
        auto knoten = [baum](int i) { return baum->knoten(QStringLiteral("/w/%1").arg(i)); };
        // processEvents delivers what is queued and the repaint forces the layout still pending,
        // so any deep recursion happens inside the test.
        auto layout = [baum] {
            QCoreApplication::processEvents();
            baum->viewport()->repaint();  // lays out whatever is still due
        };

        if (weg == QLatin1String("stern")) {
            baum->setCurrentItem(knoten(0));
            // In a QTreeView, keypad "*" expands every node below the current one; here it starts
            // at the top.
            QTest::keyClick(baum, Qt::Key_Asterisk, Qt::KeypadModifier);
        } else {
            // Clicking the deepest node makes it the target of the file added next.
            p->trvProjekt_Click(knoten(n - 1));
            m_d->datei_antwort(QStringLiteral("/site/tief.htm"));
            p->mnuProjektDateienHinzu_Click();
            QVERIFY(baum->enthaelt(QStringLiteral("/site/tief.htm")));
        }
        layout();
        if (danach == QLatin1String("groesse")) {
            // A resize lays the tree out again across every open level.
            baum->resize(baum->width() + 40, baum->height() + 40);
            layout();
        } else if (danach == QLatin1String("zu-auf")) {
            baum->setCurrentItem(knoten(0));
            // "-" shuts the top and "+" opens it again, which lays out the same open levels a
            // second time.
            QTest::keyClick(baum, Qt::Key_Minus);
            layout();
            QVERIFY(!knoten(0)->isExpanded());
            QTest::keyClick(baum, Qt::Key_Plus);
            layout();
        } else if (danach == QLatin1String("knoten")) {
            // "/w/500" lies inside the open levels, so adding under it changes a visible part of
            // the tree.
            QVERIFY(baum->hinzufuegen(QStringLiteral("/w/500"), ProjektBaum::Kind, QStringLiteral("neu"),
                                      QStringLiteral("neu"), ProjektBaum::Datei));
            layout();
        }
        // kOffeneEbenen is the number of levels that open, counted from node 0.
        const int offen = ProjektBaum::kOffeneEbenen;
        QVERIFY(knoten(0)->isExpanded());
        QVERIFY(knoten(offen - 1)->isExpanded());
        // The node at the limit stays shut, and so does the one above the deepest.
        QVERIFY(!knoten(offen)->isExpanded());
        QVERIFY(!knoten(n - 2)->isExpanded());
        // Node offen shows as a row since its parent offen-1 is open; node offen+1 has none, as
        // its parent is shut.
        QVERIFY(baum->visualItemRect(knoten(offen)).height() > 0);  // a row, under the last open level
        QCOMPARE(baum->visualItemRect(knoten(offen + 1)).height(), 0);
    }

    void ordneransicht_beginnt_im_projektordner_data()
    {
        QTest::addColumn<QString>("projektordner");
        QTest::addColumn<bool>("dort");
        // An existing folder in entry 1 becomes the folder view's root.
        QTest::newRow("ordner") << "projekte" << true;
        // A folder that does not exist, and an empty entry in the next row, both give the home
        // folder with native separators.
        QTest::newRow("fehlt") << "gibt-es-nicht" << false;
        QTest::newRow("leer") << "" << false;
    }
    void ordneransicht_beginnt_im_projektordner()
    {
        QFETCH(QString, projektordner);
        QFETCH(bool, dort);
        // The folder is made so the "ordner" row points at something real.
        QDir(m_po->ordner()).mkpath(QStringLiteral("projekte"));
        const QString o = projektordner.isEmpty() ? QString() : pfad(projektordner);
        FrmProjekt *p = m_t->starten(testumgebung::drelkam_ini({{1, o.toUtf8()}}));
        QCOMPARE(p->FileManager->wurzel(), dort ? o : QDir::toNativeSeparators(QDir::homePath()));
    }

    void oeffnen_ueber_dialog()
    {
        m_po->schreiben(QStringLiteral("p/a.hpj"), "G\r\nG\r\n\r\n");
        m_po->schreiben(QStringLiteral("p/a.ntz"), "Notiz\r\n");
        FrmProjekt *p = starten();
        m_d->datei_antwort(pfad(QStringLiteral("p/a.hpj")));
        p->mnuProjektOpen_Click();
        QCOMPARE(m_d->meldungen().first().titel, QStringLiteral("Projekt öffnen"));
        // The file-type filter is recorded as the first entry's text, in "text|pattern" form.
        QCOMPARE(m_d->meldungen().first().text, QStringLiteral("Korvane HTML Editor 32 - Projekt (*.hpj)|*.hpj"));
        QCOMPARE(p->lblProjekt->text(), pfad(QStringLiteral("p/a.hpj")));
        // The notes are read without the file's final CRLF.
        QCOMPARE(p->txtTodo->toPlainText(), QStringLiteral("Notiz"));
        QVERIFY(!p->projekt_geaendert);
        // Cancelling the dialog leaves a new, empty project.
        p->mnuProjektOpen_Click();
        QCOMPARE(p->lblProjekt->text(), QStringLiteral("unbenannt"));
        QCOMPARE(p->trvProjekt->anzahl(), 0);
        QCOMPARE(p->txtTodo->toPlainText(), QString());
    }

    // Loading a project into the explorer grows with its nodes, not with their square: ten
    // times the nodes take about ten times as long (the time includes the events it leaves).
    void grosses_projekt_laedt_linear()
    {
        auto schreiben = [this](const QString &name, int gruppen) {
            QByteArray bytes;
            for (int g = 0; g < gruppen; ++g) {
                const QByteArray gruppe = "Gruppe " + QByteArray::number(g);
                // Each group is one node plus 49 file nodes: 10 groups give 500, 100 give 5,000.
                bytes += gruppe + "\r\n" + gruppe + "\r\n\r\n";
                for (int d = 0; d < 49; ++d) {
                    const QByteArray datei = "/web/" + QByteArray::number(g) + "/seite" + QByteArray::number(d) + ".htm";
                    bytes += datei + "\r\n" + datei + "\r\n" + gruppe + "\r\n";
                }
            }
            m_po->schreiben(name, bytes);
        };
        schreiben(QStringLiteral("klein.hpj"), 10);
        schreiben(QStringLiteral("gross.hpj"), 100);
        FrmProjekt *p = starten();
        p->show();
        // The project tab is brought forward so the tree is laid out while loading.
        p->fokus_auf_projekttab();
        auto laden = [&](const QString &name) {
            return testumgebung::kuerzeste_ms(5, [&] {
                p->projekt_laden_pfad(pfad(name));
                // processEvents runs inside the timed part, so deferred work from the load is
                // counted.
                QCoreApplication::processEvents();
            });
        };
        const double klein = laden(QStringLiteral("klein.hpj"));
        QCOMPARE(p->trvProjekt->anzahl(), 500);
        const double gross = laden(QStringLiteral("gross.hpj"));
        QCOMPARE(p->trvProjekt->anzahl(), 5000);
        qInfo("500 nodes %.1f ms, 5000 nodes %.1f ms", klein, gross);
        // Linear growth gives about 10 times; 20 times plus 5 ms allows 205 ms for 5,000 nodes
        // when 500 take 10 ms.
        QVERIFY2(gross < 20 * klein + 5,
                 qPrintable(QStringLiteral("500 nodes %1 ms, 5000 nodes %2 ms").arg(klein).arg(gross)));
    }

    void fensterliste_klick()
    {
        m_po->schreiben(QStringLiteral("a.htm"), "a");
        m_po->schreiben(QStringLiteral("b.htm"), "b");
        FrmProjekt *p = starten();
        FrmHaupt *a = datei_oeffnen(pfad(QStringLiteral("a.htm")));
        QVERIFY(datei_oeffnen(pfad(QStringLiteral("b.htm"))));
        // Row 0 is a.htm, opened first, while b.htm is the active window.
        p->lstFenster->setCurrentRow(0);
        p->lstFenster_Click();
        // QTRY_COMPARE, as activating the window may go through the event loop.
        QTRY_COMPARE(frmMDIMain()->mdi->activeSubWindow()->widget(), static_cast<QWidget *>(a));
        QCOMPARE(m_d->texte(), QStringList());
        // A window gone without leaving the lists cannot be brought forward.
        delete a;
        // The entry for a is still in the list.
        p->lstFenster->setCurrentRow(0);
        p->lstFenster_Click();
        QCOMPARE(m_d->texte(), QStringList{"Fensterhandle ungültig !"});
    }

    void baumbefehle()
    {
        FrmProjekt *p = starten();
        // txtGruppe is still empty.
        p->btnGruppe_Click();
        QCOMPARE(m_d->texte().last(), QStringLiteral("Kein Gruppenname vergeben !"));
        // Adding "Web" twice: the second gives the duplicate message.
        for (const char *g : {"Web", "Web"}) {
            p->txtGruppe->setText(QString::fromLatin1(g));
            p->btnGruppe_Click();
        }
        QCOMPARE(m_d->texte().last(), QStringLiteral("Gruppe in diesem Projekt schon vorhanden !"));

        // A click in the position list does not change where files go.
        p->trvProjekt_Click(p->trvProjekt->knoten(QStringLiteral("Web")));
        // Row 1 of the position list is chosen after "Web" was clicked.
        p->lstPosition->setCurrentRow(1);
        p->lstPosition_Click();
        m_d->datei_antwort(QStringLiteral("/x/b.htm"));
        p->mnuProjektDateienHinzu_Click();
        QCOMPARE(p->trvProjekt->knoten(QStringLiteral("/x/b.htm"))->parent(), p->trvProjekt->knoten(QStringLiteral("Web")));

        // The window list's entry loses its number at the last blank, whatever its width.
        p->lstFenster->addItems({QStringLiteral("/x/a 1 7"), QStringLiteral("/x/c.htm 1234"), QStringLiteral("unbenannt 3")});
        // "/x/a 1 7" becomes "/x/a 1" and "/x/c.htm 1234" becomes "/x/c.htm".
        p->lstFenster->setCurrentRow(0);
        p->mnuProjektDateiHinzu_Click();
        p->lstFenster->setCurrentRow(1);
        p->mnuProjektDateiHinzu_Click();
        QVERIFY(p->trvProjekt->enthaelt(QStringLiteral("/x/a 1")));
        QVERIFY(p->trvProjekt->enthaelt(QStringLiteral("/x/c.htm")));
        // Row 1 again: "/x/c.htm" is already in the project.
        p->mnuProjektDateiHinzu_Click();
        QCOMPARE(m_d->texte().last(),
                 QStringLiteral("Keine Datei ausgewählt oder schon im Projekt vorhanden oder noch keine Gruppe "
                                "hinzugefügt bzw. ausgewählt !"));
        // "unbenannt 3" names an untitled window, which has no file to add.
        p->lstFenster->setCurrentRow(2);
        p->mnuProjektDateiHinzu_Click();
        QCOMPARE(m_d->texte().last(), QStringLiteral("Keine Datei zum Hinzufügen ausgewählt !"));

        // Folder entries take no children.
        m_d->datei_antwort(QStringLiteral("/ordner"));
        // The folder node gets the key "Ordner: /ordner".
        p->mnuProjektOrdnerHinzu_Click();
        QCOMPARE(ProjektBaum::bild(p->trvProjekt->knoten(QStringLiteral("Ordner: /ordner"))), int(ProjektBaum::Ordner));
        m_d->datei_antwort(QStringLiteral("/ordner"));
        p->mnuProjektOrdnerHinzu_Click();
        QCOMPARE(m_d->texte().last(), QStringLiteral("Verzeichnis schon im Projekt vorhanden !"));
        // The folder message comes although "/x/a 1" is already in the project, so the folder
        // check comes first.
        p->trvProjekt_Click(p->trvProjekt->knoten(QStringLiteral("Ordner: /ordner")));
        p->lstFenster->setCurrentRow(0);
        p->mnuProjektDateiHinzu_Click();
        QCOMPARE(m_d->texte().last(), QStringLiteral("Ein Ordner bzw. Strukturdatei darf keine Untereinträge haben !"));

        // Removing takes the marked entry with its children.
        p->trvProjekt_Click(p->trvProjekt->knoten(QStringLiteral("Web")));
        p->mnuProjektEintragEntfernen_Click();
        QVERIFY(!p->trvProjekt->enthaelt(QStringLiteral("/x/b.htm")));
        // After the removal nothing is marked, so a second remove asks for a mark.
        p->mnuProjektEintragEntfernen_Click();
        QCOMPARE(m_d->texte().last(), QStringLiteral("Erst Eintrag markieren !"));
        QVERIFY(p->projekt_geaendert);
    }

    // The commands act on what the user sees marked: the node marked with the keys, the
    // window-list entry marked last, and nothing left from a tree that was emptied.
    void markierung_wie_sichtbar()
    {
        FrmProjekt *p = starten();
        p->show();
        p->fokus_auf_projekttab();
        for (const char *g : {"A", "B", "C"}) {
            p->txtGruppe->setText(QString::fromLatin1(g));
            p->btnGruppe_Click();
        }
        QTreeWidgetItem *a = p->trvProjekt->knoten(QStringLiteral("A"));
        // Current item and click handler agree on "A" before the key moves the current node.
        p->trvProjekt->setCurrentItem(a);
        p->trvProjekt_Click(a);
        p->trvProjekt->setFocus();
        // Down moves the current node to "B", and knotenbezug follows without a click.
        QTest::keyClick(p->trvProjekt, Qt::Key_Down);
        QCOMPARE(p->knotenbezug, QStringLiteral("B"));

        // Windows activated one after the other leave several entries marked.
        p->lstFenster->addItems({QStringLiteral("/x/a.htm 1"), QStringLiteral("/x/b.htm 2")});
        // Row 0 stays selected while row 1 becomes current and selected.
        p->lstFenster->item(0)->setSelected(true);
        p->lstFenster->setCurrentRow(1);
        p->lstFenster->item(1)->setSelected(true);
        // Only the current row, "/x/b.htm", goes in, under "B", which opens to show it.
        p->mnuProjektDateiHinzu_Click();
        QCOMPARE(p->trvProjekt->knoten(QStringLiteral("/x/b.htm"))->parent(), p->trvProjekt->knoten(QStringLiteral("B")));
        QVERIFY(!p->trvProjekt->enthaelt(QStringLiteral("/x/a.htm")));
        QVERIFY(p->trvProjekt->knoten(QStringLiteral("B"))->isExpanded());

        // After removing, no neighbour stands in for the removed node.
        p->mnuProjektEintragEntfernen_Click();
        QVERIFY(!p->trvProjekt->enthaelt(QStringLiteral("B")));
        QCOMPARE(p->knotenbezug, QString());
        p->mnuProjektEintragEntfernen_Click();
        QCOMPARE(m_d->texte().last(), QStringLiteral("Erst Eintrag markieren !"));

        // A new project forgets the mark of the old one, even for a node of the same key.
        p->trvProjekt_Click(p->trvProjekt->knoten(QStringLiteral("C")));
        p->mnuProjektNeu_Click();
        p->txtGruppe->setText(QStringLiteral("C"));
        // The new "C" has the same key as the one marked before.
        p->btnGruppe_Click();
        p->mnuProjektEintragEntfernen_Click();
        QCOMPARE(m_d->texte().last(), QStringLiteral("Erst Eintrag markieren !"));
        QVERIFY(p->trvProjekt->enthaelt(QStringLiteral("C")));
        m_d->datei_antwort(QStringLiteral("/x/c.htm"));
        // With no mark the file has no target and is not added.
        p->mnuProjektDateienHinzu_Click();
        QVERIFY(!p->trvProjekt->enthaelt(QStringLiteral("/x/c.htm")));
    }

    void strukturdatei()
    {
        zendrik_attrappe(*m_po);
        FrmProjekt *p = starten();
        // The structure file is named after the project, so an untitled project has none.
        p->mnuProjektStruktur_Click();
        QCOMPARE(m_d->texte().last(), QStringLiteral("Projekt noch nicht gespeichert!"));

        // A structure file left on disk keeps its content; the editor gets its path as one
        // argument, blanks and all.
        m_po->schreiben(QStringLiteral("mit blank/demo.str"), "alt");
        m_d->datei_antwort(pfad(QStringLiteral("mit blank/demo.hpj")));
        QVERIFY(p->mnuProjektSpeichernAls_Click());
        // Adds the "Strukt: " node and starts the structure editor with the .str path.
        p->mnuProjektStruktur_Click();
        const QString str = pfad(QStringLiteral("mit blank/demo.str"));
        QCOMPARE(lies(str), QByteArray("alt"));
        QTreeWidgetItem *knoten = p->trvProjekt->knoten(QStringLiteral("Strukt: ") + str);
        QVERIFY(knoten);
        QCOMPARE(ProjektBaum::bild(knoten), int(ProjektBaum::Struktur));
        // QTRY_COMPARE waits for the started script; one line means the path came as one argument.
        QTRY_COMPARE(lies(pfad(QStringLiteral("struktur/argumente.txt"))), str.toUtf8() + "\n");
        p->mnuProjektStruktur_Click();
        QCOMPARE(m_d->texte().last(), QStringLiteral("Strukturdatei schon im Projekt vorhanden !"));

        // Double click starts the editor again with the path.
        p->trvProjekt_DblClick(knoten);
        // The double click gives the node the open picture.
        QCOMPARE(ProjektBaum::offenbild(knoten), int(ProjektBaum::Offen));
        QTRY_COMPARE(lies(pfad(QStringLiteral("struktur/argumente.txt"))), (str + "\n" + str + "\n").toUtf8());
    }

    void doppelklick_oeffnet_datei()
    {
        m_po->schreiben(QStringLiteral("web/a.htm"), "<p>a</p>");
        m_po->schreiben(QStringLiteral("web/b.css"), "p{}");
        // ".htm;.php" lists .htm but not .css.
        FrmProjekt *p = starten(ini(".htm;.php"));
        p->txtGruppe->setText(QStringLiteral("G"));
        p->btnGruppe_Click();
        p->trvProjekt_Click(p->trvProjekt->knoten(QStringLiteral("G")));
        for (const char *d : {"web/a.htm", "web/b.css"}) {
            m_d->datei_antwort(pfad(QString::fromLatin1(d)));
            p->mnuProjektDateienHinzu_Click();
        }
        // "b.css" is not a listed type and opens nothing.
        p->trvProjekt_DblClick(p->trvProjekt->knoten(pfad(QStringLiteral("web/b.css"))));
        QCOMPARE(offene_pfade(), QStringList());
        p->trvProjekt_DblClick(p->trvProjekt->knoten(pfad(QStringLiteral("web/a.htm"))));
        // a.htm opens, its window-list name ending in " 1".
        QCOMPARE(offene_pfade(), QStringList{pfad(QStringLiteral("web/a.htm")) + QStringLiteral(" 1")});
        // A group's double click only changes its picture.
        p->trvProjekt_DblClick(p->trvProjekt->knoten(QStringLiteral("G")));
        QCOMPARE(offene_pfade().size(), 1);
        // A file of a folder entry is chosen in a dialog; cancelling is reported.
        m_d->datei_antwort(pfad(QStringLiteral("web")));
        p->mnuProjektOrdnerHinzu_Click();
        // No answer is queued, so the dialog comes back empty.
        p->trvProjekt_DblClick(p->trvProjekt->knoten(QStringLiteral("Ordner: ") + pfad(QStringLiteral("web"))));
        QCOMPARE(m_d->texte().last(), QStringLiteral("Datei konnte nicht geöffnet werden !"));
    }

    void letzte_sitzung_data()
    {
        QTest::addColumn<QByteArray>("endungen");
        QTest::addColumn<QStringList>("offen");
        // Only a.htm matches; b.css is skipped.
        QTest::newRow("semikolon") << QByteArray(".htm;.php") << QStringList{"a.htm 1"};
        // "|" separates the types as ";" does.
        QTest::newRow("strich") << QByteArray(".htm|.php") << QStringList{"a.htm 1"};
        // A one-type list opens every file of the session, b.css included.
        QTest::newRow("ein-eintrag-nimmt-alles") << QByteArray(".htm") << QStringList{"a.htm 1", "b.css 2"};
        // An empty list opens nothing and shows no message.
        QTest::newRow("leer") << QByteArray() << QStringList();
    }
    void letzte_sitzung()
    {
        QFETCH(QByteArray, endungen);
        QFETCH(QStringList, offen);
        m_po->schreiben(QStringLiteral("a.htm"), "a");
        m_po->schreiben(QStringLiteral("b.css"), "b");
        m_po->schreiben(QStringLiteral("alt.htm"), "alt");
        const QString sep = QDir::separator();
        // The first session ends at the line holding one blank; alt.htm stands after it and no row
        // opens it.
        m_po->schreiben(QStringLiteral("recentlist.ini"),
                        ("---------- SITZUNG VOM 01.02.2026 10:00:00 --------------------\r\n" + pfad("a.htm") + "\r\n" +
                         pfad("b.css") + "\r\n \r\n" + pfad("alt.htm") + "\r\n \r\n")
                            .toUtf8());
        FrmProjekt *p = starten(ini(endungen));
        p->letzte_sitzung_oeffnen();
        QStringList erwartet;
        for (const QString &o : offen)
            erwartet << m_po->ordner() + sep + o;
        QCOMPARE(offene_pfade(), erwartet);
        QCOMPARE(m_d->texte(), QStringList());
    }

    void letzte_sitzung_laedt_projekt()
    {
        m_po->schreiben(QStringLiteral("p.hpj"), "G\r\nG\r\n\r\n");
        // "P.HPJ" is a second file, with an upper-case suffix.
        m_po->schreiben(QStringLiteral("P.HPJ"), "H\r\nH\r\n\r\n");
        m_po->schreiben(QStringLiteral("recentlist.ini"),
                        ("---------- SITZUNG VOM x --------------------\r\n" + pfad("p.hpj") + "\r\n" + pfad("P.HPJ") +
                         "\r\n \r\n")
                            .toUtf8());
        FrmProjekt *p = starten(ini(".htm;.php"));
        p->letzte_sitzung_oeffnen();
        // "p.hpj" from the session list becomes the loaded project.
        QCOMPARE(p->lblProjekt->text(), pfad(QStringLiteral("p.hpj")));
        QVERIFY(p->trvProjekt->enthaelt(QStringLiteral("G")));
        QCOMPARE(offene_pfade(), QStringList());  // ".HPJ" is no project and no listed type
    }

    void anderer_editor_ohne_befehl_meldet_jede_zeile()
    {
        // Entry 19 set to " 1 " ticks chkEditorkomponente; no command for that editor is given.
        const QByteArray e = testumgebung::drelkam_ini({{4, ".htm;.php"}, {19, " 1 "}});
        m_po->schreiben(QStringLiteral("recentlist.ini"), "---------- SITZUNG VOM x ----------\r\n/a.htm\r\n/b.htm\r\n \r\n");
        FrmProjekt *p = starten(e);
        QVERIFY(p->chkEditorkomponente->isChecked());
        p->letzte_sitzung_oeffnen();
        // The same message three times, not merged into one.
        QCOMPARE(m_d->texte(), QStringList(3, QStringLiteral("Gültige Editorkomponente eingetragen?")));
    }

    void notizen_umschalten_schreibt_einstellungen()
    {
        // Notes start switched off with "False".
        FrmProjekt *p = starten(ini(".htm", "False"));
        QVERIFY(p->txtTodo->isHidden());
        p->mnuProjektnotizen_Click();
        QVERIFY(!p->txtTodo->isHidden());
        QVERIFY(p->mnuProjektnotizen->isChecked());
        // The switch is written to drelkam.ini at once, as its last line.
        QVERIFY(lies(pfad(QStringLiteral("drelkam.ini"))).endsWith("\r\nTrue\r\n"));
        p->mnuProjektnotizen_Click();
        QVERIFY(p->txtTodo->isHidden());
        QVERIFY(lies(pfad(QStringLiteral("drelkam.ini"))).endsWith("\r\nFalse\r\n"));
    }
};

// The moc include below is needed because a Q_OBJECT class is declared in this .cpp file.
KORVANE_TEST_MAIN(TstProjekte)
#include "tst_projekte.moc"
