/*
 * Tests the explorer window's menus, its folder toolbar and the commands that act on the
 * registered editor windows. Each test starts an explorer through a `Formtest` with the settings
 * from `drelkam_ini()` and triggers actions directly. The scripted dialogs in `t.dialoge` supply
 * queued answers, and they record every message, file choice and modal form, which the tests then
 * compare. `cleanup` unloads all forms after each test. Shell opens are caught by
 * `ShellProtokoll`, so help and web links are recorded rather than launched.
 */
#include "testumgebung.h"
#include "hauptformen.h"

#include <QAction>
#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QToolBar>
#include <QUrl>

#include "codetools/frmdebug.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/masse.h"
#include "platform/programmordner.h"
#include "platform/shelloeffnen.h"
#include "platform/tabstreifen.h"
#include "shell/register.h"

using namespace testumgebung;

namespace {

// A menu's entries as captions, "-" for a separator.
QStringList eintraege(const QMenu *menu)
{
    QStringList l;
    // Entries keep the order of `actions()`, so every comparison against this list is
    // order-sensitive, separators included.
    for (const QAction *a : menu->actions())
        l << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return l;
}

// Opens a document file in a registered window; `geaendert` marks it changed.
FrmHaupt *dokument(const QString &pfad, const QByteArray &inhalt, bool geaendert)
{
    // `datei_anlegen` writes the file first and returns its path, which `datei_oeffnen` then
    // opens; if opening yields null, nothing is marked and null is returned.
    FrmHaupt *f = datei_oeffnen(datei_anlegen(pfad, inhalt));
    if (f && geaendert) {
        // Appending " neu" makes a saved file distinguishable from the one on disk, e.g. content
        // "a" becomes "a neu" once saved.
        f->txtEdit->SetText(QString::fromUtf8(inhalt) + QStringLiteral(" neu"));
        // The close and save commands decide by this flag, so it is set explicitly alongside the
        // new text.
        f->geaendert = true;
    }
    return f;
}

// Slots of closed windows stay in `fenster` as null entries. For example, three open windows plus
// one closed give `fenster.size()` 4 but a count of 3.
int offene_fenster()
{
    int n = 0;
    for (int i = 0; i < fenster.size(); ++i)
        n += fenster_bei(i) != nullptr;
    return n;
}

// Records what the shell would open instead of opening it.
struct ShellProtokoll {
    // Every target handed to the shell, in call order.
    QStringList ziele;
    // Returned to the caller as the shell's success; tests set it to false to simulate a refused
    // open.
    bool ergebnis = true;
    ShellProtokoll()
    {
        // The replacement stays installed for the object's lifetime, so it must outlive every
        // trigger whose shell call it is meant to catch.
        shell_oeffnen_ersetzen([this](const QString &z) {
            ziele << z;
            return ergebnis;
        });
    }
    // An empty function removes the replacement, so later tests reach the ordinary shell route
    // again.
    ~ShellProtokoll() { shell_oeffnen_ersetzen({}); }
};

}  // namespace

