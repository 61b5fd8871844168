#pragma once
#include <QHash>
#include <QIcon>
#include <QSize>
#include <QString>
#include <QStyle>
#include <functional>
#include <initializer_list>

class QToolBar;

// The keyed toolbars of every form: flat, pictures only, each button known by the key of
// the command it stands for. A form declares one table per toolbar; the builder turns its
// rows into buttons and a click hands the key back, which the form's dispatch looks up in
// the same table.
namespace werkzeugleiste {

// One row of a toolbar table. Tables that say what a key does derive their rows from it
// and add that column.
struct Knopf {
    const char *schluessel = nullptr;  // key: object name, data and picture key; nullptr: separator
    const char *tipp = nullptr;        // tool tip (UTF-8), also kept as the button's "Description"
    QStyle::StandardPixmap bild = QStyle::SP_CustomBase;  // SP_CustomBase: the picture list's
};

using Klick = std::function<void(const QString &)>;

struct Aussehen {
    QSize bildgroesse{16, 16};
    QHash<QString, QIcon> bilder;  // pictures by key, for rows without a standard picture
};

// Takes the toolbar's frame away, so that its buttons sit at its edges. Unlike a style
// sheet, it leaves the buttons to the program's style: no sheet is matched for each one.
void rahmenlos(QToolBar *leiste);

// Empties the toolbar and makes it flat, with pictures only.
void leeren(QToolBar *leiste, const Aussehen &aussehen);
// Appends the row's button (or separator); a click hands its key to `klick`.
void anhaengen(QToolBar *leiste, const Knopf &knopf, const Aussehen &aussehen, const Klick &klick);

// Fills the toolbar from a table, in the table's order.
template <class Tabelle>
void fuellen(QToolBar *leiste, const Tabelle &tabelle, const Klick &klick = {}, const Aussehen &aussehen = {})
{
    leeren(leiste, aussehen);
    for (const Knopf &k : tabelle)
        anhaengen(leiste, k, aussehen, klick);
}

inline void fuellen(QToolBar *leiste, std::initializer_list<Knopf> tabelle, const Klick &klick = {},
                    const Aussehen &aussehen = {})
{
    fuellen<std::initializer_list<Knopf>>(leiste, tabelle, klick, aussehen);
}

// The first row whose key equals the text exactly, or nullptr: an unknown key does nothing.
template <class Tabelle>
auto zeile(const Tabelle &tabelle, const QString &schluessel) -> decltype(&*std::begin(tabelle))
{
    for (const auto &z : tabelle)
        if (z.schluessel && schluessel == QLatin1String(z.schluessel))
            return &z;
    return nullptr;
}

// The keys of a table in order, separators left out.
template <class Tabelle>
QStringList schluessel(const Tabelle &tabelle)
{
    QStringList liste;
    for (const Knopf &k : tabelle)
        if (k.schluessel)
            liste << QString::fromLatin1(k.schluessel);
    return liste;
}

}  // namespace werkzeugleiste
