// The explorer's menu bar around the project menu, the folder view's toolbar, the window
// arrangements over all editor windows, help and web links, and the explorer's own editor
// window.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolBar>
#include <QUrl>

#include "codetools/frmdebug.h"
#include "editor/frmhaupt.h"
#include "editor/leistenbilder.h"
#include "explorer/frmprojekt.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/dialogdienst.h"
#include "platform/masse.h"
#include "platform/programmordner.h"
#include "platform/shelloeffnen.h"
#include "platform/werkzeugleiste.h"
#include "shell/frmmdimain.h"
#include "shell/frmnavigation.h"
#include "shell/frmrecent.h"
#include "shell/frmstart.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"

namespace {

// Open and save-as dialogs of the explorer's own window: both HTML extensions are offered.
const QString kHtmlFilter = QStringLiteral("*.htm, *.html|*.htm;*.html");
constexpr int kBildschirmbreiteHoehe = 8955;  // "auf Bildschirmbreite": height of each window

// The registered windows whose names the window list holds, in the list's order; with
// `nur_markierte`, only those of marked entries. Taken before any of them acts, so that a
// window that closes and leaves the list takes no other one with it.
QVector<QPointer<FrmHaupt>> fenster_der_liste(QListWidget *liste, bool nur_markierte)
{
    QVector<QPointer<FrmHaupt>> ergebnis;
    for (int e = 0; e < liste->count(); ++e) {
        QListWidgetItem *eintrag = liste->item(e);
        if (nur_markierte && !eintrag->isSelected())
            continue;
        if (FrmHaupt *f = fenster_nach_name(eintrag->text()))
            ergebnis.append(f);
    }
    return ergebnis;
}

// The registered windows, by number; empty and closed slots are skipped.
QVector<QPointer<FrmHaupt>> registrierte_fenster()
{
    QVector<QPointer<FrmHaupt>> ergebnis;
    for (int i = 0; i < fenster.size(); ++i)
        if (FrmHaupt *f = fenster_bei(i))
            ergebnis.append(f);
    return ergebnis;
}

}  // namespace

const QVector<FrmProjekt::Weblink> &FrmProjekt::weblinks()
{
    // The product entries lead to the pages of the help that ship with the program; the
    // references to the languages' own public documentation.
    static const QVector<Weblink> links = {
        {"mnuHomeEditor", "Homepage &Korvane HTML Editor 32", "velmorin32.htm"},
        {"mnuSupport", "Supportseite &von Korvane HTML Editor 32", "velmorin32.htm#support"},
        {"mnuWendabor", "Homepage Korvane &Wendabor", "velmorin32.htm#wendabor"},
        {"mnuLinkHTML", "HTML - Elemente (online)", "https://developer.mozilla.org/de/docs/Web/HTML/Element"},
        {"mnuLinkPHP", "PHP - Handbuch (online)", "https://www.php.net/manual/de/"},
        {"mnuLinkJSP", "JSP - Jakarta Server Pages (online)", "https://jakarta.ee/specifications/pages/"},
        {"mnuLinkRuby1", "Ruby - Dokumentation (online)", "https://www.ruby-lang.org/de/documentation/"},
        {"mnuLinkRuby2", "Ruby - In 20 Minuten (online)", "https://www.ruby-lang.org/de/documentation/quickstart/"},
        {"mnuLinkRuby3", "Ruby - Kernklassen (online)", "https://docs.ruby-lang.org/en/master/"},
        {"mnuLinkRuby4", "Ruby - Standardbibliothek (online)", "https://ruby-doc.org/"},
        {"mnuLinkPython", "Python - Dokumentation (online)", "https://docs.python.org/3/"},
        {"mnuLinkPerl1", "Perl - Dokumentation (online)", "https://perldoc.perl.org/"},
        {"mnuLinkPerl2", "Perl - Einstieg (online)", "https://www.perl.org/learn.html"},
        {"mnuLinkTcl", "Tcl/Tk - Handbuch (online)", "https://www.tcl-lang.org/man/tcl/"},
        {"mnuLinkPureBasic", "PureBasic - Handbuch (online)", "https://www.purebasic.com/documentation/"},
    };
    return links;
}

