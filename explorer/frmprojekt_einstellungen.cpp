// The settings tabs "&Config" and "&Run" of the project explorer: their controls, the
// settings save, the user compiler list, the browse buttons and the default language.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "explorer/frmprojekt.h"
#include "platform/browser.h"
#include "platform/dialogdienst.h"
#include "platform/masse.h"
#include "platform/programmordner.h"
#include "shell/allgemein.h"
#include "shell/dialoge.h"
#include "shell/einstellungsdateien.h"
#include "shell/gemeinsam.h"
#include "shell/sprachmodus.h"

namespace {

// Vertical measures of the rows of both pages (twips).
constexpr int kErsteZeile = 120;
// A caption row is 225 twips high and a field advances oben by 570 - 225 = 345, so a caption with
// its field moves oben by exactly kTextzeile; a check-box row takes 285.
constexpr int kBeschriftung = 225;
constexpr int kFeldHoehe = 315;
constexpr int kTextzeile = 570;
constexpr int kHakenzeile = 285;
// Browse buttons start at left 3300 with this width; einstellungen_layout later moves them to the
// page's right edge.
constexpr int kKnopfBreite = 450;
constexpr int kSpeichernBreite = 2400;

// Dynamic property names that feld writes onto widgets and einstellungen_layout reads back:
// kBreitLinks on every field, kFeldLinks only when the left edge is not 120, kKnopf holding the
// field's button as a QObject pointer.
const char *const kKnopf = "korvane_knopf";       // browse button that ends a field
const char *const kFeldLinks = "korvane_links";   // left edge of a field other than 120
const char *const kBreitLinks = "korvane_breit";  // stretches to the right edge

// A top-to-bottom cursor over one page: each helper parents the widget to seite, places it at the
// current oben in twips and advances oben, so the order of calls is the order of rows on the page.
struct Seitenbau {
    QWidget *seite;
    int oben = kErsteZeile;

    QLabel *beschriftung(const QString &text)
    {
        auto *l = new QLabel(text, seite);
        masse::platzieren(l, 120, oben, 6000, kBeschriftung);
        oben += kBeschriftung;
        return l;
    }
    // A field under its caption; a browse button, when given, ends it on the right.
    void feld(QWidget *f, QPushButton *knopf = nullptr, int links = 120)
    {
        f->setParent(seite);
        // The width of 3000 is only a start value; the layout pass replaces it from the page
        // width.
        masse::platzieren(f, links, oben, 3000, kFeldHoehe);
        f->setProperty(kBreitLinks, true);
        if (links != 120)
            f->setProperty(kFeldLinks, links);
        if (knopf) {
            knopf->setParent(seite);
            masse::platzieren(knopf, 3300, oben, kKnopfBreite, kFeldHoehe);
            f->setProperty(kKnopf, QVariant::fromValue<QObject *>(knopf));
        }
        oben += kTextzeile - kBeschriftung;
    }
    void textzeile(const QString &text, QWidget *f, QPushButton *knopf = nullptr)
    {
        beschriftung(text);
        feld(f, knopf);
    }
    void haken(QCheckBox *c, const QString &text)
    {
        c->setParent(seite);
        c->setText(text);
        masse::platzieren(c, 120, oben, 6000, kHakenzeile);
        oben += kHakenzeile;
    }
    void knopf(QPushButton *k)
    {
        k->setParent(seite);
        // The button sits 120 below the last row and is 375 high, so oben advances by 120 + 375 =
        // 495.
        masse::platzieren(k, 120, oben + 120, kSpeichernBreite, 375);
        oben += 495;
    }
};

QPushButton *durchsuchen(QWidget *eltern, const QString &tooltip)
{
    auto *k = new QPushButton(QStringLiteral("..."), eltern);
    k->setToolTip(tooltip);
    return k;
}

// The caption of the first settings entry with that line number, or an empty string when no entry
// has it.
QString beschriftung_von(int zeile)
{
    for (const Einstellungszeile &e : einstellungszeilen())
        if (e.zeile == zeile)
            return e.beschriftung;
    return QString();
}

}  // namespace

