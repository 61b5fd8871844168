#include "platform/anwendung.h"

#include <QAccessible>
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace anwendung {

void vorbereiten()
{
    // Nothing for now. The web views' shared GL context is made with the first of them
    // (platform/browser.cpp), not here: a start without one loads no GL driver.
}

void einrichten(QApplication &app, const QString &name)
{
    // The first question sets up the platform's accessibility bridge, which may start a
    // helper process to find the desktop's bus: asked now, while the process is small, not
    // in the middle of loading a large document, which that process would copy.
    QAccessible::isActive();
    app.setApplicationName(name);
    const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *katalog : {"qtbase_de", "qtwebengine_de"}) {
        auto *uebersetzer = new QTranslator(&app);
        if (uebersetzer->load(QString::fromLatin1(katalog), ordner))
            app.installTranslator(uebersetzer);
        else
            delete uebersetzer;
    }
}

}  // namespace anwendung
