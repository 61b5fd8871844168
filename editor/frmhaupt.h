#pragma once
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>

#include "codetools/codebrowser.h"
#include "codetools/seitenpanel.h"
#include "editor/layout.h"
#include "platform/rundenende.h"

class Browser;
class CodeEditor;
class Codemanager;
class Farbenmanager;
class Farbholer;
class QAction;
class QCheckBox;
class QMimeData;
namespace platzierung {
enum class Haelfte;
}
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMdiSubWindow;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTabBar;
class QTabWidget;
class QTimer;
class QToolBar;
class QTreeWidget;
class QUrl;
class Ordneransicht;
struct EditorRange;

// The editor window: one per open document, shown as a subwindow of the main window's
// document area. Its caption and its path label `MeCaption` hold the document's full path,
// or "unbenannt" for an untitled document.
class FrmHaupt : public QWidget {
    Q_OBJECT
public:
    explicit FrmHaupt(QWidget *parent = nullptr);
    ~FrmHaupt() override;

    // --- Life cycle (frmhaupt.cpp) -------------------------------------------------------
    void Form_Load();
    void Form_Activate();
    // Makes this the active document window; its Activate runs.
    void aktivieren();
    // The window's key-down: records the Shift mask; F11 toggles full screen. Returns the
    // key code to hand on (48 in place of F11).
    int Form_KeyDown(int keyCode, int shift);
    // Unloads and closes the window. Returns false when the window must stay (a confirmed
    // save failed); the text is kept. Closing the subwindow runs the same.
    bool Form_Unload();
    bool schliessen();
    QMdiSubWindow *unterfenster() const;
    // The list name: path label, a blank, the window number.
    QString listenname() const;
    // Tests: sees the name of every step of Form_Load before it runs.
    static std::function<void(const QString &)> &ladebeobachter();

    QString Tag;                     // the window number as decimal text
    QLabel *MeCaption = nullptr;     // path label
    QLabel *lblSprache = nullptr;    // language of the document
    QLabel *lblPositionCursor = nullptr;
    CodeEditor *txtEdit = nullptr;

    // Per-window flags, all False when the window is created.
    bool geaendert = false;             // modified
    bool codebrowser_veraltet = false;  // text changed since the code browser was built
    bool ausgabe = false;               // output pane shown
    bool php_vorschau = false;
    bool host_vorschau = false;
    bool ansicht_viewer = false;
    bool ansicht_internet = false;
    bool ansicht_starter = false;
    bool ist_vollbild = false;
    bool ist_vollbildliste = false;
    bool tags_offen = false;
    bool farben_offen = false;
    bool bearbeiten_offen = false;
    bool funktionsbrowser_offen = false;
    bool codebrowser_offen = false;  // the code-browser pane is wanted in the code view
    int letzte_shift = 0;

    // --- Documents and window lists (frmhaupt_dokumente.cpp) ----------------------------
    enum class Speichern { Gespeichert, Abgebrochen, Fehlgeschlagen };
    // Each reports a failed write itself and keeps the modified flag.
    bool save_file();
    bool save_file_as();
    bool save_all();
    // The save question on close; false when a confirmed save failed.
    bool ende();
    bool save_end();
    void save_icon_enable_disable();
    void fenster_in_liste();
    void datei_aus_liste_close();
    void datei_aendern_liste_save(const QString &alt, const QString &neu);
    Speichern speichern_unter();
    // The save dialog's filter and default extension.
    static QString speicherfilter();

    // --- Text commands (frmhaupt_text.cpp) ----------------------------------------------
    void AbsatzIndent();
    void AbsatzUnindent();
    void ZeileTauschen();
    void text_select_all();
    void text_print();
    void sort_all(bool aufsteigend);
    void sort_select(bool aufsteigend);
    EditorRange CursorPosition(bool einfuegen = false);
    // The caret label brought up to date once the changes and moves of this turn of the
    // event loop are done: counting the column runs along the line, and a command makes
    // thousands of changes on it (a replace-all, an undo, a macro).
    void position_planen();
    void position_zeigen();

    // --- Command dispatch (frmhaupt_leisten.cpp, frmhaupt_befehle.cpp) ------------------
    // A route's target: the procedure it runs, by name, and how it runs it on a window.
    struct Ziel {
        const char *name;
        void (*aktion)(FrmHaupt &);
    };
    // Runs a route's target on this window.
    void ausfuehren(const Ziel &ziel);
    // Tests: sees every target a route runs, with its window; returning true stands in for
    // the target, which then does not run.
    static std::function<bool(FrmHaupt *, const QString &)> &zielbeobachter();

