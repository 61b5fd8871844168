// The command routes of the editor window: toolbar keys, popup menus, the events of
// txtEdit with the Alt shortcuts, access keys and the close question. Targets that other
// work fills are watched through the window's target observer, which stands in for them.
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <Qsci/qsciscintilla.h>

#include "codetools/codelisten.h"
#include "codetools/codemakros.h"
#include "codetools/codemanager.h"
#include "codetools/farbwerkzeuge.h"
#include "codetools/panelliste.h"
#include "codetools/tagliste.h"
#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "explorer/scriptkonvention.h"
#include "fensterumgebung.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/codeeditor/editordialoge.h"
#include "shell/frmmdimain.h"
#include "shell/frmrecent.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"
#include "testumgebung.h"

namespace {

// Records the targets the routes run, with their window; stands in for the targets named.
class Ziele {
public:
    // Installs a recorder in the window's one shared target observer. Every target the routes
    // report is appended to the two lists. The lambda returns true when the target is listed or
    // when the list holds "*", so with {"*"} the observer stands in for every target. An empty
    // list only records, and the real targets run.
    explicit Ziele(QStringList vertreten = {}) : m_vertreten(std::move(vertreten))
    {
        // The slot keeps a pointer to this object, so the recorder must stay where it is for as
        // long as it is installed.
        FrmHaupt::zielbeobachter() = [this](FrmHaupt *f, const QString &ziel) {
            m_gesehen << ziel;
            m_fenster << f;
            return m_vertreten.contains(ziel) || m_vertreten.contains(QStringLiteral("*"));
        };
    }
    // Empties the slot again, so that a route run after this recorder has gone finds no observer
    // pointing at it.
    ~Ziele() { FrmHaupt::zielbeobachter() = nullptr; }
    // The two lists are parallel and in the order of the reports: entry i of gesehen was reported
    // by the window at entry i of fenster.
    QStringList gesehen() const { return m_gesehen; }
    QList<FrmHaupt *> fenster() const { return m_fenster; }
    // Clears both lists together, so their entries keep matching pairwise. Tests call this between
    // rounds that run in different windows.
    void leeren()
    {
        m_gesehen.clear();
        m_fenster.clear();
    }

private:
    // Target names this recorder answers for; "*" stands for every name.
    QStringList m_vertreten;
    // Each reported target name, in order, duplicates included.
    QStringList m_gesehen;
    // The window each target was reported from; it runs parallel to m_gesehen.
    QList<FrmHaupt *> m_fenster;
};

// Looks the toolbar up by object name anywhere under the window. It gives null when no descendant
// has that name.
QToolBar *leiste(FrmHaupt *f, const QString &name)
{
    return f->findChild<QToolBar *>(name);
}

// Finds a toolbar key by the string in its action's data, not by its caption. The match is exact,
// so "SAVE" or "save " does not find "save". It returns the first match, or null, which
// an_unknown_key_does_nothing uses to skip keys a bar really has.
QAction *knopf(QToolBar *bar, const QString &s)
{
    for (QAction *a : bar->actions())
        if (a->data().toString() == s)
            return a;
    return nullptr;
}

// Shows the strip that holds the toolbar, as its view would, and clicks the key's button.
void klicken(FrmHaupt *f, QToolBar *bar, const QString &taste)
{
    // Stops at the editor window itself. A toolbar outside f would have every ancestor up to the
    // top shown.
    for (QWidget *w = bar->parentWidget(); w && w != f; w = w->parentWidget())
        w->show();
    QAction *a = knopf(bar, taste);
    // A failed check here returns from this helper only. The test records the failure, and the
    // calling test goes on to its own comparisons.
    QVERIFY2(a, qPrintable(taste));
    // The widget Qt made for the action, normally its tool button. It stays hidden while any
    // ancestor is hidden or the bar has folded it away, and then the check above fails instead of
    // clicking nothing.
    QWidget *b = bar->widgetForAction(a);
    QVERIFY2(b && b->isVisible(), qPrintable(taste));
    // A press and release at the button's centre, so the route runs through the button's own click
    // handling rather than a direct trigger.
    QTest::mouseClick(b, Qt::LeftButton);
}


// The Scintilla control inside the code editor. Key and mouse events are sent to it, or to its
// viewport, so that they take the path a user's typing takes.
QsciScintilla *text(FrmHaupt *f)
{
    return f->txtEdit->scintilla();
}

// Shows one strip of the window as its view would, the others hidden.
void nur_leiste(FrmHaupt *f, QWidget *leiste)
{
    // Exactly the five strips of the window's views are toggled. Passing null, or a widget that is
    // none of them, hides all five. The strip left shown decides whose access keys compete with
    // the Alt table.
    for (QWidget *w : {f->picCodeleiste, f->picVorschauleiste, f->picInternetleiste, f->picBildviewerleiste,
                       f->picStarter})
        w->setVisible(w == leiste);
}

// The entries of a menu as its captions, "-" for a separator, "> caption" for a submenu.
QStringList eintraege(const QMenu *m)
{
    // Builds one string per action of the menu, in the menu's own order.
    QStringList l;
    for (const QAction *a : m->actions())
        l << (a->isSeparator() ? QStringLiteral("-") : a->menu() ? QStringLiteral("> ") + a->text() : a->text());
    return l;
}

}  // namespace

// Each test function, and each data row, runs in a fresh window environment made by init() and
// deleted by cleanup().
class TstBefehle : public QObject {
    Q_OBJECT
    Fensterumgebung *m_u = nullptr;

private slots:
    // Qt Test calls this before every test function and before each data row of a data-driven one.
    void init()
    {
        // A new environment per row, so windows, dialog answers and files of one row never reach
        // the next.
        m_u = new Fensterumgebung;
        // Room for every strip's toolbar and buttons without folding.
        frmMDIMain()->resize(1900, 1000);
    }
    // Runs after each row, even a failed one. Some tests empty the observer slot themselves, and
    // this repeats it for rows that failed before their recorder went out of scope.
    void cleanup()
    {
        FrmHaupt::zielbeobachter() = nullptr;
        // Deleting the environment ends the windows this row opened.
        delete m_u;
    }

