#include <QApplication>

#include "platform/anwendung.h"
#include "platform/dialogdienst.h"
#include "structure_editor/frmstruktur.h"

// The whole command line is the path of the file to open; the platform hands it over
// as arguments, which are joined by single blanks.
int main(int argc, char **argv)
{
    anwendung::vorbereiten();
    QApplication app(argc, argv);
    anwendung::einrichten(app, QStringLiteral("zendrik"));
    FrmStruktur frmStruktur;
    dialoge::setze_elternfenster(&frmStruktur);
    frmStruktur.start(app.arguments().mid(1).join(QLatin1Char(' ')));
    return app.exec();
}
