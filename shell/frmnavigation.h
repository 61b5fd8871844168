#pragma once
#include <QWidget>

class QAction;
class QMenu;
class QPushButton;
class TabStreifen;

// The navigation window: repeats the document tab strip of the main window in a small
// window that stays on top, so that documents can be switched from anywhere.
class FrmNavigation : public QWidget {
    Q_OBJECT
public:
    FrmNavigation();
    ~FrmNavigation() override;

    void Form_Load();
    void Form_Resize();
    void mnuNavigationVordergrund_Click();
    void mnuTabsblaettern_Click();
    void mnuClose_Click();
    void tabNavigation_Click(const QString &schluessel);
    bool im_vordergrund() const;

    TabStreifen *tabNavigation = nullptr;  // key = registry name, caption = full path
    QPushButton *btnOptionen = nullptr;
    QMenu *mnuOptionen = nullptr;
    QAction *mnuTabsblaettern = nullptr;
    QAction *mnuNavigationVordergrund = nullptr;
    QAction *mnuClose = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
};

FrmNavigation *frmNavigation();
FrmNavigation *frmNavigation_geladen();
void frmNavigation_entladen();