    // One row per toolbar key: the bar's object name, the key's data string, and the single target
    // the key must report. The same key can differ by bar. "back" reports btnBack_Click on
    // ToolbarInternet but WebsiteBack on ToolbarVorschau, and "save" reports save_file on both
    // bars that have it.
    void every_toolbar_key_runs_its_target_data()
    {
        QTest::addColumn<QString>("toolbar");
        QTest::addColumn<QString>("taste");
        QTest::addColumn<QString>("ziel");
        // A plain table keeps each row on one line; the loop below turns it into test rows.
        const struct {
            const char *leiste, *taste, *ziel;
        } faelle[] = {
            {"ToolbarCode", "ende", "schliessen_abfrage"},
            {"ToolbarCode", "explorer", "projektexplorer"},
            {"ToolbarCode", "new", "neues_dokument"},
            {"ToolbarCode", "save", "save_file"},
            {"ToolbarCode", "saveas", "save_file_as"},
            {"ToolbarCode", "print", "text_print"},
            {"ToolbarCode", "selectall", "text_select_all"},
            {"ToolbarCode", "cut", "mnuBearbeitenAusschneiden_Click"},
            {"ToolbarCode", "copy", "mnuBearbeitenKopieren_Click"},
            {"ToolbarCode", "paste", "mnuBearbeitenEinfuegen_Click"},
            {"ToolbarCode", "undo", "mnuBearbeitenUndo_Click"},
            {"ToolbarCode", "redo", "mnuBearbeitenRedo_Click"},
            {"ToolbarCode", "indent", "AbsatzIndent"},
            {"ToolbarCode", "unindent", "AbsatzUnindent"},
            {"ToolbarCode", "color", "farbpalette"},
            {"ToolbarCode", "syntax", "syntax_manager"},
            {"ToolbarCode", "code", "code_manager"},
            {"ToolbarCode", "suchen_menu", "mnuSuchen"},
            {"ToolbarCode", "weitersuchen", "mnuBearbeitenWeitersuchen_Click"},
            {"ToolbarCode", "klammern_find", "btnMatchBrace_Click"},
            {"ToolbarCode", "functionbrowser", "FunktionsBrowser"},
            {"ToolbarCode", "codebrowser", "btnCodeBrowser_Click"},
            {"ToolbarCode", "editor_views", "mnuAnsicht"},
            {"ToolbarCode", "run_benutzer", "btnRunBenutzer_Click"},
            {"ToolbarCode", "run_fenster", "btnRunFenster_Click"},
            {"ToolbarCode", "run", "btnRun_Click"},
            {"ToolbarSonstiges", "recent", "frmRecent"},
            {"ToolbarSonstiges", "listin", "btnDateispeicher_Click"},
            {"ToolbarSonstiges", "zeilennummern", "btnLineNumber_Click"},
            {"ToolbarSonstiges", "whitespace", "btnWhitespace_Click"},
            {"ToolbarSonstiges", "indent_find", "btnIndentline_Click"},
            {"ToolbarSonstiges", "zeile_tauschen", "ZeileTauschen"},
            {"ToolbarSonstiges", "sort_all", "sort_all(true)"},
            {"ToolbarSonstiges", "sort_all_desc", "sort_all(false)"},
            {"ToolbarSonstiges", "sort_select", "sort_select(true)"},
            {"ToolbarSonstiges", "sort_select_desc", "sort_select(false)"},
            {"ToolbarSonstiges", "optionen", "btnOptionen_Click"},
            {"ToolbarVollbild", "vollbild_close", "VollbildClose"},
            {"ToolbarVollbild", "save", "save_file"},
            {"ToolbarVollbild", "liste_fenster", "VollbildFensterliste"},
            {"ToolbarVollbild", "code", "code_manager"},
            {"ToolbarVollbild", "suchen_menu", "mnuSuchen"},
            {"ToolbarVollbild", "functionbrowser", "FunktionsBrowser"},
            {"ToolbarVollbild", "codebrowser", "btnCodeBrowser_Click"},
            {"ToolbarVollbild", "run", "btnRun_Click"},
            {"ToolbarBildviewer", "pfad", "BildPfad"},
            {"ToolbarBildviewer", "getcolor", "FarbeHolen"},
            {"ToolbarInternet", "go", "WebsiteStart"},
            {"ToolbarInternet", "stop", "WebsiteStop"},
            {"ToolbarInternet", "back", "btnBack_Click"},
            {"ToolbarInternet", "forward", "btnForward_Click"},
            {"ToolbarInternet", "refresh", "btnRefresh2_Click"},
            {"ToolbarVorschau", "back", "WebsiteBack"},
            {"ToolbarVorschau", "forward", "WebsiteForward"},
            {"ToolbarVorschau", "refresh", "WebsiteRefresh"},
            {"ToolbarVorschau", "siterun", "WebsiteRun"},
        };
        // Rows are named "<bar> <key>", for example "ToolbarCode save", so a failure names the
        // button.
        for (const auto &c : faelle)
            QTest::addRow("%s %s", c.leiste, c.taste) << c.leiste << c.taste << c.ziel;
    }
    void every_toolbar_key_runs_its_target()
    {
        QFETCH(QString, toolbar);
        QFETCH(QString, taste);
        QFETCH(QString, ziel);
        // A new, empty document window; its code view is the one shown.
        FrmHaupt *f = neues_dokument();
        // A changed document: the code toolbar's "save" is enabled.
        f->txtEdit->SetText(QStringLiteral("x"));
        // With "*" the observer answers for every target, so the real commands do not have to run.
        Ziele ziele({QStringLiteral("*")});
        // leiste() looks the bar up by the row's name; klicken() shows its strip and clicks the
        // button.
        klicken(f, leiste(f, toolbar), taste);
        // Exactly one entry, so a key that ran a second route along with its own would fail here.
        QCOMPARE(ziele.gesehen(), QStringList{ziel});
        // The route must report the window whose button was pressed, not another open window.
        QCOMPARE(ziele.fenster(), QList<FrmHaupt *>{f});
    }

    void an_unknown_key_does_nothing()
    {
        // A single window suffices; every handler below is called on it directly.
        FrmHaupt *f = neues_dokument();
        Ziele ziele({QStringLiteral("*")});
        // Pairs each toolbar with its click handler as a member-function pointer, so one loop can
        // drive all six.
        const struct {
            QToolBar *bar;
            void (FrmHaupt::*klick)(const QString &);
        } leisten[] = {{f->ToolbarCode, &FrmHaupt::ToolbarCode_ButtonClick},
                       {f->ToolbarSonstiges, &FrmHaupt::ToolbarSonstiges_ButtonClick},
                       {f->ToolbarVollbild, &FrmHaupt::ToolbarVollbild_ButtonClick},
                       {f->ToolbarBildviewer, &FrmHaupt::ToolbarBildviewer_ButtonClick},
                       {f->ToolbarInternet, &FrmHaupt::ToolbarInternet_ButtonClick},
                       {f->ToolbarVorschau, &FrmHaupt::ToolbarVorschau_ButtonClick}};
        // The inner loop tries seven strings on each of the six bars.
        for (const auto &l : leisten)
            // A key of another toolbar, a key differing in case or by a blank, and no key.
            for (const char *taste : {"unbekannt", "SAVE", "save ", "", "getcolor", "vollbild_close", "go"}) {
                // Blanks and case are kept as written, so "save " and "SAVE" reach the handler as
                // they are.
                const QString s = QLatin1String(taste);
                // A string the bar really has is skipped. For example, "getcolor" is not sent to
                // ToolbarBildviewer and "go" is not sent to ToolbarInternet, because there they
                // are real keys.
                if (!knopf(l.bar, s))
                    (f->*l.klick)(s);
            }
        // None of the calls may reach any target, the empty string included.
        QCOMPARE(ziele.gesehen(), QStringList());
    }

    void popup_menus_hold_their_captions_in_order_data()
    {
        // The menu's object name and its expected captions, in order.
        QTest::addColumn<QString>("menue");
        QTest::addColumn<QStringList>("erwartet");
        // The captions are compared exactly, so the padding blanks before each shortcut hint are
        // part of the expectation.
        QTest::newRow("mnuBearbeiten") << "mnuBearbeiten"
            << QStringList{"Ausschneiden                                      STRG+X",
                           "Kopieren                                              STRG+C",
                           "Einfügen                                              STRG+V",
                           "untere Zeile mit oberer Zeile tauschen",
                           "Zuletzt gewählte Plugindatei an Cursorposition einfügen",
                           "-",
                           "Rückgängig                                          STRG+Z",
                           "Wiederherstellen                                 STRG+A",
                           "-",
                           "Suchen ...                                           STRG+F",
                           "Weitersuchen                                      F3",
                           "Ersetzen ...                                         STRG+ALT+F3",
                           "-",
                           "alle Zeichen ein/aus",
                           "Zeilennummer ein/aus                          ALT+Z",
                           "markierten Absatz einrücken",
                           "markierten Absatz ausrücken",
                           "in Großbuchstaben konvertieren",
                           "in Kleinbuchstaben konvertieren",
                           "-",
                           "gesamten Text aufsteigend sortieren",
                           "gesamten Text absteigend sortieren",
                           "markierten Text aufsteigend sortieren",
                           "markierten Text absteigend sortieren",
                           "-",
                           "Funktions-Browser ein/aus",
                           "Code-Browser ein/aus                         ALT+W",
                           "Vollbild ein/aus                                     F11",
                           "> Fenster anordnen",
                           "-",
                           "Datei in Dateispeicher legen                ALT+E",
                           "-",
                           "Eigenschaften Code-Editor ..."};
        // The submenu is looked up by its own object name. It is the entry shown in mnuBearbeiten
        // as "> Fenster anordnen".
        QTest::newRow("Fenster anordnen") << "mnuBearbeitenFenster"
            << QStringList{"Oben    ALT+3", "Unten   ALT+4", "Links     ALT+5", "Rechts  ALT+6"};
        QTest::newRow("mnuAnsicht") << "mnuAnsicht"
            << QStringList{"Vollbild       ALT+O", "-", "Oben         ALT+3", "Unten        ALT+4",
                           "Links          ALT+5", "Rechts       ALT+6", "-", "Standard"};
        // The search popup has only these two entries and no separator.
        QTest::newRow("mnuSuchen") << "mnuSuchen"
            << QStringList{"Suchen ...                  STRG+F", "Ersetzen ...               STRG+ALT+F3"};
    }
    void popup_menus_hold_their_captions_in_order()
    {
        QFETCH(QString, menue);
        QFETCH(QStringList, erwartet);
        FrmHaupt *f = neues_dokument();
        // Found by object name among all descendants of the window; null fails the next check.
        QMenu *m = f->findChild<QMenu *>(menue);
        QVERIFY(m);
        // eintraege() renders separators as "-" and submenus with "> ", so order, separators and
        // nesting are all checked at once.
        QCOMPARE(eintraege(m), erwartet);
    }

