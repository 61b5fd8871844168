/*
 * Builds the tag list page: an entry line with add and remove buttons, a search line, and below
 * them the list beside a browser preview. Add and remove change the list and then write the whole
 * list back to the tag file. A click writes the marked entry into a one-tag HTML page and points
 * the preview at it; a double click inserts it through the editor set with setze_editor, held as a
 * QPointer so a destroyed editor reads as null.
 */
#include "codetools/tagliste.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "codetools/panelliste.h"
#include "platform/browser.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/dialogdienst.h"
#include "platform/programmordner.h"
#include "platform/textdatei.h"

Tagliste::Tagliste(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Tagliste"));
    auto *g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(2);
    txtTags = new QLineEdit(this);
    txtTags->setObjectName(QStringLiteral("txtTags"));
    btnTags = panelknopf(this, "btnTags", "+", "Neuen HTML-Tag hinzufügen");
    btnTagClean = panelknopf(this, "btnTagClean", "-", "Markierten HTML-Tag aus der Liste entfernen");
    // Both buttons hold only a single sign and get the same fixed width of 22 pixels.
    for (QPushButton *b : {btnTags, btnTagClean})
        b->setFixedWidth(22);
    txtHTMLsearch = new QLineEdit(this);
    txtHTMLsearch->setObjectName(QStringLiteral("txtHTMLsearch"));
    lstTags = new Panelliste(this);
    lstTags->setObjectName(QStringLiteral("lstTags"));
    Vorschau = new Browser(this);
    Vorschau->setObjectName(QStringLiteral("Vorschau"));
    Vorschau->als_vorschau();

    auto *zeile = new QHBoxLayout;
    zeile->setSpacing(1);
    zeile->addWidget(txtTags, 1);
    zeile->addWidget(btnTags);
    zeile->addWidget(btnTagClean);
    // The entry row and the search row span both columns; with equal stretch the list and the
    // preview share row 2 half and half.
    g->addLayout(zeile, 0, 0, 1, 2);
    auto *suche = new QHBoxLayout;
    suche->addWidget(new QLabel(QStringLiteral("Suchen"), this));
    suche->addWidget(txtHTMLsearch, 1);
    g->addLayout(suche, 1, 0, 1, 2);
    g->addWidget(lstTags, 2, 0);
    g->addWidget(Vorschau, 2, 1);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);

    connect(btnTags, &QPushButton::clicked, this, &Tagliste::btnTags_Click);
    connect(btnTagClean, &QPushButton::clicked, this, &Tagliste::btnTagClean_Click);
    // The lambdas drop the clicked item; the handlers work on the marked row instead.
    connect(lstTags, &QListWidget::itemClicked, this, [this] { lstTags_Click(); });
    connect(lstTags, &QListWidget::itemDoubleClicked, this, [this] { lstTags_DblClick(); });
    connect(txtHTMLsearch, &QLineEdit::textChanged, this, &Tagliste::txtHTMLsearch_Change);
    // Enter in the entry field adds the entry as the button does.
    bei_enter(txtTags, [this] { btnTags_Click(); });
}

void Tagliste::setze_editor(CodeEditor *editor)
{
    m_editor = editor;
}

QString Tagliste::tagdatei()
{
    return programmordner::pfad(QStringLiteral("plugins/tags.edt"));
}

QString Tagliste::vorschaudatei()
{
    return programmordner::pfad(QStringLiteral("tag.htm"));
}

void Tagliste::tags_einlesen()
{
    lstTags->fuellen(listendatei_lesen(tagdatei()));
    lstTags->breite_setzen();
}

bool Tagliste::tags_speichern()
{
    if (listendatei_schreiben(tagdatei(), lstTags->eintraege()))
        return true;
    dialoge::hinweis(QStringLiteral("Tags konnten nicht gespeichert werden !"));
    return false;
}

void Tagliste::btnTags_Click()
{
    // Only an empty text is refused; a text of blanks is added as it stands.
    if (txtTags->text().isEmpty()) {
        dialoge::hinweis(QStringLiteral("Keinen neuen Eintrag zum Einfügen gefunden !"));
        return;
    }
    lstTags->hinzufuegen(txtTags->text());
    txtTags->clear();
    lstTags->breite_setzen();
    // The list is saved after each change; a failed save is reported, but the entry stays in the
    // list shown.
    tags_speichern();
}

void Tagliste::btnTagClean_Click()
{
    const int zeile = lstTags->markiert();
    if (zeile < 0) {
        dialoge::hinweis(QStringLiteral("Kein HTML-Tag ausgewählt!"));
        return;
    }
    // takeItem only removes the item from the list, so it is deleted here; the marking is then
    // cleared.
    delete lstTags->takeItem(zeile);
    lstTags->markieren(-1);
    lstTags->breite_setzen();
    tags_speichern();
}

void Tagliste::lstTags_Click()
{
    const int zeile = lstTags->markiert();
    if (zeile < 0)
        return;
    // An entry "<b>x</b>" gives "<html><body><b>x</b></body></html>\r\n", written as UTF-8.
    const QString seite =
        QStringLiteral("<html><body>") + lstTags->eintrag(zeile) + QStringLiteral("</body></html>\r\n");
    // A page that cannot be written shows nothing rather than the tag previewed before.
    if (textdatei::bytes_schreiben(vorschaudatei(), seite.toUtf8()))
        Vorschau->Navigate(vorschaudatei());
    else
        Vorschau->Navigate(QStringLiteral("about:blank"));
}

void Tagliste::lstTags_DblClick()
{
    const int zeile = lstTags->markiert();
    // Without a marked row or a live editor nothing is inserted.
    if (zeile >= 0 && m_editor)
        m_editor->SetSelText(lstTags->eintrag(zeile));
}

void Tagliste::txtHTMLsearch_Change()
{
    const int gefunden = liste_durchsuchen(lstTags, txtHTMLsearch->text());
    // The index from the search goes to markieren as it is, a negative one included; only a hit
    // updates the preview.
    lstTags->markieren(gefunden);
    if (gefunden >= 0)
        lstTags_Click();
}
