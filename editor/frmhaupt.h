#pragma once
#include <QString>
#include <QWidget>

class CodeEditor;
class QLabel;

// The editor window: one per open document, shown as a subwindow of the main window's
// document area. Its caption and its path label `MeCaption` hold the document's full path,
// or "unbenannt" for an untitled document.
class FrmHaupt : public QWidget {
    Q_OBJECT
public:
    explicit FrmHaupt(QWidget *parent = nullptr);
    ~FrmHaupt() override;

    void Form_Load();
    void Form_Activate();
    // Returns false when the window must stay (a confirmed save failed); the text is kept.
    bool Form_Unload();
    void Form_Resize();

    bool save_all();
    bool save_file_as();

    QString Tag;                     // the window number as decimal text
    QLabel *MeCaption = nullptr;     // path label
    QLabel *lblSprache = nullptr;    // language of the document
    CodeEditor *txtEdit = nullptr;
    CodeEditor *txtEditCodeBrowser = nullptr;  // hidden line buffer

    // Per-window flags, all False when the window is created.
    bool geaendert = false;             // modified
    bool codebrowser_veraltet = false;  // text changed since the code browser was built
    bool ausgabe = false;               // output pane shown
    bool php_vorschau = false;
    bool host_vorschau = false;
    bool ansicht_viewer = false;
    bool ansicht_internet = false;
    bool ansicht_starter = false;
    bool ist_vollbild = false;
    bool ist_vollbildliste = false;
    bool tags_offen = false;
    bool farben_offen = false;
    bool bearbeiten_offen = false;
    bool funktionsbrowser_offen = false;
    int letzte_shift = 0;
};