    void every_menu_entry_runs_its_target_data()
    {
        // Each row names a menu action by object name and the single target it must report.
        // Several entries share a target: mnuSuchenSuchen and mnuBearbeitenSuchen both give
        // mnuBearbeitenSuchen_Click, and both Vollbild entries give vollbild.
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("ziel");
        const char *const faelle[][2] = {
            {"mnuBearbeitenAusschneiden", "mnuBearbeitenAusschneiden_Click"},
            {"mnuBearbeitenKopieren", "mnuBearbeitenKopieren_Click"},
            {"mnuBearbeitenEinfuegen", "mnuBearbeitenEinfuegen_Click"},
            {"mnuBearbeitenZeile", "ZeileTauschen"},
            {"mnuBearbeitenInsertFile", "mnuBearbeitenInsertFile_Click"},
            {"mnuBearbeitenUndo", "mnuBearbeitenUndo_Click"},
            {"mnuBearbeitenRedo", "mnuBearbeitenRedo_Click"},
            {"mnuBearbeitenSuchen", "mnuBearbeitenSuchen_Click"},
            {"mnuBearbeitenWeitersuchen", "mnuBearbeitenWeitersuchen_Click"},
            {"mnuBearbeitenErsetzen", "mnuBearbeitenErsetzen_Click"},
            {"mnuBearbeitenZeichen", "btnWhitespace_Click"},
            {"mnuBearbeitenZeilennummer", "btnLineNumber_Click"},
            {"mnuBearbeitenIndentEin", "AbsatzIndent"},
            {"mnuBearbeitenIndentAus", "AbsatzUnindent"},
            {"mnuBearbeitenGross", "cmdUpperCase"},
            {"mnuBearbeitenKlein", "cmdLowerCase"},
            {"mnuBearbeitenSortAll", "sort_all(true)"},
            {"mnuBearbeitenSortAllDesc", "sort_all(false)"},
            {"mnuBearbeitenSortSelect", "sort_select(true)"},
            {"mnuBearbeitenSortSelectDesc", "sort_select(false)"},
            {"mnuBearbeitenFunktionsbrowser", "FunktionsBrowser"},
            {"mnuBearbeitenCodebrowser", "btnCodeBrowser_Click"},
            {"mnuBearbeitenVollbild", "vollbild"},
            {"mnuBearbeitenFensterOben", "btnEditorTop_Click"},
            {"mnuBearbeitenFensterUnten", "btnEditorBottom_Click"},
            {"mnuBearbeitenFensterLinks", "btnEditorLeft_Click"},
            {"mnuBearbeitenFensterRechts", "btnEditorRight_Click"},
            {"mnuBearbeitenDateispeicher", "btnDateispeicher_Click"},
            {"mnuBearbeitenEigenschaften", "btnOptionen_Click"},
            {"mnuAnsichtVollbild", "vollbild"},
            {"mnuAnsichtOben", "btnEditorTop_Click"},
            {"mnuAnsichtUnten", "btnEditorBottom_Click"},
            {"mnuAnsichtLinks", "btnEditorLeft_Click"},
            {"mnuAnsichtRechts", "btnEditorRight_Click"},
            {"mnuAnsichtStandard", "ViewStandard"},
            {"mnuSuchenSuchen", "mnuBearbeitenSuchen_Click"},
            {"mnuSuchenErsetzen", "mnuBearbeitenErsetzen_Click"},
        };
        // The row is named after the menu entry.
        for (const auto &c : faelle)
            QTest::newRow(c[0]) << c[0] << c[1];
    }
    void every_menu_entry_runs_its_target()
    {
        QFETCH(QString, eintrag);
        QFETCH(QString, ziel);
        FrmHaupt *f = neues_dokument();
        Ziele ziele({QStringLiteral("*")});
        // trigger() runs the action as a menu choice would, without opening the menu.
        f->menueintrag(eintrag)->trigger();
        // Exactly one target per entry.
        QCOMPARE(ziele.gesehen(), QStringList{ziel});
    }

    void the_edit_menu_changes_case_on_the_selection()
    {
        // No recorder is installed here, so the real case commands run.
        FrmHaupt *f = neues_dokument();
        f->txtEdit->SetText(QStringLiteral("abc Def"));
        f->txtEdit->SetSelectionRange({0, 4, 0, 7});
        // Only the selection changes: "abc Def" becomes "abc DEF", and "abc " stays as it was.
        f->menueintrag(QStringLiteral("mnuBearbeitenGross"))->trigger();
        QCOMPARE(f->txtEdit->Text(), QStringLiteral("abc DEF"));
        // Now the whole line is selected, so lowering gives "abc def".
        f->txtEdit->SetSelectionRange({0, 0, 0, 7});
        f->menueintrag(QStringLiteral("mnuBearbeitenKlein"))->trigger();
        QCOMPARE(f->txtEdit->Text(), QStringLiteral("abc def"));
    }

    void the_search_keys_open_their_popup_at_the_mouse()
    {
        // No recorder: the real popups must open.
        FrmHaupt *f = neues_dokument();
        int suchen = 0, ansicht = 0;
        // aboutToShow fires once per opening, so the counters tell how often each popup opened.
        connect(f->mnuSuchen, &QMenu::aboutToShow, this, [&suchen] { ++suchen; });
        connect(f->mnuAnsicht, &QMenu::aboutToShow, this, [&ansicht] { ++ansicht; });
        // The Code toolbar's "suchen_menu" key pops mnuSuchen up.
        klicken(f, f->ToolbarCode, QStringLiteral("suchen_menu"));
        QCOMPARE(suchen, 1);
        QVERIFY(f->mnuSuchen->isVisible());
        // The popup is placed at the mouse position.
        QVERIFY(f->mnuSuchen->geometry().contains(QCursor::pos()) ||
                f->mnuSuchen->geometry().topLeft() == QCursor::pos());
        // Hidden before the next click, so only one popup is open at a time.
        f->mnuSuchen->hide();
        klicken(f, f->ToolbarCode, QStringLiteral("editor_views"));
        // "editor_views" opens the view menu once.
        QCOMPARE(ansicht, 1);
        QVERIFY(f->mnuAnsicht->isVisible());
        f->mnuAnsicht->hide();
        // Opening the view menu must not open the search menu a second time.
        QCOMPARE(suchen, 1);
    }

    void a_right_click_opens_the_edit_menu_once_a_left_click_never()
    {
        // No recorder, so the real popup must appear.
        FrmHaupt *f = neues_dokument();
        int gezeigt = 0;
        connect(f->mnuBearbeiten, &QMenu::aboutToShow, this, [&gezeigt] { ++gezeigt; });
        // The control reports a click's release after it has handled the click: once that
        // came, whatever the click set off has happened.
        QList<int> losgelassen;
        // The first argument is the button code. The test expects 1 for left, 2 for right and 4
        // for middle.
        connect(f->txtEdit, &CodeEditor::MouseUp, this, [&losgelassen](int taste, int, int, int) { losgelassen << taste; });
        QWidget *flaeche = text(f)->viewport();
        // Viewport coordinates, well inside the text area.
        QTest::mouseClick(flaeche, Qt::LeftButton, {}, QPoint(20, 20));
        // QTRY waits until the release has been reported, so anything the click set off has
        // already happened.
        QTRY_COMPARE(losgelassen, QList<int>{1});
        // A left click opens nothing.
        QCOMPARE(gezeigt, 0);
        QTest::mouseClick(flaeche, Qt::RightButton, {}, QPoint(20, 20));
        // The right click's release is the second report, and by then the menu has opened exactly
        // once.
        QTRY_COMPARE(losgelassen, (QList<int>{1, 2}));
        QCOMPARE(gezeigt, 1);
        // The control's own menu does not come as well.
        QCOMPARE(QApplication::activePopupWidget(), f->mnuBearbeiten);
        // Closed again, so the middle click reaches the text with no popup open.
        f->mnuBearbeiten->hide();
        QTest::mouseClick(flaeche, Qt::MiddleButton, {}, QPoint(20, 20));
        QTRY_COMPARE(losgelassen, (QList<int>{1, 2, 4}));
        // A middle click opens no menu either.
        QCOMPARE(gezeigt, 1);
    }

