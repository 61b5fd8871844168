#pragma once
#include <QPointer>
#include <QWidget>

class CodeEditor;
class Panelliste;
class QLabel;
class QLineEdit;
class QPushButton;

// Binds Ctrl+1 ... Ctrl+9 to playing the macro slots 0 to 8 and Ctrl+0 to slot 9, in
// every code-editor control.
void makro_hotkeys_laden();

// The keyboard macros of the code manager's "Code-Makros" page: recording in the window's
// editor into the slot the shared counters name, saving a slot as a macro file in the
// folder makros, loading a file back into a slot and playing it, deleting files.
class Codemakros : public QWidget {
    Q_OBJECT
public:
    explicit Codemakros(QWidget *parent = nullptr);

    void setze_editor(CodeEditor *editor);

    void makro_dateien_einlesen();
    void btnMakroNeu_Click();
    // Writes a slot to makros/<name>.mkr; false when nothing was written.
    bool makro_save(int slot);
    // Loads the chosen file into a slot and plays it if asked. A file that cannot be read
    // or holds no macro leaves the slot as it was, plays nothing and reads the list anew;
    // false then.
    bool makro_run(int slot, bool abspielen);
    void btnMakroRun_Click();
    void btnMakroClean_Click();
    // A click on an entry: loaded into slot 0, the editor gets the focus (Ctrl+1 plays it).
    void lstMakros_Click();

    static QString ordner();  // makros in the program folder

    Panelliste *lstMakros = nullptr;
    QLineEdit *txtMakroname = nullptr;
    QLabel *lblMakronummer = nullptr;
    QPushButton *btnMakroNeu = nullptr, *btnMakroSave = nullptr, *btnMakroRun = nullptr,
                *btnMakroClean = nullptr, *btnMakroReload = nullptr;

private:
    void namensfarbe(bool wartet);

    QPointer<CodeEditor> m_editor;
};
