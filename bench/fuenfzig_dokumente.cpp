// Fifty documents of 100 KB open in editor windows, no preview ever shown: how much memory
// the whole process tree takes, and whether any browser engine process was started.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <cstdio>

#include "benchordner.h"
#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "platform/anwendung.h"
#include "platform/programmordner.h"
#include "shell/frmmdimain.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"

namespace {

// Fifty pages of 100 KB each; the tree's resident memory must stay below GRENZE_KB, which is 500
// MB expressed in kilobytes, as prozessbaum reports them.
constexpr int DOKUMENTE = 50;
constexpr qint64 DOKUMENT_BYTES = 100 * 1024;
constexpr qint64 GRENZE_KB = 500 * 1024;

}  // namespace

int main(int argc, char **argv)
{
    anwendung::vorbereiten();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("drelkam32"));
    // Windows closing does not end the program; it ends only through the std::_Exit below.
    app.setQuitOnLastWindowClosed(false);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program folder of the build>\n", argv[0]);
        return 2;
    }

    QTemporaryDir arbeit;
    // The returned log path is read at the end, so any messages raised while opening appear in the
    // output.
    const QString meldungen = benchordner::einrichten(QString::fromLocal8Bit(argv[1]), arbeit.path());
    const QStringList dateien = benchordner::dokumente(arbeit.path(), DOKUMENTE);
    // dokumente returns an empty list as soon as one write fails, so any shortfall ends the run
    // with status 2.
    if (dateien.size() != DOKUMENTE)
        return 2;

    const qint64 ich = QCoreApplication::applicationPid();
    QStringList namen;
    // Baseline taken before the main window is shown or any document opened.
    const qint64 vorher = benchordner::prozessbaum(ich, &namen);

    QElapsedTimer uhr;
    uhr.start();
    frmProjekt()->txtDateiendungen->setText(QStringLiteral(".htm|.html"));
    frmMDIMain()->show();
    for (const QString &d : dateien) {
        dokument_oeffnen(d);
        app.processEvents();
    }
    const qint64 ms = uhr.elapsed();
    // About one second of event handling after the last open, so that late work and any started
    // child process show up in /proc before the second measurement.
    for (int i = 0; i < 20; ++i) {
        app.processEvents();
        QThread::msleep(50);
    }

    namen.clear();
    const qint64 kb = benchordner::prozessbaum(ich, &namen);
    // The match is a case-insensitive substring, so it still holds when Linux cuts a process name
    // to 15 characters.
    const int engines = namen.filter(QStringLiteral("QtWebEngine"), Qt::CaseInsensitive).size();
    int offen = 0;
    // A document counts when a window title equals its path; slot 0 of fenster is never checked.
    for (const QString &d : dateien)
        for (int k = 1; k < fenster.size(); ++k)
            if (FrmHaupt *f = fenster_bei(k); f && f->windowTitle() == d)
                ++offen;

    QTextStream aus(stdout);
    aus << "Dokumente geöffnet:        " << offen << " von " << DOKUMENTE << " (je " << DOKUMENT_BYTES / 1024
        << " KB) in " << ms << " ms\n";
    aus << "Prozesse im Baum:          " << namen.join(QStringLiteral(", ")) << "\n";
    aus << "Browser-Prozesse:          " << engines << "\n";
    aus << "Speicher vor dem Öffnen:   " << vorher / 1024 << " MB\n";
    aus << "Speicher des Prozessbaums: " << kb / 1024 << " MB (Grenze " << GRENZE_KB / 1024 << " MB)\n";
    QFile log(meldungen);
    if (log.open(QIODevice::ReadOnly) && log.size() > 0)
        aus << "Meldungen:\n" << QString::fromUtf8(log.readAll());
    // Exit status is 0 only if all fifty documents are open, no engine process ran and the tree
    // stays under the limit; otherwise it is 1.
    const bool gut = offen == DOKUMENTE && engines == 0 && kb < GRENZE_KB;
    aus << (gut ? "ERFÜLLT" : "NICHT ERFÜLLT") << "\n";
    aus.flush();
    std::_Exit(gut ? 0 : 1);
}
