#pragma once
#include <QMainWindow>
#include <QStringList>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QSplitter;
class QTabWidget;
class QToolBar;
class QsciLexer;
class QsciScintilla;

// The toolbox window: the plug-in list on the left, the info bar on top and the code
// pane on whose selection a plug-in runs.
class FrmLoader : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmLoader(QWidget *eltern = nullptr);

    // Runs FormCreate with the program's command line (the single-form accessor).
    void Form_Load();

    // Lists the plug-ins, then acts on the first argument of the command line.
    void FormCreate(const QStringList &argumente);

    // Fills the list with the entries of the plug-in folder matching the pattern.
    void LoadPluginList(QListWidget *liste, const QString &muster);
    void ShowPluginInfo(const QString &eintrag);
    void RunPlugin(const QString &eintrag);
    void PasteAndSelectAll();

    // The plug-in folder: the program folder + "plugins" + separator.
    static QString pluginordner();

    // Handlers of the controls.
    void lstPluginsClick(QListWidgetItem *eintrag);
    void icoRunClick();
    void lstPluginsDblClick();
    void icoEndeClick();
    void icoSaveAsClick();
    void icoCopyClick();
    void icoPasteClick();
    void icoUndoClick();
    void icoRedoClick();
    void cboHighlighterChange(const QString &text);
    void icoHilfeClick();

    // The controls.
    QToolBar *ToolBar = nullptr;
    QAction *icoEnde = nullptr;
    QAction *icoSaveAs = nullptr;
    QAction *icoCopy = nullptr;
    QAction *icoPaste = nullptr;
    QAction *icoUndo = nullptr;
    QAction *icoRedo = nullptr;
    QAction *icoRun = nullptr;
    QAction *icoHilfe = nullptr;
    QWidget *pnlInfo = nullptr;
    QLabel *lblDateiname = nullptr;
    QLabel *lblPluginname = nullptr;
    QLabel *lblBackvalue = nullptr;
    QLabel *lblDescription = nullptr;
    QComboBox *cboHighlighter = nullptr;
    QListWidget *lstPlugins = nullptr;
    QSplitter *SplitterH = nullptr;
    QTabWidget *pageCode = nullptr;
    QWidget *tabCode = nullptr;
    QsciScintilla *synEdit = nullptr;

    int CommandValue = 0;
    int CurrentBackvalue = 0;

private:
    void werkzeugleiste_bauen();
    QWidget *infoleiste_bauen();
    void code_bereich_einrichten();
    void antwort_einfuegen(QByteArray &bytes);

    QsciLexer *m_hervorheber = nullptr;  // the highlighter attached to the pane
};

// The one toolbox window, created and loaded on first use.
FrmLoader *frmLoader();
