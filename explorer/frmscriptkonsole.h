#pragma once
#include <QMainWindow>
#include <QPoint>

#include "platform/skripthost.h"

class CodeEditor;
class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class Ziehleiste;

// The script console: edits, opens, saves and runs scripts. Editor scripts run their
// `Main(wert, mode)` against the active editor window; general scripts run the procedure
// named in the parameter panel with up to three parameters. Errors of a run go into the
// output pane.
class FrmScriptkonsole : public QMainWindow {
    Q_OBJECT
public:
    FrmScriptkonsole();
    ~FrmScriptkonsole() override;

    void Form_Load();

    // How a save ended.
    enum class Speichern { Gespeichert, Abgebrochen, Fehlgeschlagen };

    // --- Files --------------------------------------------------------------------------
    // "&Neu" and "Neues &Editorscript": a modified script is saved first; its text is
    // replaced only when that save succeeded or was not needed.
    void mnuDateiNew_Click();
    void mnuDateiNewEditor_Click();
    void mnuDateiOpen_Click();
    Speichern mnuDateiSave_Click();
    Speichern mnuDateiSaveAs_Click();
    void mnuDateiEnde_Click();
    // Closes the console as its close box does: a modified script is saved first. False
    // when that save failed to write; the console then stays with its script.
    bool schliessen();
    // Loads a script file for editing (the scripts tab's "script_edit"). A modified script
    // is asked for first, as by "Ö&ffnen ..."; false when nothing was loaded.
    bool script_laden(const QString &pfad, const QString &name);

    // --- Runs ---------------------------------------------------------------------------
    void SC_reset();
    void SC_compile_allgemein(const QString &code);
    void SC_compile_editor(const QString &ziel);
    void SC_run_editor(const QString &ziel);
    void SC_run_allgemein();

    // --- Window -------------------------------------------------------------------------
    void mnuFensterVordergrund_Click(bool oben);
    void mnuFensterAusgabe_Click();
    void mnuFensterParameter_Click();
    void Form_Resize();
    // The output pane's text with CR LF between its lines, as scripts see it.
    QString ausgabe_text() const;
    void ausgabe_setzen(const QString &text);
    // The splitter's mouse events, positions in the central area's pixels.
    void splitter_gedrueckt(QPoint p);
    void splitter_bewegt(QPoint p);
    void splitter_losgelassen(QPoint p);
    // The parameter panel: dragging its header, its arrow and its close picture.
    void parameter_ziehen_start(QPoint global);
    void parameter_ziehen(QPoint global);
    void imgPfeil1_Click();
    void Image11_Click();

    static const QString HINWEIS_PROZEDUR;  // grey hint text of txtProzedur
    static constexpr int PARAMETER_OFFEN = 1965;   // twips
    static constexpr int PARAMETER_ZU = 230;       // twips
    static constexpr int SPLITTER_ABSTAND_OBEN = 400;
    static constexpr int SPLITTER_ABSTAND_UNTEN = 360;

    QToolBar *ToolbarScriptkonsole = nullptr;
    CodeEditor *ScriptEdit = nullptr;
    SkriptHost SCKonsole;
    CodeEditor *ScriptDebug = nullptr;  // the output pane
    Ziehleiste *picSplitterDebug = nullptr;
    QWidget *picParameter = nullptr;
    QWidget *picParameterLabel = nullptr;
    QLabel *imgPfeil1 = nullptr;
    QLabel *Image11 = nullptr;
    QLineEdit *txtParameter1 = nullptr, *txtParameter2 = nullptr, *txtParameter3 = nullptr;
    QLineEdit *txtProzedur = nullptr;
    QLabel *lblDatei = nullptr;

    QMenu *mnuDatei = nullptr, *mnuBearbeiten = nullptr, *mnuAusfuehren = nullptr, *mnuFenster = nullptr;
    QAction *mnuDateiNew = nullptr, *mnuDateiNewEditor = nullptr, *mnuDateiOpen = nullptr,
            *mnuDateiSave = nullptr, *mnuDateiSaveAs = nullptr, *mnuDateiEnde = nullptr;
    QAction *mnuBearbeitenUndo = nullptr, *mnuBearbeitenRedo = nullptr, *mnuBearbeitenAusschneiden = nullptr,
            *mnuBearbeitenKopieren = nullptr, *mnuBearbeitenEinfuegen = nullptr;
    QAction *mnuRunEditor = nullptr, *mnuRunKonsole = nullptr, *mnuRunAllgemein = nullptr;
    QAction *mnuFensterVordergrund = nullptr, *mnuFensterVordergrundNein = nullptr, *mnuFensterAusgabe = nullptr,
            *mnuFensterDebugClear = nullptr, *mnuFensterParameter = nullptr;

    // The text of "Neues &Editorscript".
    static QString editorscript_vorlage();

protected:
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void IconsScripteditor();
    void menues_anlegen();
    void parameter_anlegen();
    void toolbar_klick(const QString &schluessel);
    // Saves a modified script before its text is replaced; false when it must stay.
    bool vorher_speichern();
    // Before a file is loaded over a modified script: the save question.
    bool vor_dem_laden();
    void neu(const QString &text);
    void datei_setzen(const QString &pfad);
    void schreiben_nach(const QString &pfad, bool *ok);
    void fehler_melden(const SkriptHost::Fehler &f);
    void nach_erfolg();
    void ausgabe_zeigen(bool an);
    void splitter_setzen(int oben);
    int splitter_begrenzt(int oben) const;  // the bar's top within the limits

    int m_splitter_oben = 0;  // twips in the central area; 0 until first laid out
    bool m_ziehen = false;
    int m_griff = 0;          // vertical grab offset in the bar, twips
    QPoint m_parameter_griff;
    bool m_parameter_ziehen = false;
};

// The one script console, created and loaded on first use.
FrmScriptkonsole *frmScriptkonsole();
FrmScriptkonsole *frmScriptkonsole_geladen();
void frmScriptkonsole_entladen();