    // Keys typed into the text of a window whose code view shows: the Alt table runs when
    // the letter comes up; a button's access key when it goes down.
    void keys_in_the_code_view_data()
    {
        // The key, its modifier mask, the expected target ("" means none) and the document's text
        // afterwards.
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("modifikatoren");
        QTest::addColumn<QString>("ziel");  // "" runs nothing
        QTest::addColumn<QString>("text");  // what the document holds afterwards
        // Most rows use plain Alt. The rows that add Shift or Ctrl to N check that the table only
        // answers plain Alt.
        const int alt = Qt::AltModifier;
        const struct {
            const char *name;
            int taste, mod;
            // Rows with an empty target expect no route at all. "N alone" instead expects the
            // letter "n" in the document.
            const char *ziel, *text;
        } faelle[] = {
            {"Alt+A", Qt::Key_A, alt, "text_select_all", ""},
            {"Alt+E", Qt::Key_E, alt, "syntax_manager", ""},
            {"Alt+F", Qt::Key_F, alt, "farbpalette", ""},
            {"Alt+L", Qt::Key_L, alt, "save_file_as", ""},
            {"Alt+N", Qt::Key_N, alt, "neues_dokument", ""},
            {"Alt+P", Qt::Key_P, alt, "text_print", ""},
            {"Alt+S", Qt::Key_S, alt, "save_file", ""},
            {"Alt+T", Qt::Key_T, alt, "code_manager", ""},
            {"Alt+X", Qt::Key_X, alt, "projektexplorer", ""},
            {"Alt+Shift+N", Qt::Key_N, alt | Qt::ShiftModifier, "", ""},
            {"Ctrl+Alt+N", Qt::Key_N, alt | Qt::ControlModifier, "", ""},
            {"N alone", Qt::Key_N, 0, "", "n"},
            {"Alt+H", Qt::Key_H, alt, "", ""},
            {"Alt+J", Qt::Key_J, alt, "", ""},
            {"Alt+K", Qt::Key_K, alt, "", ""},
            {"Alt+M", Qt::Key_M, alt, "", ""},
            {"Alt+O: its button is on the tools strip", Qt::Key_O, alt, "", ""},
            {"Alt+Q", Qt::Key_Q, alt, "", ""},
            {"Alt+U", Qt::Key_U, alt, "", ""},
            {"Alt+Z: its button is on the tools strip", Qt::Key_Z, alt, "", ""},
            {"Alt+F5, no letter", Qt::Key_F5, alt, "", ""},
            {"Alt+R", Qt::Key_R, alt, "btnRun_Click", ""},
            {"Alt+G", Qt::Key_G, alt, "btnRunFenster_Click", ""},
            {"Alt+Y", Qt::Key_Y, alt, "btnRunBenutzer_Click", ""},
            {"Alt+W", Qt::Key_W, alt, "btnCodeBrowser_Click", ""},
            {"Alt+1", Qt::Key_1, alt, "btnDateiBack_Click", ""},
            {"Alt+2", Qt::Key_2, alt, "btnDateiVor_Click", ""},
            {"Alt+3", Qt::Key_3, alt, "btnEditorTop_Click", ""},
            {"Alt+4", Qt::Key_4, alt, "btnEditorBottom_Click", ""},
            {"Alt+5", Qt::Key_5, alt, "btnEditorLeft_Click", ""},
            {"Alt+6", Qt::Key_6, alt, "btnEditorRight_Click", ""},
            {"Alt+7", Qt::Key_7, alt, "", ""},
            {"Alt+Shift+3 is no access key", Qt::Key_3, alt | Qt::ShiftModifier, "", ""},
            {"Alt+C: the view tab", Qt::Key_C, alt, "TabStrip_Click", ""},
            {"Alt+V: the view tab", Qt::Key_V, alt, "TabStrip_Click", ""},
            {"Alt+B: the view tab", Qt::Key_B, alt, "TabStrip_Click", ""},
            {"Alt+I: the view tab", Qt::Key_I, alt, "TabStrip_Click", ""},
            {"Alt+D: the view tab", Qt::Key_D, alt, "TabStrip_Click", ""},
        };
        // Each row is named after the keys pressed, with a note where the outcome has a reason.
        for (const auto &c : faelle)
            QTest::newRow(c.name) << c.taste << c.mod << c.ziel << c.text;
    }
    void keys_in_the_code_view()
    {
        QFETCH(int, taste);
        QFETCH(int, modifikatoren);
        QFETCH(QString, ziel);
        QFETCH(QString, text);
        FrmHaupt *f = neues_dokument();
        Ziele ziele({QStringLiteral("*")});
        // The helper is written ::text because the fetched QString named text hides it here.
        // keyClick sends both press and release.
        QTest::keyClick(::text(f), Qt::Key(taste), Qt::KeyboardModifiers(modifikatoren));
        // Lets posted work of the key settle before the checks.
        QCoreApplication::processEvents();
        // An empty target means no report at all.
        QCOMPARE(ziele.gesehen(), ziel.isEmpty() ? QStringList() : QStringList{ziel});
        // No Alt combination writes its letter; only "N alone" leaves "n".
        QCOMPARE(f->txtEdit->Text(), text);
    }

    // The letter counts with the Shift mask of its own key-down, whenever it comes up.
    void the_letter_released_after_alt_still_runs_once()
    {
        // No strip is chosen, so the code view's table applies.
        FrmHaupt *f = neues_dokument();
        Ziele ziele({QStringLiteral("*")});
        QWidget *w = text(f);
        // Alt first, carrying its own mask.
        QTest::keyPress(w, Qt::Key_Alt, Qt::AltModifier);
        // N goes down while Alt is held. Its mask, Alt without Shift, is what counts when N later
        // comes up.
        QTest::keyPress(w, Qt::Key_N, Qt::AltModifier);
        // Held: the key repeats its press, but comes up once.
        QKeyEvent wieder_hoch(QEvent::KeyRelease, Qt::Key_N, Qt::AltModifier, QStringLiteral("n"), true);
        // sendEvent delivers at once, in this order.
        QCoreApplication::sendEvent(w, &wieder_hoch);
        QKeyEvent wieder_runter(QEvent::KeyPress, Qt::Key_N, Qt::AltModifier, QStringLiteral("n"), true);
        QCoreApplication::sendEvent(w, &wieder_runter);
        // Alt comes up first, and still nothing runs.
        QTest::keyRelease(w, Qt::Key_Alt, Qt::NoModifier);
        QCOMPARE(ziele.gesehen(), QStringList());
        // N's own release, now without any modifier, runs the route once, using the mask stored at
        // its key-down.
        QTest::keyRelease(w, Qt::Key_N, Qt::NoModifier);
        QCOMPARE(ziele.gesehen(), QStringList{"neues_dokument"});
        // The letter was never written into the text.
        QCOMPARE(f->txtEdit->Text(), QString());
    }

    // A letter that went down with Alt in one window and came up in another (the focus moved
    // meanwhile) is forgotten: typing it later in the first window runs nothing.
    void a_release_lost_to_another_window_runs_nothing_later()
    {
        // Two windows, each with its own text control.
        FrmHaupt *a = neues_dokument();
        FrmHaupt *b = neues_dokument();
        Ziele ziele({QStringLiteral("*")});
        // N goes down with Alt in window a.
        QTest::keyPress(text(a), Qt::Key_N, Qt::AltModifier);
        // N comes up in window b, which never saw it go down, so no route runs.
        QTest::keyRelease(text(b), Qt::Key_N, Qt::NoModifier);
        QCOMPARE(ziele.gesehen(), QStringList());
        // A later plain N in a types the letter. Its release must not pick up the earlier Alt
        // press and run neues_dokument.
        QTest::keyClick(text(a), Qt::Key_N);
        QCOMPARE(ziele.gesehen(), QStringList());
        QCOMPARE(a->txtEdit->Text(), QStringLiteral("n"));
        // Window b saw only a release and holds no text.
        QCOMPARE(b->txtEdit->Text(), QString());
    }

    // A strip's buttons take their access keys where the Alt table has the same letter;
    // the letter's release then runs nothing.
    void a_button_of_the_strip_shown_wins_data()
    {
        // The strip to show, the key and its mask, and the one target expected ("" means none).
        QTest::addColumn<QString>("leiste");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("modifikatoren");
        QTest::addColumn<QString>("ziel");
        const int alt = Qt::AltModifier;
        // On the tools strip some letters belong to buttons. Alt+T gives btnSitzung_Click here,
        // where the code view alone gives code_manager.
        QTest::newRow("tools: Alt+E") << "picStarter" << int(Qt::Key_E) << alt << "btnDateispeicher_Click";
        QTest::newRow("tools: Alt+T") << "picStarter" << int(Qt::Key_T) << alt << "btnSitzung_Click";
        QTest::newRow("tools: Alt+X") << "picStarter" << int(Qt::Key_X) << alt << "btnIndentline_Click";
        QTest::newRow("tools: Alt+Y") << "picStarter" << int(Qt::Key_Y) << alt << "btnMatchBrace_Click";
        QTest::newRow("tools: Alt+W") << "picStarter" << int(Qt::Key_W) << alt << "btnWhitespace_Click";
        QTest::newRow("tools: Alt+Z") << "picStarter" << int(Qt::Key_Z) << alt << "btnLineNumber_Click";
        QTest::newRow("tools: Alt+O") << "picStarter" << int(Qt::Key_O) << alt << "btnOptionen_Click";
        // The run button is hidden on this strip, so neither it nor the table's btnRun_Click runs.
        QTest::newRow("tools: Alt+R, the run button hidden") << "picStarter" << int(Qt::Key_R) << alt << "";
        QTest::newRow("tools: Alt+S") << "picStarter" << int(Qt::Key_S) << alt << "save_file";
        QTest::newRow("tools: Alt+3, the navigation bar shows") << "picStarter" << int(Qt::Key_3) << alt
                                                                << "btnEditorTop_Click";
        QTest::newRow("internet: Alt+N") << "picInternetleiste" << int(Qt::Key_N) << alt << "btnRefresh2_Click";
        // Shift is part of this row, since on common layouts ">" is typed with Shift.
        QTest::newRow("internet: Alt+<") << "picInternetleiste" << int(Qt::Key_Less) << alt << "btnBack_Click";
        QTest::newRow("internet: Alt+Shift+>") << "picInternetleiste" << int(Qt::Key_Greater)
                                               << int(alt | Qt::ShiftModifier) << "btnForward_Click";
        // The preview strip's row expects the table's own target for Alt+N.
        QTest::newRow("preview: Alt+N") << "picVorschauleiste" << int(Qt::Key_N) << alt << "neues_dokument";
    }
    void a_button_of_the_strip_shown_wins()
    {
        QFETCH(QString, leiste);
        QFETCH(int, taste);
        QFETCH(int, modifikatoren);
        QFETCH(QString, ziel);
        FrmHaupt *f = neues_dokument();
        // The strip is found by object name and is the only one of the five left visible.
        nur_leiste(f, f->findChild<QWidget *>(leiste));
        Ziele ziele({QStringLiteral("*")});
        // A press and release on the text control.
        QTest::keyClick(text(f), Qt::Key(taste), Qt::KeyboardModifiers(modifikatoren));
        QCOMPARE(ziele.gesehen(), ziel.isEmpty() ? QStringList() : QStringList{ziel});
        // Neither path writes the letter into the text.
        QCOMPARE(f->txtEdit->Text(), QString());
    }

