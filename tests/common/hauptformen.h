#pragma once
// For tests of the main editor (linked to its forms): back to a program without forms,
// documents or start-up state, and small document files.
#include <QCoreApplication>
#include <QFile>
#include <QRect>

#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "platform/taskleiste.h"
#include "shell/einstellungsdateien.h"
#include "shell/frmmdimain.h"
#include "shell/frmnavigation.h"
#include "shell/frmrecent.h"
#include "shell/frmstart.h"
#include "shell/gemeinsam.h"

namespace testumgebung {

inline void formen_entladen()
{
    for (int i = 0; i < fenster.size(); ++i)
        delete fenster_bei(i);
    frmProjekt_entladen();
    frmMDIMain_entladen();
    frmRecent_entladen();
    frmNavigation_entladen();
    frmStart_entladen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fenster.clear();
    fensternamen.clear();
    fensternamen_max = fenster_max = aktives_fenster = 0;
    notizen_anzeigen.clear();
    sprachmodus.clear();
    taskleiste::vorgeben(QRect(), QRect());
    FrmProjekt::ladebeobachter() = nullptr;
    sitzung_vergessen();
}

// Writes a document file and returns its path.
inline QString datei_anlegen(const QString &pfad, const QByteArray &inhalt = QByteArray())
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        qFatal("cannot write %s", qPrintable(pfad));
    return pfad;
}

}  // namespace testumgebung
