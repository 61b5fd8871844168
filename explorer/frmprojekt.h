#pragma once
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QVector>
#include <functional>

#include "explorer/ordneransicht.h"
#include "explorer/projektbaum.h"
#include "platform/skripthost.h"

class FrmHaupt;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class Ziehleiste;

// The project explorer: holds every setting in its controls, the window list of open
// editor windows and the project; its Load drives the start of the program, `ende` its end.
class FrmProjekt : public QMainWindow {
    Q_OBJECT
public:
    FrmProjekt();
    ~FrmProjekt() override;

    // --- Window, start and end (frmprojekt.cpp) ------------------------------------------
    void Form_Load();
    void Form_Activate();
    // The exit sequence. Returns false when it stopped because a save that the user
    // confirmed failed; the program then runs on and a later call tries again.
    bool ende();
    void Form_Resize();
    void fokus_auf_projekttab();
    void Navigation();

    // Tests: sees the name of every step of Form_Load before it runs.
    static std::function<void(const QString &)> &ladebeobachter();

    // Main tab control and the frame with the window list.
    QTabWidget *SSTab1 = nullptr;
    QWidget *tabDateien = nullptr, *tabProjekte = nullptr, *tabConfig = nullptr, *tabRun = nullptr,
            *tabPlugins = nullptr;
    QTabWidget *SSTabPlugin = nullptr;
    QWidget *tabProgramme = nullptr, *tabToolbox = nullptr, *tabScripting = nullptr;
    QGroupBox *Frame1 = nullptr;

    // --- Settings (one control per line of drelkam.ini; frmprojekt_einstellungen.cpp) -----
    QLineEdit *txtProjektpfad = nullptr;       // 1
    QLineEdit *txtStartdatei = nullptr;        // 2
    QLineEdit *txtEditorkomponente = nullptr;  // 3
    QLineEdit *txtDateiendungen = nullptr;     // 4
    QLineEdit *txtCodeBrowser = nullptr;       // 5
    QLineEdit *txtStandardsyntax = nullptr;    // 6
    QLineEdit *txtBenutzerHost = nullptr;      // 7
    QLineEdit *txtRecentanzahl = nullptr;      // 8
    QLineEdit *txtTidy = nullptr;              // 9
    QLineEdit *txtPHP = nullptr;               // 10
    QLineEdit *txtPHPHost = nullptr;           // 11
    QCheckBox *chkPHPHost = nullptr;           // 12
    QLineEdit *txtPureBasic = nullptr;         // 13
    QLineEdit *txtRapidQ = nullptr;            // 14
    QCheckBox *chkFenster = nullptr;           // 15
    QLineEdit *txtFensterspalten = nullptr;    // 16
    QCheckBox *chkRunWait = nullptr;           // 17
    QCheckBox *chkRunSave = nullptr;           // 18
    QCheckBox *chkEditorkomponente = nullptr;  // 19
    QCheckBox *chkEditorfenster = nullptr;     // 20
    QCheckBox *chkSitzung = nullptr;           // 21
    QAction *mnuProjektnotizen = nullptr;      // 22 (checkmark)

    QComboBox *cboBenutzerdefiniert = nullptr;  // lines of compiler.ini
    QLineEdit *txtBenutzerEdit = nullptr;       // user compiler in use; not stored
    QComboBox *cboSyntax = nullptr;             // pick list of the built-in languages
    QComboBox *cboSyntaxdateien = nullptr;      // pick list of the user syntax files
    QPushButton *btnPfad = nullptr, *btnEditorkomponente = nullptr, *btnTidy = nullptr, *btnPHP = nullptr,
                *btnPureBasic = nullptr, *btnRapidQ = nullptr;
    QPushButton *btnINISave = nullptr, *btnINISave2 = nullptr;
    QPushButton *btnBenutzerCompiler = nullptr, *btnBenutzerOK = nullptr, *btnClean = nullptr;
    QString benutzer_eintrag;  // the compiler entry last picked, "" when none

