#include <QApplication>

#include "platform/anwendung.h"
#include "toolbox/frmloader.h"

int main(int argc, char **argv)
{
    anwendung::vorbereiten();
    QApplication app(argc, argv);
    anwendung::einrichten(app, QStringLiteral("skarbel"));
    // The list is read and the command line obeyed before the window is first shown.
    FrmLoader *fenster = frmLoader();
    fenster->show();
    return app.exec();
}
