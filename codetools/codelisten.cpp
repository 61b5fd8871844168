/*
 * A side panel that keeps one-line code snippets in .edt files of the folder codelisten. The combo
 * box lists the files, lstCode shows the chosen file's entries, and a double-click hands an entry
 * to the attached editor. Every change to the entries is written back at once by
 * codeliste_speichern under the combo box's current text, so that text alone ties the list to its
 * file. Creating or deleting a file refills the combo box with no file chosen. The editor is held
 * through a QPointer and may be absent.
 */
#include "codetools/codelisten.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "codetools/panelliste.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/dialogdienst.h"
#include "platform/programmordner.h"
#include "platform/textdatei.h"

Codelisten::Codelisten(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Codelisten"));
    cboCodedateien = new QComboBox(this);
    cboCodedateien->setObjectName(QStringLiteral("cboCodedateien"));
    lstCode = new Panelliste(this);
    lstCode->setObjectName(QStringLiteral("lstCode"));
    txtEintragNeu = new QLineEdit(this);
    txtEintragNeu->setObjectName(QStringLiteral("txtEintragNeu"));
    txtCodesearch = new QLineEdit(this);
    txtCodesearch->setObjectName(QStringLiteral("txtCodesearch"));
    btnCodeEintrag = panelknopf(this, "btnCodeEintrag", "+", "Neuen Eintrag hinzufügen");
    btnCodeClean = panelknopf(this, "btnCodeClean", "-", "Markierten Eintrag löschen");
    btnCodeAktualisieren = panelknopf(this, "btnCodeAktualisieren", "Aktualisieren", "Codeliste aktualisieren");
    btnCodeNeu = panelknopf(this, "btnCodeNeu", "Neu", "Neue Codelisten-Datei anlegen");
    btnCodeKill = panelknopf(this, "btnCodeKill", "Löschen", "ausgewählte Codelisten-Datei löschen");
    for (QPushButton *b : {btnCodeEintrag, btnCodeClean})
        b->setFixedWidth(22);

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    v->addWidget(cboCodedateien);
    auto *dateien = new QHBoxLayout;
    dateien->setSpacing(1);
    for (QPushButton *b : {btnCodeAktualisieren, btnCodeNeu, btnCodeKill})
        dateien->addWidget(b);
    v->addLayout(dateien);
    auto *neu = new QHBoxLayout;
    neu->setSpacing(1);
    neu->addWidget(txtEintragNeu, 1);
    neu->addWidget(btnCodeEintrag);
    neu->addWidget(btnCodeClean);
    v->addLayout(neu);
    auto *suche = new QHBoxLayout;
    suche->addWidget(new QLabel(QStringLiteral("Suchen"), this));
    suche->addWidget(txtCodesearch, 1);
    v->addLayout(suche);
    v->addWidget(lstCode, 1);

    // activated fires only on a user's choice and not on the setCurrentIndex(-1) in
    // code_dateien_einlesen, so refilling the file names never loads a list.
    connect(cboCodedateien, &QComboBox::activated, this, [this] { code_datei_in_liste(); });
    connect(btnCodeEintrag, &QPushButton::clicked, this, &Codelisten::btnCodeEintrag_Click);
    connect(btnCodeClean, &QPushButton::clicked, this, &Codelisten::btnCodeClean_Click);
    connect(btnCodeAktualisieren, &QPushButton::clicked, this, &Codelisten::code_dateien_einlesen);
    connect(btnCodeNeu, &QPushButton::clicked, this, &Codelisten::btnCodeNeu_Click);
    connect(btnCodeKill, &QPushButton::clicked, this, &Codelisten::btnCodeKill_Click);
    connect(lstCode, &QListWidget::itemDoubleClicked, this, [this] { lstCode_DblClick(); });
    connect(txtCodesearch, &QLineEdit::textChanged, this, &Codelisten::txtCodesearch_Change);
    bei_enter(txtEintragNeu, [this] { btnCodeEintrag_Click(); });
}

void Codelisten::setze_editor(CodeEditor *editor)
{
    m_editor = editor;
}

QString Codelisten::ordner()
{
    return programmordner::pfad(QStringLiteral("codelisten"));
}

void Codelisten::code_dateien_einlesen()
{
    cboCodedateien->clear();
    // Hidden files are listed too, sorted by name regardless of case.
    const QStringList dateien = QDir(ordner()).entryList({QStringLiteral("*.edt")}, QDir::Files | QDir::Hidden,
                                                         QDir::Name | QDir::IgnoreCase);
    cboCodedateien->addItems(dateien);
    // No file is chosen until the user picks one.
    cboCodedateien->setCurrentIndex(-1);
}

