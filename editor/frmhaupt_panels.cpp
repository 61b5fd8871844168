// The side panels and code tools of the editor window: the tag and snippet panel, the
// colour tools, the function and code browsers, the lists read at load and the command
// buttons of the tools strip. The panels' tools are widgets of the code tools; the window
// places, opens and wires them.
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "codetools/codebrowser.h"
#include "codetools/codelisten.h"
#include "codetools/codemakros.h"
#include "codetools/codemanager.h"
#include "codetools/farbwerkzeuge.h"
#include "codetools/funktionsbrowser.h"
#include "codetools/seitenpanel.h"
#include "editor/frmhaupt.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/masse.h"
#include "platform/textdatei.h"
#include "shell/einstellungsdateien.h"

namespace {

// An entry of the code browser that answers from its scan result, so that a list of
// hundreds of thousands of lines is made without setting each cell and colour. Its text is
// made when it is shown, so that the lines behind an edit move by their numbers alone.
class Codebrowserzeile : public QTreeWidgetItem {
public:
    explicit Codebrowserzeile(CodebrowserEintrag e) : m_e(std::move(e)) {}
    int zeile() const { return m_e.zeile; }
    void setzen(CodebrowserEintrag e)
    {
        m_e = std::move(e);
        emitDataChanged();
    }
    // Without a report: the caller repaints the list once for all it moved.
    void verschieben(int zeilen) { m_e.zeile += zeilen; }
    QVariant data(int spalte, int rolle) const override
    {
        if (spalte == 1 && rolle == Qt::DisplayRole)
            return m_e.zeile;
        if (spalte != 0)
            return QTreeWidgetItem::data(spalte, rolle);
        switch (rolle) {
        case Qt::DisplayRole:
            return m_e.text();
        case Qt::ForegroundRole:
            return QBrush(m_e.farbe);
        case Qt::FontRole:
            if (m_e.fett && treeWidget()) {
                QFont fett = treeWidget()->font();
                fett.setBold(true);
                return fett;
            }
            return {};
        default:
            return QTreeWidgetItem::data(spalte, rolle);
        }
    }

private:
    CodebrowserEintrag m_e;
};

Codebrowserzeile *codebrowserzeile(const QTreeWidget *l, int i)
{
    return static_cast<Codebrowserzeile *>(l->topLevelItem(i));
}

// The first entry of the list whose line is zeile or later (lines counted from 1).
int erste_ab(const QTreeWidget *l, int zeile)
{
    int unten = 0, oben = l->topLevelItemCount();
    while (unten < oben) {
        const int mitte = unten + (oben - unten) / 2;
        if (codebrowserzeile(l, mitte)->zeile() < zeile)
            unten = mitte + 1;
        else
            oben = mitte;
    }
    return unten;
}

}  // namespace

void FrmHaupt::seitenpanele_anlegen()
{
    auto panel = [this](const char *name, bool *offen) {
        return new Seitenpanel(seitenpanel::art(QLatin1String(name)), panelzug, offen, this);
    };
    picTags = panel("picTags", &tags_offen);
    picFarben = panel("picFarben", &farben_offen);
    picBearbeiten = panel("picBearbeiten", &bearbeiten_offen);
    picFunktionsbrowser = panel("picFunktionsbrowser", &funktionsbrowser_offen);
    picVollbild = panel("picVollbild", nullptr);
    picFarbe = panel("picFarbe", nullptr);

    auto *vollbildzeile = new QHBoxLayout(picVollbild->inhalt());
    vollbildzeile->setContentsMargins(0, 0, 0, 0);

    funktionsbrowser_anlegen();
}