    // Each editor window has the same buttons; a key acts in the window holding the focus.
    void an_access_key_acts_in_the_active_window_only()
    {
        // Both windows have the same buttons and access keys.
        FrmHaupt *eins = neues_dokument();
        FrmHaupt *zwei = neues_dokument();
        Ziele ziele({QStringLiteral("*")});
        // zwei, eins, zwei switches the active window in both directions.
        for (FrmHaupt *f : {zwei, eins, zwei}) {
            // Activating a window must put the focus into its text, which the next line checks.
            f->aktivieren();
            QCOMPARE(frmMDIMain()->focusWidget(), text(f));
            // Each round starts with empty lists, so every round checks only its own keys.
            ziele.leeren();
            QTest::keyClick(text(f), Qt::Key_R, Qt::AltModifier);
            QTest::keyClick(text(f), Qt::Key_V, Qt::AltModifier);
            QTest::keyClick(text(f), Qt::Key_1, Qt::AltModifier);
            QTest::keyClick(text(f), Qt::Key_2, Qt::AltModifier);
            QCOMPARE(ziele.gesehen(),
                     (QStringList{"btnRun_Click", "TabStrip_Click", "btnDateiBack_Click", "btnDateiVor_Click"}));
            // All four reports come from the window in focus, never from the other one.
            QCOMPARE(ziele.fenster(), (QList<FrmHaupt *>{f, f, f, f}));
        }
        // The view tab's key selects the tab of that window alone.
        FrmHaupt::zielbeobachter() = nullptr;
        QTest::keyClick(text(zwei), Qt::Key_I, Qt::AltModifier);
        QCOMPARE(zwei->TabStrip->currentIndex(), 3);
        QCOMPARE(eins->TabStrip->currentIndex(), 0);
    }

    // The control's own find, find next, replace and go-to-line keys work in every window.
    void the_controls_own_keys_act_in_each_window_data()
    {
        // The key, its mask and the title of the dialog it must open.
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("modifikatoren");
        QTest::addColumn<QString>("titel");
        QTest::newRow("Ctrl+F") << int(Qt::Key_F) << int(Qt::ControlModifier) << "Suchen";
        // With nothing searched yet, "find next" opens the find dialog.
        QTest::newRow("F3 without a search yet") << int(Qt::Key_F3) << 0 << "Suchen";
        QTest::newRow("Ctrl+H") << int(Qt::Key_H) << int(Qt::ControlModifier) << "Ersetzen";
    }
    void the_controls_own_keys_act_in_each_window()
    {
        QFETCH(int, taste);
        QFETCH(int, modifikatoren);
        QFETCH(QString, titel);
        FrmHaupt *eins = neues_dokument();
        FrmHaupt *zwei = neues_dokument();
        // The same key in each window in turn; each must open its own dialog.
        for (FrmHaupt *f : {eins, zwei}) {
            f->aktivieren();
            QTest::keyClick(text(f), Qt::Key(taste), Qt::KeyboardModifiers(modifikatoren));
            // The dialog is looked up as a child of that window's editor, so a dialog of the other
            // window does not count.
            QDialog *d = f->txtEdit->findChild<QDialog *>();
            QVERIFY(d);
            // It may show only once events have run.
            QTRY_VERIFY(d->isVisible());
            QCOMPARE(d->windowTitle(), titel);
            // Closed before the next window's turn.
            d->close();
        }
    }

    void the_close_key_data()
    {
        // Whether the text is changed, the answers queued for the questions, whether writing must
        // fail, the expected messages as "title|text" prefixes or suffixes, and whether the window
        // ends up closed.
        QTest::addColumn<bool>("aendern");
        QTest::addColumn<QList<int>>("antworten");  // 6 Yes, 7 No
        QTest::addColumn<bool>("schreiben_scheitert");
        QTest::addColumn<QStringList>("fragen");
        QTest::addColumn<bool>("geschlossen");
        // The close question, checked by its start.
        const QString schliessen = QStringLiteral("Schließenabfrage|Code-Editor schließen ?");
        // The save question's title and the start of its text; the file name follows.
        const QString speichern = QStringLiteral("Speicherabfrage|Code-Editor: ");
        // An unchanged document asks nothing and closes.
        QTest::newRow("unchanged closes at once") << false << QList<int>() << false << QStringList() << true;
        // No to the close question keeps the window.
        QTest::newRow("changed, No keeps the window") << true << QList<int>{7} << false << QStringList{schliessen}
                                                      << false;
        // Yes to closing and then No to saving closes without writing.
        QTest::newRow("changed, Yes, then the save question: No")
            << true << QList<int>{6, 7} << false << QStringList{schliessen, speichern} << true;
        QTest::newRow("changed, Yes, Yes saves and closes")
            << true << QList<int>{6, 6} << false << QStringList{schliessen, speichern} << true;
        // The third message has no fixed title, so it is matched by its end.
        QTest::newRow("changed, Yes, Yes whose save fails keeps the window")
            << true << QList<int>{6, 6} << true
            << QStringList{schliessen, speichern, QStringLiteral("|Datei konnte nicht gespeichert werden !")}
            << false;
    }
    void the_close_key()
    {
        QFETCH(bool, aendern);
        QFETCH(QList<int>, antworten);
        QFETCH(bool, schreiben_scheitert);
        QFETCH(QStringList, fragen);
        QFETCH(bool, geschlossen);
        // Creates zu/a.htm with the text "alt" inside the environment and returns its full path.
        const QString pfad = m_u->datei(QStringLiteral("zu/a.htm"), "alt");
        // A QPointer becomes null once the window is deleted, so the checks below can tell whether
        // it closed.
        QPointer<FrmHaupt> f = datei_oeffnen(pfad);
        if (aendern)
            f->txtEdit->SetText(QStringLiteral("neu"));
        if (schreiben_scheitert)
            QDir(QFileInfo(pfad).absolutePath()).removeRecursively();
        for (int a : antworten)
            m_u->dialoge.antwort(dialoge::Antwort(a));
        // The Code toolbar's "ende" key sends the window through its close route.
        klicken(f, f->ToolbarCode, QStringLiteral("ende"));
        // Zero open windows means this window closed.
        QCOMPARE(Fensterumgebung::offene_fenster() == 0, geschlossen);
        QStringList gezeigt;
        // The shown messages in the same "title|text" form as the expectations.
        for (const testumgebung::Meldung &m : m_u->dialoge.meldungen())
            gezeigt << m.titel + QLatin1Char('|') + m.text;
        // The count must match, so a question beyond those expected fails.
        QCOMPARE(gezeigt.size(), fragen.size());
        // Each message is matched by its start or by its end; the save question's text goes on
        // with the file name.
        for (int i = 0; i < fragen.size(); ++i)
            QVERIFY2(gezeigt.at(i).startsWith(fragen.at(i)) || gezeigt.at(i).endsWith(fragen.at(i)),
                     qPrintable(gezeigt.at(i)));
        // The first question uses Yes and No buttons and no icon.
        if (!fragen.isEmpty()) {
            const testumgebung::Meldung &m = m_u->dialoge.meldungen().first();
            QCOMPARE(m.knoepfe, dialoge::Knoepfe::JaNein);
            QCOMPARE(m.symbol, dialoge::Symbol::Keins);
        }
        // A kept window still holds its text, and its changed flag is as the row set it.
        if (!geschlossen) {
            QVERIFY(f);
            QVERIFY(f->geaendert == aendern);
            QCOMPARE(f->txtEdit->Text(), QStringLiteral("neu"));
        }
    }

