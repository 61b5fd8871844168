/*
 * Builds and runs a script console: a JavaScript editor above an optional output pane, a draggable
 * bar between them, a floating parameter panel, and menus whose actions the toolbar buttons
 * trigger. The status label holds the script's file path, and script_geaendert marks unsaved
 * edits; new, open, quit and close first go through mnuDateiSave_Click. A run resets the SCKonsole
 * host, adds code, then starts Main through scriptkonvention or a named procedure with the
 * parameter boxes as arguments; a failure is appended to the output pane. Form_Resize lays out in
 * twips from m_splitter_oben, which the splitter drag and the limits in splitter_begrenzt keep.
 */
#include "explorer/frmscriptkonsole.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include <Qsci/qsciscintilla.h>

#include "editor/leistenbilder.h"
#include "explorer/scriptkonvention.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/dialogdienst.h"
#include "platform/einzelform.h"
#include "platform/masse.h"
#include "platform/programmordner.h"
#include "platform/vordergrund.h"
#include "platform/werkzeugleiste.h"
#include "platform/ziehleiste.h"
#include "shell/gemeinsam.h"
#include "shell/iconspeicher.h"

KORVANE_EINZELFORM(FrmScriptkonsole, frmScriptkonsole)

const QString FrmScriptkonsole::HINWEIS_PROZEDUR = QStringLiteral("Prozedurname für allgemeines Script eingeben");

namespace {

const QString kTitel = QStringLiteral("Scriptkonsole");
// Description and pattern separated by a bar; both open and save pass it to the dialog service as
// the file filter.
const QString kFilter = QStringLiteral("JavaScript (*.js)|*.js");
// Goes between the existing output and a new error message in fehler_melden; it uses CRLF because
// ausgabe_text returns CRLF, and ausgabe_setzen turns it back into LF.
const QString kTrennlinie = QStringLiteral("\r\n--------------------\r\n");
// Window size in twips; Form_Load converts it with twips_zu_pixel before resizing.
constexpr int kBreite = 10500;
constexpr int kHoehe = 7500;
constexpr int kBalken = 60;          // height of the splitter bar
// Used only while m_splitter_oben is not set: the bar then starts at the area height minus this
// value, before the limits.
constexpr int kAusgabeHoehe = 1800;  // first height of the output pane
// The field widths follow from it: a line edit starts at 1200 and is 4000 - 1290 = 2710 twips
// wide, leaving 90 on the right.
constexpr int kParameterBreite = 4000;
// Rows advance by kZeile + 60 = 390 twips in parameter_anlegen.
constexpr int kZeile = 330;          // height of a parameter row

// A toolbar row: what the button shows and the menu entry it runs.
struct Taste : werkzeugleiste::Knopf {
    // Member pointer to the action field; toolbar_klick applies it to this, so the action must
    // already exist, which menues_anlegen ensures before any click.
    QAction *FrmScriptkonsole::*eintrag = nullptr;
};

// Row order is button order; each key also picks the image through werkzeugleiste::schluessel and
// is how toolbar_klick finds the row back.
const Taste LEISTE[] = {
    {{"ende", "Scriptkonsole beenden"}, &FrmScriptkonsole::mnuDateiEnde},
    {{"new", "neues Script"}, &FrmScriptkonsole::mnuDateiNew},
    {{"open", "Script öffnen"}, &FrmScriptkonsole::mnuDateiOpen},
    {{"save", "Script speichern"}, &FrmScriptkonsole::mnuDateiSave},
    {{"saveas", "Script speichern als"}, &FrmScriptkonsole::mnuDateiSaveAs},
    {},
    {{"cut", "markierten Text ausschneiden"}, &FrmScriptkonsole::mnuBearbeitenAusschneiden},
    {{"copy", "markierten Text kopieren"}, &FrmScriptkonsole::mnuBearbeitenKopieren},
    {{"paste", "Text einfügen"}, &FrmScriptkonsole::mnuBearbeitenEinfuegen},
    {},
    {{"undo", "Rückgängig"}, &FrmScriptkonsole::mnuBearbeitenUndo},
    {{"redo", "Wiederherstellen"}, &FrmScriptkonsole::mnuBearbeitenRedo},
    {},
    {{"run_scriptkonsole", "Editor-Script - Rückgabe in die Script-Konsole"}, &FrmScriptkonsole::mnuRunKonsole},
    {{"run_editor", "Editor-Script - Rückgabe in den Code-Editor"}, &FrmScriptkonsole::mnuRunEditor},
    {},
    {{"run_allgemein", "allgemeines Script ausführen"}, &FrmScriptkonsole::mnuRunAllgemein},
};

}  // namespace

