#pragma once
#include <Qsci/qsciscintilla.h>

class QMenu;

// QScintilla as the programs show it. A right click opens the menu of Qt's own text boxes
// (entries, access keys, key names and when each is enabled), with German entries, in place
// of the control's untranslated one; the keys it names work in the text. A window with a
// menu of its own turns this one off with its context-menu policy.
class Textflaeche : public QsciScintilla {
public:
    explicit Textflaeche(QWidget *parent = nullptr);

    // The menu for the text as it stands now; parent owns it (the caller, without one).
    QMenu *kontextmenue(QWidget *parent = nullptr);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};
