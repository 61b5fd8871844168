#include "shell/start.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "explorer/frmprojekt.h"
#include "platform/mauszeiger.h"
#include "shell/register.h"

QString kommandozeile(const QStringList &argumente)
{
    const QString pfad = argumente.mid(1).join(QLatin1Char(' '));
    if (pfad.isEmpty() || QDir::isAbsolutePath(pfad))
        return pfad;
    // A shell hands over paths relative to where it stands: the document, its tab and the
    // session log need the whole path, which also holds after a start from elsewhere.
    const QString absolut = QDir::cleanPath(QDir::current().absoluteFilePath(pfad));
    return QFileInfo::exists(absolut) ? QDir::toNativeSeparators(absolut) : pfad;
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
