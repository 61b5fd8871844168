#pragma once
#include <QMainWindow>

class QMdiArea;
class TabStreifen;

// The main window: the multiple-document frame of the editor windows, with the file pane
// on the left and the document tab strip.
class FrmMDIMain : public QMainWindow {
    Q_OBJECT
public:
    FrmMDIMain();
    ~FrmMDIMain() override;

    void Form_Load();

    QMdiArea *mdi = nullptr;                // holds the editor windows
    TabStreifen *tabNavigation = nullptr;   // one tab per document, plus "Projekt-Explorer"
};

// The one main window, created and loaded on first use.
FrmMDIMain *frmMDIMain();
FrmMDIMain *frmMDIMain_geladen();
void frmMDIMain_entladen();
