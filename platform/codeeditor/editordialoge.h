#pragma once
#include <QString>

class CodeEditor;

// The German dialogs of the code-editor control: find, replace, go to line and the
// properties. Find and replace are non-modal; their logic is here apart from the widgets,
// so that it can run without a dialog.
namespace editordialoge {

// The last search, shared by every control (find next continues it anywhere).
struct Suche {
    QString begriff;
    QString ersatz;
    bool gross_klein = false;   // match case
    bool ganzes_wort = false;   // whole word
    bool regulaer = false;      // regular expression
    bool rueckwaerts = false;   // search up
};
Suche &letzte_suche();

// The control gives up a search with a regular expression that takes too long or too much
// (a pattern that backtracks without end on a long line): it finds nothing then, which does
// not mean that there is nothing. *abgebrochen (when asked for) tells that case.

// Selects the next match from the caret (wrapping around the end); false when none.
bool finden(CodeEditor *editor, const Suche &suche, bool *abgebrochen = nullptr);
// Replaces the selection when it is a match, then finds the next one; false when none.
bool ersetzen(CodeEditor *editor, const Suche &suche, bool *abgebrochen = nullptr);
// Replaces every match in the whole text as one undo step; the number replaced. Its
// searches together take at most kSuchzeit_ms (and the one running then).
int alle_ersetzen(CodeEditor *editor, const Suche &suche, bool *abgebrochen = nullptr);

// How long the searches of one replace-all, or of one macro, may take together: as long as
// the control lets one search take.
constexpr int kSuchzeit_ms = 3000;
// The control's status (SCI_GETSTATUS) after a search it gave up; a change of ours to its
// library.
constexpr long kSucheAufgegeben = 1002;
// Tells the user that the search for the term was given up.
void abbruch_melden(const QString &begriff);

// Continues the last search; without one, opens the find dialog.
void weitersuchen(CodeEditor *editor);
// Shows the find dialog, or the replace dialog, for this control (non-modal).
void suchen_zeigen(CodeEditor *editor, bool mit_ersetzen);
// Asks for a line number (from 1, through the dialog service) and moves the caret there.
void gehe_zu_zeile(CodeEditor *editor);
// Shows the properties dialog for this control (non-modal).
void eigenschaften_zeigen(CodeEditor *editor);

}  // namespace editordialoge
