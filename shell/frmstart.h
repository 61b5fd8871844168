#pragma once
#include <QWidget>

class QLabel;
class QPushButton;

// The start window: announces the program while the project explorer loads; the explorer
// may show it again as an information window.
class FrmStart : public QWidget {
    Q_OBJECT
public:
    FrmStart();
    ~FrmStart() override;

    void Form_Load();
    void btnStart_Click();
    void btnClose_Click();
    void Label5_Click();

    QLabel *lblProductName = nullptr;
    QLabel *lblLoad = nullptr;
    QLabel *imgLogo = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label5 = nullptr;  // web link
    QPushButton *btnStart = nullptr;
    QPushButton *btnClose = nullptr;

    // The band colours of the background, top to bottom (64 bands over 128 units).
    static QColor bandfarbe(int i);

protected:
    void paintEvent(QPaintEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
};

FrmStart *frmStart();
FrmStart *frmStart_geladen();
void frmStart_entladen();
