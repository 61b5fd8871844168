#include <QApplication>

#include "toolbox/frmloader.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("skarbel"));
    // The list is read and the command line obeyed before the window is first shown.
    FrmLoader *fenster = frmLoader();
    fenster->show();
    return app.exec();
}