// Text for "Neues Editorscript": a Main(wert, mode) whose mode 0 writes into the code editor's
// selection and mode 1 into this console's output pane, lines joined with CRLF.
QString FrmScriptkonsole::editorscript_vorlage()
{
    return QStringList{
        QStringLiteral("function Main(wert, mode) {"),
        QString(),
        QStringLiteral("  switch (mode) {"),
        QStringLiteral("    case 0:    // TEXTRÜCKGABE IN DEN CODE-EDITOR"),
        QStringLiteral("      Codeeditor.Show();"),
        QStringLiteral("      Codeeditor.txtEdit.SelText = \"<code>\" + wert + \"<code>\"; break;"),
        QStringLiteral("    case 1:    // TEXTRÜCKGABE IN DIE SCRIPTKONSOLE"),
        QStringLiteral("      Scriptkonsole.Show();"),
        QStringLiteral("      Scriptkonsole.Caption = \"Scriptkonsole\";"),
        QStringLiteral("      Scriptkonsole.ScriptDebug.text = \"<code>\" + wert + \"<code>\"; break;"),
        QStringLiteral("  }"),
        QString(),
        QStringLiteral("}"),
    }.join(QStringLiteral("\r\n"));
}

// setCentralWidget must come before parameter_anlegen, which places the panel on centralWidget();
// sizing, colours and the first layout happen later in Form_Load.
FrmScriptkonsole::FrmScriptkonsole()
{
    setWindowTitle(kTitel);
    auto *mitte = new QWidget(this);
    setCentralWidget(mitte);

    ToolbarScriptkonsole = new QToolBar(this);
    ToolbarScriptkonsole->setMovable(false);
    addToolBar(Qt::TopToolBarArea, ToolbarScriptkonsole);

    ScriptEdit = new CodeEditor(mitte);
    // The font is read, its name changed and set back, so its other settings stay as the editor
    // had them.
    EditorFont schrift = ScriptEdit->Font();
    schrift.Name = QStringLiteral("Courier New");
    ScriptEdit->SetFont(schrift);
    ScriptEdit->SetSyntaxLanguage(QStringLiteral("JavaScript"));
    // The edit menu is the editor's only pop-up menu.
    ScriptEdit->scintilla()->setContextMenuPolicy(Qt::NoContextMenu);
    ScriptEdit->scintilla()->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    // Any change in the editor marks the script unsaved; datei_setzen and the save paths clear it
    // again.
    connect(ScriptEdit, &CodeEditor::Change, this, [] { script_geaendert = true; });
    // Button code 2 opens the edit menu at the mouse, standing in for the context menu switched
    // off above.
    connect(ScriptEdit, &CodeEditor::MouseDown, this, [this](int taste, int, int, int) {
        if (taste == 2)
            mnuBearbeiten->popup(QCursor::pos());
    });

    // The output pane is a code-editor control as well: what a script writes there, a
    // line of megabytes among it, is laid out only where it shows, as in an editor window
    // (a plain text box laid out such a line whole, for minutes).
    ScriptDebug = new CodeEditor(mitte);
    // Pale yellow behind blue text; lines end in LF, as the text is kept.
    ScriptDebug->SetColorAt(0, 0xE1FFFE);
    ScriptDebug->SetColorAt(4, 0xFF0000);
    // New lines in the pane are LF, matching the LF-only text ausgabe_setzen stores.
    ScriptDebug->scintilla()->SendScintilla(QsciScintillaBase::SCI_SETEOLMODE, QsciScintillaBase::SC_EOL_LF);
    ScriptDebug->scintilla()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Pane and bar start hidden; ausgabe_zeigen shows or hides both together, and Form_Resize
    // picks its layout from whether ScriptDebug is hidden.
    ScriptDebug->hide();
    picSplitterDebug = new Ziehleiste(Qt::Horizontal, mitte);
    picSplitterDebug->hide();
    // Press, move and release of the bar drive the drag in the splitter_ methods.
    connect(picSplitterDebug, &Ziehleiste::gedrueckt, this, &FrmScriptkonsole::splitter_gedrueckt);
    connect(picSplitterDebug, &Ziehleiste::bewegt, this, &FrmScriptkonsole::splitter_bewegt);
    connect(picSplitterDebug, &Ziehleiste::losgelassen, this, &FrmScriptkonsole::splitter_losgelassen);

    // kUnbenannt in the label marks a script with no file: mnuDateiSave_Click compares against it
    // to decide on Save As.
    lblDatei = new QLabel(kUnbenannt);
    statusBar()->addWidget(lblDatei, 1);

    parameter_anlegen();
    menues_anlegen();
}

FrmScriptkonsole::~FrmScriptkonsole() = default;

