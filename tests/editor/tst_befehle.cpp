// The command routes of the editor window: toolbar keys, popup menus, the events of
// txtEdit with the Alt shortcuts, access keys and the close question. Targets that other
// work fills are watched through the window's target observer, which stands in for them.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <Qsci/qsciscintilla.h>

#include "editor/frmhaupt.h"
#include "fensterumgebung.h"
#include "platform/codeeditor.h"
#include "shell/frmrecent.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"
#include "testumgebung.h"

namespace {

// Records the targets the routes run, with their window; stands in for the targets named.
class Ziele {
public:
    explicit Ziele(QStringList vertreten = {}) : m_vertreten(std::move(vertreten))
    {
        FrmHaupt::zielbeobachter() = [this](FrmHaupt *f, const QString &ziel) {
            m_gesehen << ziel;
            m_fenster << f;
            return m_vertreten.contains(ziel) || m_vertreten.contains(QStringLiteral("*"));
        };
    }
    ~Ziele() { FrmHaupt::zielbeobachter() = nullptr; }
    QStringList gesehen() const { return m_gesehen; }
    QList<FrmHaupt *> fenster() const { return m_fenster; }
    void leeren()
    {
        m_gesehen.clear();
        m_fenster.clear();
    }

private:
    QStringList m_vertreten;
    QStringList m_gesehen;
    QList<FrmHaupt *> m_fenster;
};

QToolBar *leiste(FrmHaupt *f, const QString &name)
{
    return f->findChild<QToolBar *>(name);
}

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
    for (QWidget *w = bar->parentWidget(); w && w != f; w = w->parentWidget())
        w->show();
    QAction *a = knopf(bar, taste);
    QVERIFY2(a, qPrintable(taste));
    QWidget *b = bar->widgetForAction(a);
    QVERIFY2(b && b->isVisible(), qPrintable(taste));
    QTest::mouseClick(b, Qt::LeftButton);
}

}  // namespace

class TstBefehle : public QObject {
    Q_OBJECT
    Fensterumgebung *m_u = nullptr;

private slots:
    void init()
    {
        m_u = new Fensterumgebung;
        // Room for every strip's toolbar and buttons without folding.
        frmMDIMain()->resize(1900, 1000);
    }
    void cleanup()
    {
        FrmHaupt::zielbeobachter() = nullptr;
        delete m_u;
    }

    void every_toolbar_key_runs_its_target_data()
    {
        QTest::addColumn<QString>("toolbar");
        QTest::addColumn<QString>("taste");
        QTest::addColumn<QString>("ziel");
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
        for (const auto &c : faelle)
            QTest::addRow("%s %s", c.leiste, c.taste) << c.leiste << c.taste << c.ziel;
    }
    void every_toolbar_key_runs_its_target()
    {
        QFETCH(QString, toolbar);
        QFETCH(QString, taste);
        QFETCH(QString, ziel);
        FrmHaupt *f = neues_dokument();
        // A changed document: the code toolbar's "save" is enabled.
        f->txtEdit->SetText(QStringLiteral("x"));
        Ziele ziele({QStringLiteral("*")});
        klicken(f, leiste(f, toolbar), taste);
        QCOMPARE(ziele.gesehen(), QStringList{ziel});
        QCOMPARE(ziele.fenster(), QList<FrmHaupt *>{f});
    }

    void an_unknown_key_does_nothing()
    {
        FrmHaupt *f = neues_dokument();
        Ziele ziele({QStringLiteral("*")});
        const struct {
            QToolBar *bar;
            void (FrmHaupt::*klick)(const QString &);
        } leisten[] = {{f->ToolbarCode, &FrmHaupt::ToolbarCode_ButtonClick},
                       {f->ToolbarSonstiges, &FrmHaupt::ToolbarSonstiges_ButtonClick},
                       {f->ToolbarVollbild, &FrmHaupt::ToolbarVollbild_ButtonClick},
                       {f->ToolbarBildviewer, &FrmHaupt::ToolbarBildviewer_ButtonClick},
                       {f->ToolbarInternet, &FrmHaupt::ToolbarInternet_ButtonClick},
                       {f->ToolbarVorschau, &FrmHaupt::ToolbarVorschau_ButtonClick}};
        for (const auto &l : leisten)
            // A key of another toolbar, a key differing in case or by a blank, and no key.
            for (const char *taste : {"unbekannt", "SAVE", "save ", "", "getcolor", "vollbild_close", "go"}) {
                const QString s = QLatin1String(taste);
                if (!knopf(l.bar, s))
                    (f->*l.klick)(s);
            }
        QCOMPARE(ziele.gesehen(), QStringList());
    }
};

KORVANE_TEST_MAIN(TstBefehle)
#include "tst_befehle.moc"
