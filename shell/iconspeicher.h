#pragma once
#include <QWidget>

class QLabel;

// The store of shared pictures: a window that is never shown. Panels take their arrow
// and close pictures from it (13 by 13 pixels).
class Iconspeicher : public QWidget {
    Q_OBJECT
public:
    Iconspeicher();
    ~Iconspeicher() override;
    void Form_Load() {}

    QLabel *imgPfeilOben = nullptr;   // panel expanded
    QLabel *imgPfeilUnten = nullptr;  // panel collapsed
    QLabel *imgSchliessen = nullptr;  // a panel's close mark
};

Iconspeicher *iconspeicher();
Iconspeicher *iconspeicher_geladen();
void iconspeicher_entladen();
