#pragma once
#include <QWidget>

// The bracket checker "Klammerdetektiv": lists every angle bracket of the active document
// with its verdict. One window for the whole program, kept until closed.
class FrmDebug : public QWidget {
    Q_OBJECT
public:
    FrmDebug();
    ~FrmDebug() override;
    void Form_Load();
    // Checks the active document.
    void Debuggen();
};

FrmDebug *frmDebug();
FrmDebug *frmDebug_geladen();
void frmDebug_entladen();
