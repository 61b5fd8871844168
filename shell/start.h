#pragma once
#include <QString>
#include <QStringList>

// The start procedure: runs once, before any form exists; the arguments as the platform
// hands them over (the program name first).
void start_prozedur(const QStringList &argumente);

// The command line as one path: the arguments after the program name joined by single
// blanks (quotation marks that reach the program stay part of it). A relative path that
// names an existing file is made absolute against the working folder; one that does not
// exist stays as given.
QString kommandozeile(const QStringList &argumente);

// Ends the program once the exit sequence has run: every window goes, the event loop
// returns 0.
void programm_beenden();
