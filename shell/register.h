#pragma once
#include <QString>

class FrmHaupt;

// Opening documents into editor windows and keeping the window registry (shell/gemeinsam.h)
// with the window list and both document tab strips in step.

// Opens path in an editor window, or brings forward the window that holds it. A file that
// cannot be loaded leaves no window behind and gives its number back; returns the window
// or nullptr. A missing file passes silently; a path to something that is no regular
// file (a device, FIFO or socket) is reported, as nothing else tells the user why. The
// report names the reason where one is known (a file larger than a document takes, a file
// that brought nothing for seconds).
FrmHaupt *datei_oeffnen(const QString &path);
// The same for the start-up command line, used verbatim; a failure is reported and the
// number stays taken.
FrmHaupt *kommandozeile_oeffnen(const QString &commandline);
// The same for a file the user chose in a dialog: a failure is reported and gives the
// number back.
FrmHaupt *gewaehlte_datei_oeffnen(const QString &path);
// The opening dispatcher of drops: the editor or the alternative editor program. False
// when a listed file could not be loaded into an editor window (nothing is shown then:
// the drop reports it, with *grund, the reason where one is known, else empty).
bool dokument_oeffnen(const QString &path, QString *grund = nullptr);
// The drops' report that a dropped file did not open: the wait cursor taken back, the
// reason (from dokument_oeffnen) on a line of its own where one is known.
void ablage_nicht_geoeffnet(const QString &grund);
// Hands a listed file to the alternative editor program, the path as one argument.
void extern_oeffnen(const QString &path);
// A new untitled document window.
FrmHaupt *neues_dokument();

// A document's tab in both document tab strips: added at the end and selected (the main
// window shows the file name, the navigation window the full path), or removed.
void dokumenttabs_hinzufuegen(const QString &schluessel, const QString &pfad);
void dokumenttabs_entfernen(const QString &schluessel);
// Selects a document's tab in both strips, where they exist.
void dokumenttab_auswaehlen(const QString &schluessel);