void FrmProjekt::menues_aufbauen()
{
    auto eintrag = [this](QMenu *menu, QAction *&ziel, const char *name, const char *text, void (FrmProjekt::*klick)()) {
        ziel = menu->addAction(QString::fromUtf8(text));
        ziel->setObjectName(QString::fromLatin1(name));
        connect(ziel, &QAction::triggered, this, klick);
    };

    mnuDatei = menuBar()->addMenu(QStringLiteral("&Datei"));
    mnuDatei->setObjectName(QStringLiteral("mnuDatei"));
    eintrag(mnuDatei, mnuDateiRecent, "mnuDateiRecent",
            "Sitzungs/Favoriten-Manager - &Zuletzt geöffnete Dateien und Projekte ...", &FrmProjekt::mnuDateiRecent_Click);
    mnuDatei->addSeparator();
    eintrag(mnuDatei, mnuNeu, "mnuNeu", "&Neues Code-Editorfenster ...", &FrmProjekt::mnuNeu_Click);
    eintrag(mnuDatei, mnuOpen, "mnuOpen", "&Öffnen ...", &FrmProjekt::mnuOpen_Click);
    eintrag(mnuDatei, mnuSaveas, "mnuSaveas", "Speichern als ...", &FrmProjekt::mnuSaveas_Click);
    eintrag(mnuDatei, mnuSave, "mnuSave", "Speichern", &FrmProjekt::mnuSave_Click);
    eintrag(mnuDatei, mnuSaveAll, "mnuSaveAll", "&Alle Code-Editorfenster speichern", &FrmProjekt::mnuSaveAll_Click);
    eintrag(mnuDatei, mnuCloseAll, "mnuCloseAll", "Alle &Code-Editorfenster schließen", &FrmProjekt::mnuCloseAll_Click);
    mnuDatei->addSeparator();
    eintrag(mnuDatei, mnuVerzeichnis, "mnuVerzeichnis", "&Verzeichniswurzel setzen per Dialog ...",
            &FrmProjekt::mnuVerzeichnis_Click);
    eintrag(mnuDatei, mnuVerzeichnisRoot, "mnuVerzeichnisRoot", "&Markiertes Verzeichnis als Wurzel setzen",
            &FrmProjekt::mnuVerzeichnisRoot_Click);
    eintrag(mnuDatei, mnuAktualisieren, "mnuAktualisieren", "V&erzeichnisbaum aktualisieren",
            &FrmProjekt::mnuAktualisieren_Click);
    mnuDatei->addSeparator();
    mnuEnde = mnuDatei->addAction(QStringLiteral("&Beenden"));
    mnuEnde->setObjectName(QStringLiteral("mnuEnde"));
    connect(mnuEnde, &QAction::triggered, this, [this] { ende(); });

    mnuTest = menuBar()->addMenu(QStringLiteral("&Test"));
    mnuTest->setObjectName(QStringLiteral("mnuTest"));
    eintrag(mnuTest, mnuNewWindow, "mnuNewWindow", "&Neues Fenster", &FrmProjekt::mnuNewWindow_Click);
    // The bracket checker's only way in: the same as the hidden "Debug" button.
    eintrag(mnuTest, mnuKlammerdetektiv, "mnuKlammerdetektiv", "&Klammerdetektiv ...", &FrmProjekt::ug_Click);

    mnuProjekt = menuBar()->addMenu(QStringLiteral("&Projekte"));
    mnuProjekt->setObjectName(QStringLiteral("mnuProjekt"));
    mnuProjektnotizen = mnuProjekt->addAction(QStringLiteral("&Projektnotizen anzeigen"));
    mnuProjektnotizen->setCheckable(true);
    projekte_aufbauen(mnuProjekt);

    mnuAnsicht = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    mnuAnsicht->setObjectName(QStringLiteral("mnuAnsicht"));
    mnuNavigation = mnuAnsicht->addAction(QStringLiteral("Navigation ..."));
    mnuNavigation->setObjectName(QStringLiteral("mnuNavigation"));
    mnuNavigation->setCheckable(true);
    connect(mnuNavigation, &QAction::triggered, this, [this] {
        // The click decides by the mark as it stood before it.
        mnuNavigation->setChecked(!mnuNavigation->isChecked());
        mnuNavigation_Click();
    });
    mnuAnsicht->addSeparator();
    eintrag(mnuAnsicht, mnuAnsichtAlleBreit, "mnuAnsichtAlleBreit", "Alle Code-Editorfenster auf Bildschirmbreite",
            &FrmProjekt::mnuAnsichtAlleBreit_Click);
    eintrag(mnuAnsicht, mnuAnsichtAlleBildschirm, "mnuAnsichtAlleBildschirm",
            "Alle Code-Editorfenster auf Bildschirmgröße", &FrmProjekt::mnuAnsichtAlleBildschirm_Click);
    eintrag(mnuAnsicht, mnuAlleStandardBreit, "mnuAlleStandardBreit", "Alle Code-Editorfenster auf Standardbreite",
            &FrmProjekt::mnuAlleStandardBreit_Click);

    mnuInfo = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    mnuInfo->setObjectName(QStringLiteral("mnuInfo"));
    mnuHilfe = mnuInfo->addAction(QStringLiteral("&Hilfe ..."));
    mnuHilfe->setObjectName(QStringLiteral("mnuHilfe"));
    connect(mnuHilfe, &QAction::triggered, this, [this] { hilfedatei_oeffnen(QStringLiteral("velmorin32.htm")); });
    mnuReferenz = mnuInfo->addAction(QStringLiteral("HTML - &Referenz ..."));
    mnuReferenz->setObjectName(QStringLiteral("mnuReferenz"));
    connect(mnuReferenz, &QAction::triggered, this, [this] { hilfedatei_oeffnen(QStringLiteral("htmlreferenz.htm")); });
    mnuPHP = mnuInfo->addAction(QStringLiteral("PHP - R&eferenz ..."));
    mnuPHP->setObjectName(QStringLiteral("mnuPHP"));
    connect(mnuPHP, &QAction::triggered, this, [this] { hilfedatei_oeffnen(QStringLiteral("phpreferenz.htm")); });
    mnuInfo->addSeparator();
    const QVector<Weblink> &links = weblinks();
    for (int i = 0; i < links.size(); ++i) {
        // The three product pages, then the references apart.
        if (i == 3)
            mnuInfo->addSeparator();
        QAction *a = mnuInfo->addAction(QString::fromUtf8(links.at(i).beschriftung));
        a->setObjectName(QString::fromLatin1(links.at(i).name));
        const QString adresse = QString::fromUtf8(links.at(i).adresse);
        connect(a, &QAction::triggered, this, [this, adresse] { weblink_oeffnen(adresse); });
    }
    mnuInfo->addSeparator();
    eintrag(mnuInfo, mnuInfo2, "mnuInfo2", "&Info ...", &FrmProjekt::mnuInfo2_Click);

    ToolbarProjekt = new QToolBar(tabDateien);
    ToolbarProjekt->setObjectName(QStringLiteral("ToolbarProjekt"));
    ug = new QPushButton(QStringLiteral("Debug"), this);
    ug->setObjectName(QStringLiteral("ug"));
    masse::platzieren(ug, 6420, 0, 1000, 375);
    ug->hide();
    connect(ug, &QPushButton::clicked, this, &FrmProjekt::ug_Click);
}

