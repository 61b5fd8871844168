#pragma once
#include <QPointer>
#include <QWidget>

class Browser;
class CodeEditor;
class Panelliste;
class QLineEdit;
class QPushButton;

// The tag list of the code manager's "HTML" page: a list of HTML tags shared by every
// editor window through the file plugins/tags.edt, with add and remove, a search by the
// beginning, a rendered preview of the marked tag and insertion at the caret.
class Tagliste : public QWidget {
    Q_OBJECT
public:
    explicit Tagliste(QWidget *parent = nullptr);

    void setze_editor(CodeEditor *editor);

    // The list read anew from the file; a missing file gives an empty list.
    void tags_einlesen();
    // The list written to the file; a failure is reported and leaves the old file.
    bool tags_speichern();
    void btnTags_Click();
    void btnTagClean_Click();
    // Shows the marked entry rendered in the preview.
    void lstTags_Click();
    // Puts the marked entry into the document.
    void lstTags_DblClick();
    void txtHTMLsearch_Change();

    static QString tagdatei();    // plugins/tags.edt in the program folder
    static QString vorschaudatei();  // tag.htm in the program folder

    Panelliste *lstTags = nullptr;
    QLineEdit *txtTags = nullptr;
    QPushButton *btnTags = nullptr;
    QPushButton *btnTagClean = nullptr;
    QLineEdit *txtHTMLsearch = nullptr;
    Browser *Vorschau = nullptr;

private:
    QPointer<CodeEditor> m_editor;
};