    // Sets the language mode that the name stands for; touches no window.
    void standardsyntax(const QString &name);
    void standardsyntaxliste_einlesen();
    void syntax_dateien_einlesen_auswahl();
    // The settings save. Returns false when it was refused or a file could not be written;
    // the settings then stay marked as changed.
    bool btnINISave_Click();
    void btnBenutzerCompiler_Click();
    void btnBenutzerOK_Click();
    void btnClean_Click();
    void cboBenutzerdefiniert_Click();
    // Columns of the window list: its entries wrap into that many columns (0: one).
    void fensterspalten_setzen(int spalten);

    // --- Window list --------------------------------------------------------------------
    QListWidget *lstFenster = nullptr;

    // --- Project tree, project list, notes (projects: frmprojekt_projekte.cpp) -----------
    QLabel *lblProjekt = nullptr;  // path of the loaded project file, "unbenannt" when none
    ProjektBaum *trvProjekt = nullptr;
    QComboBox *cboProjekte = nullptr;
    QPlainTextEdit *txtTodo = nullptr;        // notes pane
    Ziehleiste *picSplitterProjekt = nullptr;  // between project tree and notes
    Ordneransicht *FileManager = nullptr;     // folder view of "Dateie&n"

    // Project menu (the notes entry mnuProjektnotizen stands with the settings).
    QAction *mnuProjektNeu = nullptr, *mnuProjektOpen = nullptr, *mnuProjektSpeichern = nullptr,
            *mnuProjektSpeichernAls = nullptr, *mnuProjektGruppeHinzu = nullptr, *mnuProjektDateiHinzu = nullptr,
            *mnuProjektDateienHinzu = nullptr, *mnuProjektOrdnerHinzu = nullptr, *mnuProjektStruktur = nullptr,
            *mnuProjektEintragEntfernen = nullptr;
    QMenu *mnuProjekt = nullptr;
    // Group entry row and insertion panel.
    QWidget *gruppenzeile = nullptr;
    QLineEdit *txtGruppe = nullptr;
    QPushButton *btnGruppe = nullptr, *btnAbbruch = nullptr;
    QLineEdit *txtNode = nullptr, *txtPosition = nullptr;
    QListWidget *lstPosition = nullptr;
    QLabel *lblKey = nullptr;
    QPushButton *btnNode = nullptr, *btnProjektLoad = nullptr;
    // Key of the node last clicked in the tree: the parent of added files.
    QString knotenbezug;
    // Relation last clicked in lstPosition (1 last, 2 next, 3 previous, 4 child; 0 none).
    int knotenrelation = 0;

    // Builds the project menu entries, the group row, the insertion panel and the folder
    // view, and connects the tree's events (called once while the window is built).
    void projekte_aufbauen(QMenu *menu);
    void projekte_einlesen();
    // true: the file named in lblProjekt; false: the file chosen in the project list.
    void projekt_laden(bool aus_label);
    // Loads a project file named by a caller (session manager, last session): the save
    // question first, then the label takes the path.
    void projekt_laden_pfad(const QString &pfad);
    void mnuProjektNeu_Click();
    void mnuProjektOpen_Click();
    // Save and save as; false when a file could not be written (a cancelled dialog is
    // reported but is no failure).
    bool mnuProjektSpeichern_Click();
    bool mnuProjektSpeichernAls_Click();
    void mnuProjektnotizen_Click();
    void mnuProjektGruppeHinzu_Click();
    void btnGruppe_Click();
    void btnAbbruch_Click();
    void mnuProjektDateiHinzu_Click();
    void mnuProjektDateienHinzu_Click();
    void mnuProjektOrdnerHinzu_Click();
    void mnuProjektStruktur_Click();
    void mnuProjektEintragEntfernen_Click();
    void lstPosition_Click();
    void btnNode_Click();
    void trvProjekt_Click(QTreeWidgetItem *item);
    void trvProjekt_DblClick(QTreeWidgetItem *item);

    // The folder view starts at the project folder, else at the home folder.
    void ordneransicht_starten();

    // --- Opening from the explorer (frmprojekt_projekte.cpp) --------------------------------
    void switch_projekt_editorkomponente(const QString &pfad);
    void FileManager_Pick(const QString &pfad);
    void letzte_sitzung_oeffnen();
    void lstFenster_Click();

