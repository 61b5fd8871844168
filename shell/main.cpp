#include <QApplication>

#include "platform/anwendung.h"
#include "platform/skriptprozess.h"
#include "shell/start.h"

int main(int argc, char **argv)
{
    // Started again to run scripts: nothing of the editor then.
    if (skriptprozess::gerufen(argc, argv))
        return skriptprozess::ausfuehren(argc, argv);
    // The command line as the platform handed it over, before the application object
    // takes out the options it knows.
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    anwendung::vorbereiten();
    QApplication app(argc, argv);
    anwendung::einrichten(app, QStringLiteral("drelkam32"));
    start_prozedur(argumente);
    return app.exec();
}
