#pragma once
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPoint>
#include <QStringList>
#include <Qsci/qsciscintilla.h>

// The pop-up menu a right click opens, read as lines and closed again.
namespace kontextmenue {

// One line per entry: its text, " (gesperrt)" after it when disabled; "--" a separator.
inline QStringList zeilen(const QMenu *menu)
{
    QStringList z;
    for (const QAction *a : menu->actions())
        z << (a->isSeparator() ? QStringLiteral("--")
                               : a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (gesperrt)")));
    return z;
}

// The entries without the key names beside them, separators as "--".
inline QStringList namen(const QMenu *menu)
{
    QStringList z;
    for (const QAction *a : menu->actions())
        z << (a->isSeparator() ? QStringLiteral("--") : a->text().section(QLatin1Char('\t'), 0, 0));
    return z;
}

// The middle of the character at the byte position, in the text area.
inline QPoint bei(QsciScintilla *sci, long position)
{
    using S = QsciScintillaBase;
    const long zeile = sci->SendScintilla(S::SCI_LINEFROMPOSITION, position);
    return QPoint(int(sci->SendScintilla(S::SCI_POINTXFROMPOSITION, 0UL, position)) + 2,
                  int(sci->SendScintilla(S::SCI_POINTYFROMPOSITION, 0UL, position))
                      + int(sci->SendScintilla(S::SCI_TEXTHEIGHT, zeile)) / 2);
}

// Right-clicks the text at the point (the context-menu event the window makes of the click)
// and hands the menu that opened to lesen before it is closed; false when none opened.
template <typename Lesen>
bool rechtsklick(QsciScintilla *sci, QPoint punkt, Lesen &&lesen)
{
    QContextMenuEvent klick(QContextMenuEvent::Mouse, punkt, sci->viewport()->mapToGlobal(punkt));
    QApplication::sendEvent(sci->viewport(), &klick);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    lesen(menu);
    menu->close();
    return true;
}

}  // namespace kontextmenue
