// The explorer's projects: the project list, loading, opening and saving projects with
// their notes, the editing commands of the project tree, and opening files from the tree,
// the folder view, the window list and the last session.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "explorer/ordneransicht.h"
#include "explorer/projekt_oeffnen.h"
#include "explorer/projektbaum.h"
#include "explorer/projektdatei.h"
#include "platform/dialogdienst.h"
#include "platform/programmordner.h"
#include "platform/textdatei.h"
#include "platform/ziehleiste.h"
#include "shell/allgemein.h"
#include "shell/dialoge.h"
#include "shell/einstellungsdateien.h"
#include "shell/frmmdimain.h"
#include "shell/frmrecent.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"

namespace {

const QString kProjektfilter = QStringLiteral("Korvane HTML Editor 32 - Projekt (*.hpj)|*.hpj");
const QString kOrdner = QStringLiteral("Ordner:");
const QString kStrukt = QStringLiteral("Strukt:");

void meldung(const char *text)
{
    dialoge::hinweis(QString::fromUtf8(text));
}

// The project folder, or the program folder where the setting is empty.
QString projektordner(const FrmProjekt *p)
{
    const QString o = p->txtProjektpfad->text();
    return o.isEmpty() ? programmordner::ordner() : o;
}

// Empties the tree and forgets the marked node with it: a key kept from the old tree
// would let the next command act on a node of the new one that nobody marked.
void baum_leeren(FrmProjekt *p)
{
    p->trvProjekt->leeren();
    p->knotenbezug.clear();
    p->lblKey->clear();
}

// A node's text and key are lines of the project file: a line break in a name would shift
// every later line and make the whole file unreadable. Such a name is refused.
bool mit_zeilenumbruch(std::initializer_list<QString> namen)
{
    for (const QString &n : namen) {
        if (n.contains(QLatin1Char('\n')) || n.contains(QLatin1Char('\r'))) {
            meldung("Ein Name mit Zeilenumbruch kann nicht ins Projekt aufgenommen werden !");
            return true;
        }
    }
    return false;
}

// Adds a file as the last child of the marked node; the message when there is no marked
// node or the file is in the project already.
bool datei_unter_markiertem(FrmProjekt *p, const QString &pfad)
{
    if (mit_zeilenumbruch({pfad}))
        return false;
    QTreeWidgetItem *neu =
        p->trvProjekt->hinzufuegen(p->knotenbezug, ProjektBaum::Kind, pfad, pfad, ProjektBaum::Datei);
    if (!neu) {
        meldung("Keine Datei ausgewählt oder schon im Projekt vorhanden oder noch keine Gruppe hinzugefügt bzw. "
                "ausgewählt !");
        return false;
    }
    // The node opens, so that the user sees the file arrive.
    p->trvProjekt->scrollToItem(neu);
    p->projekt_geaendert = true;
    return true;
}

}  // namespace

// --- Building ----------------------------------------------------------------------------------------

