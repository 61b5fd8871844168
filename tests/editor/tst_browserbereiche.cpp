/*
 * Drives a document window's two web views, the preview browser (WebBrowser) and the internet pane
 * (InternetBrowser), through the window's commands, its buttons and the address combo, and checks
 * that each command moves only its own browser. Each test gets a fresh Fensterumgebung from init,
 * which cleanup deletes. seite writes pages into that environment's folder. Loads are awaited
 * through geladen, which polls until both the view's url and its history's current entry match.
 * fenster chooses both tabs before a test navigates, and the last test grabs screen pixels to see
 * whether a style sheet one folder up was applied.
 */
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QWebEngineHistory>
#include <QWebEngineView>

#include "codetools/codemanager.h"
#include "codetools/tagliste.h"
#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "platform/browser.h"
#include "shell/register.h"
#include "fensterumgebung.h"
#include "testumgebung.h"

namespace {

// Selects the tab whose data equals taste. With no match the current tab stays. The loop does not
// stop at a hit, so if a key were duplicated the last matching tab would win.
void waehlen(FrmHaupt *f, const QString &taste)
{
    for (int i = 0; i < f->TabStrip->count(); ++i)
        if (f->TabStrip->tabData(i).toString() == taste)
            f->TabStrip->setCurrentIndex(i);
}

// The address the browser's view shows once loading has settled.
QUrl url(Browser *b)
{
    // A browser whose view has not been made yet yields an empty QUrl, so a comparison with a real
    // page simply fails instead of dereferencing a null view.
    return b->ansicht() ? b->ansicht()->url() : QUrl();
}

bool geladen(Browser *b, const QUrl &u)
{
    // Waits up to 20 seconds until both the shown url and the history's current item equal u.
    // Requiring the history too means that the back and forward checks start from the page that
    // was just loaded.
    return QTest::qWaitFor([&] { return url(b) == u && b->ansicht()->history()->currentItem().url() == u; }, 20000);
}

// The colour of the screen in the middle of the browser, as the user sees it.
QColor farbe_in_der_mitte(Browser *b)
{
    // The window is raised and pending events are handled first, so that the browser is on top
    // when the screen is read.
    b->window()->raise();
    QCoreApplication::processEvents();
    // The centre is mapped to global coordinates because grabWindow(0, ...) reads from the whole
    // primary screen. A 1x1 grab gives exactly the one pixel under the browser's middle.
    const QPoint p = b->mapToGlobal(QPoint(b->width() / 2, b->height() / 2));
    return QGuiApplication::primaryScreen()->grabWindow(0, p.x(), p.y(), 1, 1).toImage().pixelColor(0, 0);
}

}  // namespace

// The internet pane and the preview's commands: each moves only its own browser.
class TstBrowserbereiche : public QObject {
    Q_OBJECT
    Fensterumgebung *m_u = nullptr;

    QStringList meldungen() const { return m_u->dialoge.texte(); }
    QUrl seite(const QString &name)
    {
        // Writes a minimal HTML file whose body is its own name and returns it as a file URL, so
        // each page is distinct and easy to tell apart.
        return QUrl::fromLocalFile(m_u->datei(name, "<html><body>" + name.toUtf8() + "</body></html>"));
    }

    // A window whose two browsers have both been shown.
    FrmHaupt *fenster()
    {
        // Choosing the preview tab and then the internet tab shows both browsers, and leaves the
        // internet pane as the current view.
        FrmHaupt *f = neues_dokument();
        waehlen(f, "vorschau");
        waehlen(f, "internet");
        return f;
    }

private slots:
    // Every test gets a new environment, so dialog records and files never carry over from the
    // previous test.
    void init() { m_u = new Fensterumgebung; }
    void cleanup() { delete m_u; }

    void the_internet_strip_holds_the_address_and_buttons()
    {
        FrmHaupt *f = neues_dokument();
        QCOMPARE(f->cboAdresse->parentWidget(), f->picInternetleiste);
        QVERIFY(f->cboAdresse->isEditable());
        // Expected text and tooltip for each button. The & marks a mnemonic, so "<&<" is compared
        // literally, and the refresh button has an empty tooltip.
        const struct { QPushButton *knopf; const char *text, *tipp; } knoepfe[] = {
            {f->btnBack, "<&<", "vorherige Website"},
            {f->btnForward, "&>>", "nächste Website"},
            {f->btnRefresh2, "Seite &neu laden", ""}};
        for (const auto &k : knoepfe) {
            QCOMPARE(k.knopf->parentWidget(), f->picInternetleiste);
            QCOMPARE(k.knopf->text(), QString::fromUtf8(k.text));
            QCOMPARE(k.knopf->toolTip(), QString::fromUtf8(k.tipp));
        }
        QCOMPARE(f->lblPHPAdresse->parentWidget(), f->picVorschauleiste);
        // Everything on the strips shows at the window's width.
        waehlen(f, "internet");
        // Each control must be shown at least as wide as its size hint asks and must end inside
        // the strip, so nothing is clipped at the right edge.
        for (QWidget *w : std::initializer_list<QWidget *>{f->cboAdresse, f->btnBack, f->btnForward, f->btnRefresh2}) {
            QVERIFY(w->isVisible());
            QVERIFY(w->width() >= w->minimumSizeHint().width());
            QVERIFY(w->geometry().right() < f->picInternetleiste->width());
        }
        // The image viewer's strip is checked the same way for its position field.
        waehlen(f, "viewer");
        QVERIFY(f->txtPosition->geometry().right() < f->picBildviewerleiste->width());
    }