    // The toolbars' click handlers: the first row of the toolbar's table with this key
    // runs; an unknown key does nothing.
    void ToolbarCode_ButtonClick(const QString &schluessel);
    void ToolbarSonstiges_ButtonClick(const QString &schluessel);
    void ToolbarVollbild_ButtonClick(const QString &schluessel);
    void ToolbarBildviewer_ButtonClick(const QString &schluessel);
    void ToolbarInternet_ButtonClick(const QString &schluessel);
    void ToolbarVorschau_ButtonClick(const QString &schluessel);
    // The close question of the key "ende".
    void schliessen_abfrage();
    // Opens a popup menu of the window at the mouse position.
    void popup(QMenu *menue);
    // The edit menu's entries that other routes call as operations of the window.
    void mnuBearbeitenAusschneiden_Click();
    void mnuBearbeitenKopieren_Click();
    void mnuBearbeitenEinfuegen_Click();
    void mnuBearbeitenUndo_Click();
    void mnuBearbeitenRedo_Click();
    void mnuBearbeitenSuchen_Click();
    void mnuBearbeitenWeitersuchen_Click();
    void mnuBearbeitenErsetzen_Click();
    void mnuBearbeitenInsertFile_Click();
    // The events of txtEdit (key codes as tastencodes.h numbers keys; masks 1 Shift, 2 Ctrl,
    // 4 Alt).
    void txtEdit_KeyDown(int keyCode, int shift);
    void txtEdit_KeyUp(int keyCode, int shift);
    void txtEdit_MouseDown(int button, int shift, int x, int y);
    // The access keys of the window's buttons and view tabs: the first one showing whose
    // letter the key event names; null when none. Only the window holding the focus asks.
    const Ziel *zugriffstaste(const QKeyEvent *taste);
    // The window's one route of keys, asked before any of its controls sees a key (press,
    // release or shortcut override) sent to `ziel`: wherever the focus lies inside the
    // window (the text, a panel's field or button, the preview, the window's frame), the
    // access keys, the Alt table and F11 act, and no key reaches a control that is hidden
    // (the text behind another view). True when the window took the key.
    bool taste_im_fenster(QWidget *ziel, QKeyEvent *taste);
    // The editor window a control belongs to: itself or its nearest ancestor within the
    // same top-level window, or the one its document-area frame holds; null for none.
    static FrmHaupt *fenster_von(QWidget *w);
    // Whether the keyboard focus of the main window lies inside this editor window.
    bool fokus_im_fenster() const;
    // When another control of the window (a panel's button, list or field) holds its keys,
    // they go back to the text where it shows, so that typing and the text's own keys
    // (Ctrl+1 ... Ctrl+0) go on there.
    void tasten_zum_text();

    // --- Toolbars and popup menus (frmhaupt_leisten.cpp) --------------------------------
    void IconsCodeeditor();
    void IconsVorschau();
    void IconsInternet();
    void IconsBildviewer();
    void IconsSonstiges();
    void IconsVollbild();
    void MenuBearbeiten();
    void MenuAnsicht();
    void MenuSuchen();
    // A menu entry by its control name (e.g. "mnuBearbeitenKopieren"), or nullptr.
    QAction *menueintrag(const QString &name) const;

    QWidget *picCodeleiste = nullptr, *picVorschauleiste = nullptr, *picInternetleiste = nullptr,
            *picBildviewerleiste = nullptr, *picStarter = nullptr;
    QToolBar *ToolbarCode = nullptr, *ToolbarVorschau = nullptr, *ToolbarInternet = nullptr,
             *ToolbarBildviewer = nullptr, *ToolbarSonstiges = nullptr, *ToolbarVollbild = nullptr;
    QHash<QString, QIcon> ImageListCode, ImageListSonstiges;
    QMenu *mnuBearbeiten = nullptr, *mnuAnsicht = nullptr, *mnuSuchen = nullptr;

