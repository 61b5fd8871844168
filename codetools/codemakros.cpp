/*
 * A side panel for recorded editor macros, kept as .mkr files in the folder makros. A recording
 * goes into the control's macro slot named by makro_nummer, and saving copies that slot's bytes
 * into a file named after txtMakroname. Running or clicking a listed file copies its bytes into
 * slot 0; running also plays that slot in the attached editor. The flags makro_neu and
 * makro_erster decide whether the next recording moves on to the next slot, and the name field
 * stays tinted while a recording waits to be saved.
 */
#include "codetools/codemakros.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "codetools/panelliste.h"
#include "codetools/seitenpanel.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/dialogdienst.h"
#include "platform/programmordner.h"
#include "platform/textdatei.h"
#include "shell/gemeinsam.h"

namespace {

const QColor WARTET(255, 224, 192);  // a new recording waits for its name


void hinweis(const char *text)
{
    dialoge::hinweis(QString::fromUtf8(text));
}

}  // namespace

void makro_hotkeys_laden()
{
    static const char *const tasten[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    EditorHotKey taste;
    // Slot n gets the n-th of the ten key names, with modifier value 2 and command cmdPlayMacro +
    // n, so slot 0 plays on "1" and slot 9 on "0".
    for (int slot = 0; slot < EditorGlobals::MacroSlots; ++slot) {
        taste.Modifiers = 2;
        taste.KeyText = QLatin1String(tasten[slot]);
        EditorGlobals().BindHotKey(taste, cmdPlayMacro + slot);
    }
}

Codemakros::Codemakros(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Codemakros"));
    lstMakros = new Panelliste(this);
    lstMakros->setObjectName(QStringLiteral("lstMakros"));
    txtMakroname = new QLineEdit(this);
    txtMakroname->setObjectName(QStringLiteral("txtMakroname"));
    lblMakronummer = new QLabel(this);
    lblMakronummer->setObjectName(QStringLiteral("lblMakronummer"));
    btnMakroNeu = panelknopf(this, "btnMakroNeu", "Neues Makro", "Neues Makro erstellen");
    btnMakroSave = panelknopf(this, "btnMakroSave", "Speichern", "Erstelltes Makro speichern");
    btnMakroRun = panelknopf(this, "btnMakroRun", "Makro ausführen", "Makro ausführen");
    btnMakroClean = panelknopf(this, "btnMakroClean", "Makro löschen", "ausgewähltes Makro löschen");
    btnMakroReload = panelknopf(this, "btnMakroReload", "Liste aktualisieren", "Makroliste aktualisieren");

    auto *g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(2);
    g->addWidget(lstMakros, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Makroname"), this), 1, 0);
    g->addWidget(txtMakroname, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Makrozähler"), this), 2, 0);
    g->addWidget(lblMakronummer, 2, 1);
    g->addWidget(btnMakroNeu, 3, 0);
    g->addWidget(btnMakroSave, 3, 1);
    g->addWidget(btnMakroRun, 4, 0);
    g->addWidget(btnMakroClean, 4, 1);
    g->addWidget(btnMakroReload, 5, 0, 1, 2);
    g->setRowStretch(0, 1);

    connect(btnMakroNeu, &QPushButton::clicked, this, &Codemakros::btnMakroNeu_Click);
    // The save button and Enter in the name field both save the slot the counter names, not a slot
    // chosen in the list.
    connect(btnMakroSave, &QPushButton::clicked, this, [this] { makro_save(makro_nummer); });
    connect(btnMakroRun, &QPushButton::clicked, this, &Codemakros::btnMakroRun_Click);
    connect(btnMakroClean, &QPushButton::clicked, this, &Codemakros::btnMakroClean_Click);
    connect(btnMakroReload, &QPushButton::clicked, this, &Codemakros::makro_dateien_einlesen);
    connect(lstMakros, &QListWidget::itemClicked, this, [this] { lstMakros_Click(); });
    connect(lstMakros, &QListWidget::itemDoubleClicked, this, [this] { btnMakroRun_Click(); });
    bei_enter(txtMakroname, [this] { makro_save(makro_nummer); });
}

void Codemakros::setze_editor(CodeEditor *editor)
{
    m_editor = editor;
}

QString Codemakros::ordner()
{
    return programmordner::pfad(QStringLiteral("makros"));
}

void Codemakros::namensfarbe(bool wartet)
{
    // Otherwise the field has the system's window colour again.
    QPalette p;
    if (wartet)
        p.setColor(QPalette::Base, WARTET);
    txtMakroname->setPalette(p);
}

void Codemakros::makro_dateien_einlesen()
{
    lstMakros->fuellen(QDir(ordner()).entryList({QStringLiteral("*.mkr")}, QDir::Files | QDir::Hidden));
    lstMakros->breite_setzen();
}

void Codemakros::btnMakroNeu_Click()
{
    makro_hotkeys_laden();
    if (m_editor)
        m_editor->RunEditorCommand(cmdRecordMacro);
    // The counter moves only when the last recording was saved and it is not the first recording;
    // pressing Neu again without saving records into the same slot. From 9 it wraps to 0, giving
    // slots 8, 9, 0 in turn.
    if (!makro_neu && !makro_erster)
        makro_nummer = makro_nummer == 9 ? 0 : makro_nummer + 1;
    // The control commits a recording into the slot the counter names.
    EditorGlobals().SetRecordSlot(makro_nummer);
    lblMakronummer->setText(seitenpanel::makronummer_text(makro_nummer));
    // The offered name is 1-based: slot 3 is offered as "Makro 4".
    txtMakroname->setText(QStringLiteral("Makro ") + QString::number(makro_nummer + 1));
    makro_neu = true;
    makro_erster = false;
    namensfarbe(true);
}

bool Codemakros::makro_save(int slot)
{
    if (txtMakroname->text().isEmpty()) {
        hinweis("Kein Name für das zu speichernde Makro eingegeben !");
        return false;
    }
    // An empty slot means nothing was recorded. The name is dropped and the tint cleared, but
    // makro_neu stays set, so the next Neu records into this slot again.
    const QByteArray bytes = EditorGlobals().ReadMacroSlot(slot);
    if (bytes.isEmpty()) {
        txtMakroname->clear();
        namensfarbe(false);
        hinweis("Makro hatte keinen Inhalt und wird daher nicht gespeichert !");
        return false;
    }
    QString name = txtMakroname->text();
    if (name.right(4) != QLatin1String(".mkr"))
        name += QStringLiteral(".mkr");
    // A name that would lead out of the macro folder is refused; the recording waits on.
    if (!dateiname_zulaessig(name)) {
        hinweis("Makro konnte nicht gespeichert werden !");
        return false;
    }
    // The list is cleared here and refilled on every path below, so after the attempt it shows the
    // folder as it now is.
    lstMakros->clear();
    const QStringList vorhanden = QDir(ordner()).entryList({QStringLiteral("*.mkr")}, QDir::Files | QDir::Hidden);
    // The name is compared case-insensitively with the folder's listing and also tested directly,
    // so "Test.mkr" is refused beside "test.mkr" even where the file system tells them apart.
    if (vorhanden.contains(name, Qt::CaseInsensitive) || QFile::exists(QDir(ordner()).filePath(name))) {
        makro_dateien_einlesen();
        hinweis("Dateiname schon vorhanden !");
        return false;
    }
    if (!QDir().mkpath(ordner()) || !textdatei::bytes_schreiben(QDir(ordner()).filePath(name), bytes)) {
        makro_dateien_einlesen();
        hinweis("Makro konnte nicht gespeichert werden !");
        return false;
    }
    makro_dateien_einlesen();
    txtMakroname->clear();
    // Only a successful save clears makro_neu, which lets the next Neu move on to the following
    // slot.
    makro_neu = false;
    namensfarbe(false);
    return true;
}

bool Codemakros::makro_run(int slot, bool abspielen)
{
    const int zeile = lstMakros->markiert();
    const textdatei::Rohdatei datei =
        zeile >= 0 ? textdatei::roh_lesen(QDir(ordner()).filePath(lstMakros->eintrag(zeile))) : textdatei::Rohdatei{};
    const bool gelesen = datei.gelesen;
    const QByteArray &bytes = datei.bytes;
    EditorGlobals globals;
    // The slot's earlier bytes are kept first, so a failed read or a write the control refuses
    // puts them back. On success the slot holds the file's macro from then on, in place of any
    // unsaved recording there.
    const QByteArray vorher = globals.ReadMacroSlot(slot);
    if (!gelesen || !globals.WriteMacroSlot(slot, bytes)) {
        // A file deleted meanwhile or bytes that are no macro: the slot keeps its macro.
        globals.WriteMacroSlot(slot, vorher);
        makro_dateien_einlesen();
        return false;
    }
    if (abspielen && m_editor) {
        QPointer<CodeEditor> editor = m_editor;
        // Processing events after playing may destroy the editor, so a local QPointer is checked
        // before focus goes back to it.
        editor->RunEditorCommand(cmdPlayMacro + slot);
        QCoreApplication::processEvents();
        if (editor)
            editor->SetFocus();
    }
    return true;
}

void Codemakros::btnMakroRun_Click()
{
    if (lstMakros->markiert() < 0) {
        hinweis("Kein Makro ausgewählt !");
        return;
    }
    // makro_run processes events and may delete this panel; the guard keeps the label and the flag
    // from being touched after that.
    QPointer<Codemakros> selbst = this;
    if (!makro_run(0, true) || !selbst)
        return;
    lblMakronummer->setText(QStringLiteral("Run"));
    // Clearing makro_erster lets the next Neu advance the counter, as long as no recording waits
    // unsaved.
    makro_erster = false;
}

void Codemakros::btnMakroClean_Click()
{
    const int zeile = lstMakros->markiert();
    if (zeile < 0) {
        hinweis("Kein Makro ausgewählt !");
        return;
    }
    if (!QFile::remove(QDir(ordner()).filePath(lstMakros->eintrag(zeile)))) {
        hinweis("Makro konnte nicht gelöscht werden !");
        return;
    }
    makro_dateien_einlesen();
}

void Codemakros::lstMakros_Click()
{
    if (lstMakros->markiert() < 0)
        return;
    // A click only loads the file into slot 0 without playing it, so the key that
    // makro_hotkeys_laden binds to slot 0 then plays this macro.
    if (makro_run(0, false) && m_editor)
        m_editor->SetFocus();
}
