#include <QApplication>

#include "shell/start.h"

int main(int argc, char **argv)
{
    // The command line as the platform handed it over, before the application object
    // takes out the options it knows.
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    // The web views share one GL context; it must be requested before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("drelkam32"));
    start_prozedur(argumente);
    return app.exec();
}