    // --- Layout (frmhaupt_layout.cpp) ---------------------------------------------------
    void Form_Resize();
    void icoCloseBig_Click();
    // The panes' places in twips, as the layout last set them.
    const fensterlayout::Steuerelemente &platz() const { return m_platz; }
    fensterlayout::Fenster fensterflaeche() const;
    // Shows or hides a placed control and keeps its place in step (the panes whose
    // visibility the layout reads: lstvCodeBrowser, picSplitterCode, picDebugger,
    // picSplitterDebug, WebBrowser, InternetBrowser, Viewer, picVollbild ...).
    void sichtbar_setzen(const QString &name, bool sichtbar);
    // The splitters' mouse events (positions in the splitter's own twips).
    void splitter_maus_runter(int x, int y);
    void code_splitter_maus_bewegt(int x);
    void code_splitter_maus_hoch();
    void debug_splitter_maus_bewegt(int y);
    void debug_splitter_maus_hoch();

    QTabBar *TabStrip = nullptr;  // view tabs "code", "vorschau", "viewer", "internet", "starter"
    QWidget *picNavigate = nullptr;
    QLabel *icoPfeilLinks = nullptr, *icoPfeilRechts = nullptr, *lblAnker = nullptr;
    QComboBox *cboFenster = nullptr;
    QTreeWidget *lstvCodeBrowser = nullptr;
    QWidget *picSplitterCode = nullptr, *picSplitterDebug = nullptr;
    QWidget *picDebugger = nullptr;  // output pane
    QPlainTextEdit *txtDebugger = nullptr;
    QLabel *icoCloseBig = nullptr;
    Browser *WebBrowser = nullptr, *InternetBrowser = nullptr;
    QWidget *Viewer = nullptr, *picScrolleck = nullptr;
    QLabel *picViewer = nullptr;
    QScrollBar *verScroll = nullptr, *horScroll = nullptr;
    QPixmap viewer_bild;

    // --- Syntax panel (frmhaupt_syntax.cpp) ---------------------------------------------
    void syntax_manager();
    void syntaxliste_einlesen();
    void lstSyntax_DblClick(const QString &eintrag);
    void btnLoad_Click();
    void btnBenutzer_Click();
    void btnRefresh_Click();
    void btnSyntax_Click();
    void sprachen_modus();

    QTabWidget *tabSyntax = nullptr;
    QListWidget *lstSyntax = nullptr;
    QComboBox *cboSyntax = nullptr;
    QPushButton *btnLoad = nullptr, *btnBenutzer = nullptr, *btnRefresh = nullptr, *btnSyntax = nullptr;

    // --- View tabs and preview (frmhaupt_ansichten.cpp) --------------------------------
    // The switch to the view of the selected tab ("code", "vorschau", "viewer", "internet",
    // "starter"); any other key changes nothing. Runs whenever the selection changes, and
    // `erneut` when the selected tab is chosen again (the preview then loads anew even if
    // the page is unchanged).
    void TabStrip_Click(bool erneut = false);
    // The key of the selected view tab.
    QString ansicht() const;
    // Shows the output pane's text as a page in the preview (through "tempout.htm").
    void icoBrowser_Click();
    // Opens dropped files one after the other; the first that cannot be opened is
    // reported and ends the drop. False when one failed.
    bool dateien_ablegen(const QList<QUrl> &dateien);

    QLabel *icoBrowser = nullptr;  // output pane: show the output in the preview

    // --- Browser panes (frmhaupt_browser.cpp) -------------------------------------------
    // The internet pane: opens the address of cboAdresse and lists it there.
    void WebsiteStart();
    void WebsiteStop();
    void btnBack_Click();
    void btnForward_Click();
    void btnRefresh2_Click();
    // The preview.
    void WebsiteBack();
    void WebsiteForward();
    void WebsiteRefresh();
    // Opens the project website (project folder and start file) in the preview.
    void WebsiteRun();

    QComboBox *cboAdresse = nullptr;
    QPushButton *btnBack = nullptr, *btnForward = nullptr, *btnRefresh2 = nullptr;

    // --- Image viewer (frmhaupt_bildviewer.cpp) -----------------------------------------
    // Lets the user choose the folder view's root folder.
    void BildPfad();
    // A file picked in the folder view: shown when it is a picture; otherwise the picture
    // shown before stays.
    void FileManager_ItemPicked(const QString &pfad);
    // Shows the held picture again at its size and sets up the scroll bars for it (after
    // every layout).
    void picViewer_Resize();
    void verScroll_Change();
    void horScroll_Change();
    // Mouse on the picture, positions in picture pixels.
    void picViewer_MouseMove(double x, double y);
    void picViewer_MouseDown(double x, double y);
    void picViewer_Click();

