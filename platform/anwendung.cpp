#include "platform/anwendung.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace anwendung {

void vorbereiten()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void einrichten(QApplication &app, const QString &name)
{
    app.setApplicationName(name);
    const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *katalog : {"qtbase_de", "qscintilla_de", "qtwebengine_de"}) {
        auto *uebersetzer = new QTranslator(&app);
        if (uebersetzer->load(QString::fromLatin1(katalog), ordner))
            app.installTranslator(uebersetzer);
        else
            delete uebersetzer;
    }
}

}  // namespace anwendung
