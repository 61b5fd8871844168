// Both colour tools of an editor window open, the pointer over the screen: the processor
// time of the program per second of wall time, against the same window with both closed.
// The display server's share (one pixel a read) is measured apart when its process is known.
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <ctime>

#include "benchordner.h"
#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "platform/anwendung.h"
#include "shell/frmmdimain.h"
#include "shell/register.h"

namespace {

double prozessorsekunden()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Clock ticks used so far by another process (0 when it cannot be read).
double fremde_sekunden(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray s = f.readAll();
    const QList<QByteArray> felder = s.mid(s.lastIndexOf(')') + 2).split(' ');
    if (felder.size() < 13)
        return 0;
    return double(felder.at(11).toLongLong() + felder.at(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// The share of one core over the time, for this process and for the display server.
QPair<double, double> messen(int ms, qint64 server)
{
    QElapsedTimer uhr;
    uhr.start();
    const double vorher = prozessorsekunden(), server_vorher = fremde_sekunden(server);
    QEventLoop schleife;
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec();
    const double wand = uhr.elapsed() / 1000.0;
    return {100.0 * (prozessorsekunden() - vorher) / wand, 100.0 * (fremde_sekunden(server) - server_vorher) / wand};
}

}  // namespace

int main(int argc, char **argv)
{
    anwendung::vorbereiten();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("drelkam32"));
    app.setQuitOnLastWindowClosed(false);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program folder of the build> [display server pid]\n", argv[0]);
        return 2;
    }
    const qint64 server = argc > 2 ? QByteArray(argv[2]).toLongLong() : 0;
    QTemporaryDir arbeit;
    benchordner::einrichten(QString::fromLocal8Bit(argv[1]), arbeit.path());
    frmProjekt();
    frmMDIMain()->resize(1200, 900);
    frmMDIMain()->show();
    FrmHaupt *f = neues_dokument();
    if (!f)
        return 2;
    messen(1000, server);
    QCursor::setPos(f->mapToGlobal(QPoint(f->width() / 2, f->height() / 2)));
    const auto zu = messen(5000, server);
    f->farbpalette();
    f->FarbeHolen();
    messen(500, server);
    const auto offen = messen(5000, server);

    QTextStream aus(stdout);
    aus << "Programm, beide Panele zu:    " << QString::number(zu.first, 'f', 1) << " % eines Kerns\n";
    aus << "Programm, beide Panele offen: " << QString::number(offen.first, 'f', 1)
        << " % eines Kerns (Grenze 10 %)\n";
    if (server > 0)
        aus << "Anzeigeserver zu / offen:     " << QString::number(zu.second, 'f', 1) << " / "
            << QString::number(offen.second, 'f', 1) << " %\n";
    const bool gut = offen.first < 10.0;
    aus << (gut ? "ERFÜLLT" : "NICHT ERFÜLLT") << "\n";
    aus.flush();
    std::_Exit(gut ? 0 : 1);
}
