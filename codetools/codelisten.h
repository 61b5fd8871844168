#pragma once
#include <QPointer>
#include <QWidget>

class CodeEditor;
class Panelliste;
class QComboBox;
class QLineEdit;
class QPushButton;

// The snippet lists of the code manager's "Code-Listen" page: named lists of one-line
// snippets, one file each in the folder codelisten, chosen from the listed files; add and
// remove snippets, create and delete list files, search by the beginning, insert at the
// caret.
class Codelisten : public QWidget {
    Q_OBJECT
public:
    explicit Codelisten(QWidget *parent = nullptr);

    void setze_editor(CodeEditor *editor);

    // The choice of list files filled anew, with no file chosen; lstCode stays.
    void code_dateien_einlesen();
    // The chosen file's snippets into lstCode.
    void code_datei_in_liste();
    // Writes lstCode to codelisten/<name>; a failure is reported and leaves the old file.
    bool codeliste_speichern(const QString &name);
    void btnCodeEintrag_Click();
    void btnCodeClean_Click();
    void btnCodeNeu_Click();
    void btnCodeKill_Click();
    void lstCode_DblClick();
    void txtCodesearch_Change();

    static QString ordner();  // codelisten in the program folder

    QComboBox *cboCodedateien = nullptr;
    Panelliste *lstCode = nullptr;
    QLineEdit *txtEintragNeu = nullptr;
    QLineEdit *txtCodesearch = nullptr;
    QPushButton *btnCodeEintrag = nullptr, *btnCodeClean = nullptr, *btnCodeAktualisieren = nullptr,
                *btnCodeNeu = nullptr, *btnCodeKill = nullptr;

private:
    QPointer<CodeEditor> m_editor;
};
