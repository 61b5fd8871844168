#include "shell/register.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QWindow>

#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/codeeditor/dateiladung.h"
#include "platform/dialogdienst.h"
#include "platform/tabstreifen.h"
#include "platform/textdatei.h"
#include "shell/allgemein.h"
#include "shell/einstellungsdateien.h"
#include "shell/frmmdimain.h"
#include "shell/frmnavigation.h"
#include "shell/gemeinsam.h"

namespace {


class Sanduhr {
public:
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
};

// The navigation window's document tab strip, when that window exists.
TabStreifen *navigationsleiste()
{
    return frmNavigation()->tabNavigation;
}

// Raises both bounds and grows the arrays; returns the new number.
int nummer_vergeben()
{
    ++fensternamen_max;
    ++fenster_max;
    const int n = fenster_max;
    if (fenster.size() < n + 1)
        fenster.resize(n + 1);
    if (fensternamen.size() < fensternamen_max + 1)
        fensternamen.resize(fensternamen_max + 1);
    return n;
}

// A new editor window with its number, caption and path label already set, so that its
// Load finds them (aktives_fenster names it from the start).
FrmHaupt *fenster_anlegen(int n, const QString &beschriftung)
{
    auto *f = new FrmHaupt;
    f->Tag = QString::number(n);
    f->setWindowTitle(beschriftung);
    f->MeCaption->setText(beschriftung);
    QMdiSubWindow *u = frmMDIMain()->mdi->addSubWindow(f);
    u->setAttribute(Qt::WA_DeleteOnClose);
    // A page, as the document it holds (without one the title bar shows the toolkit's own).
    u->setWindowIcon(QIcon(QStringLiteral(":/bilder/seite.png")));
    fenster[n] = f;
    f->Form_Load();
    return f;
}

// Takes a window that never became a document out again, without its unload.
void fenster_verwerfen(int n, FrmHaupt *f)
{
    fenster[n] = nullptr;
    if (QMdiSubWindow *u = f->unterfenster()) {
        u->removeEventFilter(f);
        // Closed, not only hidden: the document area then hands the front place and the
        // maximised state back to the window before it.
        u->close();
    } else {
        f->deleteLater();
    }
}

void eintragen(FrmHaupt *f, int n, const QString &beschriftung)
{
    const QString name = beschriftung + QLatin1Char(' ') + f->Tag;
    fensternamen[n] = name;
    FrmProjekt *p = frmProjekt();
    p->lstFenster->addItem(name);
    listbreite_setzen(p, p->lstFenster, false);
    dokumenttabs_hinzufuegen(name, beschriftung);
}

// Shown maximised, as its Load left it, and made the active document window.
void zeigen(FrmHaupt *f)
{
    f->unterfenster()->showMaximized();
    f->aktivieren();
}

// Before a long load and the first layout of a large document: the windows already shown
// are painted first, so the screen does not stay empty (or black) for seconds meanwhile.
void vor_langem_laden_zeichnen(const QString &path)
{
    constexpr qint64 kGross = 1024 * 1024;
    QWidget *haupt = frmMDIMain();
    if (QFileInfo(path).size() < kGross || !haupt->isVisible() || !haupt->windowHandle())
        return;
    QElapsedTimer uhr;
    uhr.start();
    while (!haupt->windowHandle()->isExposed() && uhr.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Who tells the user that a file could not be opened.
enum class Meldung {
    Immer,       // the command line: every failure, and the window number stays taken
    Gewaehlt,    // a file chosen in a dialog: every failure
    KeineDatei,  // a missing file passes silently, but what is there and does not open is named
    Aufrufer,    // the drops, which report with their own message
};

FrmHaupt *oeffnen(const QString &path, Meldung meldung, QString *grund = nullptr)
{
    // Reading the window list first loads the project explorer, and with it the main window.
    QListWidget *liste = frmProjekt()->lstFenster;
    for (int i = 0; i < liste->count(); ++i) {
        const QString name = liste->item(i)->text();
        if (text_vor_trenner(name, QStringLiteral(" ")) != path)
            continue;
        FrmHaupt *f = fenster_nach_name(name);
        if (!f)
            continue;
        f->aktivieren();
        f->txtEdit->SetFocus();
        liste->setCurrentRow(i);
        return f;
    }

    const qint16 bisher_aktiv = aktives_fenster;
    const int n = nummer_vergeben();
    // The file goes into the editing core on a thread of its own while its window is built.
    Dateiladung datei(path);
    vor_langem_laden_zeichnen(path);
    FrmHaupt *f = fenster_anlegen(n, path);
    if (!f->txtEdit->Laden(datei)) {
        if (grund)
            *grund = datei.grund();
        fenster_verwerfen(n, f);
        // The window the user worked in comes back to the front. Closing the failed one
        // lets the document area bring forward a window of its own choosing, which then
        // showed while typing went there and scripts and saving still reached this one.
        if (FrmHaupt *vorher = fenster_bei(bisher_aktiv))
            vorher->aktivieren();
        else
            aktives_fenster = bisher_aktiv;
        if (meldung != Meldung::Immer) {
            --fensternamen_max;
            --fenster_max;
        }
        if (meldung == Meldung::Immer || meldung == Meldung::Gewaehlt ||
            (meldung == Meldung::KeineDatei && QFileInfo::exists(path)))
            dialoge::hinweis(textdatei::mit_grund(QStringLiteral("Datei konnte nicht geöffnet werden !"), datei.grund()));
        return nullptr;
    }
    // Shown once it is listed, so that its activation finds it in every list.
    eintragen(f, n, path);
    zeigen(f);
    return f;
}

}  // namespace

FrmHaupt *datei_oeffnen(const QString &path)
{
    return oeffnen(path, Meldung::KeineDatei);
}

FrmHaupt *kommandozeile_oeffnen(const QString &commandline)
{
    return oeffnen(commandline, Meldung::Immer);
}

FrmHaupt *gewaehlte_datei_oeffnen(const QString &path)
{
    return oeffnen(path, Meldung::Gewaehlt);
}

void ablage_nicht_geoeffnet(const QString &grund)
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    dialoge::hinweis(textdatei::mit_grund(QStringLiteral("Datei konnte nicht geöffnet werden!"), grund));
}

bool dokument_oeffnen(const QString &path, QString *grund)
{
    if (grund)
        grund->clear();
    const QString endungen = einstellung::text(einstellung::Dateiendungen);
    if (endungen.isEmpty())
        return true;
    Sanduhr sanduhr;
    if (einstellung::haken(einstellung::AndereEditorkomponente) == Qt::Checked) {
        if (einstellung::text(einstellung::Editorkomponente).isEmpty())
            dialoge::hinweis(QStringLiteral("Gültige Editorkomponente eingetragen?"));
        else
            extern_oeffnen(path);
    } else if (endung_in_liste(path, QStringLiteral("|"), endungen)) {
        return oeffnen(path, Meldung::Aufrufer, grund) != nullptr;
    }
    return true;
}

void extern_oeffnen(const QString &path)
{
    if (!endung_in_liste(path, QStringLiteral("|"), einstellung::text(einstellung::Dateiendungen)))
        return;
    QStringList befehl = QProcess::splitCommand(einstellung::text(einstellung::Editorkomponente));
    bool gestartet = false;
    if (!befehl.isEmpty()) {
        const QString programm = befehl.takeFirst();
        gestartet = QProcess::startDetached(programm, befehl << path);
    }
    if (!gestartet)
        dialoge::hinweis(QStringLiteral("Datei konnte nicht geöffnet werden !"));
}

FrmHaupt *neues_dokument()
{
    frmProjekt();
    const int n = nummer_vergeben();
    FrmHaupt *f = fenster_anlegen(n, kUnbenannt);
    eintragen(f, n, kUnbenannt);
    zeigen(f);
    return f;
}

void dokumenttabs_hinzufuegen(const QString &schluessel, const QString &pfad)
{
    if (TabStreifen *nav = navigationsleiste()) {
        nav->hinzufuegen(schluessel, pfad, pfad);
        nav->auswaehlen(schluessel);
    }
    TabStreifen *haupt = frmMDIMain()->tabNavigation;
    haupt->hinzufuegen(schluessel, pfad == kUnbenannt ? pfad : dateiname_aus_pfad(pfad), pfad);
    haupt->auswaehlen(schluessel);
}

void dokumenttabs_entfernen(const QString &schluessel)
{
    if (FrmNavigation *nav = frmNavigation_geladen())
        nav->tabNavigation->entfernen(schluessel);
    if (FrmMDIMain *m = frmMDIMain_geladen())
        m->tabNavigation->entfernen(schluessel);
}

void dokumenttab_auswaehlen(const QString &schluessel)
{
    if (FrmNavigation *nav = frmNavigation_geladen())
        nav->tabNavigation->auswaehlen(schluessel);
    if (FrmMDIMain *m = frmMDIMain_geladen())
        m->tabNavigation->auswaehlen(schluessel);
}