Codemanager *FrmHaupt::codemanager()
{
    if (!m_codemanager) {
        m_codemanager = new Codemanager(picTags->inhalt());
        auto *tags = new QVBoxLayout(picTags->inhalt());
        tags->setContentsMargins(2, 2, 2, 2);
        tags->addWidget(m_codemanager);
        m_codemanager->setze_editor(txtEdit);
        m_codemanager->codelisten->code_dateien_einlesen();
        Codemakros *makros = m_codemanager->codemakros;
        makros->makro_dateien_einlesen();
        // The macro buttons change no text, yet what follows them happens in the text: the
        // recording they start or end, Ctrl+1 after it.
        for (QPushButton *b : {makros->btnMakroNeu, makros->btnMakroSave, makros->btnMakroRun, makros->btnMakroClean,
                               makros->btnMakroReload})
            connect(b, &QPushButton::clicked, this, &FrmHaupt::tasten_zum_text);
    }
    return m_codemanager;
}

bool FrmHaupt::panel_oeffnen(Seitenpanel *panel)
{
    return panel->oeffnen_umschalten(m_platz.value(QStringLiteral("txtEdit")).T, masse::pixel_zu_twips(width()));
}

void FrmHaupt::code_manager()
{
    codemanager();
    if (panel_oeffnen(picTags))
        m_codemanager->geoeffnet();
}

namespace {

// Fills a colour panel's area with its tools.
template <class Werkzeug>
Werkzeug *werkzeug_anlegen(Seitenpanel *panel)
{
    auto *w = new Werkzeug(panel->inhalt());
    auto *rahmen = new QVBoxLayout(panel->inhalt());
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->addWidget(w);
    w->show();
    return w;
}

}  // namespace

void FrmHaupt::farbpalette()
{
    if (!farbenmanager) {
        farbenmanager = werkzeug_anlegen<Farbenmanager>(picFarben);
        connect(farbenmanager, &Farbenmanager::einfuegen, this,
                [this](const QString &code) { txtEdit->SetSelText(code); });
        connect(farbenmanager, &Farbenmanager::farbe_holen, this, &FrmHaupt::FarbeHolen);
        picFarben->geschlossen = [this] { farbenmanager->stoppen(); };
    }
    if (panel_oeffnen(picFarben))
        farbenmanager->starten();
    else
        farbenmanager->stoppen();
}

void FrmHaupt::FarbeHolen()
{
    if (!farbholer) {
        farbholer = werkzeug_anlegen<Farbholer>(picFarbe);
        connect(farbholer, &Farbholer::einfuegen, this, [this](const QString &text) { txtEdit->SetSelText(text); });
        picFarbe->geschlossen = [this] { farbholer->stoppen(); };
    }
    if (panel_oeffnen(picFarbe)) {
        farbholer->starten();
        farbholer->setFocus();
    } else {
        farbholer->stoppen();
    }
}

void FrmHaupt::codebrowser_einlesen()
{
    QTreeWidget *l = lstvCodeBrowser;
    l->clear();
    l->setColumnCount(0);
    l->header()->hide();
    m_codebrowser_zeilen.vergessen();
    m_codebrowser_woerter = einstellung::text(einstellung::CodeBrowser);
    m_codebrowser_gebaut = false;
    const int zeilen = txtEdit->LineTotal();
    if (zeilen < 2)
        return;
    l->setColumnCount(2);
    l->setHeaderLabels({QStringLiteral("Code-Browser"), QStringLiteral("Zeile")});
    l->header()->show();
    l->setColumnWidth(0, masse::twips_zu_pixel(5000));
    // The line number is kept in a column of no width; the jump reads it back.
    l->setColumnHidden(1, true);
    l->setFrameShape(QFrame::Box);
    l->setFrameShadow(QFrame::Plain);

    // The text is read a stretch of lines at a time: a copy of a whole large document and
    // of all its lines, held at once, would stay with the program as freed memory.
    constexpr int kStrecke = 16384;
    QList<QTreeWidgetItem *> eintraege;
    for (int von = 0; von < zeilen; von += kStrecke)
        for (CodebrowserEintrag &e : codebrowser_eintraege(txtEdit->Lines(von, von + kStrecke - 1), m_codebrowser_woerter, von))
            eintraege.append(new Codebrowserzeile(std::move(e)));
    l->addTopLevelItems(eintraege);
    m_codebrowser_gebaut = true;
}

