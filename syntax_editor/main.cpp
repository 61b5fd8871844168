#include <QApplication>

#include "platform/anwendung.h"
#include "platform/dialogdienst.h"
#include "syntax_editor/frmsyntax.h"

// The syntax-file editor reads no command line and keeps no settings.
int main(int argc, char **argv)
{
    anwendung::vorbereiten();
    QApplication app(argc, argv);
    anwendung::einrichten(app, QStringLiteral("lumbrat"));
    FrmSyntax frmSyntax;
    dialoge::setze_elternfenster(&frmSyntax);
    frmSyntax.show();
    return app.exec();
}
