// The window's document: saving, the save question on close, the save button, and the
// window lists that follow a rename or a close.
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolBar>

#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/dialogdienst.h"
#include "platform/tabstreifen.h"
#include "shell/allgemein.h"
#include "shell/einstellungsdateien.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"

namespace {

// Upper case letter by letter, as the save question always showed it ("ß" stays).
QString grossbuchstaben(const QString &text)
{
    // Each QChar is mapped on its own, so the caption keeps its length and a letter without a
    // single-character capital stays as it is.
    QString gross = text;
    for (QChar &c : gross)
        c = c.toUpper();
    return gross;
}

}  // namespace

QString FrmHaupt::speicherfilter()
{
    // Each pattern is written twice, so the string holds pairs:
    // "*.html|*.html|*.htm|*.htm|…|*.*|*.*", 21 patterns giving 42 entries.
    static const char *muster[] = {"*.html", "*.htm", "*.css", "*.js",  "*.jsp", "*.asp", "*.java",
                                   "*.wml",  "*.xml", "*.txt", "*.bas", "*.c",   "*.cpp", "*.pas",
                                   "*.sql",  "*.php", "*.pb",  "*.rq",  "*.tcl", "*.pl",  "*.*"};
    QStringList paare;
    for (const char *m : muster)
        paare << QLatin1String(m) << QLatin1String(m);
    return paare.join(QLatin1Char('|'));
}

bool FrmHaupt::schreiben(const QString &pfad)
{
    // A failed write shows its notice here, so callers only pass false on and show no second
    // message.
    if (txtEdit->SaveToFile(pfad, false))
        return true;
    dialoge::hinweis(QStringLiteral("Datei konnte nicht gespeichert werden !"));
    return false;
}

bool FrmHaupt::save_file()
{
    // An untitled window has no path to write to, so it goes through the save dialog; a cancel
    // there gives false.
    if (MeCaption->text() == kUnbenannt)
        return save_file_as();
    if (!schreiben(MeCaption->text()))
        return false;
    // The flag is cleared only after a successful write; the save button then follows it and goes
    // disabled.
    geaendert = false;
    save_icon_enable_disable();
    txtEdit->SetFocus();
    return true;
}

bool FrmHaupt::save_file_as()
{
    // A cancel and a failed write both give false here; save_end tells them apart through
    // speichern_unter.
    return speichern_unter() == Speichern::Gespeichert;
}

FrmHaupt::Speichern FrmHaupt::speichern_unter()
{
    // The old caption is kept so that the window lists can still find their entries under the old
    // name after the caption changes.
    const QString alt = MeCaption->text();
    dialoge::Dateiwahl wahl;
    wahl.ordner = einstellung::text(einstellung::Projektpfad);
    wahl.filter = speicherfilter();
    wahl.ueberschreiben_fragen = true;
    // The dialog adds the extension itself, so that its overwrite question sees the name
    // that is written.
    wahl.standardendung = QStringLiteral("htm");
    QString neu = dialoge::dienst().datei_speichern(wahl);
    if (neu.isEmpty()) {
        txtEdit->SetFocus();
        return Speichern::Abgebrochen;
    }
    // A name handed back without the extension gets it as well.
    if (QFileInfo(neu).suffix().isEmpty())
        neu += QStringLiteral(".htm");
    if (!schreiben(neu)) {
        txtEdit->SetFocus();
        return Speichern::Fehlgeschlagen;
    }
    geaendert = false;
    save_icon_enable_disable();
    // This runs before the caption is set, since the entries are renamed by joining alt and neu
    // with Tag.
    datei_aendern_liste_save(alt, neu);
    setWindowTitle(neu);
    MeCaption->setText(neu);
    fenster_in_liste();
    txtEdit->SetFocus();
    return Speichern::Gespeichert;
}