void FrmScriptkonsole::menues_anlegen()
{
    mnuDatei = menuBar()->addMenu(QStringLiteral("&Datei"));
    mnuDateiNew = mnuDatei->addAction(QStringLiteral("&Neu"), this, &FrmScriptkonsole::mnuDateiNew_Click);
    mnuDateiNewEditor =
        mnuDatei->addAction(QStringLiteral("Neues &Editorscript"), this, &FrmScriptkonsole::mnuDateiNewEditor_Click);
    mnuDateiOpen = mnuDatei->addAction(QStringLiteral("Ö&ffnen ..."), this, &FrmScriptkonsole::mnuDateiOpen_Click);
    mnuDateiSave = mnuDatei->addAction(QStringLiteral("&Speichern"), this, [this] { mnuDateiSave_Click(); });
    mnuDateiSaveAs = mnuDatei->addAction(QStringLiteral("Speichern als ..."), this, [this] { mnuDateiSaveAs_Click(); });
    mnuDateiEnde = mnuDatei->addAction(QStringLiteral("&Ende"), this, &FrmScriptkonsole::mnuDateiEnde_Click);

    mnuBearbeiten = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    mnuBearbeitenUndo = mnuBearbeiten->addAction(QStringLiteral("&Rückgängig"), this, [this] { ScriptEdit->UndoEdit(); });
    mnuBearbeitenRedo =
        mnuBearbeiten->addAction(QStringLiteral("&Wiederherstellen"), this, [this] { ScriptEdit->RedoEdit(); });
    // Builds one slot per editor command; the selection is read when the menu entry runs, not when
    // the menu is built.
    auto befehl = [this](EditorCommand c) {
        return [this, c] { ScriptEdit->RunEditorCommand(c, ScriptEdit->SelText()); };
    };
    mnuBearbeitenAusschneiden = mnuBearbeiten->addAction(QStringLiteral("&Ausschneiden"), this, befehl(cmdCut));
    mnuBearbeitenKopieren = mnuBearbeiten->addAction(QStringLiteral("&Kopieren"), this, befehl(cmdCopy));
    mnuBearbeitenEinfuegen = mnuBearbeiten->addAction(QStringLiteral("&Einfügen"), this, befehl(cmdPaste));

    mnuAusfuehren = menuBar()->addMenu(QStringLiteral("&Ausführen"));
    // The target constant tells the script where Main's result goes and is passed on to
    // objekt_hinzufuegen and main_starten.
    mnuRunEditor = mnuAusfuehren->addAction(QStringLiteral("R&un Editor-Script - Rückgabe in Code-Editor"), this,
                                            [this] { SC_run_editor(scriptkonvention::CODEEDITOR); });
    mnuRunKonsole = mnuAusfuehren->addAction(QStringLiteral("Ru&n Editor-Script - Rückgabe in Script-Konsole"), this,
                                             [this] { SC_run_editor(scriptkonvention::SCRIPTKONSOLE); });
    mnuRunAllgemein =
        mnuAusfuehren->addAction(QStringLiteral("&Run Script allgemein"), this, &FrmScriptkonsole::SC_run_allgemein);

    mnuFenster = menuBar()->addMenu(QStringLiteral("&Fenster"));
    mnuFensterVordergrund = mnuFenster->addAction(QStringLiteral("im Vordergrund halten"), this,
                                                  [this] { mnuFensterVordergrund_Click(true); });
    mnuFensterVordergrundNein = mnuFenster->addAction(QStringLiteral("nicht im Vordergrund halten"), this,
                                                      [this] { mnuFensterVordergrund_Click(false); });
    // The group makes the two on-top entries exclusive checks; mnuFensterVordergrund_Click also
    // sets both checks itself.
    auto *gruppe = new QActionGroup(this);
    for (QAction *a : {mnuFensterVordergrund, mnuFensterVordergrundNein}) {
        a->setCheckable(true);
        gruppe->addAction(a);
    }
    mnuFensterAusgabe = mnuFenster->addAction(QStringLiteral("Ausgabe ein/aus"), this,
                                              &FrmScriptkonsole::mnuFensterAusgabe_Click);
    // Its check is also set by ausgabe_zeigen, so it follows the pane when an error shows it.
    mnuFensterAusgabe->setCheckable(true);
    // A real switch: on while checked, off again by a second click.
    mnuFensterDebugClear = mnuFenster->addAction(QStringLiteral("Ausgabe löschen nach Run ohne Fehler"));
    // No slot: nach_erfolg reads the check after each successful run.
    mnuFensterDebugClear->setCheckable(true);
    mnuFensterParameter = mnuFenster->addAction(QStringLiteral("Parameter ..."), this,
                                                &FrmScriptkonsole::mnuFensterParameter_Click);
}