// --- Folder view toolbar ---------------------------------------------------------------------

namespace {
// The folder view's toolbar: what each key shows and what it runs.
struct Ordnertaste : werkzeugleiste::Knopf {
    void (FrmProjekt::*aktion)() = nullptr;
};
const Ordnertaste LEISTE_PROJEKT[] = {
    {{"pfad", "Verzeichniswurzel setzen per Dialog (ALT+D+V)"}, &FrmProjekt::mnuVerzeichnis_Click},
    {{"pfadroot", "markiertes Verzeichnis als Wurzel setzen (ALT+D+M)"}, &FrmProjekt::mnuVerzeichnisRoot_Click},
    {{"refresh", "Verzeichnisbaum aktualisieren (ALT+D+E)"}, &FrmProjekt::mnuAktualisieren_Click},
    {},
    {{"recent", "Sitzungs-Manager (ALT+D+Z)"}, &FrmProjekt::mnuDateiRecent_Click},
};
}  // namespace

void FrmProjekt::IconsProjekt()
{
    werkzeugleiste::fuellen(
        ToolbarProjekt, LEISTE_PROJEKT, [this](const QString &key) { ToolbarProjekt_ButtonClick(key); },
        werkzeugleiste::Aussehen{QSize(18, 18), leistenbilder::bildliste(werkzeugleiste::schluessel(LEISTE_PROJEKT))});
    ToolbarProjekt->adjustSize();
    ToolbarProjekt->move(masse::twips_zu_pixel(60), masse::twips_zu_pixel(60));
}

void FrmProjekt::ToolbarProjekt_ButtonClick(const QString &key)
{
    if (const Ordnertaste *t = werkzeugleiste::zeile(LEISTE_PROJEKT, key))
        (this->*(t->aktion))();
}

void FrmProjekt::mnuVerzeichnis_Click()
{
    FileManager->wurzel_per_dialog();
}

void FrmProjekt::mnuVerzeichnisRoot_Click()
{
    FileManager->markierten_ordner_als_wurzel();
}

void FrmProjekt::mnuAktualisieren_Click()
{
    FileManager->aktualisieren();
}

// --- File commands ------------------------------------------------------------------------------

void FrmProjekt::mnuDateiRecent_Click()
{
    FrmRecent *r = frmRecent();
    r->zeigen(r->SSTab->currentIndex());
}

void FrmProjekt::mnuNeu_Click()
{
    neues_dokument();
}