void Codelisten::code_datei_in_liste()
{
    lstCode->clear();
    const QString name = cboCodedateien->currentText();
    // With no file chosen the list is only cleared.
    if (!name.isEmpty())
        lstCode->fuellen(listendatei_lesen(QDir(ordner()).filePath(name)));
    lstCode->breite_setzen();
}

bool Codelisten::codeliste_speichern(const QString &name)
{
    // The whole list is written each time, not only the changed entry.
    if (listendatei_schreiben(QDir(ordner()).filePath(name), lstCode->eintraege()))
        return true;
    dialoge::hinweis(QStringLiteral("Einträge konnten nicht gespeichert werden !"));
    return false;
}

void Codelisten::btnCodeEintrag_Click()
{
    // Both checks come first, so no entry is added to the list without a file to save it to; after
    // adding, the field is cleared and the file is rewritten.
    if (txtEintragNeu->text().isEmpty() || cboCodedateien->currentText().isEmpty()) {
        dialoge::hinweis(
            QStringLiteral("Keinen neuen Eintrag zum Einfügen gefunden bzw. keine EDT-Datei ausgewählt!"));
        return;
    }
    lstCode->hinzufuegen(txtEintragNeu->text());
    txtEintragNeu->clear();
    lstCode->breite_setzen();
    codeliste_speichern(cboCodedateien->currentText());
}

void Codelisten::btnCodeClean_Click()
{
    if (cboCodedateien->currentText().isEmpty()) {
        dialoge::hinweis(QStringLiteral("Keine EDT-Datei ausgewählt!"));
        return;
    }
    const int zeile = lstCode->markiert();
    if (zeile < 0) {
        dialoge::hinweis(QStringLiteral("Kein Eintrag ausgewählt!"));
        return;
    }
    // takeItem removes the row and gives up its item, so the item is deleted here; the marking is
    // cleared before the file is rewritten.
    delete lstCode->takeItem(zeile);
    lstCode->markieren(-1);
    lstCode->breite_setzen();
    codeliste_speichern(cboCodedateien->currentText());
}

void Codelisten::btnCodeNeu_Click()
{
    QString name = dialoge::InputBox(QStringLiteral("Name für Codedatei eingeben"),
                                     QStringLiteral("Codedatei erstellen"), QString());
    if (name.isEmpty()) {
        dialoge::hinweis(QStringLiteral("Kein Dateiname eingeben !"));
        return;
    }
    // The check is case-sensitive: "liste" becomes "liste.edt", but "liste.EDT" becomes
    // "liste.EDT.edt".
    if (name.right(4) != QLatin1String(".edt"))
        name += QStringLiteral(".edt");
    // The name stays inside the folder, and an existing list is never emptied.
    if (!dateiname_zulaessig(name)) {
        dialoge::hinweis(QStringLiteral("Datei konnte nicht angelegt werden !"));
        return;
    }
    const QString pfad = QDir(ordner()).filePath(name);
    if (QFileInfo::exists(pfad)) {
        dialoge::hinweis(QStringLiteral("Dateiname schon vorhanden !"));
        return;
    }
    // mkpath creates the folder on first use. The new file is written empty and appears after the
    // refill, but stays unchosen.
    if (!QDir().mkpath(ordner()) || !textdatei::bytes_schreiben(pfad, QByteArray())) {
        dialoge::hinweis(QStringLiteral("Datei konnte nicht angelegt werden !"));
        return;
    }
    code_dateien_einlesen();
}

void Codelisten::btnCodeKill_Click()
{
    const QString name = cboCodedateien->currentText();
    if (name.isEmpty()) {
        dialoge::hinweis(QStringLiteral("Keine EDT-Datei ausgewählt !"));
        return;
    }
    // The file is deleted without asking. On success the combo box is refilled with no file
    // chosen, while lstCode still shows the deleted file's entries.
    if (!QFile::remove(QDir(ordner()).filePath(name))) {
        dialoge::hinweis(QStringLiteral("EDT-Datei konnte nicht gelöscht werden !"));
        return;
    }
    code_dateien_einlesen();
}

void Codelisten::lstCode_DblClick()
{
    const int zeile = lstCode->markiert();
    // Nothing happens when no row is marked or when the editor is gone, which the QPointer reports
    // as null.
    if (zeile >= 0 && m_editor)
        m_editor->SetSelText(lstCode->eintrag(zeile));
}

void Codelisten::txtCodesearch_Change()
{
    // Each change of the search text marks the row that liste_durchsuchen returns.
    lstCode->markieren(liste_durchsuchen(lstCode, txtCodesearch->text()));
}
