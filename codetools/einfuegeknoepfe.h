#pragma once
#include <QList>
#include <QString>
#include <functional>

class QPushButton;
class QWidget;

// The buttons of the code manager that put one fixed text into the document at the caret:
// umlaut entities, tags, form elements, skeletons of lists, tables and pages, meta tags
// (the "HTML" page) and code skeletons (the "Code-Listen" page). One table of button,
// caption, tooltip and text; multi-line texts joined by CR LF.
namespace einfuegeknoepfe {

enum class Seite { Html, Code };

struct Knopf {
    const char *name;
    const char *beschriftung;
    const char *tipp;
    Seite seite;
    const char *text;  // UTF-8, exactly as inserted
};

const QList<Knopf> &tabelle();
QString text(const Knopf &k);

// Makes the buttons of a page in the table's order, in rows of `spalten`, on the area;
// a click hands the button's text to `einfuegen`.
QList<QPushButton *> anlegen(QWidget *flaeche, Seite seite, int spalten,
                             const std::function<void(const QString &)> &einfuegen);

}  // namespace einfuegeknoepfe
