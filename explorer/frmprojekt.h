#pragma once
#include <QMainWindow>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTreeWidget;

// The project explorer: holds every setting in its controls, the window list of open
// editor windows and the project; its Load drives the start of the program, `ende` its end.
class FrmProjekt : public QMainWindow {
    Q_OBJECT
public:
    FrmProjekt();
    ~FrmProjekt() override;

    void Form_Load();
    void ende();
    void Navigation();
    void standardsyntax();
    void fokus_auf_projekttab();

    // --- Settings (one control per line of drelkam.ini) ------------------------------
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

    // --- Window list --------------------------------------------------------------------
    QListWidget *lstFenster = nullptr;

    // --- Project tree, project list, notes ------------------------------------------------
    QLabel *lblProjekt = nullptr;  // path of the loaded project file, "unbenannt" when none

    // --- Program list -------------------------------------------------------------------
    QTreeWidget *lstvProgramme = nullptr;  // text = name, column 1 = path

    // --- Menus --------------------------------------------------------------------------
    QAction *mnuNavigation = nullptr;

    // --- Changed flags that decide the exit questions -----------------------------------
    bool einstellungen_geaendert = false;
    bool projekt_geaendert = false;
    bool programmliste_geaendert = false;
};

// The one project explorer, created and loaded on first use.
FrmProjekt *frmProjekt();
// The project explorer if it is loaded, else nullptr (never creates it).
FrmProjekt *frmProjekt_geladen();
void frmProjekt_entladen();
