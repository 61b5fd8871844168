#pragma once
#include <QList>
#include <QPointer>
#include <QWidget>

class CodeEditor;
class Codelisten;
class Codemakros;
class QLabel;
class QPushButton;
class QTabWidget;
class Tagliste;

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
    // Puts an insertion button's text into the document (replacing a selection).
    void einfuegen(const QString &text);

    QTabWidget *tabCode = nullptr;
    Tagliste *tagliste = nullptr;
    Codelisten *codelisten = nullptr;
    Codemakros *codemakros = nullptr;
    QLabel *lblMakronummer = nullptr;  // on the macro page
    QList<QPushButton *> einfuegeknoepfe;  // the insertion buttons of both pages

private:
    QPointer<CodeEditor> m_editor;
};