void FrmHaupt::codebrowser_nachtragen()
{
    // Rows come and go one at a time in the list (each moves all behind it): beyond a few
    // the list is built anew, as it is when a change reaches over many lines.
    constexpr int kEinzelneZeilen = 2000;
    constexpr int kEinzelneEintraege = 64;
    QTreeWidget *l = lstvCodeBrowser;
    const GeaenderteZeilen &z = m_codebrowser_zeilen;
    const bool ganz = !m_codebrowser_gebaut || txtEdit->LineTotal() < 2
                      || einstellung::text(einstellung::CodeBrowser) != m_codebrowser_woerter
                      || (!z.leer() && z.bis() - z.von() > kEinzelneZeilen);
    if (ganz) {
        codebrowser_einlesen();
        return;
    }
    if (z.leer())
        return;
    // Entries count lines from 1, the changes from 0.
    const int erster = erste_ab(l, z.von() + 1);
    const int alte = erste_ab(l, z.bis() - z.verschiebung() + 2) - erster;  // behind the last changed line as it was
    const QVector<CodebrowserEintrag> neue =
        codebrowser_eintraege(txtEdit->Lines(z.von(), z.bis()), m_codebrowser_woerter, z.von());
    const int gleich = qMin(alte, int(neue.size()));
    if (alte - gleich + int(neue.size()) - gleich > kEinzelneEintraege) {
        codebrowser_einlesen();
        return;
    }
    // Entries of lines that are still listed take their new state in place.
    for (int i = 0; i < gleich; ++i)
        codebrowserzeile(l, erster + i)->setzen(neue.at(i));
    for (int i = alte - 1; i >= gleich; --i)
        delete l->takeTopLevelItem(erster + i);
    QList<QTreeWidgetItem *> dazu;
    for (int i = gleich; i < neue.size(); ++i)
        dazu.append(new Codebrowserzeile(neue.at(i)));
    if (!dazu.isEmpty())
        l->insertTopLevelItems(erster + gleich, dazu);
    if (const int um = z.verschiebung()) {
        for (int i = erster + int(neue.size()); i < l->topLevelItemCount(); ++i)
            codebrowserzeile(l, i)->verschieben(um);
        l->viewport()->update();
    }
    m_codebrowser_zeilen.vergessen();
}

void FrmHaupt::lstvCodeBrowser_Click()
{
    // Without a selected entry the editor's own line is selected.
    if (const QTreeWidgetItem *e = lstvCodeBrowser->currentItem())
        txtEdit->RunEditorCommand(cmdGoToLine, e->data(1, Qt::DisplayRole).toInt() - 1);
    txtEdit->RunEditorCommand(cmdSelectLine);
    txtEdit->SetFocus();
}

void FrmHaupt::funktionsbrowser_anlegen()
{
    QWidget *flaeche = picFunktionsbrowser->inhalt();
    chkFunktionsbrowserParameter = new QCheckBox(QStringLiteral("mit Parameter"), flaeche);
    chkFunktionsbrowserParameter->setObjectName(QStringLiteral("chkFunktionsbrowserParameter"));
    // The panel's grey is for its frame line; the caption reads as any other.
    QPalette schrift = chkFunktionsbrowserParameter->palette();
    schrift.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    chkFunktionsbrowserParameter->setPalette(schrift);
    btnFunktionenEinlesen = new QPushButton(QStringLiteral("Aktualisieren"), flaeche);
    btnFunktionenEinlesen->setObjectName(QStringLiteral("btnFunktionenEinlesen"));
    trvCode = new QTreeWidget(flaeche);
    trvCode->setObjectName(QStringLiteral("trvCode"));
    trvCode->setColumnCount(1);
    trvCode->setHeaderHidden(true);
    trvCode->setRootIsDecorated(false);
    trvCode->setUniformRowHeights(true);
    trvCode->setIconSize(QSize(16, 16));
    Image11 = picFunktionsbrowser->schliessen_icon();

    auto *zeile = new QHBoxLayout;
    zeile->addWidget(chkFunktionsbrowserParameter);
    zeile->addStretch();
    zeile->addWidget(btnFunktionenEinlesen);
    auto *spalte = new QVBoxLayout(flaeche);
    spalte->setContentsMargins(2, 2, 2, 2);
    spalte->addLayout(zeile);
    spalte->addWidget(trvCode);

    connect(btnFunktionenEinlesen, &QPushButton::clicked, this, &FrmHaupt::btnFunktionenEinlesen_Click);
    connect(trvCode, &QTreeWidget::itemClicked, this, &FrmHaupt::trvCode_Click);
}