    Ordneransicht *FileManager = nullptr;  // made when the viewer is first shown
    QLabel *lblPosition = nullptr;
    QLineEdit *txtPosition = nullptr;

    // --- Side panels and code tools (frmhaupt_panels.cpp) --------------------------------
    void code_manager();
    void farbpalette();
    void FarbeHolen();
    void FunktionsBrowser();
    void codebrowser_einlesen();
    // Brings the list up to the text by reading only the lines changed since it was
    // built, where that pays; otherwise it is read anew (codebrowser_einlesen).
    void codebrowser_nachtragen();
    // Once typing paused: refills a visible list that no longer matches the text (the
    // pause's timer runs it).
    void codebrowser_nach_pause();
    // A click on the code browser: selects the entry's line in the editor.
    void lstvCodeBrowser_Click();
    void code_dateien_einlesen();
    void makro_dateien_einlesen();
    void makro_hotkeys_laden();
    // The opening rule of every side panel, with the window's editor top and inner width.
    // True when the panel opened.
    bool panel_oeffnen(Seitenpanel *panel);
    void btnMatchBrace_Click();
    void btnIndentline_Click();
    void btnLineNumber_Click();
    void btnWhitespace_Click();
    void btnOptionen_Click();
    // The command buttons on the tools strip.
    QPushButton *btnMatchBrace = nullptr, *btnIndentline = nullptr, *btnLineNumber = nullptr,
                *btnWhitespace = nullptr, *btnOptionen = nullptr;
    bool whitespace_sichtbar = false;  // last set by btnWhitespace

    // The side panels, each with its header, arrow and close icon (Seitenpanel); the
    // code manager's tools live in their own widget.
    Seitenpanel *picTags = nullptr, *picFarben = nullptr, *picBearbeiten = nullptr,
                *picFunktionsbrowser = nullptr, *picVollbild = nullptr, *picFarbe = nullptr;
    // The code manager's tools, made (and their lists read) when first asked for: most
    // windows never open the panel.
    Codemanager *codemanager();
    // The colour tools' contents, made when their panel first opens.
    Farbenmanager *farbenmanager = nullptr;
    Farbholer *farbholer = nullptr;
    Panelzug panelzug;  // one drag state for all panel headers

    // The function browser on picFunktionsbrowser: the document's definitions as a tree,
    // read when the panel opens and on "Aktualisieren"; it does not follow later edits.
    // Fewer than two lines leave the tree as it was.
    void Funktionenliste_einlesen(bool mitParameter);
    void btnFunktionenEinlesen_Click();
    // A click on a node selects its line in the editor; without a node nothing happens.
    void trvCode_Click();
    QTreeWidget *trvCode = nullptr;
    QCheckBox *chkFunktionsbrowserParameter = nullptr;
    QPushButton *btnFunktionenEinlesen = nullptr;
    QLabel *Image11 = nullptr;  // the panel's close icon

    // --- Moving between windows, placement, full screen (frmhaupt_navigation.cpp) -------
    void btnCodeBrowser_Click();
    // The window combo: a choice brings that window forward; dropped files open.
    void cboFenster_Click();
    void cboFenster_Drop(const QMimeData *daten);
    void btnDateispeicher_Click();
    void btnSitzung_Click();
    void btnDateiBack_Click();
    void btnDateiVor_Click();
    void btnEditorTop_Click();
    void btnEditorBottom_Click();
    void btnEditorLeft_Click();
    void btnEditorRight_Click();
    void ViewStandard();
    void vollbild();
    void VollbildClose();
    void VollbildFensterliste();
    // btnCodeBrowser on the code strip; btnDateispeicher and btnSitzung on the tools strip;
    // the previous/next and the four placement buttons ("&1<", "&2>", "&3" to "&6") on the
    // navigation bar.
    QPushButton *btnCodeBrowser = nullptr, *btnDateispeicher = nullptr, *btnSitzung = nullptr,
                *btnDateiBack = nullptr, *btnDateiVor = nullptr, *btnEditorTop = nullptr,
                *btnEditorBottom = nullptr, *btnEditorLeft = nullptr, *btnEditorRight = nullptr;