// Builds the floating panel in twips: a header strip PARAMETER_ZU high with a fold arrow, title
// and close image, then three labelled parameter boxes and the procedure box below, and leaves it
// hidden.
void FrmScriptkonsole::parameter_anlegen()
{
    QWidget *mitte = centralWidget();
    picParameter = new QFrame(mitte);
    // The cast holds because picParameter was created as a QFrame on the line before.
    static_cast<QFrame *>(picParameter)->setFrameStyle(QFrame::Box | QFrame::Plain);
    picParameter->setAutoFillBackground(true);
    picParameterLabel = new QWidget(picParameter);
    picParameterLabel->setAutoFillBackground(true);
    // The header takes the palette's highlight colours so it reads as a title bar.
    QPalette kopf = picParameterLabel->palette();
    kopf.setColor(QPalette::Window, kopf.color(QPalette::Highlight));
    kopf.setColor(QPalette::WindowText, kopf.color(QPalette::HighlightedText));
    picParameterLabel->setPalette(kopf);
    picParameterLabel->setCursor(Qt::SizeAllCursor);
    auto *titel = new QLabel(QStringLiteral("Parameter"), picParameterLabel);
    imgPfeil1 = new QLabel(picParameterLabel);
    imgPfeil1->setPixmap(iconspeicher()->imgPfeilOben->pixmap());
    imgPfeil1->setCursor(Qt::PointingHandCursor);
    Image11 = new QLabel(picParameterLabel);
    Image11->setPixmap(leistenbilder::schliessen(false));
    Image11->setScaledContents(true);
    Image11->setCursor(Qt::PointingHandCursor);
    masse::platzieren(picParameterLabel, 0, 0, kParameterBreite, PARAMETER_ZU);
    masse::platzieren(imgPfeil1, 30, 0, PARAMETER_ZU, PARAMETER_ZU);
    masse::platzieren(titel, 300, 0, 2000, PARAMETER_ZU);
    // A square PARAMETER_ZU - 30 wide, inset 15 twips from the header's top and right edge.
    masse::platzieren(Image11, kParameterBreite - PARAMETER_ZU - 15, 15, PARAMETER_ZU - 30, PARAMETER_ZU - 30);

    txtParameter1 = new QLineEdit(picParameter);
    txtParameter2 = new QLineEdit(picParameter);
    txtParameter3 = new QLineEdit(picParameter);
    // Starts with the hint text in grey.
    txtProzedur = new QLineEdit(HINWEIS_PROZEDUR, picParameter);
    QPalette grau = txtProzedur->palette();
    grau.setColor(QPalette::Text, QColor(128, 128, 128));
    txtProzedur->setPalette(grau);
    // Row i starts at PARAMETER_ZU + 90 + i * 390; after three rows the procedure box sits at
    // PARAMETER_ZU + 1260.
    int oben = PARAMETER_ZU + 90;
    const QLineEdit *felder[] = {txtParameter1, txtParameter2, txtParameter3};
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(QStringLiteral("Parameter %1").arg(i + 1), picParameter);
        masse::platzieren(l, 90, oben, 1100, kZeile);
        // felder holds const pointers, so the cast is needed to place them.
        masse::platzieren(const_cast<QLineEdit *>(felder[i]), 1200, oben, kParameterBreite - 1290, kZeile);
        oben += kZeile + 60;
    }
    masse::platzieren(txtProzedur, 90, oben, kParameterBreite - 180, kZeile);
    // Full open height at the origin; mnuFensterParameter_Click moves it to the right edge each
    // time it is shown.
    masse::platzieren(picParameter, 0, 0, kParameterBreite, PARAMETER_OFFEN);
    picParameter->hide();

    // Header parts and the procedure box send their events to eventFilter, which turns them into
    // clicks, drags and the hint clearing.
    for (QObject *o : {static_cast<QObject *>(picParameterLabel), static_cast<QObject *>(titel),
                       static_cast<QObject *>(imgPfeil1), static_cast<QObject *>(Image11),
                       static_cast<QObject *>(txtProzedur)})
        o->installEventFilter(this);
}

void FrmScriptkonsole::Form_Load()
{
    // A fresh load starts with no unsaved edits.
    script_geaendert = false;
    const QRect bildschirm = QGuiApplication::primaryScreen()->availableGeometry();
    resize(masse::twips_zu_pixel(kBreite), masse::twips_zu_pixel(kHoehe));
    // Centres on the available area of the primary screen: its centre minus half the window size.
    move(bildschirm.center() - QPoint(width() / 2, height() / 2));
    ScriptEdit->SetColorAt(0, 0xE1FFFE);
    ScriptEdit->SetColorAt(26, 0xE1FFFE);
    ScriptEdit->SetColorAt(27, 0xFF8080);
    // Starts as not kept on top, matching a fresh window.
    mnuFensterVordergrundNein->setChecked(true);
    mnuFensterVordergrund->setChecked(false);
    IconsScripteditor();
    // When scriptkonsole_value is set, the output pane opens with the window; ausgabe_zeigen then
    // lays out itself.
    if (scriptkonsole_value)
        ausgabe_zeigen(true);
    // Needed also without the pane, so the editor fills the area at the new size.
    Form_Resize();
}

