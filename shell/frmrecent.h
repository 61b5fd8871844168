#pragma once
#include <QMainWindow>

class QAction;
class QListWidget;
class QMenu;
class QTabWidget;
class QToolBar;

// The session manager "Sitzungs/Favoriten-Manager": past sessions, the file store and the
// favourites, each a plain list read from and written to its list file.
class FrmRecent : public QMainWindow {
    Q_OBJECT
public:
    FrmRecent();
    ~FrmRecent() override;

    void Form_Load();
    void setVisible(bool sichtbar) override;

    QTabWidget *SSTab = nullptr;
    QListWidget *lstRecent = nullptr;         // recentlist.ini
    QListWidget *lstDateispeicher = nullptr;  // dateispeicher.ini
    QListWidget *lstFavoriten = nullptr;      // favoriten.ini

    // --- List files (written with the other settings files, einstellungsdateien.cpp) ----
    // Each rewrites its file with the list's entries; false when it could not be written.
    bool datei_speichern();
    bool favoriten_speichern();
    bool dateispeicher_speichern();

    // --- Window behaviour (frmrecent.cpp) ------------------------------------------------
    QToolBar *ToolbarRecent = nullptr;
    QToolBar *ToolbarDateispeicher = nullptr;
    QToolBar *ToolbarFavoriten = nullptr;
    QMenu *mnuDatei = nullptr;
    QAction *mnuDateiClose = nullptr;
    QMenu *mnuAnsicht = nullptr;
    QAction *mnuAnsichtVordergrund = nullptr;

    void IconsRecent();
    void IconsDateispeicher();
    void IconsFavoriten();
    // Removes every marked entry; an empty list gives a message.
    void dateien_loeschen_aus_liste(QListWidget *liste);
    // Opens every marked entry: projects into the explorer, documents as the settings say.
    void dateien_oeffnen(QListWidget *liste);
    void dateispeicher_hinzufuegen(const QString &pfad);
    void favorit_hinzufuegen(const QString &pfad);
    // Shows the list's current entry as the folder of the main window's file pane.
    void favorit_oeffenen(QListWidget *liste);
    // A toolbar button of a tab, by its key ("close", "openlist", "listout", "listclear").
    void toolbar_klick(int tab, const QString &key);
    void mnuAnsichtVordergrund_Click();
    // Selects a tab and shows the window, not modal and without an owner.
    void zeigen(int tab);
    void Form_Resize();

protected:
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    bool m_leisten_gebaut = false;
    void toolbar_bauen(QToolBar *leiste, int tab, bool favoriten);
    QListWidget *liste_von(int tab) const;
    bool liste_schreiben(int tab);
};

FrmRecent *frmRecent();
FrmRecent *frmRecent_geladen();
void frmRecent_entladen();
