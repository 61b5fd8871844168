#include "platform/codeeditor/textflaeche.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QStyleHints>
#include <utility>

namespace {

// The key beside an entry, named as Qt's text boxes name it: the desktop's standard key in
// its own words (qtbase's catalogue makes Ctrl "Strg"); nothing where names are turned off.
QString taste(QKeySequence::StandardKey key)
{
    if (QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus)
        || !QGuiApplication::styleHints()->showShortcutsInContextMenus())
        return QString();
    const QString name = QKeySequence(key).toString(QKeySequence::NativeText);
    return name.isEmpty() ? QString() : QLatin1Char('\t') + name;
}

// An entry with the object name and theme picture Qt's text boxes give it; it runs the slot
// on ziel, so not after ziel is gone (a menu a caller keeps may outlive the text).
template <typename Slot>
void eintrag(QMenu *menu, const QString &text, const char *name, bool an, const QObject *ziel, Slot &&slot)
{
    QAction *a = menu->addAction(text);
    a->setObjectName(QLatin1String(name));
    const QIcon bild = QIcon::fromTheme(QLatin1String(name));
    if (!bild.isNull())
        a->setIcon(bild);
    a->setEnabled(an);
    QObject::connect(a, &QAction::triggered, ziel, std::forward<Slot>(slot));
}

}  // namespace

Textflaeche::Textflaeche(QWidget *parent) : QsciScintilla(parent)
{
    // The menu names the desktop's keys; where one is not the control's (redo is Ctrl+Y
    // here, Ctrl+Shift+Z on most desktops), it becomes the command's second key.
    const std::pair<QsciCommand::Command, QKeySequence::StandardKey> befehle[] = {
        {QsciCommand::Undo, QKeySequence::Undo},
        {QsciCommand::Redo, QKeySequence::Redo},
        {QsciCommand::SelectionCut, QKeySequence::Cut},
        {QsciCommand::SelectionCopy, QKeySequence::Copy},
        {QsciCommand::Paste, QKeySequence::Paste},
        {QsciCommand::SelectAll, QKeySequence::SelectAll},
    };
    for (const auto &[befehl, standard] : befehle) {
        const QKeySequence genannt(standard);
        QsciCommand *c = standardCommands()->find(befehl);
        if (!c || genannt.count() != 1)
            continue;
        const int k = genannt[0].toCombined();
        if (c->key() != k && c->alternateKey() == 0 && QsciCommand::validKey(k))
            c->setAlternateKey(k);
    }
}

QMenu *Textflaeche::kontextmenue(QWidget *parent)
{
    const bool schreibbar = !isReadOnly();
    const bool auswahl = !SendScintilla(SCI_GETSELECTIONEMPTY);
    auto *menu = new QMenu(parent);

    if (schreibbar) {
        eintrag(menu, QStringLiteral("&Rückgängig") + taste(QKeySequence::Undo), "edit-undo", isUndoAvailable(), this,
                [this] { undo(); });
        eintrag(menu, QStringLiteral("Wieder&herstellen") + taste(QKeySequence::Redo), "edit-redo",
                isRedoAvailable(), this, [this] { redo(); });
        menu->addSeparator();
        eintrag(menu, QStringLiteral("&Ausschneiden") + taste(QKeySequence::Cut), "edit-cut", auswahl, this,
                [this] { cut(); });
    }
    eintrag(menu, QStringLiteral("&Kopieren") + taste(QKeySequence::Copy), "edit-copy", auswahl, this,
            [this] { copy(); });
    if (schreibbar) {
        // As in Qt's boxes: only with text to paste.
        const QMimeData *ablage = QGuiApplication::clipboard()->mimeData();
        const bool einfuegbar =
            SendScintilla(SCI_CANPASTE) && ablage && ablage->hasText() && !ablage->text().isEmpty();
        eintrag(menu, QStringLiteral("Einf&ügen") + taste(QKeySequence::Paste), "edit-paste", einfuegbar, this,
                [this] { paste(); });
        eintrag(menu, QStringLiteral("Löschen"), "edit-delete", auswahl, this, [this] { removeSelectedText(); });
    }
    menu->addSeparator();
    eintrag(menu, QStringLiteral("Alles auswählen") + taste(QKeySequence::SelectAll), "select-all", length() != 0,
            this, [this] { selectAll(); });
    return menu;
}

void Textflaeche::contextMenuEvent(QContextMenuEvent *event)
{
    // As the control decides it: a click beside the selection drops it first, and the
    // text's popup setting may forbid the menu.
    if (!contextMenuNeeded(event->pos().x(), event->pos().y()))
        return;
    QMenu *menu = kontextmenue(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
