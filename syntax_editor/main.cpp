#include <QApplication>

#include "platform/dialogdienst.h"
#include "syntax_editor/frmsyntax.h"

// The syntax-file editor reads no command line and keeps no settings.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumbrat"));
    FrmSyntax frmSyntax;
    dialoge::setze_elternfenster(&frmSyntax);
    frmSyntax.show();
    return app.exec();
}
