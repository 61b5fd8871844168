#pragma once
#include <QString>

class QWidget;

// The shared folder and open-file dialogs; all go through the dialog service.

// Folder choice owned by the active window. Returns the folder, or "" when cancelled.
QString ordner_waehlen(const QString &titel);

// Folder choice owned by the given window (none when null), default title
// "Wählen Sie einen Ordner aus".
QString ordner_waehlen_titel(QWidget *besitzer = nullptr,
                             const QString &titel = QStringLiteral("Wählen Sie einen Ordner aus"));

// Open-file dialog for existing files. The filter is "|"-separated pairs of description
// and pattern. Returns the chosen file's full path, clean, or "" when cancelled. A pattern
// "*.exe" lists every file: a program is known by its execute permission, not by an
// extension.
QString datei_oeffnen_dialog(QWidget *besitzer, const QString &filter, const QString &titel,
                             const QString &ordner);