void FrmProjekt::einstellungsseiten_aufbauen()
{
    // Each entry holds a member pointer to either a line edit or a check box; this creates the
    // control behind it, so all of them must exist before the placing below and before
    // einstellungen_verbinden connects them.
    for (const Einstellungszeile &e : einstellungszeilen()) {
        if (e.text)
            this->*e.text = new QLineEdit(this);
        else
            this->*e.haken = new QCheckBox(this);
    }
    txtRecentanzahl->setText(QStringLiteral("5"));
    // Pages shown from files in the project folder may load files from all of it.
    connect(txtProjektpfad, &QLineEdit::textChanged, this, &Browser::projektordner_setzen);
    cboBenutzerdefiniert = new QComboBox(this);
    txtBenutzerEdit = new QLineEdit(this);
    cboSyntax = new QComboBox(this);
    cboSyntax->setToolTip(QStringLiteral("integrierte Syntaxliste"));
    cboSyntaxdateien = new QComboBox(this);
    cboSyntaxdateien->setToolTip(QStringLiteral("benutzerdefinierte Syntaxliste"));

    btnPfad = durchsuchen(this, QStringLiteral("Projektordner einstellen"));
    btnEditorkomponente = durchsuchen(this, QStringLiteral("Editorkomponente suchen"));
    btnTidy = durchsuchen(this, QStringLiteral("Tidy suchen"));
    btnPHP = durchsuchen(this, QStringLiteral("Interpreter suchen"));
    btnPureBasic = durchsuchen(this, QStringLiteral("Compiler suchen"));
    btnRapidQ = durchsuchen(this, QStringLiteral("Compiler suchen"));
    btnINISave = new QPushButton(QStringLiteral("&Einstellungen speichern"), this);
    btnINISave->setToolTip(QStringLiteral("alle Einstellungen speichern"));
    btnINISave2 = new QPushButton(QStringLiteral("&Einstellungen speichern"), this);
    btnINISave2->setToolTip(QStringLiteral("alle Einstellungen speichern"));
    btnBenutzerCompiler = durchsuchen(this, QStringLiteral("neuer Compiler/Interpreter"));
    btnBenutzerOK = new QPushButton(QStringLiteral("Eintrag hinzufügen / ändern"), this);
    btnBenutzerOK->setToolTip(QStringLiteral("Zur Liste hinzufügen oder ändern"));
    btnClean = new QPushButton(QStringLiteral("Löschen"), this);
    btnClean->setToolTip(QStringLiteral("Markierten Eintrag löschen"));

    // The Config page, in the order its rows appear from top to bottom.
    Seitenbau config{tabConfig};
    config.textzeile(beschriftung_von(1), txtProjektpfad, btnPfad);
    config.textzeile(beschriftung_von(2), txtStartdatei);
    config.textzeile(beschriftung_von(3), txtEditorkomponente, btnEditorkomponente);
    config.haken(chkEditorkomponente, beschriftung_von(19));
    config.textzeile(beschriftung_von(4), txtDateiendungen);
    config.textzeile(beschriftung_von(5), txtCodeBrowser);
    config.textzeile(beschriftung_von(6), txtStandardsyntax);
    // The two pick lists side by side below the field; the layout pass keeps them halved.
    cboSyntax->setParent(tabConfig);
    cboSyntaxdateien->setParent(tabConfig);
    // Both lists start 1500 wide with a 60 gap; only the field helper sets kBreitLinks, so the
    // layout loop skips them and sizes them separately.
    masse::platzieren(cboSyntax, 120, config.oben, 1500, kFeldHoehe);
    masse::platzieren(cboSyntaxdateien, 1680, config.oben, 1500, kFeldHoehe);
    // Advances as a field row would, since the lists have no caption of their own.
    config.oben += kTextzeile - kBeschriftung;
    config.textzeile(beschriftung_von(8), txtRecentanzahl);
    config.textzeile(beschriftung_von(16), txtFensterspalten);
    config.haken(chkFenster, beschriftung_von(15));
    config.haken(chkEditorfenster, beschriftung_von(20));
    config.haken(chkSitzung, beschriftung_von(21));
    config.knopf(btnINISave);

    Seitenbau run{tabRun};
    run.textzeile(beschriftung_von(9), txtTidy, btnTidy);
    run.textzeile(beschriftung_von(10), txtPHP, btnPHP);
    // The PHP host row: caption 11 above it, check box 12 at left 120 and 690 wide, and the host
    // field on the same row from 840, i.e. 120 + 690 + 30.
    run.beschriftung(beschriftung_von(11));
    chkPHPHost->setParent(tabRun);
    chkPHPHost->setText(beschriftung_von(12));
    masse::platzieren(chkPHPHost, 120, run.oben, 690, kFeldHoehe);
    run.feld(txtPHPHost, nullptr, 840);
    run.textzeile(beschriftung_von(13), txtPureBasic, btnPureBasic);
    run.textzeile(beschriftung_von(14), txtRapidQ, btnRapidQ);
    run.haken(chkRunSave, beschriftung_von(18));
    run.haken(chkRunWait, beschriftung_von(17));
    run.textzeile(QStringLiteral("Compiler/Interpreter für benutzerdefinierte Syntax"), cboBenutzerdefiniert,
                  btnBenutzerCompiler);
    // The entry field for the user compiler gets no caption and sits directly under the list.
    run.feld(txtBenutzerEdit);
    btnBenutzerOK->setParent(tabRun);
    masse::platzieren(btnBenutzerOK, 120, run.oben, 2700, kFeldHoehe + 60);
    btnClean->setParent(tabRun);
    masse::platzieren(btnClean, 2940, run.oben, 1000, kFeldHoehe + 60);
    // The button row is 60 taller than a field, so oben advances by 345 + 60 = 405.
    run.oben += kTextzeile - kBeschriftung + 60;
    run.textzeile(beschriftung_von(7), txtBenutzerHost);
    run.knopf(btnINISave2);
}

