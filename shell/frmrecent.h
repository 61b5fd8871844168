#pragma once
#include <QMainWindow>

class QListWidget;
class QTabWidget;

// The session manager "Sitzungs/Favoriten-Manager": past sessions, the file store and the
// favourites, each a plain list read from and written to its list file.
class FrmRecent : public QMainWindow {
    Q_OBJECT
public:
    FrmRecent();
    ~FrmRecent() override;

    void Form_Load();

    QTabWidget *SSTab = nullptr;
    QListWidget *lstRecent = nullptr;         // recentlist.ini
    QListWidget *lstDateispeicher = nullptr;  // dateispeicher.ini
    QListWidget *lstFavoriten = nullptr;      // favoriten.ini

    // --- List files (written with the other settings files, einstellungsdateien.cpp) ----
    // Each rewrites its file with the list's entries; false when it could not be written.
    bool datei_speichern();
    bool favoriten_speichern();
    bool dateispeicher_speichern();
};

FrmRecent *frmRecent();
FrmRecent *frmRecent_geladen();
void frmRecent_entladen();
