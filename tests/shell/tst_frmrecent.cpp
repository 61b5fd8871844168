/*
 * Tests the session manager window and the main window's file pane by driving them as a user
 * would. Each test gets a fresh Formtest from init. Its program folder (m_po) holds the list files
 * that the forms read and write. Its scripted dialogs (m_d) record every message shown. A test
 * writes the list files first, then starts the forms with settings built by ini. It clicks toolbar
 * keys by tab index and key name, and compares list rows, file bytes and messages. cleanup drops
 * the whole environment, so no file, form or message carries into the next test.
 */
#include "testumgebung.h"
#include "hauptformen.h"

#include <QAction>
#include <QMenu>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

#include "explorer/frmprojekt.h"
#include "platform/programmordner.h"
#include "platform/taskleiste.h"
#include "shell/dateibereich.h"
#include "shell/einstellungsdateien.h"
#include "shell/frmmdimain.h"
#include "shell/frmnavigation.h"
#include "shell/frmrecent.h"
#include "shell/frmstart.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"
#include "shell/verzeichnisliste.h"

namespace {

// Builds the settings for starten. The extension list goes into slot 4 and the other-editor flag
// into slot 19, padded as " 1 " or " 0 ". An empty endungen leaves no extension listed.
QByteArray ini(const QByteArray &endungen, bool anderer_editor = false)
{
    return testumgebung::drelkam_ini({{4, endungen}, {19, anderer_editor ? " 1 " : " 0 "}});
}

// Returns the row texts in display order. Tests compare lists with it and take snapshots to check
// that a failed write left a list as it was.
QStringList eintraege(const QListWidget *l)
{
    QStringList e;
    for (int i = 0; i < l->count(); ++i)
        e << l->item(i)->text();
    return e;
}

// Clears the selection first, so only the given rows end up selected. Every row number must exist
// in the list, since item() is used without a check.
void markieren(QListWidget *l, const QList<int> &zeilen)
{
    l->clearSelection();
    for (int z : zeilen)
        l->item(z)->setSelected(true);
}

}  // namespace

// The session manager's lists and the file pane of the main window, as the user works them.
class TstFrmRecent : public QObject {
    Q_OBJECT
    std::unique_ptr<testumgebung::Formtest> m_t;
    // Points into m_t and is valid only between init and cleanup; m_d below follows the same rule.
    testumgebung::Programmordner *m_po = nullptr;
    testumgebung::SkriptDialoge *m_d = nullptr;

    // Each test calls this only once, after it has written its list files, because the forms load
    // the lists when they start.
    FrmRecent *starten(const QByteArray &einstellungen)
    {
        m_t->starten(einstellungen);
        return frmRecent();
    }

private slots:
    // Creates a new environment before each test, so the folder holds no list files and no
    // messages are recorded.
    void init()
    {
        m_t = std::make_unique<testumgebung::Formtest>();
        m_po = &m_t->ordner;
        m_d = &m_t->dialoge;
    }
    void cleanup() { m_t.reset(); }

    // With rows 0, 2 and 3 marked (/a, /c, /d), listout leaves /b and /e. The file is rewritten at
    // once with CR LF line ends. After listclear, a listout with nothing left shows the only
    // message.
    void entfernen_und_leeren_schreiben_die_datei()
    {
        m_po->schreiben(QStringLiteral("dateispeicher.ini"), "/a\r\n/b\r\n/c\r\n/d\r\n/e\r\n");
        FrmRecent *r = starten(ini(".htm|.php"));
        QCOMPARE(eintraege(r->lstDateispeicher).size(), 5);
        markieren(r->lstDateispeicher, {0, 2, 3});
        r->toolbar_klick(1, QStringLiteral("listout"));
        QCOMPARE(eintraege(r->lstDateispeicher), (QStringList{"/b", "/e"}));
        QCOMPARE(m_po->lesen(QStringLiteral("dateispeicher.ini")), QByteArray("/b\r\n/e\r\n"));
        r->toolbar_klick(1, QStringLiteral("listclear"));
        QCOMPARE(r->lstDateispeicher->count(), 0);
        QCOMPARE(m_po->lesen(QStringLiteral("dateispeicher.ini")), QByteArray());
        r->toolbar_klick(1, QStringLiteral("listout"));
        QCOMPARE(m_d->texte(), QStringList{"Kein Eintrag markiert oder in der Liste !"});
    }

