#include "shell/start.h"

#include <QMainWindow>

// Until the project explorer and main window exist, start with an empty frame.
void start_prozedur(const QStringList &argumente)
{
    Q_UNUSED(argumente);
    auto *w = new QMainWindow;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(QStringLiteral("drelkam32"));
    w->resize(1200, 720);
    w->show();
}
