#pragma once
#include <QStyle>
#include <functional>
#include <initializer_list>

class QToolBar;

// Small toolbars of the forms: flat, pictures only, each button keyed by the command it
// stands for.
namespace werkzeugleiste {

struct Knopf {
    const char *schluessel;  // the key: the action's object name and the command
    const char *tipp;        // tool tip (UTF-8)
    QStyle::StandardPixmap bild;
};

// Empties the toolbar and fills it with the buttons in order; a click hands the key to
// `klick`.
void fuellen(QToolBar *leiste, std::initializer_list<Knopf> knoepfe,
             const std::function<void(const QString &)> &klick = {});

}  // namespace werkzeugleiste
