#pragma once
#include <QHash>
#include <QWidget>
#include <functional>

class QAction;
class QComboBox;
class QListWidget;
class QTabWidget;
class QToolBar;
class QTreeWidget;
class QLabel;
class QTreeWidgetItem;
class Verzeichnisliste;
class Ziehleiste;

// The file pane on the left of the main window (`picProjekt`): a drive list (the root
// folders of the mounted volumes), a name filter, the folder list and the files of the
// folder marked editable or not, with a vertical splitter at its right edge that resizes
// or collapses the pane and a horizontal one between folders and files. Lengths are kept
// in twips as the pane was designed.
class Dateibereich : public QWidget {
    Q_OBJECT
public:
    explicit Dateibereich(QWidget *parent = nullptr);

    // --- Procedures of the pane -----------------------------------------------------------
    void IconsDateisystem();
    void IconsWorkingset();
    void refresh_filesystem(bool restore);
    void refresh_complete(const QString &drive);
    void SetEntryIconFillist();
    void spaltenbreite_setzen();
    static void dateianzeigefilter(const QString &file, const QString &filter, bool &result);
    static void filter_in_liste(QComboBox *combo, const QString &text);
    // Pane layout: the file page, the working-set page and the hide icon.
    void anordnen();

    // The drive (root folder of a mounted volume) shown in the drive list.
    QString drive() const;
    // Selects a drive without running the drive list's change handler.
    void drive_setzen(const QString &drive);
    // The drive that holds a folder.
    static QString drive_von(const QString &ordner);
    // The folder of the file list.
    QString dateiordner() const { return m_dateiordner; }

    // Splitter handlers, coordinates in twips relative to the splitter.
    void picSplitter_MouseDown(int x, int y);
    void picSplitter_MouseMove(int x, int y);
    void picSplitter_MouseUp();
    void picSplitter_DblClick();
    void icoAusblenden_Click();
    void picSplitterDateisystem_MouseDown(int x, int y);
    void picSplitterDateisystem_MouseMove(int x, int y);
    void picSplitterDateisystem_MouseUp();

    // Width of the pane (`picProjekt`) in twips.
    int breite() const { return m_breite; }
    void breite_setzen(int twips);

    // Whether a file name counts as editable (the extension list test); set by the owner.
    std::function<bool(const QString &)> bearbeitbar;

    // --- Controls ---------------------------------------------------------------------------
    QTabWidget *TabLeft = nullptr;
    QWidget *seiteDateisystem = nullptr;
    QWidget *seiteWorkingset = nullptr;
    QToolBar *ToolbarDateisystem = nullptr;
    QToolBar *ToolbarWorkingset = nullptr;
    QComboBox *lstDrive = nullptr;
    QComboBox *cboFilter = nullptr;
    Verzeichnisliste *lstDir = nullptr;
    Ziehleiste *picSplitterDateisystem = nullptr;
    QListWidget *lstFile = nullptr;  // file names of the folder, the data behind lstView
    QTreeWidget *lstView = nullptr;  // "Dateien": key = full path, icon editable/noeditable
    QTreeWidget *trvWorkingset = nullptr;
    Ziehleiste *picSplitter = nullptr;
    QLabel *icoAusblenden = nullptr;

    // Runs after the pane's width changed (the main window lays itself out again).
    std::function<void()> breite_geaendert;

    // The key of a file row (its full path) and its icon key.
    static QString zeilenschluessel(const QTreeWidgetItem *item);
    static QString zeilensymbol(const QTreeWidgetItem *item);

signals:
    // A toolbar button of the file page with its key.
    void ToolbarDateisystem_ButtonClick(const QString &key);
    // Double click on a file row, with the row's key.
    void lstView_DblClick(const QString &key);

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void lstDrive_Change();
    void lstDir_Change(const QString &pfad);
    void filter_bestaetigen();
    void dateiliste_setzen(const QString &ordner);
    int oben_auf_seite(int twips) const;
    // Twips geometry of a control, relative to TabLeft.
    struct Rechteck {
        int links = 0, oben = 0, breite = 0, hoehe = 0;
    };
    void setzen(QWidget *w, const Rechteck &r);
    void splitter_setzen();

    QHash<QString, QString> m_aktueller_ordner;  // drive -> its current folder (the working folder at start)
    QString m_dateiordner;
    int m_breite = 3585;                // picProjekt width
    int m_splitter_links = 0;           // picSplitter left
    int m_lstdir_hoehe = 2790;          // lstDir height
    int m_dateisplitter_oben = 0;       // picSplitterDateisystem top
    bool m_ziehen = false;
    int m_x = 0, m_y = 0;
    bool m_ohne_ereignis = false;
};
