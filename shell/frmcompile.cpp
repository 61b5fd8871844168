#include "shell/frmcompile.h"

#include "platform/einzelform.h"
#include "platform/programmordner.h"
#include "platform/textdatei.h"

KORVANE_EINZELFORM(FrmCompile, frmCompile)

FrmCompile::FrmCompile()
{
    setWindowTitle(QStringLiteral("Compiliere ... Bitte warten !"));
}

FrmCompile::~FrmCompile() = default;

void FrmCompile::Form_Load()
{
    QByteArray ausgabe;
    ergebnis = ShellWait(compile_befehl, &ausgabe);
    ausgabe_geschrieben = false;
    // A closed window leaves the file as it was: nobody waits for it any more.
    if (ergebnis == Laufergebnis::Abgebrochen)
        return;
    // Replaced on every run, empty when the tool could not start, so that no earlier
    // output is ever read as this run's.
    ausgabe_geschrieben = textdatei::bytes_schreiben(programmordner::pfad(QStringLiteral("compile.txt")), ausgabe);
}

Laufergebnis FrmCompile::ShellWait(const Werkzeugaufruf &befehl, QByteArray *ausgabe)
{
    return werkzeug_abwarten(befehl, compile_fenster ? compile_fenster.data() : this, ausgabe);
}