void FrmHaupt::FunktionsBrowser()
{
    // The tree is filled before the panel shows; closing only hides it.
    if (picFunktionsbrowser->isHidden())
        btnFunktionenEinlesen_Click();
    panel_oeffnen(picFunktionsbrowser);
}

void FrmHaupt::btnFunktionenEinlesen_Click()
{
    Funktionenliste_einlesen(chkFunktionsbrowserParameter->isChecked());
    funktionsbrowser_offen = true;
}

void FrmHaupt::Funktionenliste_einlesen(bool mitParameter)
{
    const QStringList zeilen = textdatei::dokumentzeilen(txtEdit->Text());
    if (zeilen.size() < 2)
        return;
    const QIcon bild = funktionsbrowser::symbolbild();
    QList<QTreeWidgetItem *> knoten;
    for (const funktionsbrowser::Knoten &k : funktionsbrowser::knoten(zeilen, mitParameter)) {
        auto *item = new QTreeWidgetItem;
        item->setText(0, k.text);
        item->setData(0, Qt::UserRole, k.schluessel);
        item->setIcon(0, bild);
        knoten.append(item);
    }
    trvCode->clear();
    trvCode->addTopLevelItems(knoten);
}

void FrmHaupt::trvCode_Click()
{
    const QTreeWidgetItem *k = trvCode->currentItem();
    if (!k)
        return;
    const int zeile = funktionsbrowser::zeile_aus_schluessel(k->data(0, Qt::UserRole).toString());
    if (zeile >= 0)
        txtEdit->RunEditorCommand(cmdGoToLine, zeile);
    txtEdit->RunEditorCommand(cmdSelectLine);
    txtEdit->SetFocus();
}

// Until the code manager is made there is no list to read; making it reads them.
void FrmHaupt::code_dateien_einlesen()
{
    if (m_codemanager)
        m_codemanager->codelisten->code_dateien_einlesen();
}

void FrmHaupt::makro_dateien_einlesen()
{
    if (m_codemanager)
        m_codemanager->codemakros->makro_dateien_einlesen();
}

void FrmHaupt::makro_hotkeys_laden()
{
    ::makro_hotkeys_laden();
}

void FrmHaupt::btnMatchBrace_Click()
{
    txtEdit->RunEditorCommand(cmdMatchBrace);
    txtEdit->SetFocus();
}

void FrmHaupt::btnIndentline_Click()
{
    txtEdit->RunEditorCommand(cmdIndentLine);
    txtEdit->SetFocus();
}

void FrmHaupt::btnOptionen_Click()
{
    txtEdit->RunEditorCommand(cmdPropertiesDialog);
}

void FrmHaupt::btnWhitespace_Click()
{
    if (whitespace_sichtbar) {
        txtEdit->RunEditorCommand(cmdHideWhitespace);
        whitespace_sichtbar = false;
    } else {
        txtEdit->RunEditorCommand(cmdShowWhitespace);
        whitespace_sichtbar = true;
    }
}

void FrmHaupt::btnLineNumber_Click()
{
    txtEdit->SetLineNumbering(!txtEdit->LineNumbering());
}
