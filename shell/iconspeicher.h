#pragma once
#include <QWidget>

class QLabel;

// The store of shared pictures: a window that is never shown. Panels take their arrow
// pictures from it.
class Iconspeicher : public QWidget {
    Q_OBJECT
public:
    Iconspeicher();
    ~Iconspeicher() override;
    void Form_Load() {}

    QLabel *imgPfeilOben = nullptr;   // panel expanded
    QLabel *imgPfeilUnten = nullptr;  // panel collapsed
};

Iconspeicher *iconspeicher();
Iconspeicher *iconspeicher_geladen();
void iconspeicher_entladen();