// The explorer's menus, its folder-view toolbar, its own editor window, the commands over
// all editor windows, and help and web links.
class TstMenues : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function and data row, so each starts without windows left over from
    // the previous one.
    void cleanup() { formen_entladen(); }

    // Each row names a menu by object name, with its expected captions including `&` mnemonics and
    // "-" for separators.
    void menues_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("Datei") << "mnuDatei"
                               << QStringList{"Sitzungs/Favoriten-Manager - &Zuletzt geöffnete Dateien und Projekte ...",
                                              "-",
                                              "&Neues Code-Editorfenster ...",
                                              "&Öffnen ...",
                                              "Speichern als ...",
                                              "Speichern",
                                              "&Alle Code-Editorfenster speichern",
                                              "Alle &Code-Editorfenster schließen",
                                              "-",
                                              "&Verzeichniswurzel setzen per Dialog ...",
                                              "&Markiertes Verzeichnis als Wurzel setzen",
                                              "V&erzeichnisbaum aktualisieren",
                                              "-",
                                              "&Beenden"};
        QTest::newRow("Test") << "mnuTest" << QStringList{"&Neues Fenster", "&Klammerdetektiv ..."};
        QTest::newRow("Ansicht") << "mnuAnsicht"
                                 << QStringList{"Navigation ...", "-", "Alle Code-Editorfenster auf Bildschirmbreite",
                                                "Alle Code-Editorfenster auf Bildschirmgröße",
                                                "Alle Code-Editorfenster auf Standardbreite"};
    }
    void menues()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, erwartet);
        Formtest t;
        FrmProjekt *p = t.starten(drelkam_ini());
        QStringList titel;
        for (const QAction *a : p->menuBar()->actions())
            titel << a->text();
        // The menu bar's titles are checked for every row, not only for the row's own menu.
        QCOMPARE(titel, (QStringList{"&Datei", "&Test", "&Projekte", "&Ansicht", "&Hilfe"}));
        const QMenu *m = p->findChild<QMenu *>(menu);
        QVERIFY(m);
        QCOMPARE(eintraege(m), erwartet);
    }

    void hilfemenue()
    {
        Formtest t;
        FrmProjekt *p = t.starten(drelkam_ini());
        // Compared in three slices: eight fixed entries, twelve references, then a separator and
        // "&Info ...", 22 in all.
        const QStringList l = eintraege(p->mnuInfo);
        QCOMPARE(l.mid(0, 8), (QStringList{"&Hilfe ...", "HTML - &Referenz ...", "PHP - R&eferenz ...", "-",
                                           "Homepage &Korvane HTML Editor 32",
                                           "Supportseite &von Korvane HTML Editor 32", "Homepage Korvane &Wendabor",
                                           "-"}));
        // Twelve references, then the information window.
        QCOMPARE(l.size(), 8 + 12 + 2);
        QCOMPARE(l.mid(20), (QStringList{"-", "&Info ..."}));
        // `filter` matches substrings, so it counts the twelve captions that contain " - ". The
        // exact-match `contains` below then proves that none of them is itself a separator.
        QCOMPARE(l.mid(8, 12).filter(QStringLiteral("-")).size(), 12);  // "HTML - ...": none is a separator
        QVERIFY(!l.mid(8, 12).contains(QStringLiteral("-")));
    }

    void ordnerleiste()
    {
        Formtest t;
        FrmProjekt *p = t.starten(drelkam_ini());
        QStringList schluessel, tipps;
        for (const QAction *a : p->ToolbarProjekt->actions()) {
            // Keys are object names; separators have no tooltip, so five keys give four tooltips.
            schluessel << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
            if (!a->isSeparator())
                tipps << a->toolTip();
        }
        QCOMPARE(schluessel, (QStringList{"pfad", "pfadroot", "refresh", "-", "recent"}));
        QCOMPARE(tipps, (QStringList{"Verzeichniswurzel setzen per Dialog (ALT+D+V)",
                                     "markiertes Verzeichnis als Wurzel setzen (ALT+D+M)",
                                     "Verzeichnisbaum aktualisieren (ALT+D+E)", "Sitzungs-Manager (ALT+D+Z)"}));
        // "recent" shows the session manager; "pfad" asks for a folder and keeps the root
        // when cancelled.
        const QString wurzel = p->FileManager->wurzel();
        // No folder answer is queued, so the scripted folder dialog returns nothing and the root
        // must stay as it was.
        p->ToolbarProjekt_ButtonClick(QStringLiteral("pfad"));
        // Exactly one message, of kind `Ordner`: the folder dialog itself, with no error box after
        // it.
        QCOMPARE(t.dialoge.meldungen().size(), 1);
        QCOMPARE(t.dialoge.meldungen().first().art, Meldung::Art::Ordner);
        QCOMPARE(p->FileManager->wurzel(), wurzel);
        p->ToolbarProjekt_ButtonClick(QStringLiteral("recent"));
        QVERIFY(frmRecent_geladen() && frmRecent_geladen()->isVisible());
        // The hidden "Debug" button stays hidden; its click and the test menu's entry show
        // the bracket checker.
        QVERIFY(p->ug->isHidden());
        QCOMPARE(masse::links(p->ug), 6420);
        p->mnuKlammerdetektiv->trigger();
        // The debug window is checked both loaded and visible, because a loaded but hidden form
        // would not count as shown.
        QVERIFY(frmDebug_geladen() && frmDebug_geladen()->isVisible());
        QCOMPARE(frmDebug_geladen()->windowTitle(), QStringLiteral("Klammerdetektiv"));
        frmDebug_entladen();
    }

    void navigation_haekchen()
    {
        Formtest t;
        FrmProjekt *p = t.starten(drelkam_ini());
        // Checks both directions: the check mark follows the window's visibility on each toggle.
        p->mnuNavigation->trigger();
        QVERIFY(frmNavigation()->isVisible());
        QVERIFY(p->mnuNavigation->isChecked());
        p->mnuNavigation->trigger();
        QVERIFY(!frmNavigation()->isVisible());
        QVERIFY(!p->mnuNavigation->isChecked());
        // Closed by its own "Schließen", the mark goes too, and the next click shows it.
        p->mnuNavigation->trigger();
        // A close from the window itself must clear the mark, so that the next trigger shows it
        // rather than hiding it.
        frmNavigation()->close();
        QVERIFY(!p->mnuNavigation->isChecked());
        p->mnuNavigation->trigger();
        QVERIFY(frmNavigation()->isVisible());
        QVERIFY(p->mnuNavigation->isChecked());
    }

    void startfenster()
    {
        Formtest t;
        FrmProjekt *p = t.starten(drelkam_ini());
        // `mnuInfo2` shows the start window modally: it becomes the one recorded modal form, with
        // the start button hidden and the close button shown.
        p->mnuInfo2->trigger();
        FrmStart *s = frmStart_geladen();
        QVERIFY(s);
        QCOMPARE(t.dialoge.modale_formen().size(), 1);
        QCOMPARE(t.dialoge.modale_formen().first().data(), s);
        QVERIFY(s->btnStart->isHidden());
        QVERIFY(!s->btnClose->isHidden());
        frmStart_entladen();
        // `mnuNewWindow` shows the same window modelessly, so the count of modal forms stays at
        // the one from before.
        p->mnuNewWindow->trigger();
        QVERIFY(frmStart_geladen() && frmStart_geladen()->isVisible());
        QCOMPARE(t.dialoge.modale_formen().size(), 1);
    }

    // "Öffnen ..." opens every chosen file as the other routes do: its own registered
    // window, listed and tabbed, the last one in front; a file already open comes to the
    // front instead; one that cannot be opened is reported and the next goes on.
    void oeffnen_ueber_das_menue()
    {
        Formtest t;
        FrmProjekt *p = t.starten(drelkam_ini());
        FrmHaupt *offen = dokument(t.ordner.pfad("a.htm"), "a", false);
        const QString b = datei_anlegen(t.ordner.pfad("b.html"), "<p>b</p>");
        const QString c = datei_anlegen(t.ordner.pfad("c.htm"), "c");
        const QString fehlt = t.ordner.pfad("fehlt.htm");
        // Answers are consumed in this order. `fehlt` does not exist and yields the one error, and
        // `offen`'s path reopens an existing window instead of making a fourth.
        t.dialoge.dateien_antwort({b, fehlt, offen->MeCaption->text(), c});
        p->mnuOpen->trigger();
        // The filter is pipe-separated, and the second section holds the patterns.
        QCOMPARE(t.dialoge.letzte_dateiwahl().filter.section(QLatin1Char('|'), 1, 1), QStringLiteral("*.htm;*.html"));
        // The dialog, then the one file that could not be opened.
        QCOMPARE(t.dialoge.texte().mid(1), QStringList{QStringLiteral("Datei konnte nicht geöffnet werden !")});
        // Three windows: `offen`, `b` and `c`; the missing file and the repeat add none.
        QCOMPARE(offene_fenster(), 3);
        QStringList liste;
        for (int i = 0; i < p->lstFenster->count(); ++i)
            liste << p->lstFenster->item(i)->text();
        // List entries are "caption Tag", with tags numbered in opening order; `offen` keeps tag 1
        // even though it was chosen again.
        QCOMPARE(liste, (QStringList{offen->MeCaption->text() + " 1", b + " 2", c + " 3"}));
        QCOMPARE(frmMDIMain()->tabNavigation->anzahl(), 4);  // the explorer's tab and three documents
        FrmHaupt *vorne = aktives_editorfenster();
        QVERIFY(vorne);
        // `c` was chosen last, so it is in front even though `offen` was brought forward before
        // it.
        QCOMPARE(vorne->MeCaption->text(), c);
        QCOMPARE(vorne->txtEdit->Text(), QStringLiteral("c"));
        // Slot 2 belongs to `b`, matching its tag 2.
        QCOMPARE(fenster_bei(2)->txtEdit->Text(), QStringLiteral("<p>b</p>"));
        // A cancelled dialog opens nothing and says nothing more.
        t.dialoge.leeren();
        p->mnuOpen->trigger();
        QCOMPARE(t.dialoge.meldungen().size(), 1);
        QCOMPARE(offene_fenster(), 3);
    }

    // "Speichern" and "Speichern als ..." act on the editor window in front with its own
    // routes; without one they do nothing, and no command writes a text nobody saw.
    void speichern_ueber_das_menue_data()
    {
        // "datei" opens a.htm changed; "unbenannt" adds an untitled changed window in front of it;
        // "keins" writes a.htm but opens no window.
        QTest::addColumn<QString>("fenster");   // "datei", "unbenannt", "keins"
        QTest::addColumn<bool>("als");
        QTest::addColumn<QString>("antwort");   // the file chosen in a save dialog
        QTest::addColumn<QStringList>("dialoge");  // the kinds of boxes shown
        QTest::addColumn<QByteArray>("datei");      // the document's file afterwards
        QTest::addColumn<QByteArray>("gewaehlt");   // the chosen file afterwards
        QTest::newRow("Speichern: the document in front")
            << "datei" << false << "" << QStringList() << QByteArray("a neu") << QByteArray("<fehlt>");
        QTest::newRow("Speichern: an untitled one asks for a name, cancelled")
            << "unbenannt" << false << "" << QStringList{"speichern"} << QByteArray("a") << QByteArray("<fehlt>");
        QTest::newRow("Speichern: an untitled one under the chosen name")
            << "unbenannt" << false << "neu.htm" << QStringList{"speichern"} << QByteArray("a")
            << QByteArray("unbenannt neu");
        QTest::newRow("Speichern als: the document in front under a new name")
            << "datei" << true << "neu.htm" << QStringList{"speichern"} << QByteArray("a") << QByteArray("a neu");
        QTest::newRow("Speichern als: cancelled writes nothing")
            << "datei" << true << "" << QStringList{"speichern"} << QByteArray("a") << QByteArray("<fehlt>");
        QTest::newRow("Speichern: no window, nothing") << "keins" << false << "" << QStringList() << QByteArray("a")
                                                       << QByteArray("<fehlt>");
        QTest::newRow("Speichern als: no window, nothing")
            << "keins" << true << "neu.htm" << QStringList() << QByteArray("a") << QByteArray("<fehlt>");
    }
    void speichern_ueber_das_menue()
    {
        QFETCH(QString, fenster);
        QFETCH(bool, als);
        QFETCH(QString, antwort);
        QFETCH(QStringList, dialoge);
        QFETCH(QByteArray, datei);
        QFETCH(QByteArray, gewaehlt);
        Formtest t;
        FrmProjekt *p = t.starten(drelkam_ini());
        const QString pfad = t.ordner.pfad("a.htm");
        if (fenster == QLatin1String("keins")) {
            datei_anlegen(pfad, "a");
        } else {
            // a.htm is opened with its text changed to "a neu", so it is written only when its own
            // window is saved.
            dokument(pfad, "a", true);
            if (fenster == QLatin1String("unbenannt")) {
                FrmHaupt *u = neues_dokument();
                u->txtEdit->SetText(QStringLiteral("unbenannt neu"));
                u->geaendert = true;
            }
        }
        const QString ziel = t.ordner.pfad("neu.htm");
        // With no answer queued, the save dialog counts as cancelled.
        if (!antwort.isEmpty())
            t.dialoge.datei_antwort(ziel);
        (als ? p->mnuSaveas : p->mnuSave)->trigger();
        QStringList arten;
        for (const Meldung &m : t.dialoge.meldungen())
            arten << (m.art == Meldung::Art::DateiSpeichern ? QStringLiteral("speichern") : m.text);
        QCOMPARE(arten, dialoge);
        QCOMPARE(t.ordner.lesen("a.htm"), datei);
        QCOMPARE(QFile::exists(ziel) ? t.ordner.lesen("neu.htm") : QByteArray("<fehlt>"), gewaehlt);
        // Rows whose chosen file must be absent carry the "<fehlt>" marker and skip the rename
        // checks.
        if (!gewaehlt.startsWith('<')) {
            // The window saved under the name carries it, in the lists too.
            FrmHaupt *vorne = aktives_editorfenster();
            QCOMPARE(vorne->MeCaption->text(), ziel);
            QVERIFY(!vorne->geaendert);
            // The renamed window is the last list entry, and it reads "path Tag".
            QCOMPARE(p->lstFenster->item(p->lstFenster->count() - 1)->text(), ziel + QLatin1Char(' ') + vorne->Tag);
        }
        // No window of the explorer's own beside the registered ones.
        QCOMPARE(frmMDIMain()->mdi->subWindowList().size(), offene_fenster());
    }

    // Five windows: one saved on Yes, one closed on No, an untitled one whose save dialog
    // is cancelled, one whose save fails, one unchanged.
    void alle_schliessen()
    {
        // Four answers are queued for four questions, in order; the unchanged window `still` is
        // never asked, so it consumes none.
        Formtest t;
        FrmProjekt *p = t.starten(drelkam_ini());
        QPointer<FrmHaupt> ja = dokument(t.ordner.pfad("ja.htm"), "ja", true);
        QPointer<FrmHaupt> nein = dokument(t.ordner.pfad("nein.htm"), "nein", true);
        QPointer<FrmHaupt> unbenannt = neues_dokument();
        unbenannt->txtEdit->SetText(QStringLiteral("u"));
        unbenannt->geaendert = true;
        QPointer<FrmHaupt> fehler = dokument(t.ordner.pfad("fehler.htm"), "f", true);
        QPointer<FrmHaupt> still = dokument(t.ordner.pfad("still.htm"), "s", false);
        QVERIFY(ja && nein && unbenannt && fehler && still);
        // A folder in the file's place: the save fails whoever runs the test.
        QFile::remove(t.ordner.pfad("fehler.htm"));
        QVERIFY(QDir().mkpath(t.ordner.pfad("fehler.htm/x")));
        t.dialoge.antwort(dialoge::Antwort::Ja);    // ja
        t.dialoge.antwort(dialoge::Antwort::Nein);  // nein
        t.dialoge.antwort(dialoge::Antwort::Ja);    // unbenannt: the save dialog comes, cancelled
        t.dialoge.antwort(dialoge::Antwort::Ja);    // fehler
        p->mnuCloseAll->trigger();
        // Closed windows are deleted later, so the deferred deletes are flushed before the
        // `QPointer`s are checked for null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ja);
        QCOMPARE(t.ordner.lesen("ja.htm"), QByteArray("ja neu"));
        QVERIFY(!nein);
        QCOMPARE(t.ordner.lesen("nein.htm"), QByteArray("nein"));
        QVERIFY(!still);
        // A failed save keeps the window open with its text and changed flag, so nothing unsaved
        // is lost.
        QVERIFY(fehler);
        QCOMPARE(fehler->txtEdit->Text(), QStringLiteral("f neu"));
        QVERIFY(fehler->geaendert);
        QVERIFY(!unbenannt);  // its save dialog was cancelled: the user's choice not to save
        // Each window was asked in the list's order, none skipped.
        QStringList fragen;
        for (const Meldung &m : t.dialoge.meldungen())
            if (m.art == Meldung::Art::Meldung && m.knoepfe == dialoge::Knoepfe::JaNein)
                fragen << m.text;
        // Only yes/no messages count, which excludes the save dialog and the save error. There are
        // four, since `still` is unchanged.
        QCOMPARE(fragen.size(), 4);
        // The question text holds the path in upper case, followed by a space.
        QVERIFY(fragen.at(0).contains(QStringLiteral("/JA.HTM ")));
        QVERIFY(fragen.at(1).contains(QStringLiteral("/NEIN.HTM ")));
        QVERIFY(fragen.at(2).contains(QStringLiteral("UNBENANNT")));
        QVERIFY(fragen.at(3).contains(QStringLiteral("/FEHLER.HTM ")));
    }

    void alle_speichern()
    {
        Formtest t;
        FrmProjekt *p = t.starten(drelkam_ini());
        FrmHaupt *a = dokument(t.ordner.pfad("a.htm"), "a", true);
        FrmHaupt *b = dokument(t.ordner.pfad("b.htm"), "b", true);
        FrmHaupt *u = neues_dokument();
        u->txtEdit->SetText(QStringLiteral("u"));
        const QString upfad = t.ordner.pfad("u.htm");
        // The only save dialog comes from the untitled window `u`, and this answer sends it to
        // u.htm.
        t.dialoge.datei_antwort(upfad);
        // A closed window's slot among them: skipped, no window made.
        dokument(t.ordner.pfad("zu.htm"), "zu", false)->schliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const int vorher = offene_fenster();
        p->mnuSaveAll->trigger();
        QCOMPARE(t.ordner.lesen("a.htm"), QByteArray("a neu"));
        QCOMPARE(t.ordner.lesen("b.htm"), QByteArray("b neu"));
        QCOMPARE(t.ordner.lesen("u.htm"), QByteArray("u"));
        QVERIFY(!a->geaendert && !b->geaendert);
        // Saving all must not recreate a window for the empty slot.
        QCOMPARE(offene_fenster(), vorher);
    }

    void anordnen_bildschirmgroesse_data()
    {
        // A row index into `lstFenster`. Row 1 is b.htm, the second window opened.
        QTest::addColumn<int>("markiert");  // -1: none
        QTest::newRow("zweites-markiert") << 1;
        QTest::newRow("keines-markiert") << -1;
    }
    void anordnen_bildschirmgroesse()
    {
        QFETCH(int, markiert);
        Formtest t;
        FrmProjekt *p = t.starten(drelkam_ini());
        QList<FrmHaupt *> f;
        for (const char *n : {"a.htm", "b.htm", "c.htm"})
            f << dokument(t.ordner.pfad(QString::fromLatin1(n)), "x", false);
        // A closed window between them leaves an empty slot.
        dokument(t.ordner.pfad("zu.htm"), "zu", false)->schliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (FrmHaupt *w : f)
            w->unterfenster()->showNormal();
        // c.htm is made active, so with no list selection the command must pick the active window.
        f.at(2)->aktivieren();
        p->lstFenster->clearSelection();
        if (markiert >= 0)
            p->lstFenster->item(markiert)->setSelected(true);
        const int anzahl = fenster.size();
        p->mnuAnsichtAlleBildschirm->trigger();
        // The document area keeps only the window in front maximised.
        QMdiSubWindow *vorn = frmMDIMain()->mdi->activeSubWindow();
        QVERIFY(vorn && vorn->isMaximized());
        // With row 1 selected, b's subwindow ends up in front and maximised; with none selected,
        // c's does.
        QCOMPARE(vorn, f.at(markiert >= 0 ? markiert : 2)->unterfenster());
        // `aktives_fenster` holds the chosen window's tag as a 16-bit number.
        QCOMPARE(aktives_fenster, markiert >= 0 ? qint16(f.at(markiert)->Tag.toInt()) : qint16(f.at(2)->Tag.toInt()));
        // The closed slot survives the command; only three windows are open.
        QCOMPARE(fenster.size(), anzahl);
        QCOMPARE(offene_fenster(), 3);
    }

    void anordnen_bildschirmbreite()
    {
        Formtest t;
        FrmProjekt *p = t.starten(drelkam_ini());
        FrmHaupt *a = dokument(t.ordner.pfad("a.htm"), "a", false);
        FrmHaupt *b = dokument(t.ordner.pfad("b.htm"), "b", false);
        // One maximised and one normal window, to show that both end up unmaximised at the same
        // geometry.
        a->unterfenster()->showMaximized();
        b->unterfenster()->showNormal();
        p->lstFenster->clearSelection();
        p->mnuAnsichtAlleBreit->trigger();
        const int breite = frmMDIMain()->screen()->geometry().width();
        for (FrmHaupt *w : {a, b}) {
            QMdiSubWindow *u = w->unterfenster();
            QVERIFY(!u->isMaximized());
            // Each window sits at the origin, screen-wide, with a height converted from twips by
            // `masse::twips_zu_pixel`.
            QCOMPARE(u->geometry(), QRect(0, 0, breite, masse::twips_zu_pixel(8955)));
        }
    }

    void hilfedateien_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("datei");
        QTest::newRow("hilfe") << "mnuHilfe" << "velmorin32.htm";
        QTest::newRow("html") << "mnuReferenz" << "htmlreferenz.htm";
        QTest::newRow("php") << "mnuPHP" << "phpreferenz.htm";
    }
    void hilfedateien()
    {
        QFETCH(QString, eintrag);
        QFETCH(QString, datei);
        Formtest t;
        FrmProjekt *p = t.starten(drelkam_ini());
        ShellProtokoll shell;
        // The help file is removed from the test program folder, so the first trigger finds it
        // missing.
        QFile::remove(t.ordner.pfad(datei));
        QAction *a = p->findChild<QAction *>(eintrag);
        QVERIFY(a);
        a->trigger();
        QCOMPARE(t.dialoge.texte(),
                 QStringList{QStringLiteral("Hilfedatei ") + datei.toUpper() + QStringLiteral(" nicht im Programmverzeichnis !")});
        QVERIFY(shell.ziele.isEmpty());
        t.dialoge.leeren();
        t.ordner.schreiben(datei, "<html></html>");
        a->trigger();
        QVERIFY(t.dialoge.texte().isEmpty());
        // Once the file exists, the shell receives its full path within the program folder and no
        // message is shown.
        QCOMPARE(shell.ziele, QStringList{programmordner::pfad(datei)});
    }

    void weblinks()
    {
        Formtest t;
        FrmProjekt *p = t.starten(drelkam_ini());
        // The help page must exist, because links into it go through the same check as the help
        // entries.
        t.ordner.schreiben("velmorin32.htm", "<html></html>");
        ShellProtokoll shell;
        for (const FrmProjekt::Weblink &l : FrmProjekt::weblinks())
            p->findChild<QAction *>(QString::fromLatin1(l.name))->trigger();
        // One shell call for each link in `FrmProjekt::weblinks()`, 15 in all, with no message.
        QCOMPARE(shell.ziele.size(), 15);
        QVERIFY(t.dialoge.texte().isEmpty());
        // The product pages are pages of the shipped help.
        QCOMPARE(QUrl(shell.ziele.at(1)).toLocalFile(), programmordner::pfad(QStringLiteral("velmorin32.htm")));
        QCOMPARE(QUrl(shell.ziele.at(1)).fragment(), QStringLiteral("support"));
        // From the fourth link on, every target is an https address.
        for (const QString &z : shell.ziele.mid(3))
            QVERIFY2(z.startsWith(QLatin1String("https://")), qPrintable(z));
        // A refused page gives the message.
        shell.ergebnis = false;
        p->findChild<QAction *>(QStringLiteral("mnuLinkPHP"))->trigger();
        QCOMPARE(t.dialoge.texte(), QStringList{QStringLiteral("Kein Internetbrowser vorhanden !")});
    }

    // The shipped help pages: every page the menus name is there, and no link between them
    // points to a missing page or anchor.
    void hilfeseiten_verweise()
    {
        // Reads the pages from the source data folder, not from a program copy.
        const QDir ordner(QStringLiteral(KORVANE_DATEN_QUELLE));
        const QStringList seiten = {"velmorin32.htm", "htmlreferenz.htm", "phpreferenz.htm", "toolbox.htm"};
        QHash<QString, QSet<QString>> anker;
        QHash<QString, QString> text;
        for (const QString &s : seiten) {
            QFile f(ordner.filePath(s));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(s));
            text[s] = QString::fromUtf8(f.readAll());
            QVERIFY2(text[s].contains(QLatin1String("charset=utf-8"), Qt::CaseInsensitive), qPrintable(s));
            // Anchors are collected from both `id` and `name` attributes of each page.
            const QRegularExpression id(QStringLiteral("\\b(?:id|name)=\"([^\"]+)\""));
            for (auto m = id.globalMatch(text[s]); m.hasNext();)
                anker[s].insert(m.next().captured(1));
        }
        const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
        int geprueft = 0;
        for (const QString &s : seiten) {
            for (auto m = href.globalMatch(text[s]); m.hasNext();) {
                const QString ziel = m.next().captured(1);
                // External https links are not followed; every other href must resolve among these
                // four pages.
                if (ziel.startsWith(QLatin1String("https://")))
                    continue;
                // An empty file part means the same page. For example, "#top" in htmlreferenz.htm
                // checks anchor "top" there, while "toolbox.htm" has no '#', so only the page is
                // checked.
                const QString datei = ziel.section(QLatin1Char('#'), 0, 0).isEmpty() ? s : ziel.section(QLatin1Char('#'), 0, 0);
                const QString stelle = ziel.section(QLatin1Char('#'), 1);
                QVERIFY2(text.contains(datei), qPrintable(s + QStringLiteral(": ") + ziel));
                if (!stelle.isEmpty())
                    QVERIFY2(anker[datei].contains(stelle), qPrintable(s + QStringLiteral(": ") + ziel));
                ++geprueft;
            }
        }
        // Guards against a pattern that matches nothing and so passes trivially.
        QVERIFY(geprueft > 20);
        // The web links of the menu that lead into the help reach their anchors.
        for (const FrmProjekt::Weblink &l : FrmProjekt::weblinks()) {
            const QString ziel = QString::fromUtf8(l.adresse);
            // A page missing from `anker` yields an empty set, so such a link fails too.
            if (ziel.contains(QLatin1Char('#')))
                QVERIFY2(anker[ziel.section(QLatin1Char('#'), 0, 0)].contains(ziel.section(QLatin1Char('#'), 1)),
                         qPrintable(ziel));
        }
    }
};

// Builds the test executable's `main` around this class.
QTEST_MAIN(TstMenues)
#include "tst_menues.moc"
