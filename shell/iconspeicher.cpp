/*
 * Builds the never-shown picture store: three child labels, each loaded with one resource picture
 * for panels.
 */
#include "shell/iconspeicher.h"

#include <QLabel>
#include <QPixmap>

#include "platform/einzelform.h"

KORVANE_EINZELFORM(Iconspeicher, iconspeicher)

Iconspeicher::Iconspeicher()
{
    imgPfeilOben = new QLabel(this);
    imgPfeilOben->setPixmap(QPixmap(QStringLiteral(":/bilder/pfeil_oben.png")));
    imgPfeilUnten = new QLabel(this);
    imgPfeilUnten->setPixmap(QPixmap(QStringLiteral(":/bilder/pfeil_unten.png")));
    imgSchliessen = new QLabel(this);
    imgSchliessen->setPixmap(QPixmap(QStringLiteral(":/bilder/schliessen.png")));
}

// The labels are children of the store, so Qt deletes them with it.
Iconspeicher::~Iconspeicher() = default;
