#pragma once
#include <QWidget>

#include "platform/textdatei.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTimer;

// The one window of the syntax-file editor: lists the .snx files of the program's own
// folder (the syntax folder), edits one at a time as plain text, creates new ones from
// the template snx.vor and saves them.
class FrmSyntax : public QWidget {
    Q_OBJECT
public:
    explicit FrmSyntax(QWidget *parent = nullptr);

    // Adds every "*.snx" file of the program folder to cboSyntax.
    void syntax_dateien_in_liste();

    // The question on leaving. False when the user wanted the changes saved and they
    // were not, so that the window stays open with its text.
    bool ende();

    // Button handlers, also reached by their keys and by the list.
    void btnLoad_Click();
    void btnNeu_Click();
    bool btnSave_Click();  // true when the text was written
    void btnFontBold_Click();
    void btnFontMinus_Click();
    void btnFontPlus_Click();

    // The text as the box holds it: its lines joined by CR LF.
    QString text() const;
    bool geaendert() const { return m_geaendert; }
    QString dateiname() const;  // panel 5: the current file, empty for a new text
    QString aenderungsmarke() const;  // panel 6

    QLabel *lblSyntax = nullptr;
    QComboBox *cboSyntax = nullptr;
    QPushButton *btnLoad = nullptr;
    QPushButton *btnNeu = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnClose = nullptr;
    QPushButton *btnFontBold = nullptr;
    QPushButton *btnFontMinus = nullptr;
    QPushButton *btnFontPlus = nullptr;
    QPlainTextEdit *txtEdit = nullptr;
    QStatusBar *stbBar = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void statusleiste_aufbauen();
    void sperrtasten_zeigen();
    void text_geaendert();
    bool vor_dem_verwerfen();
    bool text_einlesen(const QString &pfad, QString *grund);
    bool schreiben(const QString &name);

    QWidget *m_leiste = nullptr;  // the strip above the text: label, list and buttons
    QLabel *m_panelDatum = nullptr;
    QLabel *m_panelCaps = nullptr;
    QLabel *m_panelScroll = nullptr;
    QLabel *m_panelNum = nullptr;
    QLabel *m_panelDatei = nullptr;
    QLabel *m_panelMarke = nullptr;
    QTimer *m_sperrtastenTakt = nullptr;
    bool m_geaendert = false;
    // A file keeps the encoding it was read in, so that a load and a save without
    // edits give back the same bytes.
    textdatei::Kodierung m_kodierung = textdatei::Kodierung::Utf8;
};
