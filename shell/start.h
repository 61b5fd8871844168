#pragma once
#include <QStringList>

// The start procedure: runs once, before any form exists; the arguments as the platform
// hands them over (the program name first).
void start_prozedur(const QStringList &argumente);
