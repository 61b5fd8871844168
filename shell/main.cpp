#include <QApplication>

#include "shell/start.h"

int main(int argc, char **argv)
{
    // The web views share one GL context; it must be requested before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("drelkam32"));
    start_prozedur(app.arguments());
    return app.exec();
}