// Widths come from the page width tb, and everything ends 120 short of the right edge. With tb =
// 6000: halb = (6000 - 300) / 2 = 2850, so the second list spans 3030 to 5880; a field with a
// 450-wide button gets the button at 5430 and width 5310; a field without one at 120 gets 5760,
// one at 840 gets 5040.
void FrmProjekt::einstellungen_layout(QWidget *seite)
{
    const int tb = masse::breite(seite);
    if (seite == tabConfig) {
        const int halb = (tb - 240 - 60) / 2;
        masse::setze_breite(cboSyntax, halb);
        masse::platzieren(cboSyntaxdateien, 120 + halb + 60, masse::oben(cboSyntaxdateien), halb,
                          masse::hoehe(cboSyntaxdateien));
    }
    // Only direct children of the page carry the properties; check boxes, plain buttons and
    // captions have no kBreitLinks and are skipped.
    for (QWidget *f : seite->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!f->property(kBreitLinks).toBool())
            continue;
        const int links = f->property(kFeldLinks).isValid() ? f->property(kFeldLinks).toInt() : 120;
        // A field without a button has no kKnopf value, and the cast then yields null.
        auto *knopf = qobject_cast<QWidget *>(f->property(kKnopf).value<QObject *>());
        if (knopf) {
            const int knopf_links = tb - 120 - masse::breite(knopf);
            masse::setze_links(knopf, knopf_links);
            masse::setze_breite(f, knopf_links - links);
        } else {
            masse::setze_breite(f, links == 120 ? tb - 240 : tb - 960);
        }
    }
}