    void the_plug_in_file_insertion_data()
    {
        // plugin.plg is written in every row, so "fehlt" only names a file that is not there.
        QTest::addColumn<QString>("datei");  // "" none chosen; "fehlt" a missing one
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("meldungen");
        QTest::newRow("none chosen yet") << "" << "ab" << QStringList{"Keine Plugindatei gewählt!"};
        QTest::newRow("a missing file") << "fehlt" << "ab" << QStringList{"Keine Plugindatei gewählt!"};
        QTest::newRow("inserted at the caret") << "plugin.plg" << "a<b>ä</b>b" << QStringList();
    }
    void the_plug_in_file_insertion()
    {
        QFETCH(QString, datei);
        QFETCH(QString, text);
        QFETCH(QStringList, meldungen);
        // The path of the last chosen plug-in file, set before the command runs; it is empty when
        // none is chosen.
        plugin_pfad = datei.isEmpty() ? QString() : m_u->pfad(datei);
        m_u->datei(QStringLiteral("plugin.plg"), "<b>ä</b>");
        FrmHaupt *f = neues_dokument();
        f->txtEdit->SetText(QStringLiteral("ab"));
        // The caret sits between "a" and "b", so the file's text lands there: "a" + "<b>ä</b>" +
        // "b".
        f->txtEdit->SetSelStart(1);
        f->menueintrag(QStringLiteral("mnuBearbeitenInsertFile"))->trigger();
        // Emptied before the checks, since a failed comparison returns at once and would leave the
        // path set for later tests.
        plugin_pfad.clear();
        QCOMPARE(f->txtEdit->Text(), text);
        // Only the messages' texts, in order.
        QCOMPARE(m_u->dialoge.texte(), meldungen);
        if (!meldungen.isEmpty()) {
            // The message has an exclamation icon and that title.
            QCOMPARE(m_u->dialoge.meldungen().first().symbol, dialoge::Symbol::Ausruf);
            QCOMPARE(m_u->dialoge.meldungen().first().titel, QStringLiteral("drelkam32"));
        }
    }

    // A change marks the code browser stale. A visible one is read anew once typing rests
    // after a caret move or Enter, Up or Down: never between a key and its repaint, and
    // once for a burst of them. A hidden one is not read.
    void the_code_browser_is_refilled_when_it_shows_and_is_stale()
    {
        FrmHaupt *f = neues_dokument();
        // Only the refill is answered by the recorder; every other target runs for real.
        Ziele ziele({QStringLiteral("codebrowser_nachtragen")});
        // Counts refills among all reports.
        const auto gelesen = [&ziele] { return ziele.gesehen().count("codebrowser_nachtragen"); };
        f->txtEdit->SetText(QStringLiteral("eins\nzwei\ndrei"));
        // Setting the text marks the list stale at once.
        QVERIFY(f->codebrowser_veraltet);
        // A caret move and a Down key while the list is hidden.
        f->txtEdit->SetSelStart(3);
        QTest::keyClick(text(f), Qt::Key_Down);
        // Called directly, as the pause's end would call it.
        f->codebrowser_nach_pause();  // the pause is over: a hidden list stays as it is
        QCOMPARE(gelesen(), 0);
        // The hidden list keeps its stale mark for when it shows.
        QVERIFY(f->codebrowser_veraltet);

        // The list is now visible.
        f->sichtbar_setzen(QStringLiteral("lstvCodeBrowser"), true);
        f->txtEdit->SetSelStart(6);
        QTest::keyClick(text(f), Qt::Key_Up);
        QTest::keyClick(text(f), Qt::Key_Down);
        f->txtEdit->SetSelStart(1);
        // The burst has just been handled, and nothing is read yet.
        QCOMPARE(gelesen(), 0);  // not in the handling of the moves and keys themselves
        // After the pause exactly one refill comes for the whole burst of four moves.
        QTRY_COMPARE(gelesen(), 1);
        QVERIFY(!f->codebrowser_veraltet);
        // Another end of pause with nothing stale reads nothing.
        f->codebrowser_nach_pause();
        QCOMPARE(gelesen(), 1);

        // Shift alone moves nothing: no refill, also after a wait longer than the pause
        // (a timer of ours that runs out after it would have). Up asks for the refill.
        ziele.leeren();
        // Marked stale by hand, with no change to the text.
        f->codebrowser_veraltet = true;
        bool abgelaufen = false;
        QTest::keyPress(text(f), Qt::Key_Shift);
        QTest::keyRelease(text(f), Qt::Key_Shift);
        // A one-second timer of the test, longer than the pause.
        QTimer::singleShot(1000, [&abgelaufen] { abgelaufen = true; });
        QTRY_VERIFY(abgelaufen);
        QCOMPARE(gelesen(), 0);
        // Up moves the caret and asks for the refill.
        QTest::keyClick(text(f), Qt::Key_Up);
        QTRY_COMPARE(gelesen(), 1);
        QVERIFY(!f->codebrowser_veraltet);
    }

    // "recent" shows the session manager on its file-store tab.
    void recent_opens_the_file_store()
    {
        FrmHaupt *f = neues_dokument();
        // Starts on the first tab, so the switch to the second can be seen.
        frmRecent()->SSTab->setCurrentIndex(0);
        klicken(f, f->ToolbarSonstiges, QStringLiteral("recent"));
        QVERIFY(frmRecent()->isVisible());
        QCOMPARE(frmRecent()->SSTab->currentIndex(), 1);
        // The tab text includes its access-key ampersand.
        QCOMPARE(frmRecent()->SSTab->tabText(1), QStringLiteral("&Dateispeicher"));
        frmRecent()->hide();
    }

    // Routes that end with the keyboard in the text, wherever it was before.
    void the_focus_returns_to_the_text_data()
    {
        // Each row names a bar and a key whose route must leave the keyboard in the text.
        QTest::addColumn<QString>("toolbar");
        QTest::addColumn<QString>("taste");
        const char *const faelle[][2] = {
            {"ToolbarCode", "klammern_find"}, {"ToolbarCode", "indent"},     {"ToolbarCode", "unindent"},
            {"ToolbarCode", "save"},          {"ToolbarCode", "saveas"},     {"ToolbarCode", "selectall"},
            {"ToolbarSonstiges", "zeile_tauschen"}, {"ToolbarSonstiges", "sort_all"},
            {"ToolbarSonstiges", "sort_select_desc"}, {"ToolbarVollbild", "save"},
        };
        // Rows are named "<bar> <key>".
        for (const auto &c : faelle)
            QTest::addRow("%s %s", c[0], c[1]) << c[0] << c[1];
    }
    void the_focus_returns_to_the_text()
    {
        QFETCH(QString, toolbar);
        QFETCH(QString, taste);
        // Two CRLF lines, "b" and "a", so sorting and line swapping have something to work on.
        FrmHaupt *f = datei_oeffnen(m_u->datei(QStringLiteral("f.htm"), "b\r\na\r\n"));
        // Changes the document, so the save keys have something to write.
        f->txtEdit->SetSelText(QStringLiteral("c"));
        // Queues the path the save-as file dialog answers with.
        m_u->dialoge.datei_antwort(m_u->pfad(QStringLiteral("g.htm")));
        // The main window's focus widget, which holds also while another window of the
        // display is active.
        f->cboFenster->setFocus();
        // The focus is moved away from the text first.
        QCOMPARE(frmMDIMain()->focusWidget(), static_cast<QWidget *>(f->cboFenster));
        klicken(f, leiste(f, toolbar), taste);
        // The focus may come back only after posted events, hence the wait.
        QTRY_COMPARE(frmMDIMain()->focusWidget(), text(f));
    }