void FrmProjekt::projekte_aufbauen(QMenu *menu)
{
    mnuProjekt = menu;
    auto eintrag = [&](const char *text, auto handler) {
        auto *a = new QAction(QString::fromUtf8(text), this);
        menu->insertAction(mnuProjektnotizen, a);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    auto trenner = [&] { menu->insertSeparator(mnuProjektnotizen); };
    mnuProjektNeu = eintrag("&Neu", [this] { mnuProjektNeu_Click(); });
    mnuProjektOpen = eintrag("&Öffnen ...", [this] { mnuProjektOpen_Click(); });
    mnuProjektSpeichern = eintrag("&Speichern", [this] { mnuProjektSpeichern_Click(); });
    mnuProjektSpeichernAls = eintrag("Speichern &als ...", [this] { mnuProjektSpeichernAls_Click(); });
    trenner();
    mnuProjektGruppeHinzu = eintrag("&Gruppe hinzufügen", [this] { mnuProjektGruppeHinzu_Click(); });
    mnuProjektDateiHinzu = eintrag("In der &Liste markierte Datei hinzufügen", [this] { mnuProjektDateiHinzu_Click(); });
    mnuProjektDateienHinzu = eintrag("&Dateien hinzufügen ...", [this] { mnuProjektDateienHinzu_Click(); });
    mnuProjektOrdnerHinzu = eintrag("Laufwerk/&Verzeichnis/Netzwerkpfad hinzufügen ...",
                                    [this] { mnuProjektOrdnerHinzu_Click(); });
    mnuProjektStruktur = eintrag("St&rukturdatei hinzufügen ...", [this] { mnuProjektStruktur_Click(); });
    trenner();
    mnuProjektEintragEntfernen = eintrag("Markierten &Eintrag aus dem Projekt entfernen",
                                         [this] { mnuProjektEintragEntfernen_Click(); });
    trenner();
    connect(mnuProjektnotizen, &QAction::triggered, this, [this] { mnuProjektnotizen_Click(); });

    // Group entry row: shown over the project label while a group name is typed.
    gruppenzeile = new QWidget(tabProjekte);
    gruppenzeile->setAutoFillBackground(true);  // the label beneath does not show through
    auto *zeile = new QHBoxLayout(gruppenzeile);
    zeile->setContentsMargins(0, 0, 0, 0);
    txtGruppe = new QLineEdit(gruppenzeile);
    btnGruppe = new QPushButton(QStringLiteral("OK"), gruppenzeile);
    btnAbbruch = new QPushButton(QStringLiteral("Abbruch"), gruppenzeile);
    zeile->addWidget(txtGruppe, 1);
    zeile->addWidget(btnGruppe);
    zeile->addWidget(btnAbbruch);
    gruppenzeile->hide();
    connect(btnGruppe, &QPushButton::clicked, this, [this] { btnGruppe_Click(); });
    connect(txtGruppe, &QLineEdit::returnPressed, this, [this] { btnGruppe_Click(); });
    connect(btnAbbruch, &QPushButton::clicked, this, [this] { btnAbbruch_Click(); });

    // Insertion panel. The insertion itself is not offered (its button stays hidden, as the
    // key field does); the marked node's key is kept for removing entries.
    lstPosition = new QListWidget(tabProjekte);
    lstPosition->addItems({QStringLiteral("tvwLast"), QStringLiteral("tvwNext"), QStringLiteral("tvwPrevious"),
                           QStringLiteral("tvwChild")});
    txtNode = new QLineEdit(tabProjekte);
    txtPosition = new QLineEdit(tabProjekte);
    lblKey = new QLabel(tabProjekte);
    btnNode = new QPushButton(QStringLiteral("Einfügen"), tabProjekte);
    btnProjektLoad = new QPushButton(QStringLiteral("Laden"), tabProjekte);
    for (QWidget *w : {static_cast<QWidget *>(lstPosition), static_cast<QWidget *>(txtNode),
                       static_cast<QWidget *>(txtPosition), static_cast<QWidget *>(lblKey),
                       static_cast<QWidget *>(btnNode), static_cast<QWidget *>(btnProjektLoad)})
        w->hide();
    connect(lstPosition, &QListWidget::itemClicked, this, [this] { lstPosition_Click(); });
    connect(btnNode, &QPushButton::clicked, this, [this] { btnNode_Click(); });
    connect(btnProjektLoad, &QPushButton::clicked, this, [this] { projekt_laden(false); });

    connect(cboProjekte, &QComboBox::activated, this, [this] { projekt_laden(false); });
    connect(txtTodo, &QPlainTextEdit::textChanged, this, [this] { projekt_geaendert = true; });

    trvProjekt->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(trvProjekt, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { mnuProjekt->popup(trvProjekt->viewport()->mapToGlobal(p)); });
    // A press with either button marks the node, so the pop-up menu acts on the node it
    // was opened over.
    connect(trvProjekt, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem *i) { trvProjekt_Click(i); });
    // Moving the mark with the keys marks that node too, so that the commands act on the
    // node the user sees marked (a current node that is not marked, as the focus gives
    // one, counts for nothing).
    connect(trvProjekt, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *i) {
        if (i && i->isSelected())
            trvProjekt_Click(i);
    });
    connect(trvProjekt, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *i) { trvProjekt_DblClick(i); });
    connect(trvProjekt, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *i) {
        trvProjekt->offenbild_setzen(i, ProjektBaum::Offen);
    });

    FileManager = new Ordneransicht(tabDateien);
    connect(FileManager, &Ordneransicht::datei_gewaehlt, this, [this](const QString &p) { FileManager_Pick(p); });
    connect(lstFenster, &QListWidget::itemClicked, this, [this] { lstFenster_Click(); });
}

