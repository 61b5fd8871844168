#pragma once
// What the tests of editor windows share: a fresh program folder and scripted dialogs per
// test, every window closed and the registry, window list and tabs empty, documents written
// into a folder of their own.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QTemporaryDir>

#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "platform/tabstreifen.h"
#include "shell/frmmdimain.h"
#include "shell/frmnavigation.h"
#include "shell/gemeinsam.h"
#include "testumgebung.h"

class Fensterumgebung {
public:
    Fensterumgebung()
    {
        FrmProjekt *p = frmProjekt();
        frmMDIMain()->resize(1000, 700);
        frmMDIMain()->show();
        for (const QPointer<FrmHaupt> &f : fenster)
            if (f) {
                f->geaendert = false;
                f->schliessen();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fenster.clear();
        fensternamen.clear();
        fenster_max = fensternamen_max = aktives_fenster = 0;
        p->lstFenster->clear();
        p->txtDateiendungen->setText(QStringLiteral(".htm|.php|.txt"));
        p->txtStandardsyntax->setText(QStringLiteral("Text"));
        TabStreifen *tabs = frmMDIMain()->tabNavigation;
        for (int i = tabs->anzahl() - 1; i >= 0; --i)
            if (tabs->schluessel(i) != QLatin1String("Projekt-Explorer"))
                tabs->entfernen(tabs->schluessel(i));
        frmNavigation()->tabNavigation->leeren();
        dialoge.leeren();
    }

    // Writes a document below the test's folder; returns its full path.
    QString datei(const QString &name, const QByteArray &inhalt = "alt\n") const
    {
        const QString p = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(p));
        f.write(inhalt);
        return p;
    }
    QString pfad(const QString &name) const { return m_dir.filePath(name); }

    // Editor windows in the document area, closed ones gone.
    static int offene_fenster()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return frmMDIMain()->mdi->subWindowList().size();
    }

    testumgebung::Programmordner ordner;
    testumgebung::SkriptDialoge dialoge;

private:
    QTemporaryDir m_dir;
};