bool FrmHaupt::save_all()
{
    // Unlike save_file, this leaves the save button and the focus as they are.
    if (MeCaption->text() == kUnbenannt)
        return save_file_as();
    if (!schreiben(MeCaption->text()))
        return false;
    geaendert = false;
    return true;
}

bool FrmHaupt::ende()
{
    // Unchanged text closes without a question.
    if (geaendert)
        return save_end();
    return true;
}

bool FrmHaupt::save_end()
{
    const QString text = QStringLiteral("Code-Editor: ") + grossbuchstaben(MeCaption->text()) +
                         QStringLiteral(" noch nicht gespeichert !\r\nÄnderungen jetzt speichern ?");
    // Only a failed write keeps the window. A "no", or a cancelled file dialog for an untitled
    // text, both let it close and drop the changes.
    if (dialoge::frage_ja(text, QStringLiteral("Speicherabfrage"), dialoge::Symbol::Keins)) {
        if (MeCaption->text() != kUnbenannt) {
            // A save the user asked for that fails keeps the window and its text.
            if (!schreiben(MeCaption->text()))
                return false;
        } else if (speichern_unter() == Speichern::Fehlgeschlagen) {
            return false;
        }
    }
    geaendert = false;
    return true;
}

void FrmHaupt::save_icon_enable_disable()
{
    // The toolbar may not exist yet. The save action is found by its data "save", not by its
    // position.
    if (!ToolbarCode)
        return;
    for (QAction *a : ToolbarCode->actions())
        if (a->data().toString() == QLatin1String("save"))
            a->setEnabled(geaendert);
}

void FrmHaupt::fenster_in_liste()
{
    // The combo is rebuilt from the project window's list each time; without a loaded project
    // window it stays empty.
    cboFenster->clear();
    FrmProjekt *p = frmProjekt_geladen();
    if (!p)
        return;
    for (int i = 0; i < p->lstFenster->count(); ++i)
        cboFenster->addItem(p->lstFenster->item(i)->text());
    // Only an exact, case-sensitive match selects this window's own entry; without one the combo
    // keeps the index it was given.
    const int eigen = cboFenster->findText(listenname(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (eigen >= 0)
        cboFenster->setCurrentIndex(eigen);
}

void FrmHaupt::datei_aus_liste_close()
{
    const QString name = listenname();
    FrmProjekt *p = frmProjekt_geladen();
    if (p) {
        // The list is walked backwards so that takeItem does not shift items still to be visited,
        // and every duplicate goes.
        for (int i = p->lstFenster->count() - 1; i >= 0; --i)
            if (p->lstFenster->item(i)->text() == name) {
                delete p->lstFenster->takeItem(i);
                dokumenttabs_entfernen(name);
            }
    }
    const QString registername = windowTitle() + QLatin1Char(' ') + Tag;
    // Register slots are emptied, not removed, so the other entries keep their positions.
    for (QString &eintrag : fensternamen)
        if (eintrag == registername)
            eintrag.clear();
    if (p)
        listbreite_setzen(p, p->lstFenster, p->lstFenster->count() == 0);
}

void FrmHaupt::datei_aendern_liste_save(const QString &alt, const QString &neu)
{
    const QString n = Tag;
    const QString altname = alt + QLatin1Char(' ') + n;
    const QString neuname = neu + QLatin1Char(' ') + n;
    FrmProjekt *p = frmProjekt();
    for (int i = p->lstFenster->count() - 1; i >= 0; --i)
        if (p->lstFenster->item(i)->text() == altname) {
            delete p->lstFenster->takeItem(i);
            dokumenttabs_entfernen(altname);
        }
    // Each register entry under the old name is renamed and added again at the list's end; with
    // Tag "3", "a.htm 3" becomes "b.htm 3".
    for (QString &eintrag : fensternamen)
        if (eintrag == altname) {
            eintrag = neuname;
            p->lstFenster->addItem(neuname);
        }
    // The tab is added under the new name even when no register entry matched.
    dokumenttabs_hinzufuegen(neuname, neu);
}