void FrmProjekt::einstellungen_verbinden()
{
    // Only entries flagged markiert_aenderung set the changed flag. QLineEdit::textChanged fires
    // on programmatic setText too, while QCheckBox::clicked fires only on user interaction, not on
    // setChecked.
    auto geaendert = [this] { einstellungen_geaendert = true; };
    for (const Einstellungszeile &e : einstellungszeilen()) {
        if (!e.markiert_aenderung)
            continue;
        if (e.text)
            connect(this->*e.text, &QLineEdit::textChanged, this, geaendert);
        else
            connect(this->*e.haken, &QCheckBox::clicked, this, geaendert);
    }
    // Picking from either list writes the name into the default-syntax field; the lists themselves
    // are not saved.
    connect(cboSyntax, &QComboBox::activated, this, [this](int i) { txtStandardsyntax->setText(cboSyntax->itemText(i)); });
    connect(cboSyntaxdateien, &QComboBox::activated, this,
            [this](int i) { txtStandardsyntax->setText(cboSyntaxdateien->itemText(i)); });
    connect(cboBenutzerdefiniert, &QComboBox::activated, this, &FrmProjekt::cboBenutzerdefiniert_Click);
    connect(btnINISave, &QPushButton::clicked, this, [this] { btnINISave_Click(); });
    connect(btnINISave2, &QPushButton::clicked, this, [this] { btnINISave_Click(); });
    connect(btnBenutzerCompiler, &QPushButton::clicked, this, &FrmProjekt::btnBenutzerCompiler_Click);
    connect(btnBenutzerOK, &QPushButton::clicked, this, &FrmProjekt::btnBenutzerOK_Click);
    connect(btnClean, &QPushButton::clicked, this, &FrmProjekt::btnClean_Click);

    const QString programme = QStringLiteral("*.exe|*.exe");
    // A cancelled dialog returns an empty path, and the old text is then kept; the changed flag is
    // set either way.
    auto datei = [this, programme](QLineEdit *feld, const QString &titel) {
        const QString alt = feld->text();
        const QString neu = datei_oeffnen_dialog(this, programme, titel, QString());
        feld->setText(neu.isEmpty() ? alt : neu);
        einstellungen_geaendert = true;
    };
    connect(btnEditorkomponente, &QPushButton::clicked, this,
            [=, this] { datei(txtEditorkomponente, QStringLiteral("Alternative Editorkomponente anbinden")); });
    connect(btnTidy, &QPushButton::clicked, this, [=, this] { datei(txtTidy, QStringLiteral("Tidy suchen")); });
    connect(btnPHP, &QPushButton::clicked, this, [=, this] { datei(txtPHP, QStringLiteral("PHP - Interpreter suchen")); });
    connect(btnPureBasic, &QPushButton::clicked, this,
            [=, this] { datei(txtPureBasic, QStringLiteral("PureBasic - Compiler suchen")); });
    connect(btnRapidQ, &QPushButton::clicked, this,
            [=, this] { datei(txtRapidQ, QStringLiteral("Rapid-Q - Compiler suchen")); });
    // Same pattern as the file buttons, with a folder chooser.
    connect(btnPfad, &QPushButton::clicked, this, [this] {
        const QString alt = txtProjektpfad->text();
        const QString neu = ordner_waehlen_titel();
        txtProjektpfad->setText(neu.isEmpty() ? alt : neu);
        einstellungen_geaendert = true;
    });
}

// Checks the column count first, then writes the settings, applies the column count and writes the
// compiler list; the compiler list is written even when the settings write failed. Examples: "0"
// or "abc" are refused with nothing saved, " 3 " trims to 3 and passes, and an empty field passes.
bool FrmProjekt::btnINISave_Click()
{
    // A column count must be a number above 0; an empty field is saved as it stands.
    const QString spalten = txtFensterspalten->text();
    bool zahl = false;
    const int n = spalten.trimmed().toInt(&zahl);
    if (!spalten.isEmpty() && (!zahl || n < 1)) {
        dialoge::hinweis(QStringLiteral("Ungültige Spaltenzahl! Diese muß > 0 sein."));
        return false;
    }
    const bool ini = ini_einstellungen_speichern(this);
    // Clamping to 0..1000 before the int cast keeps the value within int range.
    fensterspalten_setzen(int(qBound(0LL, zahlenwert(spalten), 1000LL)));
    const bool compiler = compilerliste_speichern(this);
    // What could not be written stays marked, so that the exit asks again.
    if (ini && compiler)
        einstellungen_geaendert = false;
    return ini && compiler;
}