    // --- Toolbars, program, plug-in and script lists (frmprojekt_werkzeuge.cpp) ----------
    void IconsProjekt();
    void IconsScripting();
    void IconsToolbox();
    void iconspeicher_laden();
    void programmliste();
    void plugindateien_einlesen(const QString &filter);
    void scripte_einlesen(const QString &filter);
    // Adds a name and a path column to the list and one row per file of the folder (which
    // ends in a separator) that matches the filter, in name order; clears nothing.
    void dateiliste_einlesen(QTreeWidget *liste, const QString &ordner, const QString &filter,
                             const QString &namensspalte);
    // A page of "P&lugins" with a list: the toolbar along the top, then what stands between,
    // then the list filling the rest; the list starts without columns.
    void listenseite_aufbauen(QWidget *seite, QToolBar *leiste, QTreeWidget *liste, QWidget *dazwischen = nullptr);
    void makro_zaehler_zuruecksetzen();
    // Saves the program list; false when it could not be written.
    bool btnProgrammListeINISave_Click();

    // --- Plug-in tab "Plugin-&Toolbox" (frmprojekt_plugins.cpp) ---------------------------
    QToolBar *ToolbarToolbox = nullptr;
    QLineEdit *txtDateifilter = nullptr;  // file pattern of the output-file list
    QTreeWidget *lstvPlugins = nullptr;   // text = file name, column 1 = full path
    void lstvPlugins_Click();
    void lstvPlugins_DblClick();
    // Enter in the filter box lists the output files anew with its text.
    void txtDateifilter_KeyPress(int KeyAscii);
    void ToolbarToolbox_ButtonClick(const QString &key);
    // What the toolbar's keys run.
    void toolbox_ohne_parameter();
    void toolbox_mit_markierung();
    void toolbox_mit_dateiname();
    void toolbox_einfuegen();  // the clipboard into the active editor
    void plugindateien_neu();  // clears headers and rows, lists with the filter box's text

    // --- Scripts tab (frmprojekt_scripting.cpp) ---------------------------------------------
    QTreeWidget *lstvScript = nullptr;  // text = file name, column 1 = path
    QToolBar *ToolbarScripting = nullptr;
    // Hidden from the start: the toolbar and the double click reach the same commands.
    QPushButton *btnCodeeditor = nullptr, *btnScriptkonsoleValue = nullptr, *btnScriptEdit = nullptr,
                *btnScriptkonsole = nullptr;
    SkriptHost SC;
    // Prepares SC for the selected script with the object named ("Codeeditor" or
    // "Scriptkonsole"); false with *fehler set when there is no script to read.
    bool SC_compile(const QString &objekt, SkriptHost::Fehler *fehler);
    // Runs the selected script into the editor or the console; a failure is shown.
    void btnCodeeditor_Click();
    void btnScriptkonsoleValue_Click();
    // Loads the selected script into the console; opens the console.
    void btnScriptEdit_Click();
    void btnScriptkonsole_Click();
    void ToolbarScripting_Click(const QString &schluessel);
    // The refresh key: the list and its columns anew.
    void scripte_aktualisieren();

    // --- Program list "Progra&mme" (frmprojekt_programme.cpp) ----------------------------
    QTreeWidget *lstvProgramme = nullptr;  // text = name, column 1 = path
    QPushButton *btnProgrammListeEdit = nullptr, *btnProgrammListeINISave = nullptr;
    QCheckBox *chkMitDateiname = nullptr;
    QWidget *picProgrammListeEdit = nullptr;  // edit panel, hidden at start
    QLineEdit *txtProgrammName = nullptr, *txtProgrammListe = nullptr;
    QPushButton *btnProgrammListe = nullptr, *btnProgrammListeSave = nullptr, *btnProgrammListeDelete = nullptr;
    // The last clicked row's text without its leading blanks: the row the next save replaces.
    QString programmname;
    void lstvProgramme_Click();
    void lstvProgramme_DblClick();
    void btnProgrammListe_Click();
    void btnProgrammListeEdit_Click();
    void btnProgrammListeSave_Click();
    void btnProgrammListeDelete_Click();