void FrmScriptkonsole::IconsScripteditor()
{
    // Each button calls toolbar_klick with its row's key; images are 18×18 and come from the same
    // keys.
    werkzeugleiste::fuellen(ToolbarScriptkonsole, LEISTE, [this](const QString &k) { toolbar_klick(k); },
                            werkzeugleiste::Aussehen{QSize(18, 18),
                                                     leistenbilder::bildliste(werkzeugleiste::schluessel(LEISTE))});
}

void FrmScriptkonsole::toolbar_klick(const QString &schluessel)
{
    // An unknown key finds no row and does nothing; a found row triggers its menu action, so
    // button and menu share one path.
    if (const Taste *t = werkzeugleiste::zeile(LEISTE, schluessel))
        (this->*t->eintrag)->trigger();
}

// --- Files ------------------------------------------------------------------------------

void FrmScriptkonsole::datei_setzen(const QString &pfad)
{
    // The label keeps the full path for later saves; the title shows only the file name, or
    // kUnbenannt for a new script.
    lblDatei->setText(pfad);
    setWindowTitle(kTitel + QStringLiteral(" - ")
                   + (pfad == kUnbenannt ? kUnbenannt : QFileInfo(pfad).fileName()));
    script_geaendert = false;
}

bool FrmScriptkonsole::vorher_speichern()
{
    // Asks nothing: with edits, it saves at once; a cancelled Save As or a failed write returns
    // false, and neu then leaves the editor as it is.
    return !script_geaendert || mnuDateiSave_Click() == Speichern::Gespeichert;
}

// No loads without saving; Yes continues only when the save returns Gespeichert.
bool FrmScriptkonsole::vor_dem_laden()
{
    // Yes saves; a save that did not happen keeps the script in place of the file.
    return !script_geaendert
        || !dialoge::frage_ja(QStringLiteral("Script-Editor: Noch nicht gespeichert !\r\nÄnderungen jetzt speichern ?"),
                              QStringLiteral("Speicherabfrage"))
        || mnuDateiSave_Click() == Speichern::Gespeichert;
}

void FrmScriptkonsole::neu(const QString &text)
{
    if (!vorher_speichern())
        return;
    ScriptEdit->SetText(text);
    ScriptEdit->SetEncoding(textdatei::Kodierung::Utf8);
    // Comes after SetText, so the flag ends false whatever the editor reported while being filled.
    datei_setzen(kUnbenannt);
}

void FrmScriptkonsole::mnuDateiNew_Click()
{
    neu(QString());
}

void FrmScriptkonsole::mnuDateiNewEditor_Click()
{
    neu(editorscript_vorlage());
}

void FrmScriptkonsole::mnuDateiOpen_Click()
{
    if (!vor_dem_laden())
        return;
    // The dialog starts in the program folder; an empty path is a cancelled dialog and gets the
    // same notice as a failed load.
    dialoge::Dateiwahl wahl;
    wahl.ordner = programmordner::ordner();
    wahl.filter = kFilter;
    const QString pfad = dialoge::dienst().datei_oeffnen(wahl);
    if (pfad.isEmpty() || !ScriptEdit->LoadFromFile(pfad)) {
        dialoge::hinweis(QStringLiteral("Datei nicht geöffnet !"));
        return;
    }
    datei_setzen(pfad);
}

// For loads started from outside the menu: the title takes the given name rather than the file
// name, so datei_setzen is not used and its three steps are done here.
bool FrmScriptkonsole::script_laden(const QString &pfad, const QString &name)
{
    if (!vor_dem_laden())
        return false;
    if (!ScriptEdit->LoadFromFile(pfad)) {
        dialoge::hinweis(QStringLiteral("Datei nicht geöffnet !"));
        return false;
    }
    lblDatei->setText(pfad);
    setWindowTitle(kTitel + QStringLiteral(" - ") + name);
    script_geaendert = false;
    return true;
}

void FrmScriptkonsole::schreiben_nach(const QString &pfad, bool *ok)
{
    // Scripts are written as UTF-8, whatever encoding the file was read in.
    ScriptEdit->SetEncoding(textdatei::Kodierung::Utf8);
    *ok = ScriptEdit->SaveToFile(pfad, false);
}

FrmScriptkonsole::Speichern FrmScriptkonsole::mnuDateiSave_Click()
{
    // A script with no file goes to Save As, and its result is returned unchanged.
    if (lblDatei->text() == kUnbenannt)
        return mnuDateiSaveAs_Click();
    bool ok = false;
    schreiben_nach(lblDatei->text(), &ok);
    if (!ok) {
        dialoge::hinweis(QStringLiteral("Datei konnte nicht gespeichert werden !"));
        return Speichern::Fehlgeschlagen;
    }
    script_geaendert = false;
    return Speichern::Gespeichert;
}

