#pragma once
#include <QMainWindow>

class CodeEditor;
class QAction;
class QMenu;

// The one window of the structure editor: a plain-text editor for one structure file,
// whose code-editor control fills the window. The caption holds the file's full path,
// or "unbenannt" for a document that has no file yet; every save goes there.
class FrmStruktur : public QMainWindow {
    Q_OBJECT
public:
    enum class Sicherung { Gespeichert, Abgebrochen, Fehlgeschlagen };

    explicit FrmStruktur(QWidget *parent = nullptr);

    // Start with the whole command-line text as the path ("" for an untitled document):
    // loads the file, shows the window and gives the editor the focus.
    void start(const QString &kommandozeile);

    void mnuNew_Click();
    void mnuOpen_Click();
    Sicherung mnuSaveAs_Click();
    Sicherung mnuSave_Click();
    void mnuDrucken_Click();

    QString caption() const { return m_caption; }
    bool geaendert() const { return m_geaendert; }

    CodeEditor *txtEdit = nullptr;
    QMenu *mnuDatei = nullptr;
    QAction *mnuNew = nullptr;
    QAction *mnuOpen = nullptr;
    QAction *mnuSaveAs = nullptr;
    QAction *mnuSave = nullptr;
    QAction *mnuDrucken = nullptr;
    QAction *mnuClose = nullptr;

    static const QString kUnbenannt;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void caption_setzen(const QString &caption);
    bool speichern_fragen() const;

    QString m_caption;
    bool m_geaendert = false;
};
