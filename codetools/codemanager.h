#pragma once
#include <QPointer>
#include <QWidget>

class CodeEditor;
class QLabel;
class QTabWidget;

// The tools of the code manager panel picTags: the tab control tabCode with the pages
// "HTML" (tag list and HTML insertion buttons), "Code-Listen" (snippet lists and code
// skeleton buttons) and "Code-Makros" (keyboard macros). It acts on its window's editor.
class Codemanager : public QWidget {
    Q_OBJECT
public:
    explicit Codemanager(QWidget *parent = nullptr);

    void setze_editor(CodeEditor *editor);
    CodeEditor *editor() const;

    // The panel's own steps after it opened: the tag list read anew, the preview blank,
    // the next macro number shown.
    void geoeffnet();

    QTabWidget *tabCode = nullptr;
    QLabel *lblMakronummer = nullptr;

private:
    QPointer<CodeEditor> m_editor;
};
