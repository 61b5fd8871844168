/*
 * Checks the registry of editor windows inside one process. Every opened or new document gets a
 * number, and that number, with the path or "unbenannt", forms the name under which the project
 * window's list, both tab strips and each editor's window choice show it. The tests open files
 * through each route, among them direct opening, command line, session list, project tree, drops
 * and plug-in insertion. Each then compares the lists, the active window number, the MDI
 * sub-window and the texts of the dialogs recorded by the environment. init builds a fresh
 * Fensterumgebung and cleanup deletes it, so every test function starts with no windows.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <sys/stat.h>

#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/tabstreifen.h"
#include "shell/frmmdimain.h"
#include "shell/frmnavigation.h"
#include "shell/frmrecent.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"
#include "platform/textdatei.h"
#include "testumgebung.h"
#include "totmann.h"
#include "../editor/fensterumgebung.h"

namespace {

// Entries read like the path or "unbenannt" followed by a blank and the window number, in the
// list's own order.
QStringList fensterliste()
{
    QStringList l;
    for (int i = 0; i < frmProjekt()->lstFenster->count(); ++i)
        l << frmProjekt()->lstFenster->item(i)->text();
    return l;
}

// The keys of the main window's document tabs (its explorer tab left out); the navigation
// window's strip must hold the same.
QStringList dokumenttabs()
{
    // Only the main strip holds the explorer tab, so it is skipped there and not in the navigation
    // strip.
    QStringList l;
    TabStreifen *t = frmMDIMain()->tabNavigation;
    for (int i = 0; i < t->anzahl(); ++i)
        if (t->schluessel(i) != QLatin1String("Projekt-Explorer"))
            l << t->schluessel(i);
    QStringList nav;
    TabStreifen *n = frmNavigation()->tabNavigation;
    for (int i = 0; i < n->anzahl(); ++i)
        nav << n->schluessel(i);
    if (nav != l)
        qWarning() << "navigation tabs" << nav << "main tabs" << l;
    // When the two strips differ, the single "<ungleich>" entry makes any QCOMPARE against the
    // expected names fail, and the warning above shows both lists.
    return nav == l ? l : QStringList({QStringLiteral("<ungleich>")});
}

}  // namespace

class TstRegister : public QObject {
    Q_OBJECT
    Fensterumgebung *m_u = nullptr;
    // Points into m_u, so it is valid only between init and cleanup.
    testumgebung::SkriptDialoge *m_dialoge = nullptr;

    // Writes the file with fixed content through the environment and returns its full path. It is
    // the same path m_u->pfad gives for that name, which an_opened_file_is_listed_and_tabbed
    // relies on when it compares the editor text.
    QString datei(const QString &name) { return m_u->datei(name, "<html></html>\n"); }
    static int offene_fenster() { return Fensterumgebung::offene_fenster(); }

private slots:
    // Sets default settings: two listed extensions and no other editor program, so that
    // dokument_oeffnen opens listed files in the program's own windows.
    void init()
    {
        m_u = new Fensterumgebung;
        m_dialoge = &m_u->dialoge;
        FrmProjekt *p = frmProjekt();
        p->txtDateiendungen->setText(QStringLiteral(".htm|.php"));
        p->chkEditorkomponente->setChecked(false);
        p->txtEditorkomponente->clear();
    }
    void cleanup() { delete m_u; }

    // Opening a path that is already open returns the same window without reloading, which the
    // edited text proves. It moves that window to the front, adds no tab and hands out no new
    // number.
    void an_open_path_brings_its_window_forward()
    {
        const QString a = datei(QStringLiteral("a.htm"));
        FrmHaupt *erst = datei_oeffnen(a);
        QVERIFY(erst);
        datei_oeffnen(datei(QStringLiteral("b.htm")));
        erst->txtEdit->SetText(QStringLiteral("geändert, nicht neu geladen"));
        QCOMPARE(datei_oeffnen(a), erst);
        QCOMPARE(erst->txtEdit->Text(), QStringLiteral("geändert, nicht neu geladen"));
        // The window opened first carries number 1, the second number 2.
        QCOMPARE(fensterliste(), QStringList({a + " 1", m_u->pfad("b.htm") + " 2"}));
        QCOMPARE(frmProjekt()->lstFenster->currentRow(), 0);
        QCOMPARE(frmMDIMain()->mdi->activeSubWindow(), erst->unterfenster());
        QCOMPARE(dokumenttabs().size(), 2);
        QCOMPARE(int(fenster_max), 2);
    }

    void paths_that_differ_open_windows_of_their_own_data()
    {
        QTest::addColumn<QString>("erster");
        QTest::addColumn<QString>("zweiter");
        QTest::newRow("letter case") << "x/a.htm" << "x/A.htm";
        QTest::newRow("trailing blank") << "x/c.htm " << "x/c.htm ";
        // The test expects every row to give two windows numbered 1 and 2, even when the two texts
        // lead to the same file, as "x/../x/d.htm" does.
        QTest::newRow("relative form") << "x/d.htm" << "x/../x/d.htm";
    }
    void paths_that_differ_open_windows_of_their_own()
    {
        QFETCH(QString, erster);
        QFETCH(QString, zweiter);
        datei(erster);
        datei(zweiter);
        FrmHaupt *f1 = datei_oeffnen(m_u->pfad(erster));
        FrmHaupt *f2 = datei_oeffnen(m_u->pfad(zweiter));
        QVERIFY(f1 && f2);
        QVERIFY(f1 != f2);
        QCOMPARE(f1->Tag, QStringLiteral("1"));
        QCOMPARE(f2->Tag, QStringLiteral("2"));
        QCOMPARE(fensterliste().size(), 2);
    }

    void a_failed_opening_leaves_no_window_and_keeps_the_numbering_data()
    {
        QTest::addColumn<bool>("kommandozeile");
        QTest::addColumn<QString>("naechste_nummer");
        QTest::addColumn<QStringList>("meldungen");
        // The plain opening route gives the failed number back, so "da.htm" gets 2. The command
        // line route keeps the number and reports, so the next window gets 3.
        QTest::newRow("opening gives its number back") << false << "2" << QStringList();
        QTest::newRow("command line keeps the number taken")
            << true << "3" << QStringList({"Datei konnte nicht geöffnet werden !"});
    }
    void a_failed_opening_leaves_no_window_and_keeps_the_numbering()
    {
        QFETCH(bool, kommandozeile);
        QFETCH(QString, naechste_nummer);
        QFETCH(QStringList, meldungen);
        // The untitled document takes number 1 and is the only window for the rest of the test.
        FrmHaupt *vorhanden = neues_dokument();
        const QString fehlt = m_u->pfad(QStringLiteral("gibt es nicht.htm"));
        FrmHaupt *f = kommandozeile ? kommandozeile_oeffnen(fehlt) : datei_oeffnen(fehlt);
        QVERIFY(!f);
        QCOMPARE(m_dialoge->texte(), meldungen);
        QCOMPARE(offene_fenster(), 1);
        QCOMPARE(fensterliste(), QStringList({"unbenannt 1"}));
        QCOMPARE(dokumenttabs(), QStringList({"unbenannt 1"}));
        QCOMPARE(aktives_editorfenster(), vorhanden);
        // The window in front stays as it was, maximised and active.
        QCoreApplication::processEvents();
        QVERIFY(vorhanden->unterfenster()->isMaximized());
        QCOMPARE(frmMDIMain()->mdi->activeSubWindow(), vorhanden->unterfenster());
        FrmHaupt *g = datei_oeffnen(datei(QStringLiteral("da.htm")));
        QVERIFY(g);
        QCOMPARE(g->Tag, naechste_nummer);
        QCOMPARE(offene_fenster(), 2);
    }

    // What is no regular file (a FIFO that would make the reader wait for a writer, a link
    // to /dev/zero that would be read without end), and a link to a file that never ends
    // (/proc/self/pagemap reports no size), is refused on every opening route with the
    // route's message, once, and the files after it open as before. So is a file larger
    // than a document takes (the control broke past 2 GiB and took the program down), and
    // one whose read waits for good (/proc/kmsg), their messages with the reason.
    void what_is_no_regular_file_is_refused_on_every_route_data()
    {
        // Each row names the opening route, the kind of file at x.htm, the dialog texts expected
        // in order, and the number of windows open at the end.
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("art");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<int>("danach_offen");  // windows open at the end (the next file included)
        const QStringList leer;
        // The opening routes' message has a blank before the '!', and the drop message has none;
        // rows compare the exact text.
        const QStringList offen{QStringLiteral("Datei konnte nicht geöffnet werden !")};
        const QStringList abwurf{QStringLiteral("Datei konnte nicht geöffnet werden!")};
        // Each of the three kinds gets the same eight routes, which makes 24 rows.
        for (const char *art : {"fifo", "zero", "pagemap"}) {
            const QString a = QString::fromLatin1(art);
            QTest::addRow("%s: opening (file pane, session manager)", art) << "datei_oeffnen" << a << offen << 1;
            QTest::addRow("%s: command line", art) << "kommandozeile" << a << offen << 1;
            QTest::addRow("%s: last session, the next line goes on", art) << "sitzung" << a << offen << 1;
            QTest::addRow("%s: project tree", art) << "projektbaum" << a << offen << 1;
            // dokument_oeffnen itself shows no message; the drop routes that call it do.
            QTest::addRow("%s: drop dispatcher leaves the word to the drop", art) << "dokument_oeffnen" << a << leer << 1;
            // A drop on the main window stops at the refused file, so "danach.htm" is never opened
            // and 0 windows remain. The editor-window drop keeps the editor created for it, which
            // gives 1.
            QTest::addRow("%s: drop on the main window ends there", art) << "hauptfenster" << a << abwurf << 0;
            QTest::addRow("%s: drop on an editor window ends there", art) << "editorfenster" << a << abwurf << 1;
            QTest::addRow("%s: inserting the plug-in file", art)
                << "einfuegen" << a << QStringList{QStringLiteral("Keine Plugindatei gewählt!")} << 1;
        }
        // A file larger than a document takes (a sparse one) is refused before it is read,
        // and the message says why; the plug-in insertion does not read it either.
        const QString zu_gross = QStringLiteral(
            "Die Datei ist mit 2.307.020.800 Bytes zu groß: der Editor fasst höchstens 2.013.265.920 Bytes.");
        const QStringList offen_gross{offen.first() + u'\n' + zu_gross};
        const QStringList abwurf_gross{abwurf.first() + u'\n' + zu_gross};
        QTest::newRow("past 2 GiB: opening (file pane, session manager)") << "datei_oeffnen" << "gross" << offen_gross << 1;
        QTest::newRow("past 2 GiB: command line") << "kommandozeile" << "gross" << offen_gross << 1;
        QTest::newRow("past 2 GiB: chosen in a dialog") << "gewaehlt" << "gross" << offen_gross << 1;
        QTest::newRow("past 2 GiB: last session, the next line goes on") << "sitzung" << "gross" << offen_gross << 1;
        QTest::newRow("past 2 GiB: project tree") << "projektbaum" << "gross" << offen_gross << 1;
        QTest::newRow("past 2 GiB: drop dispatcher leaves the word to the drop")
            << "dokument_oeffnen" << "gross" << leer << 1;
        QTest::newRow("past 2 GiB: drop on the main window ends there") << "hauptfenster" << "gross" << abwurf_gross << 0;
        QTest::newRow("past 2 GiB: drop on an editor window ends there") << "editorfenster" << "gross" << abwurf_gross << 1;
        QTest::newRow("past 2 GiB: inserting the plug-in file")
            << "einfuegen" << "gross" << QStringList{QStringLiteral("Keine Plugindatei gewählt!")} << 1;
        // /proc/kmsg passes the gate (a regular file) but its read waits for the kernel's
        // next message: given up after a few seconds, with the reason.
        const QString nichts = QStringLiteral("Die Datei hat 5 Sekunden lang keine Daten geliefert.");
        QTest::newRow("/proc/kmsg: opening") << "datei_oeffnen" << "kmsg" << QStringList{offen.first() + u'\n' + nichts} << 1;
        QTest::newRow("/proc/kmsg: drop on the main window ends there")
            << "hauptfenster" << "kmsg" << QStringList{abwurf.first() + u'\n' + nichts} << 0;
        // A file that is simply missing passes silently where the route always did.
        QTest::newRow("missing: opening stays silent") << "datei_oeffnen" << "fehlt" << leer << 1;
        // The missing file opens nothing silently on both routes; the main-window drop still ends
        // before "danach.htm".
        QTest::newRow("missing: main window drop stays silent") << "hauptfenster" << "fehlt" << leer << 0;
    }
    void what_is_no_regular_file_is_refused_on_every_route()
    {
        QFETCH(QString, route);
        QFETCH(QString, art);
        QFETCH(QStringList, meldungen);
        QFETCH(int, danach_offen);
        // x.htm lies in the environment's folder. For "fehlt" nothing is created there.
        const QString pfad = m_u->pfad(QStringLiteral("x.htm"));
        if (art == QLatin1String("fifo"))
            QVERIFY(::mkfifo(QFile::encodeName(pfad).constData(), 0600) == 0);
        else if (art == QLatin1String("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), pfad));
        else if (art == QLatin1String("pagemap"))
            QVERIFY(QFile::link(QStringLiteral("/proc/self/pagemap"), pfad));
        else if (art == QLatin1String("gross"))
            QVERIFY(testumgebung::duenne_datei(pfad, 2'307'020'800));
        // The link is made only after /proc/kmsg proved readable; otherwise the row is skipped.
        if (art == QLatin1String("kmsg")) {
            QFile kmsg(QStringLiteral("/proc/kmsg"));
            if (!textdatei::lesend_oeffnen(kmsg))
                QSKIP("/proc/kmsg cannot be opened here (as root it can)");
            QVERIFY(QFile::link(QStringLiteral("/proc/kmsg"), pfad));
        }
        // A reader that waits for good fails the test instead of holding it.
        Totmann totmann("opening " + art.toUtf8(), 30000);
        // The next file is written after the refused one, so a route that stops early leaves it
        // unopened and the window count shows it.
        const QString naechste = datei(QStringLiteral("danach.htm"));
        FrmProjekt *p = frmProjekt();
        p->txtDateiendungen->setText(QStringLiteral(".htm;.php"));

        FrmHaupt *editor = nullptr;
        // These routes need an editor window beforehand; clearing the dialogs afterwards keeps
        // only the texts of the route itself.
        if (route == QLatin1String("editorfenster") || route == QLatin1String("einfuegen")) {
            editor = neues_dokument();
            m_dialoge->leeren();
        }
        if (route == QLatin1String("datei_oeffnen")) {
            QVERIFY(!datei_oeffnen(pfad));
            QVERIFY(datei_oeffnen(naechste));
        } else if (route == QLatin1String("kommandozeile")) {
            QVERIFY(!kommandozeile_oeffnen(pfad));
            QVERIFY(kommandozeile_oeffnen(naechste));
        } else if (route == QLatin1String("gewaehlt")) {
            QVERIFY(!gewaehlte_datei_oeffnen(pfad));
            QVERIFY(gewaehlte_datei_oeffnen(naechste));
        } else if (route == QLatin1String("sitzung")) {
            // Same layout as the session log written to recentlist.ini: header line, the paths,
            // and a line holding one blank.
            QListWidget *liste = frmRecent()->lstRecent;
            liste->clear();
            liste->addItems({QStringLiteral("---------- SITZUNG VOM 01.02.2026 10:00:00 --------------------"), pfad,
                             naechste, QStringLiteral(" ")});
            p->letzte_sitzung_oeffnen();
        } else if (route == QLatin1String("projektbaum")) {
            // Each path is handed over separately, so the second call tests that the tree goes on
            // after a refusal.
            p->switch_projekt_editorkomponente(pfad);
            p->switch_projekt_editorkomponente(naechste);
        } else if (route == QLatin1String("dokument_oeffnen")) {
            p->txtDateiendungen->setText(QStringLiteral(".htm|.php"));
            QVERIFY(!dokument_oeffnen(pfad));
            QVERIFY(dokument_oeffnen(naechste));
        } else if (route == QLatin1String("hauptfenster")) {
            p->txtDateiendungen->setText(QStringLiteral(".htm|.php"));
            frmMDIMain()->dateien_ablegen({pfad, naechste});
        } else if (route == QLatin1String("editorfenster")) {
            p->txtDateiendungen->setText(QStringLiteral(".htm|.php"));
            // The drop on an editor window reports failure through its return value.
            QVERIFY(!editor->dateien_ablegen({QUrl::fromLocalFile(pfad), QUrl::fromLocalFile(naechste)}));
        } else if (route == QLatin1String("einfuegen")) {
            // plugin_pfad names the file to insert; after the refusal the editor's text stays
            // empty.
            plugin_pfad = pfad;
            editor->mnuBearbeitenInsertFile_Click();
            QCOMPARE(editor->txtEdit->Text(), QString());
        }
        QCOMPARE(m_dialoge->texte(), meldungen);
        QCOMPARE(offene_fenster(), danach_offen);
        // No list entry may name the refused file, whatever the route.
        QVERIFY(!fensterliste().join(u'|').contains(QStringLiteral("x.htm")));
    }

    // Two documents open, the second in front, and a file that does not open: on every route
    // the document in front stays the one shown, tabbed, listed, titled and counted active,
    // so that typing, scripts and saving all reach the same document. Closing the failed
    // window used to bring the first one forward on screen while the second stayed active.
    void a_failed_opening_keeps_the_document_in_front_data()
    {
        // 8 routes times 3 kinds make 24 rows; no row sets expected messages, since only the
        // window state is checked.
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("art");
        for (const char *route : {"datei_oeffnen", "gewaehlt", "kommandozeile", "sitzung", "sitzungsliste",
                                  "projektbaum", "hauptfenster", "editorfenster"})
            for (const char *art : {"fehlt", "fifo", "gross"})
                QTest::addRow("%s: %s", route, art) << QString::fromLatin1(route) << QString::fromLatin1(art);
    }
    void a_failed_opening_keeps_the_document_in_front()
    {
        QFETCH(QString, route);
        QFETCH(QString, art);
        const QString pfad = m_u->pfad(QStringLiteral("x.htm"));
        if (art == QLatin1String("fifo"))
            QVERIFY(::mkfifo(QFile::encodeName(pfad).constData(), 0600) == 0);
        else if (art == QLatin1String("gross"))
            QVERIFY(testumgebung::duenne_datei(pfad, 2'307'020'800));
        FrmProjekt *p = frmProjekt();
        // ".txt" is listed so that "zwei.txt" opens in a window of its own and becomes the second
        // document.
        p->txtDateiendungen->setText(QStringLiteral(".htm|.txt"));
        FrmHaupt *erster = datei_oeffnen(datei(QStringLiteral("s.htm")));
        FrmHaupt *vorn = datei_oeffnen(datei(QStringLiteral("zwei.txt")));
        QVERIFY(erster && vorn);
        QCoreApplication::processEvents();
        // The precondition: the second document is in front before the failing route runs.
        QCOMPARE(frmMDIMain()->mdi->activeSubWindow(), vorn->unterfenster());
        m_dialoge->leeren();

        if (route == QLatin1String("datei_oeffnen")) {
            QVERIFY(!datei_oeffnen(pfad));
        } else if (route == QLatin1String("gewaehlt")) {
            QVERIFY(!gewaehlte_datei_oeffnen(pfad));
        } else if (route == QLatin1String("kommandozeile")) {
            QVERIFY(!kommandozeile_oeffnen(pfad));
        } else if (route == QLatin1String("sitzung") || route == QLatin1String("sitzungsliste")) {
            QListWidget *liste = frmRecent()->lstRecent;
            liste->clear();
            liste->addItems({QStringLiteral("---------- SITZUNG VOM 01.02.2026 10:00:00 --------------------"), pfad,
                             QStringLiteral(" ")});
            if (route == QLatin1String("sitzung")) {
                p->letzte_sitzung_oeffnen();
            } else {
                // Opens only the selected line through the session manager, rather than the whole
                // last session.
                liste->item(1)->setSelected(true);
                frmRecent()->dateien_oeffnen(liste);
            }
        } else if (route == QLatin1String("projektbaum")) {
            p->switch_projekt_editorkomponente(pfad);
        } else if (route == QLatin1String("hauptfenster")) {
            frmMDIMain()->dateien_ablegen({pfad});
        } else if (route == QLatin1String("editorfenster")) {
            QVERIFY(!vorn->dateien_ablegen({QUrl::fromLocalFile(pfad)}));
        }
        // Lets deferred activation and stacking changes land before the checks, so the checks see
        // what the screen shows.
        QCoreApplication::processEvents();

        QCOMPARE(offene_fenster(), 2);
        QCOMPARE(aktives_editorfenster(), vorn);
        QCOMPARE(frmMDIMain()->mdi->activeSubWindow(), vorn->unterfenster());
        QVERIFY(vorn->unterfenster()->isMaximized());
        QVERIFY(vorn->unterfenster()->isVisible());
        // The window on top of the document area is the one that shows, with its title bar.
        QMdiSubWindow *oben = nullptr;
        // The loop keeps the last visible sub-window among the viewport's children; the test takes
        // that one as the window on top.
        for (QObject *o : frmMDIMain()->mdi->viewport()->children())
            if (auto *u = qobject_cast<QMdiSubWindow *>(o); u && u->isVisible())
                oben = u;
        QCOMPARE(oben, vorn->unterfenster());
        // Both strips, the project list and the editor's own window choice must all name the front
        // document.
        QCOMPARE(frmMDIMain()->tabNavigation->ausgewaehlt(), vorn->listenname());
        QCOMPARE(frmNavigation()->tabNavigation->ausgewaehlt(), vorn->listenname());
        QCOMPARE(p->lstFenster->currentItem()->text(), vorn->listenname());
        QCOMPARE(vorn->cboFenster->currentText(), vorn->listenname());
    }

    // Two files take numbers 1 and 2, so the untitled document must get 3.
    void untitled_documents_take_the_next_window_number()
    {
        datei_oeffnen(datei(QStringLiteral("eins.htm")));
        datei_oeffnen(datei(QStringLiteral("zwei.htm")));
        QList<int> aktiv_beim_laden;
        // Records the active window number at the "CursorPosition" loading step. The hook is reset
        // right after, because the lambda captures a local list that is gone when the test ends.
        FrmHaupt::ladebeobachter() = [&aktiv_beim_laden](const QString &schritt) {
            if (schritt == QLatin1String("CursorPosition"))
                aktiv_beim_laden << aktives_fenster;
        };
        FrmHaupt *f = neues_dokument();
        FrmHaupt::ladebeobachter() = nullptr;
        QCOMPARE(f->Tag, QStringLiteral("3"));
        // Title and caption carry no number; only the registry name "unbenannt 3" does.
        QCOMPARE(f->windowTitle(), QStringLiteral("unbenannt"));
        QCOMPARE(f->MeCaption->text(), QStringLiteral("unbenannt"));
        QCOMPARE(f->listenname(), QStringLiteral("unbenannt 3"));
        QCOMPARE(fensterliste().last(), QStringLiteral("unbenannt 3"));
        // fensternamen is indexed by window number, so index 3 holds this window's name.
        QCOMPARE(fensternamen.at(3), QStringLiteral("unbenannt 3"));
        TabStreifen *t = frmMDIMain()->tabNavigation;
        const int i = t->index_von(QStringLiteral("unbenannt 3"));
        QVERIFY(i >= 0);
        // An untitled document's main tab shows "unbenannt" as both label and tooltip. A file's
        // main tab shows the file name, with the path as tooltip.
        QCOMPARE(t->beschriftung(i), QStringLiteral("unbenannt"));
        QCOMPARE(t->tooltip(i), QStringLiteral("unbenannt"));
        QCOMPARE(t->ausgewaehlt(), QStringLiteral("unbenannt 3"));
        TabStreifen *nav = frmNavigation()->tabNavigation;
        QCOMPARE(nav->beschriftung(nav->index_von(QStringLiteral("unbenannt 3"))), QStringLiteral("unbenannt"));
        QCOMPARE(nav->ausgewaehlt(), QStringLiteral("unbenannt 3"));
        // The new window knows its number while it loads.
        QCOMPARE(aktiv_beim_laden, QList<int>({3}));
        QCOMPARE(fenster_bei(3), f);
        // Shown once listed: its window choice holds every window, itself selected.
        QCOMPARE(f->cboFenster->count(), 3);
        QCOMPARE(f->cboFenster->currentText(), QStringLiteral("unbenannt 3"));
        QCOMPARE(frmProjekt()->lstFenster->currentItem()->text(), QStringLiteral("unbenannt 3"));
    }

    void an_opened_file_is_listed_and_tabbed()
    {
        const QString a = datei(QStringLiteral("sub/seite.htm"));
        FrmHaupt *f = datei_oeffnen(a);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), a);
        QCOMPARE(f->MeCaption->text(), a);
        QCOMPARE(f->txtEdit->Text(), QStringLiteral("<html></html>\n"));
        QCOMPARE(fensternamen.at(1), a + QStringLiteral(" 1"));
        TabStreifen *t = frmMDIMain()->tabNavigation;
        const int i = t->index_von(a + QStringLiteral(" 1"));
        QVERIFY(i >= 0);
        // The main strip labels the tab with the file name only; the navigation strip below uses
        // the full path.
        QCOMPARE(t->beschriftung(i), QStringLiteral("seite.htm"));
        QCOMPARE(t->tooltip(i), a);
        TabStreifen *nav = frmNavigation()->tabNavigation;
        QCOMPARE(nav->beschriftung(nav->index_von(a + QStringLiteral(" 1"))), a);
        QCOMPARE(nav->tooltip(nav->index_von(a + QStringLiteral(" 1"))), a);
        QVERIFY(!f->geaendert);

        // A second document's entry is marked and current in the window list.
        FrmHaupt *g = datei_oeffnen(datei(QStringLiteral("zwei.htm")));
        QVERIFY(g);
        QListWidget *liste = frmProjekt()->lstFenster;
        QVERIFY(liste->currentItem());
        QCOMPARE(liste->currentItem()->text(), fensternamen.at(2));
        QVERIFY(liste->currentItem()->isSelected());
    }

    // Every room finds a window by its registry name alone: a closed window, an unknown
    // name and the empty name of a cleared slot find none.
    void a_window_is_found_by_its_registry_name()
    {
        FrmHaupt *a = datei_oeffnen(datei(QStringLiteral("a.htm")));
        FrmHaupt *b = neues_dokument();
        QVERIFY(a && b);
        QCOMPARE(fensternummer(a->listenname()), 1);
        QCOMPARE(fenster_nach_name(a->listenname()), a);
        QCOMPARE(fenster_nach_name(QStringLiteral("unbenannt 2")), b);
        QCOMPARE(fensternummer(QStringLiteral("unbenannt 1")), 0);
        // fensternummer answers 0 for any name not registered, the empty name included.
        QCOMPARE(fensternummer(QString()), 0);
        QVERIFY(!fenster_nach_name(QStringLiteral("a.htm 1")));
        QPointer<FrmHaupt> weg = b;
        QVERIFY(b->schliessen());
        // Waits until the closed window's object is destroyed before checking that its name no
        // longer resolves.
        QTRY_VERIFY(!weg);
        QCOMPARE(fensternummer(QStringLiteral("unbenannt 2")), 0);
        QVERIFY(!fenster_nach_name(QStringLiteral("unbenannt 2")));
    }

    void the_dispatcher_follows_the_settings_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<bool>("anderer_editor");
        QTest::addColumn<QString>("programm");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("fenster");
        QTest::addColumn<QStringList>("meldungen");
        const QStringList keine;
        // Rows, in order: an empty list opens nothing, a listed extension opens, an unlisted one
        // does not, a single entry opens any file, and a listed ".hpj" opens as text. The
        // other-editor rows show the message only when no program is set.
        QTest::newRow("empty list opens nothing") << "" << false << "" << "a.htm" << 0 << keine;
        QTest::newRow("listed file") << ".htm|.php" << false << "" << "a.htm" << 1 << keine;
        QTest::newRow("unlisted file") << ".htm|.php" << false << "" << "a.txt" << 0 << keine;
        QTest::newRow("one entry opens all") << ".htm" << false << "" << "a.txt" << 1 << keine;
        QTest::newRow("project file as text") << ".htm|.hpj" << false << "" << "p.hpj" << 1 << keine;
        QTest::newRow("other editor without program")
            << ".htm|.php" << true << "" << "a.txt" << 0 << QStringList({"Gültige Editorkomponente eingetragen?"});
        QTest::newRow("other editor, unlisted file") << ".htm|.php" << true << "/bin/true" << "a.txt" << 0 << keine;
    }
    void the_dispatcher_follows_the_settings()
    {
        QFETCH(QString, liste);
        QFETCH(bool, anderer_editor);
        QFETCH(QString, programm);
        QFETCH(QString, datei);
        QFETCH(int, fenster);
        QFETCH(QStringList, meldungen);
        FrmProjekt *p = frmProjekt();
        p->txtDateiendungen->setText(liste);
        p->chkEditorkomponente->setChecked(anderer_editor);
        p->txtEditorkomponente->setText(programm);
        // this-> is needed because the fetched QString named datei hides the member function.
        dokument_oeffnen(this->datei(datei));
        QCOMPARE(offene_fenster(), fenster);
        QCOMPARE(m_dialoge->texte(), meldungen);
        // No row may leave a wait cursor set after dispatching.
        QVERIFY(!QApplication::overrideCursor());
    }

    void the_other_editor_gets_the_path_as_one_argument()
    {
        const QString skript = m_u->pfad(QStringLiteral("editor.sh"));
        QFile s(skript);
        QVERIFY(s.open(QIODevice::WriteOnly));
        // The script writes each argument it got on a line of its own into a file named after
        // itself plus ".args".
        s.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");
        s.close();
        s.setPermissions(s.permissions() | QFileDevice::ExeOwner);
        FrmProjekt *p = frmProjekt();
        p->chkEditorkomponente->setChecked(true);
        // The program text includes a flag. The expected output below shows "-n" as the first
        // argument and the path, blanks and all, as the second.
        p->txtEditorkomponente->setText(skript + QStringLiteral(" -n"));
        const QString doc = datei(QStringLiteral("mein ordner/a b.htm"));
        dokument_oeffnen(doc);
        // The other editor runs on its own, so the test waits up to 10 s for its output file to be
        // filled.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(skript + QStringLiteral(".args")).size() > 0, 10000);
        QFile args(skript + QStringLiteral(".args"));
        QVERIFY(args.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(args.readAll()), QStringLiteral("-n\n") + doc + QStringLiteral("\n"));
        // Handing the file to the other editor opens no window of the program's own.
        QCOMPARE(offene_fenster(), 0);
    }

    void a_missing_other_editor_is_reported()
    {
        FrmProjekt *p = frmProjekt();
        p->chkEditorkomponente->setChecked(true);
        // The named program does not exist, so starting it fails and the opening message is shown.
        p->txtEditorkomponente->setText(m_u->pfad(QStringLiteral("kein-editor")));
        dokument_oeffnen(datei(QStringLiteral("a.htm")));
        QCOMPARE(m_dialoge->texte(), QStringList({"Datei konnte nicht geöffnet werden !"}));
    }

    void activating_a_window_selects_it_in_every_list()
    {
        FrmHaupt *a = datei_oeffnen(datei(QStringLiteral("a.htm")));
        FrmHaupt *b = datei_oeffnen(datei(QStringLiteral("b.htm")));
        frmMDIMain()->mdi->setActiveSubWindow(a->unterfenster());
        // aktives_fenster follows the MDI activation and holds the window's number.
        QCOMPARE(int(aktives_fenster), 1);
        QCOMPARE(frmProjekt()->lstFenster->currentItem()->text(), a->listenname());
        QCOMPARE(a->cboFenster->count(), 2);
        QCOMPARE(a->cboFenster->currentText(), a->listenname());
        QCOMPARE(frmMDIMain()->tabNavigation->ausgewaehlt(), a->listenname());
        QCOMPARE(frmNavigation()->tabNavigation->ausgewaehlt(), a->listenname());
        frmMDIMain()->mdi->setActiveSubWindow(b->unterfenster());
        QCOMPARE(int(aktives_fenster), 2);
        QCOMPARE(frmProjekt()->lstFenster->currentItem()->text(), b->listenname());
        QCOMPARE(b->cboFenster->currentText(), b->listenname());
        // Closing the window in front brings another forward, and the tab strips follow it.
        QVERIFY(b->schliessen());
        QCOMPARE(frmMDIMain()->tabNavigation->ausgewaehlt(), a->listenname());
        QCOMPARE(frmNavigation()->tabNavigation->ausgewaehlt(), a->listenname());
    }

    void rename_and_close_keep_every_list_in_step()
    {
        const QString a = datei(QStringLiteral("a.htm"));
        const QString b = datei(QStringLiteral("b.htm"));
        FrmHaupt *fa = datei_oeffnen(a);
        FrmHaupt *fb = datei_oeffnen(b);
        const QString c = m_u->pfad(QStringLiteral("neu/c.htm"));
        QDir().mkpath(m_u->pfad(QStringLiteral("neu")));
        // Queues the path as the answer of the next file dialog, which save_file_as then uses.
        m_dialoge->datei_antwort(c);
        QVERIFY(fa->save_file_as());
        QCOMPARE(fa->windowTitle(), c);
        QCOMPARE(fa->MeCaption->text(), c);
        // The renamed window keeps number 1, and its list entry now comes after b's.
        QCOMPARE(fensterliste(), QStringList({b + " 2", c + " 1"}));
        QCOMPARE(dokumenttabs(), QStringList({b + " 2", c + " 1"}));
        QCOMPARE(fensternamen.at(1), c + QStringLiteral(" 1"));
        TabStreifen *t = frmMDIMain()->tabNavigation;
        QCOMPARE(t->beschriftung(t->index_von(c + " 1")), QStringLiteral("c.htm"));
        QCOMPARE(t->ausgewaehlt(), c + QStringLiteral(" 1"));
        QCOMPARE(fa->cboFenster->currentText(), c + QStringLiteral(" 1"));
        QVERIFY(QFile::exists(c));

        // The renamed window is found under its new name.
        QCOMPARE(datei_oeffnen(c), fa);
        QCOMPARE(offene_fenster(), 2);

        QVERIFY(fb->schliessen());
        QCOMPARE(fensterliste(), QStringList({c + " 1"}));
        QCOMPARE(dokumenttabs(), QStringList({c + " 1"}));
        // Closing clears the window's slot to an empty name and fenster_bei returns null for it.
        QCOMPARE(fensternamen.at(2), QString());
        QCOMPARE(offene_fenster(), 1);
        QVERIFY(!fenster_bei(2));

        QVERIFY(fa->schliessen());
        QVERIFY(fensterliste().isEmpty());
        QVERIFY(dokumenttabs().isEmpty());
        // Numbers are not given again.
        QCOMPARE(neues_dokument()->Tag, QStringLiteral("3"));
    }
};

KORVANE_TEST_MAIN(TstRegister)
#include "tst_register.moc"