// Starts in the program's scripts folder with js as default extension and asks before overwriting;
// a cancelled dialog returns Abgebrochen, a failed write Fehlgeschlagen, both after the notice.
FrmScriptkonsole::Speichern FrmScriptkonsole::mnuDateiSaveAs_Click()
{
    dialoge::Dateiwahl wahl;
    wahl.ordner = programmordner::pfad(QStringLiteral("scripts"));
    wahl.filter = kFilter;
    wahl.standardendung = QStringLiteral("js");
    wahl.ueberschreiben_fragen = true;
    const QString pfad = dialoge::dienst().datei_speichern(wahl);
    bool ok = false;
    if (!pfad.isEmpty())
        schreiben_nach(pfad, &ok);
    if (!ok) {
        dialoge::hinweis(QStringLiteral("Datei wurde nicht gespeichert !"));
        return pfad.isEmpty() ? Speichern::Abgebrochen : Speichern::Fehlgeschlagen;
    }
    datei_setzen(pfad);
    return Speichern::Gespeichert;
}

void FrmScriptkonsole::mnuDateiEnde_Click()
{
    // A save that fails to write keeps the console; a cancelled dialog is a choice.
    if (script_geaendert && mnuDateiSave_Click() == Speichern::Fehlgeschlagen)
        return;
    if (dialoge::frage_ja(QStringLiteral("Scripteditor beenden?")))
        frmScriptkonsole_entladen();
}

// Same rule as quitting but without the question; false only when a write failed, which closeEvent
// turns into ignoring the close.
bool FrmScriptkonsole::schliessen()
{
    if (script_geaendert && mnuDateiSave_Click() == Speichern::Fehlgeschlagen)
        return false;
    frmScriptkonsole_entladen();
    return true;
}

void FrmScriptkonsole::closeEvent(QCloseEvent *e)
{
    if (schliessen())
        e->accept();
    else
        e->ignore();
}

// --- Runs -------------------------------------------------------------------------------

void FrmScriptkonsole::SC_reset()
{
    SCKonsole.Reset();
}

void FrmScriptkonsole::SC_compile_allgemein(const QString &code)
{
    SCKonsole.AddCode(code);
}

void FrmScriptkonsole::SC_compile_editor(const QString &ziel)
{
    // The target object is added to the host before the editor's code is.
    scriptkonvention::objekt_hinzufuegen(SCKonsole, ziel);
    SCKonsole.AddCode(ScriptEdit->Text());
}

// Each run starts from a reset host, so code from an earlier run does not remain.
void FrmScriptkonsole::SC_run_editor(const QString &ziel)
{
    SC_reset();
    SC_compile_editor(ziel);
    SkriptHost::Fehler f;
    if (!scriptkonvention::main_starten(SCKonsole, ziel, &f)) {
        fehler_melden(f);
        return;
    }
    nach_erfolg();
}

void FrmScriptkonsole::SC_run_allgemein()
{
    // Only emptiness counts here; spaces are content.
    const bool p1 = !txtParameter1->text().isEmpty();
    const bool p2 = !txtParameter2->text().isEmpty();
    const bool p3 = !txtParameter3->text().isEmpty();
    QString regel;
    // The four rejected patterns are exactly those with a filled box after an empty one; e.g.
    // boxes 1 and 3 filled, 2 empty, gives the third message and no run.
    if (!p1 && p2 && p3)
        regel = QStringLiteral("Der Parameter 1 darf nicht leer sein, wenn Parameter 2 und Parameter 3 Inhalte haben!");
    else if (!p1 && !p2 && p3)
        regel = QStringLiteral("Der Parameter 1 und Parameter 2 dürfen nicht leer sein, wenn Parameter 3 Inhalt hat!");
    else if (p1 && !p2 && p3)
        regel = QStringLiteral("Der Parameter 2 darf nicht leer sein, wenn Parameter 1 und Parameter 3 Inhalte haben!");
    else if (!p1 && p2 && !p3)
        regel = QStringLiteral("Der Parameter 1 darf nicht leer sein, wenn Parameter 2 Inhalt hat!");
    if (!regel.isEmpty()) {
        dialoge::hinweis(regel, dialoge::Symbol::Kritisch);
        return;
    }
    SC_reset();
    SC_compile_allgemein(ScriptEdit->Text());
    // The boxes are filled from the left; each goes in as itself, read and written
    // through its text.
    QVariantList argumente;
    // With gaps ruled out, the last filled box gives the count: boxes 1 and 2 filled gives 2
    // arguments.
    const int anzahl = p3 ? 3 : p2 ? 2 : p1 ? 1 : 0;
    QLineEdit *felder[] = {txtParameter1, txtParameter2, txtParameter3};
    for (int i = 0; i < anzahl; ++i)
        argumente << SCKonsole.Textobjekt(felder[i], "text");
    SkriptHost::Fehler f;
    // The procedure name is taken from the box with surrounding spaces removed.
    if (!SCKonsole.Run(txtProzedur->text().trimmed(), argumente, &f)) {
        fehler_melden(f);
        return;
    }
    nach_erfolg();
}