void FrmProjekt::cboBenutzerdefiniert_Click()
{
    // Remembers the picked entry so that the next add/change replaces it instead of appending.
    benutzer_eintrag = cboBenutzerdefiniert->currentText();
    txtBenutzerEdit->setText(benutzer_eintrag);
}

void FrmProjekt::btnBenutzerCompiler_Click()
{
    const QString pfad =
        datei_oeffnen_dialog(this, QStringLiteral("*.exe|*.exe"), QStringLiteral("Compiler/Interpreter suchen"), QString());
    if (pfad.isEmpty()) {
        dialoge::hinweis(QStringLiteral("Kein Compiler/Interpreter ausgewählt!"));
        return;
    }
    txtBenutzerEdit->setText(pfad);
    einstellungen_geaendert = true;
}

void FrmProjekt::btnBenutzerOK_Click()
{
    einstellungen_geaendert = true;
    const QString neu = txtBenutzerEdit->text();
    if (neu.isEmpty()) {
        dialoge::hinweis(QStringLiteral("Kein Compiler/Interpreter zum Hinzufügen vorhanden!"));
        return;
    }
    // Exact, case-sensitive match on the entry last picked. E.g. picking "a.exe" and editing it to
    // "b.exe" removes "a.exe" and appends "b.exe" at the end. Clearing benutzer_eintrag makes a
    // second click append, and text already in the list is appended again.
    const int alt = cboBenutzerdefiniert->findText(benutzer_eintrag, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (alt >= 0) {
        cboBenutzerdefiniert->removeItem(alt);
        benutzer_eintrag.clear();
    }
    cboBenutzerdefiniert->addItem(neu);
}

void FrmProjekt::btnClean_Click()
{
    // Refused when nothing is selected (index -1) or the selected entry's text is empty.
    if (cboBenutzerdefiniert->currentText().isEmpty() || cboBenutzerdefiniert->currentIndex() < 0) {
        dialoge::hinweis(QStringLiteral("Kein Compiler/Interpreter zum Löschen ausgewählt!"));
        return;
    }
    cboBenutzerdefiniert->removeItem(cboBenutzerdefiniert->currentIndex());
    einstellungen_geaendert = true;
}

void FrmProjekt::standardsyntax(const QString &name)
{
    // "<none>" and a name that is no mode colour nothing, as "Text" does.
    if (!modus_setzen(name))
        modus_setzen(QStringLiteral("Text"));
}

void FrmProjekt::standardsyntaxliste_einlesen()
{
    cboSyntax->addItems(standardsprachen());
    cboSyntax->setCurrentIndex(-1);  // no choice shown until the user makes one
}

void FrmProjekt::syntax_dateien_einlesen_auswahl()
{
    // The three files that built-in modes load are not offered as user syntaxes.
    const QStringList eingebaut = {QStringLiteral("php.snx"), QStringLiteral("purebasic.snx"),
                                   QStringLiteral("rapidq.snx")};
    const QDir ordner(programmordner::pfad(QStringLiteral("syntax")));
    // Files only, sorted by name ignoring case; the selection is cleared afterwards so no user
    // syntax appears chosen.
    for (const QString &name :
         ordner.entryList({QStringLiteral("*.snx")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (!eingebaut.contains(name))
            cboSyntaxdateien->addItem(name);
    cboSyntaxdateien->setCurrentIndex(-1);
}