    // A list that cannot be written (the disk is full): the user is told, the file keeps
    // what it held, and the list shows it again, so no entry vanishes only to come back.
    void schreibfehler_der_listen_data()
    {
        // Rows with nur_lesen true make the copied file read-only. The other rows depend on the
        // small file system being full.
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("nur_lesen");
        QTest::newRow("listout-voll") << "listout" << "dateispeicher.ini" << false;
        QTest::newRow("listout-nur-lesen") << "listout" << "recentlist.ini" << true;
        QTest::newRow("listclear-nur-lesen") << "listclear" << "recentlist.ini" << true;
        QTest::newRow("in-dateispeicher-voll") << "dateispeicher" << "dateispeicher.ini" << false;
        QTest::newRow("favoriten-voll") << "favoriten" << "favoriten.ini" << false;
    }
    void schreibfehler_der_listen()
    {
        QFETCH(QString, aktion);
        QFETCH(QString, datei);
        QFETCH(bool, nur_lesen);
        // Provides a separate small file system that the test can fill; when it cannot be set up,
        // the test is skipped and gives the reason.
        testumgebung::KleinesDateisystem fs;
        if (!fs.bereit())
            QSKIP(qPrintable(fs.grund()));
        const QByteArray inhalt = "/a\r\n/b\r\n/c\r\n";
        for (const char *name : {"dateispeicher.ini", "recentlist.ini", "favoriten.ini"})
            m_po->schreiben(QString::fromLatin1(name), inhalt);
        m_po->schreiben(QStringLiteral("d.htm"), "d");
        FrmRecent *r = starten(ini(".htm|.php"));
        FrmMDIMain *m = frmMDIMain();
        QVERIFY(datei_oeffnen(m_po->pfad(QStringLiteral("d.htm"))));
        // The order matters here. The document is opened from the normal folder and the list file
        // is copied while there is still room. Only then is the program folder switched and the
        // file system filled, so the later write fails.
        QFile::copy(m_po->pfad(datei), fs.pfad(datei));
        programmordner::setzen(fs.ordner());
        fs.fuellen();
        if (nur_lesen)
            QVERIFY(fs.nur_lesen());
        // Chooses the list widget that shows the file under test.
        QListWidget *liste = datei == QStringLiteral("favoriten.ini") ? r->lstFavoriten
            : datei == QStringLiteral("recentlist.ini")               ? r->lstRecent
                                                                      : r->lstDateispeicher;
        const QStringList vorher = eintraege(liste);
        if (aktion == QStringLiteral("dateispeicher")) {
            // Each action reaches the write by a different path. Dateispeicher goes through the
            // main window's options menu for the last window. Favoriten goes through the file
            // pane's key. listout and listclear mark row 1 and click on the list's own tab.
            m->optionen_vorbereiten(fensternamen.last());
            m->mnuOptionenDateispeicher->trigger();
        } else if (aktion == QStringLiteral("favoriten")) {
            m->ToolbarDateisystem_ButtonClick(QStringLiteral("favoriten"));
        } else {
            markieren(liste, {1});
            r->toolbar_klick(liste == r->lstRecent ? 0 : 1, aktion);
        }
        // Reads the file from the small file system while the folder still points there. A file
        // that cannot be opened reads as empty, and the comparison below then fails.
        const QByteArray danach = [&] {
            QFile f(fs.pfad(datei));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // The program folder is restored before any QCOMPARE, because a failing comparison returns
        // at once and would otherwise leave the folder switched.
        programmordner::setzen(m_po->ordner());
        // Exactly one message is expected, naming the file by its native path.
        QCOMPARE(m_d->texte(), QStringList{"Datei: " + QDir::toNativeSeparators(fs.pfad(datei))
                                           + " konnte nicht gespeichert werden !"});
        QCOMPARE(danach, inhalt);
        QCOMPARE(eintraege(liste), vorher);
    }

    // Adding the same path twice keeps one entry. The check is case-sensitive, so /X/A.htm is kept
    // as a second entry beside /x/a.htm.
    void hinzufuegen_nur_einmal()
    {
        FrmRecent *r = starten(ini(".htm|.php"));
        r->dateispeicher_hinzufuegen(QStringLiteral("/x/a.htm"));
        r->dateispeicher_hinzufuegen(QStringLiteral("/x/a.htm"));
        r->dateispeicher_hinzufuegen(QStringLiteral("/X/A.htm"));
        QCOMPARE(eintraege(r->lstDateispeicher), (QStringList{"/x/a.htm", "/X/A.htm"}));
        r->favorit_hinzufuegen(QStringLiteral("/x"));
        r->favorit_hinzufuegen(QStringLiteral("/x"));
        QCOMPARE(eintraege(r->lstFavoriten), QStringList{"/x"});
    }

    void oeffnen_data()
    {
        QTest::addColumn<QByteArray>("endungen");
        QTest::addColumn<QList<int>>("markiert");
        QTest::addColumn<QStringList>("offen");
        QTest::addColumn<QString>("projekt");
        // An empty extension list opens nothing, even with every row marked. The session header
        // row alone opens nothing either. With .htm|.php and all four rows marked, a.htm opens as
        // a window and p.hpj as the project.
        QTest::newRow("leere-liste-oeffnet-nichts") << QByteArray() << QList<int>{0, 1, 2, 3} << QStringList()
                                                    << QStringLiteral("unbenannt");
        QTest::newRow("kopfzeile-oeffnet-nichts") << QByteArray(".htm|.php") << QList<int>{0} << QStringList()
                                                  << QStringLiteral("unbenannt");
        QTest::newRow("dokument-und-projekt") << QByteArray(".htm|.php") << QList<int>{0, 1, 2, 3}
                                              << QStringList{"a.htm 1"} << QStringLiteral("p.hpj");
    }
    void oeffnen()
    {
        QFETCH(QByteArray, endungen);
        QFETCH(QList<int>, markiert);
        QFETCH(QStringList, offen);
        QFETCH(QString, projekt);
        m_po->schreiben(QStringLiteral("a.htm"), "a");
        // Gives the project file a body for the project form to load.
        m_po->schreiben(QStringLiteral("p.hpj"), "G\r\nG\r\n\r\n");
        const QString a = m_po->pfad(QStringLiteral("a.htm"));
        const QString p = m_po->pfad(QStringLiteral("p.hpj"));
        // Writes four rows: the session header, the document, the project and a line holding only
        // a blank. The markings {0, 1, 2, 3} therefore cover the whole list.
        m_po->schreiben(QStringLiteral("recentlist.ini"),
                        ("---------- SITZUNG VOM x --------------------\r\n" + a + "\r\n" + p + "\r\n \r\n").toUtf8());
        FrmRecent *r = starten(ini(endungen));
        markieren(r->lstRecent, markiert);
        r->toolbar_klick(0, QStringLiteral("openlist"));
        QStringList geoeffnet;
        // Collects the names only of windows that still exist (fenster_bei is not null).
        for (int i = 0; i < fensternamen.size(); ++i) {
            if (fenster_bei(i))
                geoeffnet << QFileInfo(fensternamen.at(i)).fileName();
        }
        QCOMPARE(geoeffnet, offen);
        const QString label = frmProjekt()->lblProjekt->text();
        // "unbenannt" is compared as the label shows it. Any other label holds a full path, so
        // only its file name is compared.
        QCOMPARE(projekt == QStringLiteral("unbenannt") ? label : QFileInfo(label).fileName(), projekt);
        QCOMPARE(m_d->texte(), QStringList());
    }

    void anderer_editor_ohne_befehl()
    {
        m_po->schreiben(QStringLiteral("dateispeicher.ini"), "/a.htm\r\n/b.htm\r\n");
        FrmRecent *r = starten(ini(".htm|.php", true));
        markieren(r->lstDateispeicher, {0, 1});
        r->toolbar_klick(1, QStringLiteral("openlist"));
        // Each of the two marked entries gives its own message when the other editor is on but has
        // no command.
        QCOMPARE(m_d->texte(), QStringList(2, QStringLiteral("Gültige Editorkomponente eingetragen?")));
    }

    void favorit_zeigt_ordner_im_dateibereich()
    {
        QDir(m_po->ordner()).mkpath(QStringLiteral("fav"));
        const QString fav = m_po->pfad(QStringLiteral("fav"));
        m_po->schreiben(QStringLiteral("favoriten.ini"), (fav + "\r\n/gibt/es/nicht\r\n").toUtf8());
        FrmRecent *r = starten(ini(".htm|.php"));
        // The first favourite exists and moves the pane to it. The second does not exist: it shows
        // a message and leaves the pane where it was.
        r->lstFavoriten->setCurrentRow(0);
        r->toolbar_klick(2, QStringLiteral("openlist"));
        QCOMPARE(frmMDIMain()->picProjekt->lstDir->path(), fav);
        r->lstFavoriten->setCurrentRow(1);
        r->toolbar_klick(2, QStringLiteral("openlist"));
        QCOMPARE(m_d->texte(), QStringList{"Favorit nicht vorhanden!"});
        QCOMPARE(frmMDIMain()->picProjekt->lstDir->path(), fav);

        // The pane's "favoriten" key adds the pane's folder and writes the file at once.
        r->toolbar_klick(2, QStringLiteral("listclear"));
        frmMDIMain()->ToolbarDateisystem_ButtonClick(QStringLiteral("favoriten"));
        QCOMPARE(m_po->lesen(QStringLiteral("favoriten.ini")), (fav + "\r\n").toUtf8());
    }

    void tabmenue_legt_in_dateispeicher()
    {
        m_po->schreiben(QStringLiteral("a.htm"), "a");
        FrmRecent *r = starten(ini(".htm|.php"));
        FrmMDIMain *m = frmMDIMain();
        // An unsaved new document has no path, so the menu adds nothing to the list.
        QVERIFY(neues_dokument());
        m->optionen_vorbereiten(fensternamen.last());
        m->mnuOptionenDateispeicher->trigger();
        QCOMPARE(r->lstDateispeicher->count(), 0);
        QVERIFY(datei_oeffnen(m_po->pfad(QStringLiteral("a.htm"))));
        m->optionen_vorbereiten(fensternamen.last());
        m->mnuOptionenDateispeicher->trigger();
        QCOMPARE(eintraege(r->lstDateispeicher), QStringList{m_po->pfad(QStringLiteral("a.htm"))});
        // The file is written as soon as the entry is added, with a CR LF after the path.
        QCOMPARE(m_po->lesen(QStringLiteral("dateispeicher.ini")), (m_po->pfad(QStringLiteral("a.htm")) + "\r\n").toUtf8());
    }

    // Loaded at start for its lists, the window gets its toolbars when first shown; a
    // key clicked before works all the same.
    void erstes_zeigen_baut_die_leisten()
    {
        m_po->schreiben(QStringLiteral("favoriten.ini"), "/f1\r\n/f2\r\n");
        m_po->schreiben(QStringLiteral("recentlist.ini"),
                        "---------- SITZUNG VOM x --------------------\r\n/a.htm\r\n \r\n");
        FrmRecent *r = starten(ini(".htm"));
        QVERIFY(!r->isVisible());
        QCOMPARE(eintraege(r->lstFavoriten), (QStringList{"/f1", "/f2"}));
        // Three rows: the header, /a.htm and the line holding a blank.
        QCOMPARE(r->lstRecent->count(), 3);
        r->zeigen(0);
        QVERIFY(r->isVisible());
        // Every one of the three bars carries the same four keys, in this order, and its first key
        // has an icon.
        for (QToolBar *leiste : {r->ToolbarRecent, r->ToolbarDateispeicher, r->ToolbarFavoriten}) {
            QStringList keys;
            for (QAction *a : leiste->actions())
                keys << a->data().toString();
            QCOMPARE(keys, (QStringList{"close", "openlist", "listout", "listclear"}));
            QVERIFY(!leiste->actions().first()->icon().isNull());
        }
        // Shown again, the bars are not built twice.
        r->hide();
        r->zeigen(2);
        QCOMPARE(r->ToolbarFavoriten->actions().size(), 4);
        QCOMPARE(eintraege(r->lstFavoriten), (QStringList{"/f1", "/f2"}));
    }

    void fenster_verhalten()
    {
        FrmRecent *r = starten(ini(".htm"));
        r->zeigen(2);
        // zeigen opens the window on the tab with the given index.
        QCOMPARE(r->SSTab->currentIndex(), 2);
        QVERIFY(r->isVisible());
        r->toolbar_klick(2, QStringLiteral("close"));
        QVERIFY(!r->isVisible());
        QCOMPARE(frmRecent_geladen(), r);  // hidden, not unloaded

        // Each click toggles both the menu check and the stays-on-top flag, so two clicks return
        // both to their start.
        r->mnuAnsichtVordergrund_Click();
        QVERIFY(r->mnuAnsichtVordergrund->isChecked());
        QVERIFY(r->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        r->mnuAnsichtVordergrund_Click();
        QVERIFY(!r->mnuAnsichtVordergrund->isChecked());
        QVERIFY(!r->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        r->zeigen(0);
        r->close();  // the close box unloads it
        QCOMPARE(frmRecent_geladen(), nullptr);
    }

    void dateibereich_markiert_nach_endungsliste()
    {
        m_po->schreiben(QStringLiteral("web/a.htm"), "a");
        m_po->schreiben(QStringLiteral("web/b.css"), "b");
        starten(ini(".htm|.php"));
        FrmMDIMain *m = frmMDIMain();
        QVERIFY(m->dateibereich_ordner_setzen(m_po->pfad(QStringLiteral("web"))));
        auto symbole = [m] {
            QStringList s;
            for (int i = 0; i < m->picProjekt->lstView->topLevelItemCount(); ++i)
                s << Dateibereich::zeilensymbol(m->picProjekt->lstView->topLevelItem(i));
            return s;
        };
        // Rows come in name order, a.htm then b.css. Only files whose extension is in the list are
        // marked editable.
        QCOMPARE(symbole(), (QStringList{"editable", "noeditable"}));
        // Changing the explorer's extension field marks the pane again straight away, with no
        // other step. An empty field leaves no file editable.
        frmProjekt()->txtDateiendungen->setText(QStringLiteral(".css|.php"));
        QCOMPARE(symbole(), (QStringList{"noeditable", "editable"}));
        frmProjekt()->txtDateiendungen->clear();
        QCOMPARE(symbole(), (QStringList{"noeditable", "noeditable"}));
    }

    // The pane's "explorer" key brings the explorer back, hidden or minimised as it was.
    void dateibereich_holt_den_explorer()
    {
        starten(ini(".htm"));
        FrmProjekt *p = frmProjekt();
        // Starts from a minimised explorer to show that the key also restores it; the hidden case
        // is checked next.
        p->showMinimized();
        frmMDIMain()->ToolbarDateisystem_ButtonClick(QStringLiteral("explorer"));
        QVERIFY(p->isVisible());
        QVERIFY(!p->isMinimized());
        p->hide();
        frmMDIMain()->ToolbarDateisystem_ButtonClick(QStringLiteral("explorer"));
        QVERIFY(p->isVisible());
    }

    void dateibereich_doppelklick_data()
    {
        QTest::addColumn<QByteArray>("endungen");
        QTest::addColumn<bool>("anderer_editor");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("fenster");
        QTest::addColumn<QStringList>("meldungen");
        // A listed file opens one window, and an unlisted one opens none. With an empty list even
        // a.htm opens none. With the other editor on but no command, b.css opens nothing and shows
        // the message.
        QTest::newRow("gelistet") << QByteArray(".htm|.php") << false << "a.htm" << 1 << QStringList();
        QTest::newRow("nicht-gelistet") << QByteArray(".htm|.php") << false << "b.css" << 0 << QStringList();
        QTest::newRow("leere-liste") << QByteArray() << false << "a.htm" << 0 << QStringList();
        QTest::newRow("editor-ohne-befehl") << QByteArray(".htm|.php") << true << "b.css" << 0
                                            << QStringList{"Gültige Editorkomponente eingetragen?"};
    }
    void dateibereich_doppelklick()
    {
        QFETCH(QByteArray, endungen);
        QFETCH(bool, anderer_editor);
        QFETCH(QString, datei);
        QFETCH(int, fenster);
        QFETCH(QStringList, meldungen);
        m_po->schreiben(QStringLiteral("web/a.htm"), "a");
        m_po->schreiben(QStringLiteral("web/b.css"), "b");
        starten(ini(endungen, anderer_editor));
        FrmMDIMain *m = frmMDIMain();
        QVERIFY(m->dateibereich_ordner_setzen(m_po->pfad(QStringLiteral("web"))));
        // Checks that both files are in the pane before the double-click, so a count of zero
        // windows cannot come from a missing row.
        QCOMPARE(m->picProjekt->lstView->topLevelItemCount(), 2);
        m->lstView_DblClick(m_po->pfad(QStringLiteral("web/") + datei));
        int offen = 0;
        // Counts only the windows that still exist in the global window list.
        for (int i = 0; i < ::fenster.size(); ++i)
            offen += fenster_bei(i) ? 1 : 0;
        QCOMPARE(offen, fenster);
        QCOMPARE(m_d->texte(), meldungen);
    }
};

KORVANE_TEST_MAIN(TstFrmRecent)
#include "tst_frmrecent.moc"