// Each chosen file opens as every other route opens one: its own registered window with
// tab and list entry (one already open comes to the front).
void FrmProjekt::mnuOpen_Click()
{
    dialoge::Dateiwahl wahl;
    wahl.filter = kHtmlFilter;
    for (const QString &pfad : dialoge::dienst().dateien_oeffnen(wahl))
        gewaehlte_datei_oeffnen(pfad);
}

// The two save commands act on the editor window the user works in, by its own routes
// (an untitled one asks for a name); without one they do nothing.
void FrmProjekt::mnuSaveas_Click()
{
    if (FrmHaupt *f = aktives_editorfenster())
        f->save_file_as();
}

void FrmProjekt::mnuSave_Click()
{
    if (FrmHaupt *f = aktives_editorfenster())
        f->save_file();
}

void FrmProjekt::mnuSaveAll_Click()
{
    for (const QPointer<FrmHaupt> &f : fenster_der_liste(lstFenster, false))
        if (f)
            f->save_all();
}

void FrmProjekt::mnuCloseAll_Click()
{
    // Each window asks its own question; one whose confirmed save failed stays open and the
    // others still close.
    for (const QPointer<FrmHaupt> &f : fenster_der_liste(lstFenster, false))
        if (f)
            f->schliessen();
}

// --- Window arrangement ---------------------------------------------------------------------

void FrmProjekt::mnuAlleStandardBreit_Click()
{
    for (const QPointer<FrmHaupt> &f : registrierte_fenster())
        if (f)
            f->ViewStandard();
}

void FrmProjekt::mnuAnsichtAlleBildschirm_Click()
{
    // The marks as the user left them: each window that comes forward marks its own entry.
    const QVector<QPointer<FrmHaupt>> markiert = fenster_der_liste(lstFenster, true);
    for (const QPointer<FrmHaupt> &f : registrierte_fenster())
        if (f && f->unterfenster())
            f->unterfenster()->showMaximized();
    for (const QPointer<FrmHaupt> &f : markiert)
        if (f)
            f->aktivieren();
}

void FrmProjekt::mnuAnsichtAlleBreit_Click()
{
    const QScreen *bildschirm = frmMDIMain()->screen();
    const int breite = masse::pixel_zu_twips(bildschirm ? bildschirm->geometry().width() : 0);
    const QVector<QPointer<FrmHaupt>> markiert = fenster_der_liste(lstFenster, true);
    for (const QPointer<FrmHaupt> &f : registrierte_fenster()) {
        QMdiSubWindow *u = f ? f->unterfenster() : nullptr;
        if (!u)
            continue;
        if (u->isMaximized())
            u->showNormal();
        masse::platzieren(u, 0, 0, breite, kBildschirmbreiteHoehe);
    }
    for (const QPointer<FrmHaupt> &f : markiert)
        if (f)
            f->aktivieren();
}

// --- Navigation, start and information window ---------------------------------------------------

void FrmProjekt::mnuNavigation_Click()
{
    if (mnuNavigation->isChecked()) {
        if (FrmNavigation *n = frmNavigation_geladen())
            n->hide();
        mnuNavigation->setChecked(false);
    } else {
        Navigation();
    }
}

void FrmProjekt::mnuNewWindow_Click()
{
    frmStart()->show();
}

void FrmProjekt::mnuInfo2_Click()
{
    QApplication::beep();
    FrmStart *s = frmStart();
    s->btnStart->hide();
    s->btnClose->show();
    dialoge::dienst().form_modal(s);
}

void FrmProjekt::ug_Click()
{
    FrmDebug *d = frmDebug();
    d->show();
    d->raise();
    d->activateWindow();
}

// --- Help and web links -------------------------------------------------------------------------

void FrmProjekt::hilfedatei_oeffnen(const QString &datei)
{
    const QString pfad = programmordner::pfad(datei);
    if (!QFileInfo(pfad).isFile() || !shell_oeffnen(pfad))
        dialoge::hinweis(QStringLiteral("Hilfedatei ") + datei.toUpper() +
                         QStringLiteral(" nicht im Programmverzeichnis !"));
}

void FrmProjekt::weblink_oeffnen(const QString &adresse)
{
    // The product pages are pages of the help in the program folder.
    QString ziel = adresse;
    if (!adresse.contains(QLatin1String("://"))) {
        const QString datei = adresse.section(QLatin1Char('#'), 0, 0);
        QUrl url = QUrl::fromLocalFile(programmordner::pfad(datei));
        if (adresse.contains(QLatin1Char('#')))
            url.setFragment(adresse.section(QLatin1Char('#'), 1), QUrl::DecodedMode);
        ziel = QFileInfo(url.toLocalFile()).isFile() ? url.toString() : QString();
    }
    if (ziel.isEmpty() || !shell_oeffnen(ziel))
        dialoge::hinweis(QStringLiteral("Kein Internetbrowser vorhanden !"));
}
