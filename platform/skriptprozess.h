#pragma once
#include <QByteArray>
#include <QVariantList>

// The process in which the script host's scripts run: the program started again with one
// argument. The engine cannot stop every script from within (one that catches its own
// stack overflows and calls again runs on after the engine's interrupt), so a script that
// passes its time limit ends with its process. What a script does with the host's objects
// it asks the host for, over its standard input and output; the host does it and answers.
namespace skriptprozess {

// The argument that starts it.
extern const char ARGUMENT[];

// True when the command line starts the script process; a program that hosts scripts
// checks it first thing in main and then runs only `ausfuehren`.
bool gerufen(int argc, char **argv);
// Serves the host until its line ends; the exit status.
int ausfuehren(int argc, char **argv);

// One message on the line: its length, then a list whose first element names it.
QByteArray rahmen(const QVariantList &nachricht);
// Takes one whole message off the front of the buffer; false while none is complete.
bool auspacken(QByteArray &puffer, QVariantList *nachricht);

}  // namespace skriptprozess