    // A command that makes many changes on one long line (a minified style sheet) costs
    // about the same wherever the caret stands: nothing that follows each change or caret
    // move counts along the line. The same route with the caret at the line's start, at its
    // end, and on the same text in short lines, a fresh window each, judged by their ratios;
    // afterwards the caret label shows where the caret is, and the view shows the caret.
    void many_changes_on_a_long_line_cost_the_same_wherever_the_caret_stands_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("Alle ersetzen") << "alle_ersetzen";
        QTest::newRow("Rückgängig after Alle ersetzen") << "rueckgaengig";
        QTest::newRow("Wiederholen after Rückgängig") << "wiederholen";
        QTest::newRow("a macro of typed letters replayed") << "makro";
        QTest::newRow("a script's insertions (SelText)") << "skript";
    }
    void many_changes_on_a_long_line_cost_the_same_wherever_the_caret_stands()
    {
        // The route to time: replace all, undo, redo, macro replay or script insertions.
        QFETCH(QString, route);
        // Rules as a minifier writes them, two "px" each: about 100 KB on one line; the same
        // rules a line each.
        QByteArray blatt, zeilen;
        // Rules are added until the sheet reaches 100000 bytes. For i = 0 the rule is
        // ".c0{margin:0px 0px;color:#" followed by the last six hex digits of the number.
        for (int i = 0; blatt.size() < 100000; ++i) {
            const QByteArray regel = ".c" + QByteArray::number(i) + "{margin:" + QByteArray::number(i % 97) + "px "
                + QByteArray::number(i % 7) + "px;color:#" + QByteArray::number(0xa1b2c3 + i, 16).right(6) + "}";
            blatt += regel;
            // The same rules, each on its own CRLF line, to compare against.
            zeilen += regel + "\r\n";
        }
        constexpr int kSchritte = 3000;  // the script's insertions, the macro's typed letters
        // The route runs this often in each window, its processor time summed: one run takes a
        // few hundredths of a second, which a busy machine's caches and hiccups can double.
        constexpr int kMale = 4;
        // The macro file's header line, then one recorded step per insertion.
        QByteArray makro = "KMAKRO1\n";
        for (int i = 0; i < kSchritte; ++i)
            makro += "2170\t0\t78\n";  // SCI_REPLACESEL "x", as recording writes a typed letter
        // Written to the macro folder that makro_dateien_einlesen reads below.
        m_u->ordner.schreiben(QStringLiteral("makros/tippen.mkr"), makro);
        // Replacing "px" with "em" keeps the length, so only the count of changes matters.
        editordialoge::Suche suche;
        suche.begriff = QStringLiteral("px");
        suche.ersatz = QStringLiteral("em");

        // Opens a fresh window on the document and runs the route kMale times. It returns the
        // summed milliseconds and leaves any fault in fehler, where a later fault overwrites an
        // earlier one.
        auto kosten = [&](const QByteArray &dokument, bool am_ende, QString *fehler) -> double {
            FrmHaupt *f = datei_oeffnen(m_u->datei(QStringLiteral("blatt.css"), dokument));
            CodeEditor *e = f->txtEdit;
            // The text after replacing every "px", which is what the replace and redo routes must
            // end with.
            const QByteArray ersetzt = QByteArray(dokument).replace("px", "em");
            QByteArray erwartet = dokument;
            // Undo needs a replacement to undo. Redo additionally needs it undone first.
            if (route == QLatin1String("rueckgaengig") || route == QLatin1String("wiederholen"))
                editordialoge::alle_ersetzen(e, suche);
            if (route == QLatin1String("wiederholen"))
                e->UndoEdit();
            // The caret's starting offset: 0, or the end of the document.
            const int stelle_vorher = am_ende ? int(dokument.size()) : 0;
            Codemanager *c = nullptr;
            // The macro route opens the code manager's macro tab, reads the macro files and
            // selects the first one, which the run button then replays.
            if (route == QLatin1String("makro")) {
                f->code_manager();
                c = f->codemanager();
                c->tabCode->setCurrentIndex(2);
                c->codemakros->makro_dateien_einlesen();
                c->codemakros->lstMakros->markieren(0);
            }
            // A script-side text object on the same editor; each SetSelText writes at the caret.
            EditorTextObjekt skript(e, nullptr);
            double ms = 0;
            for (int mal = 0; mal < kMale; ++mal) {
                // Back to where the route starts (the insertions stay: more of the same letter
                // at the same place), the caret at the line's start or end.
                if (mal > 0 && route == QLatin1String("alle_ersetzen"))
                    e->UndoEdit();
                else if (mal > 0 && route == QLatin1String("rueckgaengig"))
                    e->RedoEdit();
                else if (mal > 0 && route == QLatin1String("wiederholen"))
                    e->UndoEdit();
                // Ctrl+Home or Ctrl+End puts the caret at the document's start or end, on a
                // single-line sheet the line's ends as well.
                QTest::keyClick(text(f), am_ende ? Qt::Key_End : Qt::Key_Home, Qt::ControlModifier);
                QCoreApplication::processEvents();
                // Times one run of the route, including the event processing after it.
                ms += testumgebung::kuerzeste_ms(1, [&] {
                    if (route == QLatin1String("alle_ersetzen")) {
                        // The count of replacements must equal the number of "px" in the document.
                        if (editordialoge::alle_ersetzen(e, suche) != int(dokument.count("px")))
                            *fehler = QStringLiteral("not every px replaced");
                    } else if (route == QLatin1String("rueckgaengig")) {
                        e->UndoEdit();
                    } else if (route == QLatin1String("wiederholen")) {
                        e->RedoEdit();
                    } else if (route == QLatin1String("makro")) {
                        QTest::mouseClick(c->codemakros->btnMakroRun, Qt::LeftButton);
                    } else {
                        for (int i = 0; i < kSchritte; ++i)
                            skript.SetSelText(QStringLiteral("x"));
                    }
                    // Work that events trigger after the changes counts toward the time.
                    QCoreApplication::processEvents();
                });
            }
            // Undo ends on the original text; replace-all and redo end on the replaced one.
            if (route == QLatin1String("alle_ersetzen") || route == QLatin1String("wiederholen"))
                erwartet = ersetzt;
            else if (route == QLatin1String("makro") || route == QLatin1String("skript"))
                erwartet.insert(stelle_vorher, QByteArray(kMale * kSchritte, 'x'));
            // Compared as UTF-8 bytes with the expected document.
            if (e->Text().toUtf8() != erwartet)
                *fehler = QStringLiteral("the text is not what the route makes");
            if (route == QLatin1String("skript") || route == QLatin1String("makro")) {  // the view followed the caret
                QsciScintilla *sci = text(f);
                // The caret's x in the viewport. A value outside 0 to the width means the view did
                // not scroll to it.
                const long x = sci->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL,
                                                  sci->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
                if (x < 0 || x > sci->viewport()->width())
                    *fehler = QStringLiteral("the caret out of view, at x %1").arg(x);
            }
            const EditorRange stelle = e->GetSelectionRange(false);
            // Line and column are 1-based in the label. A caret at the document's start reads
            // "Zeile: 1   Spalte: 1".
            const QString anzeige = QStringLiteral("Zeile: %1   Spalte: %2").arg(stelle.StartLine + 1).arg(stelle.StartColumn + 1);
            if (f->lblPositionCursor->text() != anzeige)
                *fehler = f->lblPositionCursor->text() + QStringLiteral(" instead of ") + anzeige;
            // Cleared so closing asks no question.
            f->geaendert = false;
            f->schliessen();
            // Deferred deletes are run, so the window is gone before the next one opens.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return ms;
        };
        // The better of two windows each, in the thread's processor time: a busy machine only
        // ever adds to it.
        auto besser = [&](const QByteArray &dokument, bool am_ende) -> double {
            QString fehler;
            const double a = kosten(dokument, am_ende, &fehler);
            const double b = kosten(dokument, am_ende, &fehler);
            // One failure report for the pair of windows, if either had a fault.
            if (!fehler.isEmpty())
                QTest::qFail(qPrintable(fehler), __FILE__, __LINE__);
            // The smaller time, which is least disturbed by other load.
            return qMin(a, b);
        };
        // Three measurements: caret at the start of the long line, at its end, and at the end of
        // the short-lines document.
        const double anfang = besser(blatt, false);
        const double ende = besser(blatt, true);
        const double kurz = besser(zeilen, true);
        // No ratios are judged on a failed route.
        if (QTest::currentTestFailed())
            return;
        qInfo("%s, %d times: caret at the line's start %.1f ms, at its end %.1f ms; short lines %.1f ms",
              qPrintable(route), kMale, anfang, ende, kurz);
        // The end may cost up to three times the start; a start of 40 ms allows 120 ms at the end.
        QVERIFY2(ende <= 3 * anfang,
                 qPrintable(QStringLiteral("caret at the end %1 ms, at the start %2 ms").arg(ende, 0, 'f', 1).arg(anfang, 0, 'f', 1)));
        // One long line may cost up to three times the same text in short lines.
        QVERIFY2(ende <= 3 * kurz,
                 qPrintable(QStringLiteral("one long line %1 ms, short lines %2 ms").arg(ende, 0, 'f', 1).arg(kurz, 0, 'f', 1)));
    }

    // Every route that changes the text from a panel's control ends with the keys in the
    // text: what is typed next lands there, and Alt+S saves it.
    void a_change_from_a_panel_hands_the_keys_to_the_text_data()
    {
        // The route and the text it must insert at the document's start.
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("eingefuegt");
        QTest::newRow("insertion button") << "knopf" << "&auml;";
        QTest::newRow("tag list") << "tag" << "<kbd>";
        QTest::newRow("snippet list") << "code" << "echo 1;";
        QTest::newRow("colour picker: Farbe einfügen") << "farbe_einfuegen" << "#102030";
        QTest::newRow("macro replayed from the list") << "makro" << "ab";
    }
    void a_change_from_a_panel_hands_the_keys_to_the_text()
    {
        QFETCH(QString, route);
        QFETCH(QString, eingefuegt);
        // A one-line file; the insertion must land before "text".
        const QString pfad = m_u->datei(QStringLiteral("f.htm"), "text\r\n");
        FrmHaupt *f = datei_oeffnen(pfad);
        // The main window must be active for window-level key events to reach its focus widget.
        frmMDIMain()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frmMDIMain()));
        QWidget *ausloeser = nullptr;
        if (route == QLatin1String("farbe_einfuegen")) {
            // Opens the colour picker.
            f->FarbeHolen();
            f->farbholer->stoppen();  // no screen polling: the field keeps the text set here
            f->farbholer->txtFarbe->setText(eingefuegt);
            // Focus is in the picker's field, so the route has to move it back to the text.
            f->farbholer->txtFarbe->setFocus();
            QTest::mouseClick(f->farbholer->btnFarbeInsert, Qt::LeftButton);
        } else {
            f->code_manager();
            Codemanager *c = f->codemanager();
            if (route == QLatin1String("makro")) {
                // A macro of two typed letters, as recording writes it.
                m_u->ordner.schreiben(QStringLiteral("makros/zwei.mkr"), "KMAKRO1\n2170\t0\t61\n2170\t0\t62\n");
                c->tabCode->setCurrentIndex(2);
                c->codemakros->makro_dateien_einlesen();
                c->codemakros->lstMakros->markieren(0);
                QTest::mouseClick(c->codemakros->btnMakroRun, Qt::LeftButton);
            } else if (route == QLatin1String("knopf")) {
                // The insertion button named btna1 is the one expected to insert "&auml;".
                for (QPushButton *b : c->einfuegeknoepfe)
                    if (b->objectName() == QLatin1String("btna1"))
                        ausloeser = b;
                QVERIFY(ausloeser);
                c->tabCode->setCurrentIndex(0);
                QTest::mouseClick(ausloeser, Qt::LeftButton);
            } else if (route == QLatin1String("tag")) {
                c->tabCode->setCurrentIndex(0);
                // hinzufuegen returns the new row's index, which is then selected.
                c->tagliste->lstTags->markieren(c->tagliste->lstTags->hinzufuegen(eingefuegt));
                c->tagliste->lstTags->setFocus();
                // The double-click handler is called directly, with the list holding the focus.
                c->tagliste->lstTags_DblClick();
            } else {
                c->tabCode->setCurrentIndex(1);
                c->codelisten->lstCode->markieren(c->codelisten->lstCode->hinzufuegen(eingefuegt));
                c->codelisten->lstCode->setFocus();
                c->codelisten->lstCode_DblClick();
            }
        }
        // Inserted at the document's start.
        QCOMPARE(f->txtEdit->Text(), eingefuegt + QStringLiteral("text\r\n"));
        QCOMPARE(frmMDIMain()->focusWidget(), text(f));
        // Typed through the window, as a user would. The "q" must land right after the inserted
        // text.
        QTest::keyClick(frmMDIMain()->windowHandle(), Qt::Key_Q);
        // Alt+S saves from where the focus now is.
        QTest::keyClick(frmMDIMain()->windowHandle(), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(f->txtEdit->Text(), eingefuegt + QStringLiteral("qtext\r\n"));
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        // The file on disk holds the saved text.
        QCOMPARE(QString::fromUtf8(datei.readAll()), eingefuegt + QStringLiteral("qtext\r\n"));
    }

    // The window's Alt table acts wherever the focus lies inside the window, its panels
    // included, and no field writes the letter; outside the window it does nothing.
    void the_alt_table_acts_from_every_control_of_the_window_data()
    {
        // Where the focus is put, and the targets Alt+S must report from there.
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QStringList>("ziele");
        const QStringList speichern{QStringLiteral("save_file")};
        QTest::newRow("a panel's button") << "panelknopf" << speichern;
        QTest::newRow("a panel's search field") << "suchfeld" << speichern;
        QTest::newRow("the colour picker's field") << "txtFarbe" << speichern;
        QTest::newRow("the colour picker, closed while it held the focus") << "farbholer_zu" << speichern;
        QTest::newRow("the window combo") << "cboFenster" << speichern;
        QTest::newRow("the internet address") << "cboAdresse" << speichern;
        QTest::newRow("after a click on the image viewer's strip") << "rahmen" << speichern;
        QTest::newRow("the project explorer, outside the window") << "explorer" << QStringList();
    }
    void the_alt_table_acts_from_every_control_of_the_window()
    {
        QFETCH(QString, ort);
        QFETCH(QStringList, ziele);
        FrmHaupt *f = neues_dokument();
        QWidget *fokus = nullptr;
        QWidget *fenster = frmMDIMain();
        // Panel controls of the code manager's tag list.
        if (ort == QLatin1String("panelknopf") || ort == QLatin1String("suchfeld")) {
            f->code_manager();
            fokus = ort == QLatin1String("panelknopf") ? static_cast<QWidget *>(f->codemanager()->tagliste->btnTags)
                                                      : f->codemanager()->tagliste->txtHTMLsearch;
        } else if (ort == QLatin1String("txtFarbe") || ort == QLatin1String("farbholer_zu")) {
            f->FarbeHolen();
            fokus = f->farbholer->txtFarbe;
        } else if (ort == QLatin1String("cboFenster")) {
            fokus = f->cboFenster;
        } else if (ort == QLatin1String("cboAdresse")) {
            // The fourth tab shows the internet address field.
            f->TabStrip->setCurrentIndex(3);
            fokus = f->cboAdresse;
        } else if (ort == QLatin1String("rahmen")) {
            // The third tab shows the image viewer's strip.
            f->TabStrip->setCurrentIndex(2);
            fokus = f->picBildviewerleiste;
        } else {
            // The project explorer is a window of its own, outside the editor window.
            fenster = frmProjekt();
            fenster->show();
            fokus = frmProjekt()->txtDateiendungen;
        }
        // The window that takes the key must be the active one.
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        if (ort == QLatin1String("rahmen")) {
            // A click on the strip, where no control takes it: the frame takes the focus and
            // hands it on to a control of its own choice.
            QTest::mouseClick(fokus, Qt::LeftButton, {}, QPoint(fokus->width() - 3, fokus->height() / 2));
            // The control that took the focus belongs to this editor window.
            QCOMPARE(FrmHaupt::fenster_von(QApplication::focusWidget()), f);
        } else {
            fokus->setFocus();
            QCOMPARE(QApplication::focusWidget(), fokus);
        }
        // Calls FarbeHolen a second time, the row's closing of the picker while its field holds
        // the focus.
        if (ort == QLatin1String("farbholer_zu"))
            f->FarbeHolen();
        // The line edit that could take the letter: a combo's own edit, a line edit, or null for
        // buttons and strips.
        auto *feld = qobject_cast<QComboBox *>(fokus) ? qobject_cast<QComboBox *>(fokus)->lineEdit()
                                                      : qobject_cast<QLineEdit *>(fokus);
        // The field's text before the key.
        const QString vorher = feld ? feld->text() : QString();
        Ziele gesehen({QStringLiteral("*")});
        // Alt+S is sent through the window, so it reaches whatever holds the focus.
        QTest::keyClick(fenster->windowHandle(), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(gesehen.gesehen(), ziele);
        // The picker's field writes every key by its own polling; the explorer is no part of it.
        if (feld && ort != QLatin1String("txtFarbe") && ort != QLatin1String("farbholer_zu") &&
            ort != QLatin1String("explorer"))
            QCOMPARE(feld->text(), vorher);
        // The document gets no letter either.
        QCOMPARE(f->txtEdit->Text(), QString());
        if (ort == QLatin1String("farbholer_zu"))
            f->farbholer->stoppen();
    }

    // Keys no route serves stay the control's: select all, cut, undo.
    void the_control_keeps_its_own_ctrl_keys()
    {
        FrmHaupt *f = neues_dokument();
        Ziele ziele;
        QWidget *w = text(f);
        // Typed into an empty document.
        QTest::keyClicks(w, QStringLiteral("ab"));
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A selects all of "ab".
        QCOMPARE(f->txtEdit->SelText(), QStringLiteral("ab"));
        QTest::keyClick(w, Qt::Key_X, Qt::ControlModifier);
        // Ctrl+X cuts it, leaving the document empty.
        QCOMPARE(f->txtEdit->Text(), QString());
        QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
        // Ctrl+Z brings "ab" back.
        QCOMPARE(f->txtEdit->Text(), QStringLiteral("ab"));
        // None of the three keys reached a route.
        QCOMPARE(ziele.gesehen(), QStringList());
    }
};

KORVANE_TEST_MAIN(TstBefehle)
#include "tst_befehle.moc"