// The folder view starts at the project folder when it names a folder, else at home.
void FrmProjekt::ordneransicht_starten()
{
    if (!FileManager->wurzel_setzen(txtProjektpfad->text()))
        FileManager->wurzel_setzen(QDir::homePath());
}

// --- Project list and loading ---------------------------------------------------------------------

void FrmProjekt::projekte_einlesen()
{
    const QDir ordner(projektordner(this));
    const QSignalBlocker sperre(cboProjekte);
    cboProjekte->clear();
    cboProjekte->addItems(ordner.entryList({QStringLiteral("*.hpj")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    // Nothing is chosen until the user picks a project.
    cboProjekte->setCurrentIndex(-1);
}

// The save question before a changed project is replaced. False when the user wanted it
// saved and the save failed: the project then stays.
bool FrmProjekt::projekt_speicherabfrage()
{
    if (!projekt_geaendert)
        return true;
    if (!dialoge::frage_ja(QStringLiteral("Projektexplorer: Projekt geändert !\r\nÄnderungen jetzt speichern ?"),
                           QStringLiteral("Speicherabfrage")))
        return true;
    return mnuProjektSpeichern_Click();
}

// Reads the project file into the emptied tree. A file that cannot be read keeps the nodes
// read before the fault and leaves the project untitled, so that no save replaces another
// project's file with them.
bool FrmProjekt::projektdatei_einlesen(const QString &pfad)
{
    const projektdatei::Inhalt inhalt = projektdatei::lesen(pfad);
    const bool ok = trvProjekt->einlesen(inhalt.knoten) && inhalt.ok;
    if (!ok) {
        lblProjekt->setText(kUnbenannt);
        txtTodo->clear();
        projekt_geaendert = false;
        dialoge::hinweis(
            textdatei::mit_grund(QStringLiteral("Projektdatei konnte nicht geöffnet werden !"), inhalt.grund));
    }
    return ok;
}

void FrmProjekt::projekt_laden_intern(bool aus_label, const QString &pfad_vorgabe)
{
    baum_leeren(this);
    projekt_geaendert = false;
    QString pfad;
    if (aus_label) {
        pfad = pfad_vorgabe.isEmpty() ? lblProjekt->text() : pfad_vorgabe;
        lblProjekt->setText(pfad);
        SSTab1->setFocus();
        fokus_auf_projekttab();
    } else {
        pfad = backslash_anhaengen(projektordner(this)) + cboProjekte->currentText();
    }
    if (!projektdatei_einlesen(pfad))
        return;
    if (!aus_label)
        lblProjekt->setText(pfad);
    bool gelesen = false;
    const QString notizen = projektdatei::notizen_lesen(projektdatei::notizen_pfad(pfad), &gelesen);
    txtTodo->setPlainText(QString());
    if (gelesen)
        txtTodo->setPlainText(notizen);
    projekt_geaendert = false;
}

void FrmProjekt::projekt_laden(bool aus_label)
{
    if (!projekt_speicherabfrage())
        return;
    projekt_laden_intern(aus_label, QString());
}

void FrmProjekt::projekt_laden_pfad(const QString &pfad)
{
    // The question comes before the label takes the new path: a Yes saves the changed
    // project into its own file, not into the one about to be loaded.
    if (!projekt_speicherabfrage())
        return;
    projekt_laden_intern(true, pfad);
}

// --- Project menu ----------------------------------------------------------------------------------

void FrmProjekt::mnuProjektNeu_Click()
{
    baum_leeren(this);
    lblProjekt->setText(kUnbenannt);
    txtTodo->clear();
    projekt_geaendert = false;
}

void FrmProjekt::mnuProjektOpen_Click()
{
    if (!projekt_speicherabfrage())
        return;
    mnuProjektNeu_Click();
    dialoge::Dateiwahl wahl;
    wahl.titel = QStringLiteral("Projekt öffnen");
    wahl.filter = kProjektfilter;
    wahl.ordner = projektordner(this);
    const QString pfad = dialoge::dienst().datei_oeffnen(wahl);
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile())
        return;
    if (!projektdatei_einlesen(pfad))
        return;
    lblProjekt->setText(pfad);
    SSTab1->setFocus();
    fokus_auf_projekttab();
    bool gelesen = false;
    const QString notizen = projektdatei::notizen_lesen(projektdatei::notizen_pfad(pfad), &gelesen);
    if (gelesen)
        txtTodo->setPlainText(notizen);
    projekt_geaendert = false;
}

// Writes the project and its notes to the path; the message on failure.
bool FrmProjekt::projekt_schreiben(const QString &pfad)
{
    if (!projektdatei::schreiben(pfad, trvProjekt->knotenliste())
        || !projektdatei::notizen_schreiben(projektdatei::notizen_pfad(pfad), txtTodo->toPlainText())) {
        meldung("Projektdatei konnte nicht gespeichert werden !");
        return false;
    }
    return true;
}

bool FrmProjekt::mnuProjektSpeichern_Click()
{
    if (lblProjekt->text() == kUnbenannt)
        return mnuProjektSpeichernAls_Click();
    if (!projekt_schreiben(lblProjekt->text()))
        return false;
    projekt_geaendert = false;
    return true;
}

bool FrmProjekt::mnuProjektSpeichernAls_Click()
{
    dialoge::Dateiwahl wahl;
    wahl.titel = QStringLiteral("Projekt speichern");
    wahl.filter = kProjektfilter;
    wahl.ordner = projektordner(this);
    wahl.ueberschreiben_fragen = true;
    wahl.standardendung = QStringLiteral("hpj");
    QString pfad = dialoge::dienst().datei_speichern(wahl);
    if (pfad.isEmpty()) {
        // Cancelled: reported, but no failed write, so an exit or a load goes on.
        meldung("Projektdatei konnte nicht gespeichert werden !");
        return true;
    }
    // The notes and structure files are named from the project file's name without its
    // last four characters, so the name must end in ".hpj".
    if (!pfad.endsWith(QStringLiteral(".hpj")))
        pfad += QStringLiteral(".hpj");
    if (!projekt_schreiben(pfad))
        return false;
    lblProjekt->setText(pfad);
    projekt_geaendert = false;
    projekte_einlesen();
    return true;
}

void FrmProjekt::mnuProjektnotizen_Click()
{
    const bool zeigen = notizen_anzeigen == QLatin1String("False") || notizen_anzeigen == QLatin1String("Falsch");
    txtTodo->setVisible(zeigen);
    picSplitterProjekt->setVisible(zeigen);
    mnuProjektnotizen->setChecked(zeigen);
    Form_Resize();
    notizen_anzeigen = zeigen ? QStringLiteral("True") : QStringLiteral("False");
    ini_einstellungen_speichern(this);
}

// --- Tree editing ------------------------------------------------------------------------------------

void FrmProjekt::mnuProjektGruppeHinzu_Click()
{
    if (gruppenzeile->isVisible()) {
        gruppenzeile->hide();
        return;
    }
    // In place of the project label, ending where the tree begins, so that the tree's first
    // entries stay in view.
    const int hoehe = qMax(lblProjekt->height(), gruppenzeile->sizeHint().height());
    gruppenzeile->setGeometry(lblProjekt->x(), trvProjekt->y() - hoehe, lblProjekt->width(), hoehe);
    gruppenzeile->show();
    gruppenzeile->raise();
    txtGruppe->setFocus();
}

void FrmProjekt::btnAbbruch_Click()
{
    gruppenzeile->hide();
}

void FrmProjekt::btnGruppe_Click()
{
    const QString name = txtGruppe->text();
    if (name.isEmpty()) {
        meldung("Kein Gruppenname vergeben !");
        return;
    }
    if (mit_zeilenumbruch({name}))
        return;
    if (!trvProjekt->hinzufuegen(name, name, ProjektBaum::Gruppe)) {
        meldung("Gruppe in diesem Projekt schon vorhanden !");
        return;
    }
    txtGruppe->clear();
    txtGruppe->setFocus();
    projekt_geaendert = true;
}

void FrmProjekt::mnuProjektDateienHinzu_Click()
{
    dialoge::Dateiwahl wahl;
    wahl.titel = QStringLiteral("Datei des Verzeichnisses öffnen");
    wahl.filter = QStringLiteral("Alle Dateien (*.*)|*.*");
    const QStringList dateien = dialoge::dienst().dateien_oeffnen(wahl);
    if (dateien.isEmpty())
        return;
    for (const QString &datei : dateien) {
        if (!datei_unter_markiertem(this, datei))
            break;
    }
}

void FrmProjekt::mnuProjektDateiHinzu_Click()
{
    // The window list may hold several marked entries (the windows activated one after the
    // other mark theirs); the entry of the current row is the one marked last.
    QListWidgetItem *markiert = lstFenster->currentItem();
    if (!markiert || !markiert->isSelected())
        markiert = lstFenster->selectedItems().isEmpty() ? nullptr : lstFenster->selectedItems().first();
    if (!markiert) {
        meldung("Keine Datei ausgewählt oder schon im Projekt vorhanden oder noch keine Gruppe hinzugefügt bzw. "
                "ausgewählt !");
        return;
    }
    // An entry is the path, a blank and the window number: the path ends at the last blank,
    // whatever the number's width and whatever blanks the path holds.
    const QString text = markiert->text();
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    const QString pfad = blank < 0 ? text : text.left(blank);
    if (pfad == kUnbenannt) {
        meldung("Keine Datei zum Hinzufügen ausgewählt !");
        return;
    }
    if (knotenbezug.startsWith(kStrukt) || knotenbezug.startsWith(kOrdner)) {
        meldung("Ein Ordner bzw. Strukturdatei darf keine Untereinträge haben !");
        return;
    }
    datei_unter_markiertem(this, pfad);
}

void FrmProjekt::mnuProjektOrdnerHinzu_Click()
{
    const QString ordner = ordner_waehlen_titel();
    if (ordner.isEmpty() || mit_zeilenumbruch({ordner}))
        return;
    if (!trvProjekt->hinzufuegen(QStringLiteral("Ordner: ") + ordner, ordner, ProjektBaum::Ordner)) {
        meldung("Verzeichnis schon im Projekt vorhanden !");
        return;
    }
    projekt_geaendert = true;
}

void FrmProjekt::mnuProjektStruktur_Click()
{
    const QString projekt = lblProjekt->text();
    if (projekt == kUnbenannt) {
        meldung("Projekt noch nicht gespeichert!");
        return;
    }
    const QString pfad = projektdatei::struktur_pfad(projekt);
    const QString schluessel = QStringLiteral("Strukt: ") + pfad;
    if (mit_zeilenumbruch({pfad}))
        return;
    if (trvProjekt->enthaelt(schluessel)) {
        meldung("Strukturdatei schon im Projekt vorhanden !");
        return;
    }
    // A structure file left from an earlier entry keeps its content.
    if (!QFileInfo::exists(pfad) && !textdatei::bytes_schreiben(pfad, QByteArray())) {
        meldung("Strukturdatei schon im Projekt vorhanden !");
        return;
    }
    trvProjekt->hinzufuegen(schluessel, pfad, ProjektBaum::Struktur);
    projekt_geaendert = true;
    if (!struktureditor_starten(pfad))
        meldung("Datei konnte nicht geöffnet werden !");
}

void FrmProjekt::mnuProjektEintragEntfernen_Click()
{
    if (lblKey->text().isEmpty()) {
        meldung("Erst Eintrag markieren !");
        return;
    }
    {
        // The tree moves its mark to a neighbour of the removed node; nothing is marked
        // until the user marks a node again.
        const QSignalBlocker sperre(trvProjekt);
        if (!trvProjekt->entfernen(lblKey->text())) {
            meldung("Eintrag konnte nicht entfernt werden !");
            return;
        }
        trvProjekt->setCurrentItem(nullptr);
        trvProjekt->clearSelection();
    }
    if (!trvProjekt->enthaelt(knotenbezug))
        knotenbezug.clear();
    lblKey->clear();
    txtNode->clear();
    txtPosition->clear();
    lstPosition->setCurrentRow(-1);
    lstPosition->clearSelection();
    knotenrelation = 0;
    projekt_geaendert = true;
}

void FrmProjekt::lstPosition_Click()
{
    knotenrelation = lstPosition->currentRow() + 1;
}

void FrmProjekt::btnNode_Click()
{
    if (mit_zeilenumbruch({txtNode->text(), txtPosition->text()}))
        return;
    if (knotenrelation > 0 && !txtNode->text().isEmpty() && !txtPosition->text().isEmpty()
        && !lblKey->text().isEmpty()) {
        if (!trvProjekt->hinzufuegen(lblKey->text(), ProjektBaum::Relation(knotenrelation), txtPosition->text(),
                                     txtNode->text(), ProjektBaum::Offen)) {
            meldung("Key schon vorhanden !");
            return;
        }
        lblKey->clear();
        txtNode->clear();
        txtPosition->clear();
        lstPosition->setCurrentRow(-1);
        knotenrelation = 0;
        return;
    }
    if (!trvProjekt->hinzufuegen(txtPosition->text(), txtNode->text(), ProjektBaum::Gruppe))
        meldung("Key schon vorhanden !");
}

// --- Tree events -------------------------------------------------------------------------------------

void FrmProjekt::trvProjekt_Click(QTreeWidgetItem *item)
{
    if (!item)
        return;
    knotenbezug = ProjektBaum::schluessel(item);
    lblKey->setText(knotenbezug);
}

void FrmProjekt::trvProjekt_DblClick(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const QString schluessel = ProjektBaum::schluessel(item);
    if (item->parent()) {
        switch_projekt_editorkomponente(schluessel);
        return;
    }
    trvProjekt->offenbild_setzen(item, ProjektBaum::Offen);
    const QString pfad = schluessel.mid(8);
    if (schluessel.startsWith(kOrdner)) {
        dialoge::Dateiwahl wahl;
        wahl.titel = QStringLiteral("Datei des Verzeichnisses öffnen");
        wahl.filter = QStringLiteral("Alle Dateien (*.*)|*.*");
        wahl.ordner = pfad;
        const QString datei = dialoge::dienst().datei_oeffnen(wahl);
        QFile test(datei);
        if (datei.isEmpty() || !textdatei::lesend_oeffnen(test)) {
            meldung("Datei konnte nicht geöffnet werden !");
            return;
        }
        test.close();
        switch_projekt_editorkomponente(datei);
    } else if (schluessel.startsWith(kStrukt)) {
        if (!struktureditor_starten(pfad))
            meldung("Datei konnte nicht geöffnet werden !");
    }
}

// --- Opening from the explorer -------------------------------------------------------------------------

void FrmProjekt::switch_projekt_editorkomponente(const QString &pfad)
{
    nach_einstellung_oeffnen(pfad, QStringLiteral(";"), [](const QString &p) { kommandozeile_oeffnen(p); });
}

void FrmProjekt::FileManager_Pick(const QString &pfad)
{
    nach_einstellung_oeffnen(pfad, QStringLiteral("|"), [](const QString &p) { datei_oeffnen(p); });
}

void FrmProjekt::letzte_sitzung_oeffnen()
{
    // The newest block: the lines up to the blank line that closes it. They are taken
    // first, since loading a project or a document runs events.
    QStringList block;
    QListWidget *liste = frmRecent()->lstRecent;
    for (int i = 0; i < liste->count(); ++i) {
        const QString zeile = liste->item(i)->text();
        if (zeile.startsWith(QLatin1Char(' ')))
            break;
        block << zeile;
    }
    for (const QString &zeile : block)
        eintrag_oeffnen(zeile);
}

void FrmProjekt::lstFenster_Click()
{
    QListWidgetItem *markiert = lstFenster->currentItem();
    if (!markiert)
        return;
    const int i = fensternummer(markiert->text());
    if (i == 0)
        return;
    FrmHaupt *f = fenster_bei(i);
    if (!f) {
        meldung("Fensterhandle ungültig !");
        return;
    }
    frmMDIMain()->editor_aktivieren(f);
}
