#pragma once
// For tests of the main editor (linked to its forms): back to a program without forms,
// documents or start-up state, and small document files.
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QRect>

#include "codetools/frmdebug.h"
#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "explorer/frmscriptkonsole.h"
#include "platform/taskleiste.h"
#include "shell/einstellungsdateien.h"
#include "shell/frmmdimain.h"
#include "shell/frmnavigation.h"
#include "shell/frmrecent.h"
#include "shell/frmstart.h"
#include "shell/gemeinsam.h"
#include "shell/iconspeicher.h"
#include "testumgebung.h"

namespace testumgebung {

inline void formen_entladen()
{
    for (int i = 0; i < fenster.size(); ++i)
        delete fenster_bei(i);
    frmScriptkonsole_entladen();
    frmProjekt_entladen();
    frmMDIMain_entladen();
    frmRecent_entladen();
    frmNavigation_entladen();
    frmStart_entladen();
    frmDebug_entladen();
    iconspeicher_entladen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fenster.clear();
    fensternamen.clear();
    fensternamen_max = fenster_max = aktives_fenster = 0;
    notizen_anzeigen.clear();
    script_geaendert = scriptkonsole_value = false;
    sprachmodus.clear();
    taskleiste::vorgeben(QRect(), QRect());
    FrmProjekt::ladebeobachter() = nullptr;
    sitzung_vergessen();
}

// The 22 lines of drelkam.ini for a test: the extension list ".htm|.html", the default
// language "HTML", 20 session lines, every check box clear and the notes shown; `zeilen`
// replaces lines by number (1 to 22).
inline QByteArray drelkam_ini(const QMap<int, QByteArray> &zeilen = {})
{
    QList<QByteArray> z = {"", "", "", ".htm|.html", "", "HTML", "", "20", "", "", "", " 0 ", "", "",
                           " 0 ", "", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", "True"};
    for (auto it = zeilen.begin(); it != zeilen.end(); ++it)
        z[it.key() - 1] = it.value();
    QByteArray b;
    for (const QByteArray &s : z)
        b += s + "\r\n";
    return b;
}

// One test of the main editor's forms: a fresh program folder and scripted dialogs; the
// forms are unloaded before both go.
struct Formtest {
    Programmordner ordner;
    SkriptDialoge dialoge;
    ~Formtest() { formen_entladen(); }
    // Writes drelkam.ini, loads the explorer and forgets what its Load showed.
    FrmProjekt *starten(const QByteArray &ini)
    {
        ordner.schreiben(QStringLiteral("drelkam.ini"), ini);
        FrmProjekt *p = frmProjekt();
        dialoge.leeren();
        return p;
    }
};

// Writes a document file and returns its path.
inline QString datei_anlegen(const QString &pfad, const QByteArray &inhalt = QByteArray())
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        qFatal("cannot write %s", qPrintable(pfad));
    return pfad;
}

}  // namespace testumgebung
