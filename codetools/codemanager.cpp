#include "codetools/codemanager.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "codetools/seitenpanel.h"
#include "platform/codeeditor.h"
#include "shell/gemeinsam.h"

Codemanager::Codemanager(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Codemanager"));
    auto *rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(0, 0, 0, 0);
    tabCode = new QTabWidget(this);
    tabCode->setObjectName(QStringLiteral("tabCode"));
    rahmen->addWidget(tabCode);

    auto *html = new QWidget;
    auto *listen = new QWidget;
    auto *makros = new QWidget;
    auto *m = new QVBoxLayout(makros);
    lblMakronummer = new QLabel(makros);
    lblMakronummer->setObjectName(QStringLiteral("lblMakronummer"));
    m->addWidget(lblMakronummer);
    tabCode->addTab(html, QStringLiteral("HTML"));
    tabCode->addTab(listen, QStringLiteral("Code-Listen"));
    tabCode->addTab(makros, QStringLiteral("Code-Makros"));
}

void Codemanager::setze_editor(CodeEditor *editor)
{
    m_editor = editor;
}

CodeEditor *Codemanager::editor() const
{
    return m_editor.data();
}

void Codemanager::geoeffnet()
{
    lblMakronummer->setText(seitenpanel::makronummer_text(makro_nummer));
}
