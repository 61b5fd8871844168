#include "shell/start.h"

#include <QApplication>
#include <QWidget>

#include "explorer/frmprojekt.h"
#include "platform/mauszeiger.h"
#include "shell/register.h"

QString kommandozeile(const QStringList &argumente)
{
    return argumente.mid(1).join(QLatin1Char(' '));
}

void start_prozedur(const QStringList &argumente)
{
    // The program ends through the explorer's exit sequence, not when a window closes.
    qApp->setQuitOnLastWindowClosed(false);
    const QString pfad = kommandozeile(argumente);
    mauszeiger::sanduhr();
    if (!pfad.isEmpty()) {
        // Reaching the window list first loads the explorer (and with it the main window,
        // a first document and the last session) before the path is looked up.
        kommandozeile_oeffnen(pfad);
    } else {
        frmProjekt()->show();
    }
    mauszeiger::normal();
}

void programm_beenden()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::exit(0);
}