    // --- Running and compiling the document (frmhaupt_ausfuehren.cpp) -------------------
    // Makes the address label; called once by the constructor.
    void ausfuehren_anlegen();
    // Checks, runs or compiles the document by its language; true first shows the output
    // pane (btnRunFenster), false leaves it as it is (btnRun).
    void run(bool ausgabe_zeigen);
    // Shows the document through the host address for user-defined syntaxes.
    void run_benutzerhost();
    // The clicks of the code strip's run buttons "&Run", "&GRun" and "&YRun".
    void btnRun_Click();
    void btnRunFenster_Click();
    void btnRunBenutzer_Click();
    // The part of the path after its last separator. A path without any separator shows
    // "Datei noch nicht gespeichert !" and gives "".
    void dateinamen_extrahieren(const QString &pfad, QString &ergebnis);
    // Selects the preview tab, so that its switch runs once (frmhaupt_ansichten.cpp).
    void fokus_auf_vorschau();

    QPushButton *btnRun = nullptr, *btnRunFenster = nullptr, *btnRunBenutzer = nullptr;
    QLabel *lblPHPAdresse = nullptr;  // what the preview shows for PHP and host runs
    bool lauf_aktiv = false;          // a run of this window is going

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool entladen();
    void steuerelemente_anlegen();
    void syntaxpanel_anlegen();
    void seitenpanele_anlegen();
    void funktionsbrowser_anlegen();
    void menues_anlegen();
    void befehle_anlegen();
    void schritt(const char *name);
    void txtEdit_Change();
    void txtEdit_SelChange();
    // Asks for a refill of a visible code browser that no longer matches the text. The
    // refill waits for a pause in typing, so that it never stands between a key and its
    // repaint and a burst of keys costs one refill.
    void codebrowser_auffrischen();
    // The keys go to what the view shows: the text where it shows, else the preview's page
    // or the address; never a text that another view hides. After a switch of view only
    // when the focus was inside the window already; on activation always.
    void fokus_nach_ansicht(bool nur_im_fenster);
    void platz_anwenden();
    void leisten_stapeln();
    void sichtbarkeit_lesen();
    // Sets one placed control's place (twips) and applies it; skipped when its width or
    // height would be negative.
    void platz_setzen(const QString &name, int links, int oben, int breite, int hoehe);
    void navigation_anlegen();
    void bildschirmhaelfte(platzierung::Haelfte seite);
    void innen_fuellen(const QString &name);
    void leiste_platzieren(QWidget *leiste);
    void seitenpanele_zeigen(bool nach_flags);
    void vorschau_laden(bool erneut);
    // A page file in the preview, read in its own encoding where it declares none.
    void seite_zeigen(const QString &pfad);
    void ansichten_anlegen();
    void leisten_anlegen();
    void bildviewer_anlegen();
    void dateimanager_anlegen();
    void bild_einrichten(bool wechsel_ausloesen);
    bool picViewer_Ereignis(QEvent *event);
    // The address in lblPHPAdresse as the preview is sent to it.
    QString hostadresse() const;
    template <class Schritt>
    void splitter_schritt(Schritt schritt);
    // Writes the text to a path; a failed write is reported and returns false.
    bool schreiben(const QString &pfad);
    void sortieren(bool ganz, bool aufsteigend);

    Codemanager *m_codemanager = nullptr;
    QTimer *m_codebrowser_pause = nullptr;
    GeaenderteZeilen m_codebrowser_zeilen;  // lines changed since the list was built
    QString m_codebrowser_woerter;          // the search words it was built with
    bool m_codebrowser_gebaut = false;      // it was built, with columns, for this text
    fensterlayout::Steuerelemente m_platz;
    fensterlayout::Zug m_zug;
    QHash<QString, QWidget *> m_platziert;  // layout name -> widget
    QHash<QString, QAction *> m_menueintraege;
    QSet<int> m_gedrueckt;  // keys whose press txtEdit saw, until their release
    QSet<int> m_alt_unten;  // letters of the Alt table that went down, until their release
    bool m_entladen = false;
    Rundenende m_position{this, [this] { position_zeigen(); }};  // the caret label waits for the turn's end
    int m_aktivierungen = 0;
};

// Sorts the lines of a text (split at CR LF, LF or CR) without regard to case, keeping
// equal lines in their order; joins them with CR LF and no break after the last.
QString zeilen_sortieren(const QString &text, bool aufsteigend);