    // --- Menus, folder-view toolbar and the shared editor window (frmprojekt_menues.cpp) ----
    QMenu *mnuDatei = nullptr, *mnuTest = nullptr, *mnuAnsicht = nullptr, *mnuInfo = nullptr;
    QAction *mnuDateiRecent = nullptr, *mnuNeu = nullptr, *mnuOpen = nullptr, *mnuSaveas = nullptr,
            *mnuSave = nullptr, *mnuSaveAll = nullptr, *mnuCloseAll = nullptr, *mnuVerzeichnis = nullptr,
            *mnuVerzeichnisRoot = nullptr, *mnuAktualisieren = nullptr, *mnuEnde = nullptr;
    QAction *mnuNewWindow = nullptr, *mnuKlammerdetektiv = nullptr;
    QAction *mnuNavigation = nullptr, *mnuAnsichtAlleBreit = nullptr, *mnuAnsichtAlleBildschirm = nullptr,
            *mnuAlleStandardBreit = nullptr;
    QAction *mnuHilfe = nullptr, *mnuReferenz = nullptr, *mnuPHP = nullptr, *mnuInfo2 = nullptr;
    QToolBar *ToolbarProjekt = nullptr;  // folder view of "Dateie&n"
    QPushButton *ug = nullptr;           // "Debug": hidden; shows the bracket checker

    void mnuDateiRecent_Click();
    void mnuVerzeichnis_Click();
    void mnuVerzeichnisRoot_Click();
    void mnuAktualisieren_Click();
    void mnuNeu_Click();
    void mnuOpen_Click();
    void mnuSaveas_Click();
    void mnuSave_Click();
    void mnuSaveAll_Click();
    void mnuCloseAll_Click();
    void mnuNavigation_Click();
    void mnuAnsichtAlleBreit_Click();
    void mnuAnsichtAlleBildschirm_Click();
    void mnuAlleStandardBreit_Click();
    void mnuNewWindow_Click();
    void mnuInfo2_Click();
    void ug_Click();
    void ToolbarProjekt_ButtonClick(const QString &key);
    // Help and the references: a page of the program folder; the web links: an address.
    void hilfedatei_oeffnen(const QString &datei);
    void weblink_oeffnen(const QString &adresse);
    // The web links of the help menu, in order: caption and address.
    struct Weblink {
        const char *name;
        const char *beschriftung;
        const char *adresse;
    };
    static const QVector<Weblink> &weblinks();

    // --- Changed flags that decide the exit questions -----------------------------------
    bool einstellungen_geaendert = false;
    bool projekt_geaendert = false;
    bool programmliste_geaendert = false;

protected:
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    // Projects (frmprojekt_projekte.cpp).
    bool projekt_speicherabfrage();
    bool projektdatei_einlesen(const QString &pfad);
    void projekt_laden_intern(bool aus_label, const QString &pfad);
    bool projekt_schreiben(const QString &pfad);

    void schritt(const char *name);
    void einstellungsseiten_aufbauen();
    void schrift_anpassen();  // a face in which the settings captions fit
    void einstellungen_verbinden();
    void einstellungen_layout(QWidget *seite);
    void scripting_aufbauen();
    void script_ausfuehren(const QString &ziel);
    void splitter_gedrueckt(QPoint p);
    void splitter_bewegt(QPoint p);
    void splitter_losgelassen(QPoint p);
    void projekte_layout();
    // The plug-in and program tabs: their controls, built once with the window.
    void plugintab_aufbauen();
    void programmtab_aufbauen();

    bool m_ziehen = false;
    QPoint m_ziehpunkt;
    bool m_beendet = false;
    bool m_im_ende = false;
    void menues_aufbauen();
};

// The one project explorer, created and loaded on first use.
FrmProjekt *frmProjekt();
// The project explorer if it is loaded, else nullptr (never creates it).
FrmProjekt *frmProjekt_geladen();
void frmProjekt_entladen();
