/*
 * Builds the code manager panel: a tab control whose three pages hold the tag list, the snippet
 * lists and the macro tools, the first two each above a grid of insertion buttons. Every insertion
 * button on either page calls einfuegen, which writes into the editor last handed to setze_editor.
 * setze_editor also passes that editor on to all three tools, so it must be called before the
 * tools or buttons can act on a document. geoeffnet refreshes the tag list, blanks the preview and
 * shows the macro number held in shared state.
 */
#include "codetools/codemanager.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "codetools/codelisten.h"
#include "codetools/codemakros.h"
#include "codetools/einfuegeknoepfe.h"
#include "codetools/seitenpanel.h"
#include "codetools/tagliste.h"
#include "platform/browser.h"
#include "platform/codeeditor/codeeditor.h"
#include "shell/gemeinsam.h"

Codemanager::Codemanager(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Codemanager"));
    // The panel is narrow: its tools use a small face.
    QFont klein = font();
    klein.setPixelSize(11);
    setFont(klein);
    setStyleSheet(QStringLiteral("QPushButton { padding: 1px 0px; }"));

    auto *rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(0, 0, 0, 0);
    tabCode = new QTabWidget(this);
    tabCode->setObjectName(QStringLiteral("tabCode"));
    rahmen->addWidget(tabCode);

    // Puts a tool above a button grid on one page and appends that page's buttons to
    // einfuegeknoepfe, so after both calls the list holds the HTML buttons followed by the code
    // buttons.
    auto seite = [this](QWidget *werkzeug, einfuegeknoepfe::Seite art, int spalten) {
        auto *s = new QWidget;
        auto *v = new QVBoxLayout(s);
        v->setContentsMargins(2, 2, 2, 2);
        v->setSpacing(3);
        v->addWidget(werkzeug, 1);
        auto *knoepfe = new QWidget(s);
        einfuegeknoepfe << einfuegeknoepfe::anlegen(knoepfe, art, spalten,
                                                    [this](const QString &t) { einfuegen(t); });
        v->addWidget(knoepfe);
        return s;
    };
    tagliste = new Tagliste;
    codelisten = new Codelisten;
    codemakros = new Codemakros;
    // The label belongs to the macro tool; this second handle lets geoeffnet set its text.
    lblMakronummer = codemakros->lblMakronummer;
    tabCode->addTab(seite(tagliste, einfuegeknoepfe::Seite::Html, 3), QStringLiteral("HTML"));
    tabCode->addTab(seite(codelisten, einfuegeknoepfe::Seite::Code, 4), QStringLiteral("Code-Listen"));
    auto *makros = new QWidget;
    auto *m = new QVBoxLayout(makros);
    m->setContentsMargins(2, 2, 2, 2);
    m->addWidget(codemakros);
    tabCode->addTab(makros, QStringLiteral("Code-Makros"));

    // Choosing the "HTML" page shows what other windows added meanwhile.
    connect(tabCode, &QTabWidget::currentChanged, this, [this](int i) {
        // The page is found by its caption, so renaming the tab would stop the reread.
        if (tabCode->tabText(i) == QLatin1String("HTML"))
            tagliste->tags_einlesen();
    });
}

void Codemanager::setze_editor(CodeEditor *editor)
{
    m_editor = editor;
    tagliste->setze_editor(editor);
    codelisten->setze_editor(editor);
    codemakros->setze_editor(editor);
}

CodeEditor *Codemanager::editor() const
{
    return m_editor.data();
}

void Codemanager::geoeffnet()
{
    tagliste->tags_einlesen();
    tagliste->Vorschau->Navigate(QStringLiteral("about:blank"));
    lblMakronummer->setText(seitenpanel::makronummer_text(makro_nummer));
}

void Codemanager::einfuegen(const QString &text)
{
    if (m_editor)
        m_editor->SetSelText(text);
}
