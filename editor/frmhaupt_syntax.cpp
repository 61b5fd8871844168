// The syntax panel of the editor window: the language list, the user syntax files and the
// start of the syntax-file editor.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "codetools/syntaxdateien.h"
#include "editor/frmhaupt.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/dialogdienst.h"
#include "platform/masse.h"
#include "shell/gemeinsam.h"
#include "shell/sprachmodus.h"

void FrmHaupt::syntaxpanel_anlegen()
{
    // The panel itself is one of the window's side panels (seitenpanele_anlegen).
    auto *rahmen = new QVBoxLayout(picBearbeiten->inhalt());
    // The panel itself comes from seitenpanele_anlegen, so this must run after it. One tab holds
    // the language list and the user-syntax button; the other holds the editable list of syntax
    // files with its select, edit and refresh buttons.
    rahmen->setContentsMargins(2, 2, 2, 2);

    tabSyntax = new QTabWidget(picBearbeiten->inhalt());
    tabSyntax->setObjectName(QStringLiteral("tabSyntax"));
    rahmen->addWidget(tabSyntax);

    // Each page is made without a parent; addTab hands it to the tab widget, which then owns it.
    auto *standard = new QWidget;
    auto *s = new QVBoxLayout(standard);
    lstSyntax = new QListWidget(standard);
    lstSyntax->setObjectName(QStringLiteral("lstSyntax"));
    s->addWidget(lstSyntax, 1);
    s->addWidget(new QLabel(QStringLiteral("Benutzersyntax"), standard));
    btnBenutzer = new QPushButton(standard);
    btnBenutzer->setObjectName(QStringLiteral("btnBenutzer"));
    btnBenutzer->setToolTip(QStringLiteral("auf benutzerdefinierte Syntax umstellen"));
    s->addWidget(btnBenutzer);
    tabSyntax->addTab(standard, QStringLiteral("Standard"));

    auto *benutzer = new QWidget;
    auto *b = new QVBoxLayout(benutzer);
    cboSyntax = new QComboBox(benutzer);
    cboSyntax->setObjectName(QStringLiteral("cboSyntax"));
    cboSyntax->setEditable(true);
    b->addWidget(cboSyntax);
    btnLoad = new QPushButton(QStringLiteral("A&uswählen"), benutzer);
    btnLoad->setObjectName(QStringLiteral("btnLoad"));
    b->addWidget(btnLoad);
    btnSyntax = new QPushButton(QStringLiteral("Bearbeiten / &Hinzufügen ..."), benutzer);
    btnSyntax->setObjectName(QStringLiteral("btnSyntax"));
    b->addWidget(btnSyntax);
    btnRefresh = new QPushButton(QStringLiteral("Syntaxliste a&ktualisieren"), benutzer);
    btnRefresh->setObjectName(QStringLiteral("btnRefresh"));
    b->addWidget(btnRefresh);
    b->addStretch(1);
    tabSyntax->addTab(benutzer, QStringLiteral("Benutzerdefiniert"));

    // Only the entry's shown text is passed on, so lstSyntax_DblClick tells the entries apart by
    // their wording.
    connect(lstSyntax, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { lstSyntax_DblClick(item->text()); });
    connect(btnLoad, &QPushButton::clicked, this, &FrmHaupt::btnLoad_Click);
    connect(btnBenutzer, &QPushButton::clicked, this, &FrmHaupt::btnBenutzer_Click);
    connect(btnRefresh, &QPushButton::clicked, this, &FrmHaupt::btnRefresh_Click);
    connect(btnSyntax, &QPushButton::clicked, this, &FrmHaupt::btnSyntax_Click);
}

void FrmHaupt::syntax_manager()
{
    // The panel's open state is toggled, and whether it ended up open is not used here.
    panel_oeffnen(picBearbeiten);
}

void FrmHaupt::syntaxliste_einlesen()
{
    // The languages are appended to whatever the list already holds; nothing is cleared first.
    lstSyntax->addItems(sprachliste());
}

void FrmHaupt::lstSyntax_DblClick(const QString &eintrag)
{
    // The two fixed entries are matched before any number lookup. The user-syntax entry acts like
    // its button, and the no-colouring entry clears the editor's language.
    if (eintrag == QLatin1String(SPRACHLISTE_BENUTZERSYNTAX)) {
        btnBenutzer_Click();
        return;
    }
    if (eintrag == QLatin1String(SPRACHLISTE_KEINE)) {
        txtEdit->SetSyntaxLanguage(QString());
        return;
    }
    // A text that names no listed language gives a number below zero and changes nothing.
    // Otherwise the mode is set first and then applied.
    if (const int n = sprachliste_nummer(eintrag); n >= 0) {
        modus_setzen(n);
        modus_anwenden();
    }
}

void FrmHaupt::btnLoad_Click()
{
    // The combo box is editable, so a typed name is passed on as well as a chosen one.
    syntaxdateien::benutzersyntax_auswaehlen(txtEdit, cboSyntax->currentText(), lblSprache, btnBenutzer);
}

void FrmHaupt::btnBenutzer_Click()
{
    syntaxdateien::benutzersyntax_wieder(txtEdit, btnBenutzer, lblSprache);
}

void FrmHaupt::btnRefresh_Click()
{
    syntaxdateien::syntax_dateien_einlesen(cboSyntax);
}

void FrmHaupt::btnSyntax_Click()
{
    syntaxdateien::syntax_editor_starten();
}

void FrmHaupt::sprachen_modus()
{
    // The language flags are tested in list order, so the lowest set number wins. The user syntax
    // below is loaded only when no flag applied, with .snx appended to its file name.
    const int text = sprache_nummer(QStringLiteral("Text"));
    for (int n = 0; n < kSprachenAnzahl; ++n) {
        // No colouring stands after "Text" among the flags and sets the mode "Text".
        if (ist_sprache[n] || (n == text && ist_ohne_syntax)) {
            modus_setzen(n);
            modus_anwenden();
            return;
        }
    }
    if (ist_benutzersyntax) {
        syntaxdateien::benutzersyntax_laden(txtEdit, benutzersyntax_datei + QStringLiteral(".snx"));
        syntaxdateien::benutzersyntax_flag_setzen();
    }
}