void FrmScriptkonsole::fehler_melden(const SkriptHost::Fehler &f)
{
    const QString meldung = scriptkonvention::fehlermeldung(f);
    const QString alt = ausgabe_text();
    // Errors accumulate: an empty pane gets the message alone, otherwise old text, separator and
    // message.
    ausgabe_setzen(alt.isEmpty() ? meldung : alt + kTrennlinie + meldung);
    // The pane opens on an error even if the user had closed it.
    if (ScriptDebug->isHidden())
        ausgabe_zeigen(true);
}

void FrmScriptkonsole::nach_erfolg()
{
    // Clears only after a run without error, and only while the menu switch is checked.
    if (mnuFensterDebugClear->isChecked())
        ausgabe_setzen(QString());
}

// --- Output pane --------------------------------------------------------------------------

QString FrmScriptkonsole::ausgabe_text() const
{
    // The pane stores LF; callers get CRLF, the form kTrennlinie and error messages use.
    return ScriptDebug->Text().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void FrmScriptkonsole::ausgabe_setzen(const QString &text)
{
    QString t = text;
    // CRLF first, then lone CR: the other order would turn "a\r\nb" into "a\n\nb".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Without undo, as a text box set anew: a history of outputs would hold every megabyte.
    // (Emptied afterwards, not left uncollected: the control then reports a deletion without
    // its text, which its accessibility cannot take.)
    ScriptDebug->SetText(t);
    ScriptDebug->scintilla()->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
}

void FrmScriptkonsole::ausgabe_zeigen(bool an)
{
    // Pane, bar and menu check change together, then the layout follows.
    ScriptDebug->setVisible(an);
    picSplitterDebug->setVisible(an);
    mnuFensterAusgabe->setChecked(an);
    Form_Resize();
}

void FrmScriptkonsole::mnuFensterAusgabe_Click()
{
    // Shows a hidden pane, hides a shown one.
    ausgabe_zeigen(ScriptDebug->isHidden());
}

void FrmScriptkonsole::mnuFensterVordergrund_Click(bool oben)
{
    // The menu checks are set here too, since both entries route through this method.
    vordergrund::halten(this, oben);
    mnuFensterVordergrund->setChecked(oben);
    mnuFensterVordergrundNein->setChecked(!oben);
}

// --- Layout and splitter ---------------------------------------------------------------------

void FrmScriptkonsole::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    // Layout in twips is redone after Qt has applied the new size.
    Form_Resize();
}

void FrmScriptkonsole::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    Form_Resize();
}

int FrmScriptkonsole::splitter_begrenzt(int oben) const
{
    // The bar stays 400 twips below the toolbar and 360 above the lower edge.
    const int h = masse::hoehe(centralWidget());
    // The upper limit is applied first and the lower last, so in an area too small for both the
    // bar sits at SPLITTER_ABSTAND_OBEN.
    return qMax(SPLITTER_ABSTAND_OBEN, qMin(oben, h - SPLITTER_ABSTAND_UNTEN));
}

void FrmScriptkonsole::splitter_setzen(int oben)
{
    m_splitter_oben = splitter_begrenzt(oben);
}

void FrmScriptkonsole::Form_Resize()
{
    QWidget *mitte = centralWidget();
    const int b = masse::breite(mitte), h = masse::hoehe(mitte);
    if (ScriptDebug->isHidden()) {
        masse::platzieren(ScriptEdit, 0, 0, b, h);
    } else {
        // A value of 0 or less means no place yet: with h = 6000 the bar starts at 6000 - 1800 =
        // 4200, then is clamped.
        const int oben = splitter_begrenzt(m_splitter_oben > 0 ? m_splitter_oben : h - kAusgabeHoehe);
        // Until the window shows, its area has no size of its own: the bar's first place is
        // taken from the area as it shows. After that the bar keeps the place it was given
        // and only shows within the limits: kept from a window shrunk to a strip, the limits
        // would leave the editor a sliver that no later resize gives back.
        if (isVisible() && m_splitter_oben <= 0)
            m_splitter_oben = oben;
        // Editor above the bar, bar kBalken high, pane in the rest: with h = 6000 and bar at 4200
        // the pane starts at 4260 and is 1740 high.
        masse::platzieren(ScriptEdit, 0, 0, b, oben);
        masse::platzieren(picSplitterDebug, 0, oben, b, kBalken);
        masse::platzieren(ScriptDebug, 0, oben + kBalken, b, h - oben - kBalken);
    }
    // Keeps the floating panel above the widgets just placed.
    picParameter->raise();
}

