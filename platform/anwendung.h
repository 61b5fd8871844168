#pragma once
#include <QString>

class QApplication;

// What every program of the system sets up around its application object.
namespace anwendung {

// Before the application object exists: what must be settled before it.
void vorbereiten();

// After: the program's name (the default title of its message boxes) and the German
// texts of the toolkit's own dialogs, menus and buttons.
void einrichten(QApplication &app, const QString &name);

}  // namespace anwendung
