#pragma once
#include <QByteArray>
#include <QWidget>

#include "shell/konsole.h"

// The compile runner: a window that is never shown. Loading it runs `compile_befehl`,
// waits for the tool's end and writes the tool's standard output into "compile.txt" in the
// program folder, replacing the file.
class FrmCompile : public QWidget {
    Q_OBJECT
public:
    FrmCompile();
    ~FrmCompile() override;

    void Form_Load();

    // Starts the tool and waits for its end; user input waits meanwhile. Its standard
    // output goes to *ausgabe (when given), standard error is dropped.
    Laufergebnis ShellWait(const Werkzeugaufruf &befehl, QByteArray *ausgabe);

    // Outcome of the load's compile. "compile.txt" holds this run's output only when the
    // tool ended and the file was written.
    Laufergebnis ergebnis = Laufergebnis::NichtGestartet;
    bool ausgabe_geschrieben = false;
};

// The compile runner, created and loaded (so: run) on first use.
FrmCompile *frmCompile();
FrmCompile *frmCompile_geladen();
void frmCompile_entladen();