void FrmScriptkonsole::splitter_gedrueckt(QPoint p)
{
    m_ziehen = true;
    // Offset between the grab point and the bar's top, so the bar does not jump to the mouse while
    // dragging.
    m_griff = masse::pixel_zu_twips(p.y()) - masse::oben(picSplitterDebug);
}

void FrmScriptkonsole::splitter_bewegt(QPoint p)
{
    if (!m_ziehen)
        return;
    // Live, without the limits: they apply on release.
    const int oben = masse::pixel_zu_twips(p.y()) - m_griff;
    // Editor and pane follow the bar on each move.
    const int b = masse::breite(centralWidget()), h = masse::hoehe(centralWidget());
    masse::platzieren(picSplitterDebug, 0, oben, b, kBalken);
    masse::platzieren(ScriptEdit, 0, 0, b, oben);
    masse::platzieren(ScriptDebug, 0, oben + kBalken, b, h - oben - kBalken);
}

void FrmScriptkonsole::splitter_losgelassen(QPoint p)
{
    if (!m_ziehen)
        return;
    // The last move places the bar; its clamped top is then stored and Form_Resize applies the
    // limits.
    splitter_bewegt(p);
    m_ziehen = false;
    splitter_setzen(masse::oben(picSplitterDebug));
    Form_Resize();
}

// --- Parameter panel ------------------------------------------------------------------------

void FrmScriptkonsole::mnuFensterParameter_Click()
{
    // The menu entry toggles: a shown panel is hidden.
    if (!picParameter->isHidden()) {
        picParameter->hide();
        return;
    }
    const int rechts = masse::breite(centralWidget());
    // Placed against the right edge of the area, at the editor's top.
    masse::setze_links(picParameter, rechts - masse::breite(picParameter));
    masse::setze_oben(picParameter, masse::oben(ScriptEdit));
    picParameter->show();
    picParameter->raise();
}

void FrmScriptkonsole::parameter_ziehen_start(QPoint global)
{
    m_parameter_ziehen = true;
    // Global coordinates, so moving the panel does not shift the reference point.
    m_parameter_griff = global;
}

void FrmScriptkonsole::parameter_ziehen(QPoint global)
{
    if (!m_parameter_ziehen)
        return;
    // Moves by the mouse's pixel delta since the last event, then takes the new point as
    // reference.
    picParameter->move(picParameter->pos() + (global - m_parameter_griff));
    m_parameter_griff = global;
}

void FrmScriptkonsole::imgPfeil1_Click()
{
    // Taller than the header means open: it folds to the header or opens to full height, and the
    // arrow shows the other state.
    const bool offen = masse::hoehe(picParameter) > PARAMETER_ZU;
    masse::setze_hoehe(picParameter, offen ? PARAMETER_ZU : PARAMETER_OFFEN);
    Iconspeicher *bilder = iconspeicher();
    imgPfeil1->setPixmap((offen ? bilder->imgPfeilUnten : bilder->imgPfeilOben)->pixmap());
}

void FrmScriptkonsole::Image11_Click()
{
    picParameter->hide();
}

bool FrmScriptkonsole::eventFilter(QObject *watched, QEvent *event)
{
    // Only focus matters for the procedure box; its events always pass on.
    if (watched == txtProzedur) {
        // The hint gives way to what the user types.
        if (event->type() == QEvent::FocusIn && txtProzedur->text() == HINWEIS_PROZEDUR) {
            txtProzedur->clear();
            txtProzedur->setPalette(QPalette());
        }
        return false;
    }
    // Other events reach the filter too: the cast only for a mouse event.
    auto *maus = dynamic_cast<QMouseEvent *>(event);
    if (!maus)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Only the left button; other buttons pass through.
        if (maus->button() != Qt::LeftButton)
            return false;
        if (watched == imgPfeil1)
            imgPfeil1_Click();
        else if (watched == Image11)
            Image11_Click();
        else
            parameter_ziehen_start(maus->globalPosition().toPoint());
        // Left presses on the filtered header parts are consumed; any other spot of the header
        // starts a panel drag.
        return true;
    case QEvent::MouseMove:
        parameter_ziehen(maus->globalPosition().toPoint());
        // Moves are consumed only during a drag.
        return m_parameter_ziehen;
    case QEvent::MouseButtonRelease:
        // Any release ends the drag and is passed on.
        m_parameter_ziehen = false;
        return false;
    default:
        return false;
    }
}
