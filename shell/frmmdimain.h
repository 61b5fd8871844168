#pragma once
#include <QIcon>
#include <QMainWindow>
#include <QVector>
#include <QStringList>

#include "shell/dateibereich.h"

class FrmHaupt;
class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QTabWidget;
class TabStreifen;
class Ziehleiste;

// The main window: the multiple-document frame of the editor windows, with the file pane
// on the left and the document tab strip along the top.
class FrmMDIMain : public QMainWindow {
    Q_OBJECT
public:
    FrmMDIMain();
    ~FrmMDIMain() override;

    void Form_Load();  // MDIForm_Load
    void MDIForm_Resize();
    // Brings an editor window to the front with the focus.
    void editor_aktivieren(FrmHaupt *f);
    // Opens dropped files in drop order.
    void dateien_ablegen(const QStringList &pfade);

    QMdiArea *mdi = nullptr;               // holds the editor windows
    QWidget *picNavigation = nullptr;      // strip along the top
    TabStreifen *tabNavigation = nullptr;  // one tab per document, plus "Projekt-Explorer"
    QVector<QIcon> ImageList1;             // pictures of the tab strip; 1 the explorer's

    // --- Tab strip popup and session menu -----------------------------------------------
    QMenu *mnuOptionen = nullptr;
    QAction *mnuOptionenFilename = nullptr, *mnuOptionenDateiClose = nullptr, *mnuOptionenDateispeicher = nullptr,
            *mnuOptionenCopyDateiname = nullptr, *mnuOptionenCopyPfad = nullptr, *mnuOptionenTrenner = nullptr,
            *mnuOptionenZweireihig = nullptr;
    QMenu *mnuSitzung = nullptr;
    QAction *mnuSitzungSitzungen = nullptr, *mnuSitzungDateispeicher = nullptr, *mnuSitzungFavoriten = nullptr,
            *mnuSitzungManager = nullptr;
    // Builds the popup for the tab with this key (shown by tabNavigation_MouseDown).
    void optionen_vorbereiten(const QString &schluessel);
    QString optionen_schluessel() const { return m_popup_schluessel; }
    void mnuOptionenDateiClose_Click();
    void mnuOptionenDateispeicher_Click();
    void mnuOptionenCopyDateiname_Click();
    void mnuOptionenCopyPfad_Click();
    void mnuOptionenZweireihig_Click();
    void tabNavigation_Click(const QString &schluessel);
    void tabNavigation_Mittelklick(const QString &schluessel);
    void sitzung_zeigen(int seite);

    // --- File pane (frmmdimain_dateibereich.cpp) ----------------------------------------
    Dateibereich *picProjekt = nullptr;          // pane along the left edge
    QTabWidget *TabLeft = nullptr;               // "Dateisystem", "Workingset"
    Ziehleiste *picSplitter = nullptr;           // at the pane's right edge
    Ziehleiste *picSplitterDateisystem = nullptr;
    QLabel *icoAusblenden = nullptr;
    void dateibereich_aufbauen();
    void dateibereich_layout();
    void IconsDateisystem();
    void IconsWorkingset();
    void refresh_filesystem(bool neu);
    void arbeitsverzeichnis_waehlen();
    void ToolbarDateisystem_ButtonClick(const QString &key);
    // Opens a file of the pane as the settings say (double click on a file row).
    void lstView_DblClick(const QString &pfad);
    // Shows a folder in the pane; false when it names no folder.
    bool dateibereich_ordner_setzen(const QString &ordner);

protected:
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    FrmHaupt *popup_fenster() const;
    void raender_setzen();
    QString m_popup_schluessel;
};

// The one main window, created and loaded on first use.
FrmMDIMain *frmMDIMain();
FrmMDIMain *frmMDIMain_geladen();
void frmMDIMain_entladen();
