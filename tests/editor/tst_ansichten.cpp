/*
 * Tests for the editor window's view tabs. Each test builds a window with neues_dokument or
 * datei_oeffnen inside a Fensterumgebung that init creates and cleanup deletes. It switches views
 * by clicking the tab strip and compares the widget visibility and view flags that zustand
 * captures before and after the switch. The preview tests set the project window's run-save and
 * PHP-host check boxes, then check which address the WebBrowser gets, which temp pages are written
 * and, through seitentext, the text the engine renders. The drop tests send drag-enter and drop
 * events straight to the tab strip and check the window list and the recorded dialog messages.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "platform/browser.h"
#include "platform/codeeditor/codeeditor.h"
#include "shell/allgemein.h"
#include "shell/gemeinsam.h"
#include "shell/frmmdimain.h"
#include "shell/register.h"
#include "fensterumgebung.h"
#include "testumgebung.h"

namespace {

// View keys in tab-strip order. LEISTEN and INHALTE are indexed in parallel with this list, so
// LEISTEN[i] and INHALTE[i] belong to ANSICHTEN[i]. INHALTE has only four entries, so "starter"
// has no content widget of its own; the switch test returns before indexing INHALTE for it.
const QStringList ANSICHTEN = {"code", "vorschau", "viewer", "internet", "starter"};
const QStringList LEISTEN = {"picCodeleiste", "picVorschauleiste", "picBildviewerleiste", "picInternetleiste",
                             "picStarter"};
// Content widgets of code, preview, viewer and internet; ANSICHTEN.indexOf(nach) picks the one a
// view must show.
const QStringList INHALTE = {"txtEdit", "WebBrowser", "Viewer", "InternetBrowser"};
// Side panes shown only on the code view with their flags set; fenster_mit_panelen creates any of
// these names the window lacks, so kind never returns null for them.
const QStringList PANELE = {"picTags", "picFarben", "picBearbeiten", "picFunktionsbrowser"};
// Bottom widgets that the code view brings back together with the output pane and code browser
// flags.
const QStringList UNTEN = {"picDebugger", "picSplitterDebug", "lstvCodeBrowser", "picSplitterCode"};
// Frame controls whose visibility depends on full screen and on the view.
const QStringList RAHMEN = {"picScrolleck", "picVollbild", "picNavigate", "cboFenster"};

// Returns nullptr when no child has that object name; zustand dereferences the result, so every
// name in the lists must exist in the window.
QWidget *kind(FrmHaupt *f, const QString &name)
{
    return f->findChild<QWidget *>(name);
}

// Index of the first tab whose data equals the key exactly (case-sensitive), or -1 when no tab has
// it.
int tab(FrmHaupt *f, const QString &taste)
{
    for (int i = 0; i < f->TabStrip->count(); ++i)
        if (f->TabStrip->tabData(i).toString() == taste)
            return i;
    return -1;
}

// A click on the view's tab.
void waehlen(FrmHaupt *f, const QString &taste)
{
    // Clicks the centre of the tab so the tab bar changes its current index as it would for a
    // user. QCOMPARE returns only from this helper on failure, but the test still counts as
    // failed.
    QTest::mouseClick(f->TabStrip, Qt::LeftButton, {}, f->TabStrip->tabRect(tab(f, taste)).center());
    QCOMPARE(f->ansicht(), taste);
}

// Which of the controls the switch shows or hides are shown, and the window's view flags.
QMap<QString, bool> zustand(FrmHaupt *f)
{
    // Uses isHidden rather than isVisible, so the result reflects each widget's own show or hide
    // and not whether the window itself is on screen.
    QMap<QString, bool> z;
    for (const QStringList &gruppe : {LEISTEN, INHALTE, PANELE, UNTEN, RAHMEN})
        for (const QString &n : gruppe)
            z[n] = !kind(f, n)->isHidden();
    // The flags go into the same map as the widgets, so comparing two maps checks both at once, as
    // an_unknown_key_changes_nothing does.
    z["ansicht_viewer"] = f->ansicht_viewer;
    z["ansicht_internet"] = f->ansicht_internet;
    z["ansicht_starter"] = f->ansicht_starter;
    z["ausgabe"] = f->ausgabe;
    z["codebrowser_offen"] = f->codebrowser_offen;
    z["tags_offen"] = f->tags_offen;
    return z;
}

QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    // A file that cannot be opened reads as "<fehlt>", so a comparison fails with a readable value
    // instead of looking like an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// The text of the page the browser shows once it has loaded the address it was sent to.
QString seitentext(Browser *b)
{
    // Polls for up to 20 s. Text is requested only once the view's URL equals the address the
    // Browser was last sent to, converted by Browser::url_aus_adresse, so an earlier page is never
    // read.
    QString text;
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 20000) {
        QWebEngineView *v = b->ansicht();
        if (v && v->url() == Browser::url_aus_adresse(b->adresse())) {
            bool fertig = false;
            // toPlainText delivers its result asynchronously through the callback; the loop below
            // waits up to 500 × 10 ms for it.
            v->page()->toPlainText([&](const QString &t) {
                text = t;
                fertig = true;
            });
            for (int i = 0; i < 500 && !fertig; ++i)
                QTest::qWait(10);
            // Empty text means the page has not rendered yet, so the outer loop tries again after
            // 50 ms.
            if (!text.isEmpty())
                return text;
        }
        QTest::qWait(50);
    }
    // On timeout the last text is returned, which may be empty, and the caller's comparison
    // reports the failure.
    return text;
}

// A check box's settings value: 0 clear, 1 ticked, 2 the third state.
Qt::CheckState kaestchen(int wert)
{
    // Any value other than 0 or 1 gives the third state. For example, 2 maps to PartiallyChecked,
    // which the "any value saves" and "php host needs the value 1" rows rely on.
    return wert == 0 ? Qt::Unchecked : wert == 1 ? Qt::Checked : Qt::PartiallyChecked;
}

void werfen(QWidget *ziel, QMimeData *daten)
{
    // The drag-enter must be accepted with CopyAction before a drop is sent; if a QVERIFY fails,
    // the helper returns and no drop happens.
    QDragEnterEvent rein(QPoint(10, 10), Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &rein);
    QVERIFY(rein.isAccepted());
    QCOMPARE(rein.dropAction(), Qt::CopyAction);
    QDropEvent wurf(QPointF(10, 10), Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &wurf);
}

}  // namespace

// The view tabs of the editor window, the preview's pages and drops on the tab strip.
class TstAnsichten : public QObject {
    Q_OBJECT
    Fensterumgebung *m_u = nullptr;

    // The project window that holds the run settings shared by all editor windows.
    FrmProjekt *p() { return frmProjekt(); }
    // Texts of every dialog the environment's scripted dialogs recorded since init.
    QStringList meldungen() const { return m_u->dialoge.texte(); }

    // A window with stand-ins for the side panels that other code may not have made yet.
    FrmHaupt *fenster_mit_panelen(FrmHaupt *f)
    {
        // Creates only the names the window lacks, as hidden children of f, so findChild finds
        // them and they are deleted with the window.
        for (const QString &n : PANELE)
            if (!kind(f, n)) {
                auto *w = new QWidget(f);
                w->setObjectName(n);
                w->hide();
            }
        return f;
    }

private slots:
    void init()
    {
        // A fresh environment for each test function and each data row. Both check boxes are
        // cleared so no earlier setting changes which page the preview loads.
        m_u = new Fensterumgebung;
        p()->chkRunSave->setCheckState(Qt::Unchecked);
        p()->chkPHPHost->setCheckState(Qt::Unchecked);
    }
    void cleanup() { delete m_u; }

    void the_five_tabs_in_order()
    {
        FrmHaupt *f = neues_dokument();
        QStringList beschriftungen, tasten;
        for (int i = 0; i < f->TabStrip->count(); ++i) {
            beschriftungen << f->TabStrip->tabText(i);
            tasten << f->TabStrip->tabData(i).toString();
        }
        // Labels carry '&' access-key markers; the keys must match ANSICHTEN in order, and a new
        // window starts on the code view.
        QCOMPARE(beschriftungen, QStringList({"&Code", "&Vorschau", "&Bildviewer", "&Internet", "&Diverses"}));
        QCOMPARE(tasten, ANSICHTEN);
        QCOMPARE(f->ansicht(), QStringLiteral("code"));
    }

    // Each key from each view, normal and full screen, with the pane flags set or not.
    void the_switch_shows_and_hides_by_view_data()
    {
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("nach");
        QTest::addColumn<bool>("vollbild");
        QTest::addColumn<bool>("flags");
        // 5 × 5 × 2 × 2 = 100 rows, named like "code-viewer-vollbild-flags".
        for (const QString &von : ANSICHTEN)
            for (const QString &nach : ANSICHTEN)
                for (bool vollbild : {false, true})
                    for (bool flags : {false, true})
                        QTest::addRow("%s-%s%s%s", qPrintable(von), qPrintable(nach), vollbild ? "-vollbild" : "",
                                      flags ? "-flags" : "")
                            << von << nach << vollbild << flags;
    }
    void the_switch_shows_and_hides_by_view()
    {
        QFETCH(QString, von);
        QFETCH(QString, nach);
        QFETCH(bool, vollbild);
        QFETCH(bool, flags);
        // Every pane flag is set to the same value, so each row is either all panes open or all
        // closed.
        FrmHaupt *f = fenster_mit_panelen(neues_dokument());
        // The panes' own toggles have shown them and set their flags.
        f->ausgabe = f->codebrowser_offen = f->tags_offen = f->farben_offen = f->bearbeiten_offen =
            f->funktionsbrowser_offen = flags;
        // The panes' widgets are shown or hidden directly so they match the flags before the first
        // switch.
        for (const QString &n : UNTEN + PANELE)
            kind(f, n)->setVisible(flags);
        // Set before any switch, so even the switch to the starting view already happens in full
        // screen.
        f->ist_vollbild = vollbild;
        // A new window is already on the code view, so no click is needed. For "code" to "code",
        // waehlen clicks the current tab and the state must still satisfy the checks below.
        if (von != "code")
            waehlen(f, von);
        // Snapshot taken on the starting view; the starter and non-full-screen checks compare
        // against it.
        const QMap<QString, bool> vorher = zustand(f);

        waehlen(f, nach);
        QCOMPARE(f->ansicht(), nach);
        const QMap<QString, bool> z = zustand(f);

        // Exactly the view's own strip.
        for (int i = 0; i < ANSICHTEN.size(); ++i)
            QCOMPARE(z[LEISTEN[i]], ANSICHTEN[i] == nach);
        QCOMPARE(z["ansicht_viewer"], nach == "viewer");
        QCOMPARE(z["ansicht_internet"], nach == "internet");
        QCOMPARE(z["ansicht_starter"], nach == "starter");
        // The panes' flags belong to their toggles.
        for (const char *flag : {"ausgabe", "codebrowser_offen", "tags_offen"})
            QCOMPARE(z[flag], flags);

        // The starter view lays its strip over the previous view, so contents, panes, bottom
        // widgets and the scroll corner keep their earlier state. Only the full-screen control and
        // the navigation controls follow full screen.
        if (nach == "starter") {
            // The previous view's content stays below the tools strip.
            for (const QStringList &gruppe : {INHALTE, PANELE, UNTEN})
                for (const QString &n : gruppe)
                    QCOMPARE(z[n], vorher[n]);
            QCOMPARE(z["picScrolleck"], vorher["picScrolleck"]);
            QCOMPARE(z["picVollbild"], vollbild);
            QCOMPARE(z["picNavigate"], !vollbild);
            QCOMPARE(z["cboFenster"], !vollbild);
            return;
        }
        // For example, nach "vorschau" has index 1 and so must show only "WebBrowser".
        const QString inhalt = INHALTE[ANSICHTEN.indexOf(nach)];
        for (const QString &n : INHALTE)
            QCOMPARE(z[n], n == inhalt);
        // Panes and bottom widgets show only on the code view with the flags set; on any other
        // view they are hidden even though the flags stay true.
        for (const QString &n : PANELE + UNTEN)
            QCOMPARE(z[n], nach == "code" && flags);
        // The scroll corner shows on the viewer alone.
        QCOMPARE(z["picScrolleck"], nach == "viewer");
        // Code and preview in full screen show the full-screen control and hide navigation and the
        // window combo. Outside full screen, picVollbild stays shown only on the code view if it
        // was shown before, and navigation keeps its earlier state.
        if (nach == "code" || nach == "vorschau") {
            if (vollbild) {
                QVERIFY(z["picVollbild"]);
                QVERIFY(!z["picNavigate"]);
                QVERIFY(!z["cboFenster"]);
                // The view's pane fills the inner area (the code view's shares it with the
                // output pane and code browser).
                if (!flags || nach == "vorschau")
                    QCOMPARE(kind(f, inhalt)->geometry(), f->rect());
            } else {
                QCOMPARE(z["picVollbild"], nach == "code" && vorher["picVollbild"]);
                QCOMPARE(z["picNavigate"], vorher["picNavigate"]);
            }
        } else {
            // Viewer and internet never show the full-screen control. Navigation and the window
            // combo are shown in full screen; otherwise they keep their earlier state.
            QVERIFY(!z["picVollbild"]);
            QCOMPARE(z["picNavigate"], vollbild || vorher["picNavigate"]);
            QCOMPARE(z["cboFenster"], vollbild || vorher["cboFenster"]);
        }
        if (nach == "vorschau" && !vollbild) {
            // Outside full screen the preview fills the area below the tab strip. For example, an
            // 800×600 window with a 24-pixel strip gives (0, 24, 800, 576).
            const int h = f->TabStrip->height();
            QCOMPARE(f->WebBrowser->geometry(), QRect(0, h, f->width(), f->height() - h));
        }
        if (nach == "viewer") {
            // The viewer disables both scroll bars.
            QVERIFY(!f->verScroll->isEnabled());
            QVERIFY(!f->horScroll->isEnabled());
        }
    }

    void an_unknown_key_changes_nothing()
    {
        FrmHaupt *f = fenster_mit_panelen(neues_dokument());
        waehlen(f, "viewer");
        const QMap<QString, bool> vorher = zustand(f);
        // An extra tab whose key differs from "code" only in case. It is selected with
        // setCurrentIndex because waehlen would require ansicht() to equal the key.
        const int i = f->TabStrip->addTab(QStringLiteral("&Fremd"));
        f->TabStrip->setTabData(i, QStringLiteral("Code"));  // keys compare exactly
        f->TabStrip->setCurrentIndex(i);
        // Nothing at all may change, neither widgets nor flags.
        QCOMPARE(zustand(f), vorher);
    }

    void the_code_view_brings_back_the_output_pane_and_code_browser()
    {
        FrmHaupt *f = neues_dokument();
        // Flags set and widgets shown through the window's own sichtbar_setzen, then Form_Resize
        // lays them out, so the recorded editor geometry is the one shared with the panes.
        f->ausgabe = f->codebrowser_offen = true;
        for (const QString &n : UNTEN)
            f->sichtbar_setzen(n, true);
        f->Form_Resize();
        const QRect editor = f->txtEdit->geometry();
        waehlen(f, "vorschau");
        for (const QString &n : UNTEN)
            QVERIFY(kind(f, n)->isHidden());
        waehlen(f, "code");
        for (const QString &n : UNTEN)
            QVERIFY(!kind(f, n)->isHidden());
        // The editor gets exactly the same geometry back, so the layout after returning matches
        // the one before leaving.
        QCOMPARE(f->txtEdit->geometry(), editor);
    }

    // The preview's four cases, in their order.
    void the_preview_shows_the_page_of_its_case_data()
    {
        QTest::addColumn<bool>("gespeichert");
        QTest::addColumn<bool>("php");
        QTest::addColumn<bool>("host");
        QTest::addColumn<int>("run_save");
        QTest::addColumn<int>("php_host");
        QTest::addColumn<QString>("seite");  // temp, dokument, tempphp, host
        QTest::addColumn<bool>("auf_platte");  // the document's file holds the edited text
        // Row order follows the precedence of the cases. The host flag beats PHP, even for an
        // untitled document. The PHP host option needs exactly 1 (2 falls back to tempphp), and
        // any non-zero run-save value saves the document.
        QTest::newRow("untitled") << false << false << false << 0 << 0 << "temp" << false;
        QTest::newRow("saved, not saved first") << true << false << false << 0 << 0 << "dokument" << false;
        QTest::newRow("saved, saved first") << true << false << false << 1 << 0 << "dokument" << true;
        QTest::newRow("saved, any value saves") << true << false << false << 2 << 0 << "dokument" << true;
        QTest::newRow("php run") << true << true << false << 0 << 0 << "tempphp" << false;
        QTest::newRow("php run through the host") << true << true << false << 0 << 1 << "host" << false;
        QTest::newRow("php host needs the value 1") << true << true << false << 0 << 2 << "tempphp" << false;
        QTest::newRow("host run") << true << false << true << 0 << 0 << "host" << false;
        QTest::newRow("host run before a php run") << true << true << true << 0 << 0 << "host" << false;
        QTest::newRow("untitled host run") << false << false << true << 0 << 0 << "host" << false;
    }
    void the_preview_shows_the_page_of_its_case()
    {
        QFETCH(bool, gespeichert);
        QFETCH(bool, php);
        QFETCH(bool, host);
        QFETCH(int, run_save);
        QFETCH(int, php_host);
        QFETCH(QString, seite);
        QFETCH(bool, auf_platte);
        // The file holds different text from the editor, so reading it back shows whether the
        // switch saved the document.
        const QString pfad = m_u->datei(QStringLiteral("seite.htm"), "<p>alt</p>");
        FrmHaupt *f = gespeichert ? datei_oeffnen(pfad) : neues_dokument();
        QVERIFY(f);
        f->txtEdit->SetText(QStringLiteral("<p>neu</p>"));
        f->php_vorschau = php;
        f->host_vorschau = host;
        // An address with a space and a '#': the browser must get them percent-encoded ("seite
        // #1.htm" becomes "seite%20%231.htm") while the label keeps them raw.
        f->lblPHPAdresse->setText(QStringLiteral("http://localhost/app/seite #1.htm"));
        p()->chkRunSave->setCheckState(kaestchen(run_save));
        p()->chkPHPHost->setCheckState(kaestchen(php_host));

        waehlen(f, "vorschau");
        // The address each case must load: a temp page in the program folder, the document's own
        // path, or the encoded host address.
        const QMap<QString, QString> erwartet = {
            {"temp", m_u->ordner.pfad("temp.htm")},
            {"dokument", pfad},
            {"tempphp", m_u->ordner.pfad("tempphp.htm")},
            {"host", "http://localhost/app/seite%20%231.htm"}};
        QCOMPARE(f->WebBrowser->adresse(), erwartet[seite]);
        // Every switch to the preview clears the host flag, whichever case was chosen; the PHP
        // flag stays as set.
        QVERIFY(!f->host_vorschau);
        QCOMPARE(f->php_vorschau, php);
        // temp.htm holds the editor text in the untitled case and must not be created in any other
        // case.
        if (seite == "temp")
            QCOMPARE(lesen(m_u->ordner.pfad("temp.htm")), QByteArray("<p>neu</p>"));
        else
            QVERIFY(!QFile::exists(m_u->ordner.pfad("temp.htm")));
        QCOMPARE(lesen(pfad), auf_platte ? QByteArray("<p>neu</p>") : QByteArray("<p>alt</p>"));
        // The modified flag is cleared exactly when the switch saved the file.
        QCOMPARE(f->geaendert, !auf_platte);
        QVERIFY(meldungen().isEmpty());
    }

    // The host flag is taken by the first switch to the preview; the next shows the document.
    void the_host_address_is_shown_once()
    {
        const QString pfad = m_u->datei(QStringLiteral("seite.htm"), "<p>x</p>");
        FrmHaupt *f = datei_oeffnen(pfad);
        // The host flag and address are set on a saved document, so the second switch can fall
        // back to the file's path.
        f->host_vorschau = true;
        f->lblPHPAdresse->setText(QStringLiteral("http://localhost/seite.htm"));
        waehlen(f, "vorschau");
        QCOMPARE(f->WebBrowser->adresse(), QStringLiteral("http://localhost/seite.htm"));
        waehlen(f, "code");
        waehlen(f, "vorschau");
        // The flag was used up by the first switch, so the document's own path is shown now.
        QCOMPARE(f->WebBrowser->adresse(), pfad);
    }

    // Back from the code view, a page that is shown as its file stands is not loaded again;
    // any change of the file or the encoding, or choosing the shown preview again, loads it.
    void coming_back_loads_the_preview_only_when_it_changed_data()
    {
        QTest::addColumn<bool>("gespeichert");
        QTest::addColumn<QString>("aenderung");  // between the two previews
        QTest::addColumn<bool>("laedt");
        QTest::addColumn<QString>("text");  // the page's text afterwards
        // Four rows for each kind of document plus one for a saved file changed on disk: nine
        // rows.
        for (bool g : {false, true}) {
            const QByteArray art = g ? "saved, " : "untitled, ";
            QTest::newRow(art + "unchanged") << g << "" << false << "eins";
            QTest::newRow(art + "text edited") << g << "text" << true << "zwei";
            QTest::newRow(art + "other encoding") << g << "kodierung" << true << "eins";
            QTest::newRow(art + "shown preview chosen again") << g << "erneut" << true << "eins";
        }
        QTest::newRow("saved, file changed on disk") << true << "platte" << true << "drei";
    }
    void coming_back_loads_the_preview_only_when_it_changed()
    {
        QFETCH(bool, gespeichert);
        QFETCH(QString, aenderung);
        QFETCH(bool, laedt);
        QFETCH(QString, text);
        // With run-save on, each switch to the preview saves a saved document first, so the file
        // on disk always matches the editor.
        p()->chkRunSave->setCheckState(Qt::Checked);
        const QString pfad = m_u->datei(QStringLiteral("seite.htm"), "<p>eins</p>");
        FrmHaupt *f = gespeichert ? datei_oeffnen(pfad) : neues_dokument();
        QVERIFY(f);
        if (!gespeichert)
            f->txtEdit->SetText(QStringLiteral("<p>eins</p>"));
        waehlen(f, "vorschau");
        // The first preview must render before the load count is read.
        QCOMPARE(seitentext(f->WebBrowser), QStringLiteral("eins"));
        // Until the engine reports the load ended, each try loads once more.
        QTRY_VERIFY_WITH_TIMEOUT(!f->WebBrowser->aktuell_zeigen(f->WebBrowser->adresse()), 10000);
        // Loads are counted from here, so only the second switch is measured.
        const int vorher = f->WebBrowser->ladungen();

        // The "erneut" row stays on the preview and clicks its tab again.
        if (aenderung != "erneut")
            waehlen(f, "code");
        if (aenderung == "text")
            f->txtEdit->SetText(QStringLiteral("<p>zwei</p>"));
        else if (aenderung == "kodierung")
            f->txtEdit->SetEncoding(textdatei::Kodierung::Windows1252);
        else if (aenderung == "platte") {
            // Run-save is turned off, so the second switch does not overwrite the new file content
            // with the editor text "eins".
            p()->chkRunSave->setCheckState(Qt::Unchecked);
            m_u->datei(QStringLiteral("seite.htm"), "<p>drei</p>");
        }
        // The spy exists before the switch, so a load that finishes quickly is not missed.
        QSignalSpy geladen(f->WebBrowser->ansicht(), &QWebEngineView::loadFinished);
        waehlen(f, "vorschau");
        // Exactly one new load when anything changed, none otherwise.
        QCOMPARE(f->WebBrowser->ladungen(), vorher + (laedt ? 1 : 0));
        if (laedt)
            QTRY_VERIFY_WITH_TIMEOUT(!geladen.isEmpty(), 10000);
        // A reload does not always change the text. For example, "kodierung" loads again but the
        // page still reads "eins".
        QCOMPARE(seitentext(f->WebBrowser), text);
        QVERIFY(meldungen().isEmpty());
    }

    // A page that cannot be written: an empty page rather than an earlier preview.
    void an_unwritable_temp_page_gives_an_empty_preview()
    {
        FrmHaupt *f = neues_dokument();
        f->txtEdit->SetText(QStringLiteral("<p>erste</p>"));
        waehlen(f, "vorschau");
        QCOMPARE(f->WebBrowser->adresse(), m_u->ordner.pfad("temp.htm"));
        QCOMPARE(seitentext(f->WebBrowser), QStringLiteral("erste"));
        waehlen(f, "code");
        // Removing the program folder makes temp.htm impossible to write.
        QVERIFY(QDir(m_u->ordner.ordner()).removeRecursively());
        f->txtEdit->SetText(QStringLiteral("<p>zweite</p>"));
        waehlen(f, "vorschau");
        // The browser must be sent to about:blank rather than keep the page that showed "erste";
        // QTRY waits until the engine has really loaded it.
        QCOMPARE(f->WebBrowser->adresse(), QStringLiteral("about:blank"));
        QTRY_COMPARE_WITH_TIMEOUT(f->WebBrowser->ansicht()->url(), QUrl("about:blank"), 10000);
        QVERIFY(meldungen().isEmpty());
    }

    void focus_on_the_preview_selects_it_directly_data()
    {
        QTest::addColumn<QString>("von");
        // One row for each view to start from.
        for (const QString &v : ANSICHTEN)
            QTest::newRow(qPrintable(v)) << v;
    }
    void focus_on_the_preview_selects_it_directly()
    {
        QFETCH(QString, von);
        FrmHaupt *f = neues_dokument();
        waehlen(f, von);
        // The spy starts after the first switch, so it counts only what fokus_auf_vorschau does.
        // From the preview itself, no change signal is expected.
        QSignalSpy wechsel(f->TabStrip, &QTabBar::currentChanged);
        f->fokus_auf_vorschau();
        // One switch, straight to the preview, none on the way.
        QCOMPARE(wechsel.size(), von == "vorschau" ? 0 : 1);
        QCOMPARE(f->ansicht(), QStringLiteral("vorschau"));
        QVERIFY(!f->picVorschauleiste->isHidden());
    }

    // Keys as a user's arrive: at the window, which hands them to whatever holds its focus.
    static void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // Sends the key to the main window's QWindow, so Qt routes it through shortcuts and the
        // focus widget as for a real key press.
        QTest::keyClick(frmMDIMain()->windowHandle(), k, m);
    }

    // While a view other than the code view shows, no key reaches the text behind it, also
    // after a click on the view's strip (which gives the focus to the window's frame); the
    // view's access keys and Alt+C back to the code act from wherever the focus is, and the
    // text then takes the keys again.
    void no_key_reaches_the_text_behind_another_view_data()
    {
        // Ten rows mixing view, strip click, reactivation and untitled or saved document.
        QTest::addColumn<QList<int>>("zugriff");  // the view's access keys, pressed with Alt
        QTest::addColumn<QString>("ansicht");
        QTest::addColumn<bool>("strip_klick");
        QTest::addColumn<bool>("aktiviert");  // the window activated again meanwhile (its tab, Alt+1)
        QTest::addColumn<bool>("unbenannt");
        const QList<int> v{Qt::Key_V};
        QTest::newRow("preview of a file") << v << "vorschau" << false << false << false;
        QTest::newRow("preview of a file, strip clicked") << v << "vorschau" << true << false << false;
        QTest::newRow("preview of a file, window activated again") << v << "vorschau" << false << true << false;
        QTest::newRow("preview of an untitled document") << v << "vorschau" << false << false << true;
        QTest::newRow("preview of an untitled document, activated again") << v << "vorschau" << false << true << true;
        QTest::newRow("preview of an untitled document, strip clicked") << v << "vorschau" << true << false << true;
        QTest::newRow("image viewer, activated again") << QList<int>{Qt::Key_B} << "viewer" << false << true << false;
        QTest::newRow("image viewer, strip clicked") << QList<int>{Qt::Key_B} << "viewer" << true << false << false;
        QTest::newRow("tools over the preview, strip clicked")
            << QList<int>{Qt::Key_V, Qt::Key_D} << "starter" << true << false << false;
        QTest::newRow("tools over the preview, activated again")
            << QList<int>{Qt::Key_V, Qt::Key_D} << "starter" << false << true << false;
    }
    void no_key_reaches_the_text_behind_another_view()
    {
        QFETCH(QList<int>, zugriff);
        QFETCH(QString, ansicht);
        QFETCH(bool, strip_klick);
        QFETCH(bool, aktiviert);
        QFETCH(bool, unbenannt);
        // Non-ASCII letters and a CR LF ending show that the save at the end keeps both; the file
        // is written as UTF-8.
        const QString text = QStringLiteral("<p>Grüße aus dem Text</p>\r\n");
        const QString pfad = m_u->datei(QStringLiteral("seite.htm"), text.toUtf8());
        FrmHaupt *f = unbenannt ? neues_dokument() : datei_oeffnen(pfad);
        QVERIFY(f);
        if (unbenannt) {
            f->txtEdit->SetText(text);
            // The modified flag is reset so the check after the stray keys detects any edit.
            f->geaendert = false;
        }
        // Keys reach the focus widget only while the main window is active. The focus goes into
        // the text before the access keys are pressed.
        frmMDIMain()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frmMDIMain()));
        f->txtEdit->SetFocus();
        // Alt+V opens the preview, Alt+B the image viewer, and Alt+V then Alt+D the tools view
        // over the preview.
        for (int k : zugriff)
            taste(Qt::Key(k), Qt::AltModifier);
        QCOMPARE(f->ansicht(), ansicht);
        QVERIFY(f->txtEdit->isHidden());
        if (strip_klick) {
            QWidget *strip = ansicht == "vorschau" ? f->picVorschauleiste
                             : ansicht == "viewer"  ? f->picBildviewerleiste
                                                    : f->picStarter;
            // Clicks the strip itself near its right end at half height, which moves the focus off
            // the text.
            QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(strip->width() - 3, strip->height() / 2));
        }
        // Runs what activating the window runs, which must not hand the keys back to the hidden
        // text.
        if (aktiviert)
            f->Form_Activate();
        // Six Delete, two Backspace, X and Return: each would change the text if it reached the
        // editor.
        for (Qt::Key k : {Qt::Key_Delete, Qt::Key_Delete, Qt::Key_Delete, Qt::Key_Delete, Qt::Key_Delete,
                          Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_X, Qt::Key_Return})
            taste(k);
        // Lets any queued key handling finish before the text is compared.
        QCoreApplication::processEvents();
        QCOMPARE(f->txtEdit->Text(), text);
        QVERIFY(!f->geaendert);
        // Back to the code by its access key; the text takes what is typed, Alt+S saves it.
        taste(Qt::Key_C, Qt::AltModifier);
        QCOMPARE(f->ansicht(), QStringLiteral("code"));
        // Z without a modifier types a lowercase "z" at the cursor, which is at the start, giving
        // "z" + text.
        taste(Qt::Key_Z);
        QCOMPARE(f->txtEdit->Text(), QStringLiteral("z") + text);
        if (!unbenannt) {
            // Alt+S saves; the file must hold "z" + text in UTF-8 with the CR LF kept.
            taste(Qt::Key_S, Qt::AltModifier);
            QCOMPARE(lesen(pfad), (QStringLiteral("z") + text).toUtf8());
        }
    }

    // Pages without a character set of their own are read as their document is encoded.
    void umlauts_of_the_document_show_in_the_preview_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("gespeichert");
        // Two rows give one text as UTF-8 bytes and as Windows-1252 bytes; a third gives the
        // Windows-1252 text as an untitled document.
        QTest::newRow("utf-8 file") << QByteArray("<p>Gr\xc3\xbc\xc3\x9f\x65 \xe2\x82\xac</p>") << true;
        QTest::newRow("windows-1252 file") << QByteArray("<p>Gr\xfc\xdf\x65 \x80</p>") << true;
        QTest::newRow("windows-1252 untitled") << QByteArray("<p>Gr\xfc\xdf\x65 \x80</p>") << false;
    }
    void umlauts_of_the_document_show_in_the_preview()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, gespeichert);
        const QString pfad = m_u->datei(QStringLiteral("umlaute.htm"), bytes);
        // Opening the file gives the editor the encoding detected from its bytes. For the untitled
        // row, the new window copies that encoding before taking the text.
        FrmHaupt *f = datei_oeffnen(pfad);
        if (!gespeichert) {
            // The same text as a new document brought in with the same encoding.
            FrmHaupt *neu = neues_dokument();
            neu->txtEdit->SetEncoding(f->txtEdit->Encoding());
            neu->txtEdit->SetText(f->txtEdit->Text());
            f = neu;
        }
        waehlen(f, "vorschau");
        // Every row must render the same string, whatever bytes the page was written with.
        QCOMPARE(seitentext(f->WebBrowser), QStringLiteral("Grüße €"));
    }

    void the_output_pane_shows_as_a_page()
    {
        FrmHaupt *f = neues_dokument();
        f->txtEdit->SetText(QStringLiteral("<p>Dokument</p>"));
        f->ausgabe = true;
        // The output pane and its splitter are shown and laid out before the button is used.
        f->sichtbar_setzen("picDebugger", true);
        f->sichtbar_setzen("picSplitterDebug", true);
        f->Form_Resize();
        f->txtDebugger->setPlainText(QStringLiteral("Ausgabe: Grüße € \u0416"));
        // The tooltip confirms that the clicked button is the one that shows the output as a page.
        QCOMPARE(f->icoBrowser->toolTip(), QStringLiteral("in interner Vorschau anzeigen"));
        QTest::mouseClick(f->icoBrowser, Qt::LeftButton);
        const QString tempout = m_u->ordner.pfad("tempout.htm");
        // Every character kept: the page is UTF-8.
        QCOMPARE(lesen(tempout), QStringLiteral("Ausgabe: Grüße € \u0416\r\n").toUtf8());
        QCOMPARE(f->ansicht(), QStringLiteral("vorschau"));
        QCOMPARE(f->WebBrowser->adresse(), tempout);
        QCOMPARE(seitentext(f->WebBrowser), QStringLiteral("Ausgabe: Grüße € \u0416"));
        QVERIFY(meldungen().isEmpty());
    }

    void an_unwritable_output_page_is_reported()
    {
        FrmHaupt *f = neues_dokument();
        f->txtDebugger->setPlainText(QStringLiteral("x"));
        const QString tempout = m_u->ordner.pfad("tempout.htm");
        // The folder is removed after the path is taken, so writing tempout.htm fails.
        QVERIFY(QDir(m_u->ordner.ordner()).removeRecursively());
        f->icoBrowser_Click();
        // The message names the full path; the view stays on code and the browser is not sent to
        // the page.
        QCOMPARE(meldungen(), QStringList{"Datei: " + tempout + " konnte nicht gespeichert werden !"});
        QCOMPARE(f->ansicht(), QStringLiteral("code"));
        QVERIFY(f->WebBrowser->adresse() != tempout);
    }

    void files_dropped_on_the_tab_strip_open_in_order()
    {
        FrmHaupt *f = neues_dokument();
        QMimeData daten;
        // m_u->datei creates each file; the drop lists 1.htm before 2.txt.
        daten.setUrls({QUrl::fromLocalFile(m_u->datei("1.htm")), QUrl::fromLocalFile(m_u->datei("2.txt"))});
        werfen(f->TabStrip, &daten);
        QStringList namen;
        // Each list entry's text before its first space is taken as the path. The untitled window
        // comes first, then the dropped files in drop order.
        for (int i = 0; i < p()->lstFenster->count(); ++i)
            namen << QFileInfo(text_vor_trenner(p()->lstFenster->item(i)->text(), " ")).fileName();
        QCOMPARE(namen, QStringList({"unbenannt", "1.htm", "2.txt"}));
        QVERIFY(meldungen().isEmpty());
    }

    void a_failing_drop_stops_there()
    {
        FrmHaupt *f = neues_dokument();
        QMimeData daten;
        // m_u->pfad only builds a path, so the middle file does not exist.
        daten.setUrls({QUrl::fromLocalFile(m_u->datei("1.htm")), QUrl::fromLocalFile(m_u->pfad("fehlt.htm")),
                       QUrl::fromLocalFile(m_u->datei("3.htm"))});
        werfen(f->TabStrip, &daten);
        // One message with the exclamation symbol. Only two windows are open, the untitled one and
        // 1.htm, so 3.htm was never tried, and no override cursor is left behind.
        QCOMPARE(meldungen(), QStringList{"Datei konnte nicht geöffnet werden!"});
        QCOMPARE(m_u->dialoge.meldungen().first().symbol, dialoge::Symbol::Ausruf);
        QCOMPARE(Fensterumgebung::offene_fenster(), 2);
        QVERIFY(!QApplication::overrideCursor());
    }
};

KORVANE_TEST_MAIN(TstAnsichten)
#include "tst_ansichten.moc"