    // Keys go where a user's go: to the window, which hands them to the focused combo (the
    // combo passes them on to its line itself), or straight to the combo.
    void enter_opens_and_lists_the_address_each_time_data()
    {
        QTest::addColumn<bool>("ueber_das_fenster");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("modifikatoren");
        QTest::newRow("Return at the window") << true << int(Qt::Key_Return) << 0;
        QTest::newRow("keypad Enter at the window") << true << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Return at the combo") << false << int(Qt::Key_Return) << 0;
        QTest::newRow("keypad Enter at the combo") << false << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void enter_opens_and_lists_the_address_each_time()
    {
        QFETCH(bool, ueber_das_fenster);
        QFETCH(int, taste);
        QFETCH(int, modifikatoren);
        FrmHaupt *f = fenster();
        const QUrl a = seite("a.htm");
        // The main window is activated and the combo focused first, so that key events sent to the
        // window's handle reach the combo as a user's keystrokes would.
        frmMDIMain()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frmMDIMain()));
        f->cboAdresse->setFocus();
        QCOMPARE(frmMDIMain()->focusWidget(), static_cast<QWidget *>(f->cboAdresse));
        const auto tippen = [&](Qt::Key k, Qt::KeyboardModifiers m) {
            if (ueber_das_fenster)
                QTest::keyClick(frmMDIMain()->windowHandle(), k, m);
            else
                QTest::keyClick(f->cboAdresse, k, m);
        };
        // Typing at the window sends each character as its Latin-1 key, so this path only works
        // while the temporary path holds Latin-1 characters.
        if (ueber_das_fenster)
            for (const QChar c : a.toLocalFile())
                QTest::keyClick(frmMDIMain()->windowHandle(), c.toLatin1());
        else
            QTest::keyClicks(f->cboAdresse, a.toLocalFile());
        QCOMPARE(f->cboAdresse->currentText(), a.toLocalFile());
        // Every Enter lists the address again, even when it repeats the last one: after the first
        // press the combo holds 1 entry, after the second 2 equal entries.
        tippen(Qt::Key(taste), Qt::KeyboardModifiers(modifikatoren));
        QCOMPARE(f->cboAdresse->count(), 1);
        tippen(Qt::Key(taste), Qt::KeyboardModifiers(modifikatoren));
        QCOMPARE(f->cboAdresse->count(), 2);
        QCOMPARE(f->cboAdresse->itemText(0), a.toLocalFile());
        QCOMPARE(f->cboAdresse->itemText(1), a.toLocalFile());
        QVERIFY(geladen(f->InternetBrowser, a));
        // The preview keeps its own address, temp.htm in the program folder, so typing in the
        // pane's combo never reaches the preview.
        QCOMPARE(f->WebBrowser->adresse(), m_u->ordner.pfad("temp.htm"));
    }

    void an_empty_address_gives_an_empty_page()
    {
        FrmHaupt *f = fenster();
        // WebsiteStart with an empty combo leaves the address empty, shows about:blank and lists
        // nothing.
        f->WebsiteStart();
        QCOMPARE(f->InternetBrowser->adresse(), QString());
        QVERIFY(geladen(f->InternetBrowser, QUrl("about:blank")));
        QCOMPARE(f->cboAdresse->count(), 0);
        // The view switch does the same for an empty combo.
        waehlen(f, "code");
        waehlen(f, "internet");
        // Switching views stores "about:" as the address, which the view then shows as
        // about:blank.
        QCOMPARE(f->InternetBrowser->adresse(), QStringLiteral("about:"));
        QVERIFY(geladen(f->InternetBrowser, QUrl("about:blank")));
    }

    void back_forward_and_reload_move_only_their_own_browser()
    {
        FrmHaupt *f = fenster();
        // Builds a two-page history in each browser: v1 then v2 in the preview via Navigate, and
        // i1 then i2 in the pane via the combo and WebsiteStart.
        const QUrl v1 = seite("v1.htm"), v2 = seite("v2.htm"), i1 = seite("i1.htm"), i2 = seite("i2.htm");
        for (const QUrl &u : {v1, v2}) {
            f->WebBrowser->Navigate(u.toLocalFile());
            QVERIFY(geladen(f->WebBrowser, u));
        }
        for (const QUrl &u : {i1, i2}) {
            f->cboAdresse->setEditText(u.toLocalFile());
            f->WebsiteStart();
            QVERIFY(geladen(f->InternetBrowser, u));
        }

        // WebsiteBack moves the preview and btnBack moves the pane. After each step the other
        // browser must still be on its last page.
        f->WebsiteBack();
        QVERIFY(geladen(f->WebBrowser, v1));
        QCOMPARE(url(f->InternetBrowser), i2);
        f->btnBack->click();
        QVERIFY(geladen(f->InternetBrowser, i1));
        QCOMPARE(url(f->WebBrowser), v1);

        f->WebsiteForward();
        QVERIFY(geladen(f->WebBrowser, v2));
        QCOMPARE(url(f->InternetBrowser), i1);
        f->btnForward->click();
        QVERIFY(geladen(f->InternetBrowser, i2));
        QCOMPARE(url(f->WebBrowser), v2);

        // Without history both stay where they are. Every address either view goes to is
        // noted; a reload that finishes after the commands shows that the view has handled
        // them all (the pane's last reload follows the stop, which may cancel its first).
        QList<QUrl> adressen;
        // The counters add only successful loads, because bool ok is added as 0 or 1.
        int web_geladen = 0, internet_geladen = 0;
        for (Browser *b : {f->WebBrowser, f->InternetBrowser})
            connect(b->ansicht(), &QWebEngineView::urlChanged, this, [&adressen](const QUrl &u) { adressen << u; });
        connect(f->WebBrowser->ansicht(), &QWebEngineView::loadFinished, this, [&](bool ok) { web_geladen += ok; });
        connect(f->InternetBrowser->ansicht(), &QWebEngineView::loadFinished, this,
                [&](bool ok) { internet_geladen += ok; });
        // Both histories are at their end, so the forward commands must do nothing. The pane then
        // gets reload, stop and reload, and the preview gets one refresh.
        f->WebsiteForward();
        f->btnForward->click();
        f->btnRefresh2->click();
        f->WebsiteRefresh();
        f->WebsiteStop();
        f->btnRefresh2->click();
        // A finished load in each view shows that every command before it has been handled.
        QTRY_VERIFY_WITH_TIMEOUT(web_geladen > 0 && internet_geladen > 0, 20000);
        QCOMPARE(url(f->WebBrowser), v2);
        QCOMPARE(url(f->InternetBrowser), i2);
        // Any recorded address other than the page each browser already showed would mean a
        // command moved a browser.
        for (const QUrl &u : std::as_const(adressen))
            QVERIFY2(u == v2 || u == i2, qPrintable(u.toString()));
        QVERIFY(meldungen().isEmpty());
    }

    void commands_of_a_browser_never_shown_do_nothing()
    {
        // No tab is chosen here, so neither view exists. Every command must leave it that way and
        // show no message.
        FrmHaupt *f = neues_dokument();
        f->WebsiteBack();
        f->WebsiteForward();
        f->WebsiteRefresh();
        f->btnBack->click();
        f->btnForward->click();
        f->btnRefresh2->click();
        f->WebsiteStop();
        QVERIFY(!f->WebBrowser->hat_ansicht());
        QVERIFY(!f->InternetBrowser->hat_ansicht());
        QVERIFY(meldungen().isEmpty());
    }

    void the_project_website_joins_with_one_separator_data()
    {
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("adresse");
        // The folder and the start file are joined with exactly one slash, whether or not either
        // side already has one. An empty folder or an empty start file leaves adresse empty, which
        // the test reads as "refused".
        QTest::newRow("folder without separator") << "/web/projekt" << "index.htm" << "/web/projekt/index.htm";
        QTest::newRow("folder with separator") << "/web/projekt/" << "index.htm" << "/web/projekt/index.htm";
        QTest::newRow("start file with separator") << "/web/projekt/" << "/seiten/a.htm"
                                                   << "/web/projekt/seiten/a.htm";
        QTest::newRow("no folder") << "" << "index.htm" << "";
        QTest::newRow("no start file") << "/web/projekt" << "" << "";
    }
    void the_project_website_joins_with_one_separator()
    {
        QFETCH(QString, ordner);
        QFETCH(QString, start);
        QFETCH(QString, adresse);
        FrmHaupt *f = neues_dokument();
        waehlen(f, "vorschau");
        // The preview's address from before the call, so that a refused run can be shown to leave
        // it alone.
        const QString vorher = f->WebBrowser->adresse();
        frmProjekt()->txtProjektpfad->setText(ordner);
        frmProjekt()->txtStartdatei->setText(start);
        f->WebsiteRun();
        if (adresse.isEmpty()) {
            QCOMPARE(meldungen(), QStringList{"Kein Projektordner bzw. keine korrekte Startdatei angegeben !"});
            // The refusal is shown with the exclamation symbol.
            QCOMPARE(m_u->dialoge.meldungen().first().symbol, dialoge::Symbol::Ausruf);
            QCOMPARE(f->WebBrowser->adresse(), vorher);
        } else {
            QVERIFY(meldungen().isEmpty());
            QCOMPARE(f->WebBrowser->adresse(), adresse);
        }
        // The project run touches only the preview: the pane stays on about:blank and the view
        // stays on vorschau.
        QCOMPARE(f->InternetBrowser->adresse(), QStringLiteral("about:blank"));
        QCOMPARE(f->ansicht(), QStringLiteral("vorschau"));
    }

    void the_project_website_shows_its_start_file()
    {
        FrmHaupt *f = neues_dokument();
        waehlen(f, "vorschau");
        // seite writes projekt/start.htm into the test folder, which is the folder named as the
        // project below.
        const QUrl start = seite("projekt/start.htm");
        frmProjekt()->txtProjektpfad->setText(m_u->pfad("projekt"));
        frmProjekt()->txtStartdatei->setText("start.htm");
        f->WebsiteRun();
        QVERIFY(geladen(f->WebBrowser, start));
    }

    // A page in the project folder of the settings names its style sheet one folder up, as
    // a site's pages do: each web view of the window shows it coloured while the settings
    // name the project, and without the project the page's own folder is all it may read.
    void pages_in_the_project_folder_read_all_of_it_data()
    {
        QTest::addColumn<QString>("ansicht");
        QTest::addColumn<bool>("mit_projekt");
        for (const char *ansicht : {"vorschau", "internet", "tagvorschau"}) {
            QTest::addRow("%s, the project named", ansicht) << QString::fromLatin1(ansicht) << true;
            QTest::addRow("%s, no project", ansicht) << QString::fromLatin1(ansicht) << false;
        }
    }
    void pages_in_the_project_folder_read_all_of_it()
    {
        QFETCH(QString, ansicht);
        QFETCH(bool, mit_projekt);
        // The green style sheet sits in projekt/css while the page is in projekt/seiten and links
        // to it with ../, so it can only be read if the whole project folder is allowed.
        m_u->datei("projekt/css/site.css", "body { background: rgb(0, 200, 0) }\n");
        const QString seite = m_u->datei("projekt/seiten/index.htm",
                                         "<html><head><link rel='stylesheet' href='../css/site.css'></head>"
                                         "<body style='margin:0'><div style='height:2000px'>x</div></body></html>\n");
        // Set before the window is made, so that the window starts with the project either named
        // or absent.
        frmProjekt()->txtProjektpfad->setText(mit_projekt ? m_u->pfad("projekt") : QString());
        FrmHaupt *f = neues_dokument();
        Browser *b = nullptr;
        if (ansicht == QLatin1String("vorschau")) {
            waehlen(f, "vorschau");
            b = f->WebBrowser;
            b->Navigate(seite);
        } else if (ansicht == QLatin1String("internet")) {
            // For the pane the address goes into the combo before its tab is chosen, because
            // switching to the tab opens whatever the combo holds.
            f->cboAdresse->setEditText(seite);
            waehlen(f, "internet");
            b = f->InternetBrowser;
        } else {
            // code_manager makes the code manager, whose tag list owns a third browser, Vorschau.
            f->code_manager();
            b = f->codemanager()->tagliste->Vorschau;
            b->Navigate(seite);
        }
        // The view of the tag preview may appear later, so the test waits up to 10 seconds for it.
        QTRY_VERIFY_WITH_TIMEOUT(b->hat_ansicht(), 10000);
        QVERIFY(geladen(b, QUrl::fromLocalFile(seite)));
        const QColor gruen(0, 200, 0);
        if (mit_projekt) {
            // With the project named, the centre pixel must turn green within 20 seconds.
            QTRY_COMPARE_WITH_TIMEOUT(farbe_in_der_mitte(b), gruen, 20000);
        } else {
            // Without the project the page stays white. The second check, half a second later,
            // catches a style sheet that arrives late.
            QTRY_COMPARE_WITH_TIMEOUT(farbe_in_der_mitte(b), QColor(Qt::white), 20000);
            QTest::qWait(500);
            QCOMPARE(farbe_in_der_mitte(b), QColor(Qt::white));
        }
        // Cleared at the end so that later tests do not start with this project named.
        frmProjekt()->txtProjektpfad->clear();
    }
};

KORVANE_TEST_MAIN(TstBrowserbereiche)
#include "tst_browserbereiche.moc"
