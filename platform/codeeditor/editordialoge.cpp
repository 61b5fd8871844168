/*
 * Find, replace, go-to-line and properties dialogs for the code-editor control, with the search
 * logic kept in free functions that send messages straight to the control. One shared Suche
 * record, letzte_suche, carries the last term and options. The find/replace dialog copies its
 * fields into it before each action, and weitersuchen later reads it from any control. finden,
 * ersetzen and alle_ersetzen all go through suchen_in, which sets the control's target range,
 * searches in it and reports a search the control gave up through its status; ersetzen ends by
 * calling finden. A request for a dialog reuses the control's visible one of that kind where there
 * is one.
 */
#include "platform/codeeditor/editordialoge.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "platform/codeeditor/codeeditor.h"
#include "platform/dialogdienst.h"
#include "platform/codeeditor/editoreigenschaften.h"

using S = QsciScintillaBase;

namespace editordialoge {
namespace {

const QString kNichtGefunden = QStringLiteral("Der Suchbegriff \"%1\" wurde nicht gefunden.");
const QString kAbgebrochen = QStringLiteral("Die Suche nach \"%1\" wurde abgebrochen: sie war zu aufwendig.");

// Turns the search options into the control's flag word; a regular expression also asks for the
// C++11 regex engine. Example: case on and regex on gives SCFIND_MATCHCASE | SCFIND_REGEXP |
// SCFIND_CXX11REGEX, while whole word off adds nothing.
long flags(const Suche &s)
{
    long f = 0;
    if (s.gross_klein)
        f |= S::SCFIND_MATCHCASE;
    if (s.ganzes_wort)
        f |= S::SCFIND_WHOLEWORD;
    if (s.regulaer)
        f |= S::SCFIND_REGEXP | S::SCFIND_CXX11REGEX;
    return f;
}

// Searches [von, bis) (backwards when von > bis); sets the target to the match. A search
// the control gave up sets *abgebrochen.
long suchen_in(QsciScintilla *sci, const QByteArray &muster, long von, long bis, bool *abgebrochen)
{
    // The status is reset first, so that a give-up left over from an earlier message is not read
    // as this search's. *abgebrochen is only ever set, never cleared, so several calls in a row
    // add up; callers clear it once at their start.
    sci->SendScintilla(S::SCI_SETSTATUS, S::SC_STATUS_OK);
    sci->SendScintilla(S::SCI_SETTARGETRANGE, von, bis);
    // Gives the start of the match, with the target moved onto it, or a negative value when there
    // is none.
    const long treffer = sci->SendScintilla(S::SCI_SEARCHINTARGET, uintptr_t(muster.size()), muster.constData());
    if (sci->SendScintilla(S::SCI_GETSTATUS) == kSucheAufgegeben)
        *abgebrochen = true;
    return treffer;
}

// Tells that the search found nothing, or that it was given up.
void nichts_melden(const QString &begriff, bool abgebrochen)
{
    if (abgebrochen)
        abbruch_melden(begriff);
    else
        dialoge::hinweis(kNichtGefunden.arg(begriff), dialoge::Symbol::Information);
}

// The find and replace dialog; one per control, non-modal.
class SuchDialog : public QDialog {
public:
    // Fields start from letzte_suche, so a reopened dialog shows the last term and options. The
    // replace row is built in both forms and only hidden in the find form, which keeps m_ersatz
    // valid for uebernehmen.
    SuchDialog(CodeEditor *editor, bool mit_ersetzen)
        : QDialog(editor), m_editor(editor), m_mit_ersetzen(mit_ersetzen)
    {
        // Closing deletes the dialog; the next suchen_zeigen builds a new one.
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(mit_ersetzen ? QStringLiteral("Ersetzen") : QStringLiteral("Suchen"));
        auto *g = new QGridLayout(this);
        m_begriff = new QLineEdit(letzte_suche().begriff, this);
        auto *l1 = new QLabel(QStringLiteral("&Suchen nach:"), this);
        l1->setBuddy(m_begriff);
        g->addWidget(l1, 0, 0);
        g->addWidget(m_begriff, 0, 1);
        m_ersatz = new QLineEdit(letzte_suche().ersatz, this);
        auto *l2 = new QLabel(QStringLiteral("E&rsetzen durch:"), this);
        l2->setBuddy(m_ersatz);
        g->addWidget(l2, 1, 0);
        g->addWidget(m_ersatz, 1, 1);
        l2->setVisible(mit_ersetzen);
        m_ersatz->setVisible(mit_ersetzen);
        m_gross = new QCheckBox(QStringLiteral("Groß-/&Kleinschreibung beachten"), this);
        m_wort = new QCheckBox(QStringLiteral("&Nur ganze Wörter"), this);
        m_regex = new QCheckBox(QStringLiteral("Re&gulärer Ausdruck"), this);
        m_auf = new QRadioButton(QStringLiteral("&Aufwärts"), this);
        auto *ab = new QRadioButton(QStringLiteral("A&bwärts"), this);
        const Suche &s = letzte_suche();
        m_gross->setChecked(s.gross_klein);
        m_wort->setChecked(s.ganzes_wort);
        m_regex->setChecked(s.regulaer);
        (s.rueckwaerts ? m_auf : ab)->setChecked(true);
        g->addWidget(m_gross, 2, 0, 1, 2);
        g->addWidget(m_wort, 3, 0, 1, 2);
        g->addWidget(m_regex, 4, 0, 1, 2);
        g->addWidget(m_auf, 5, 0);
        g->addWidget(ab, 5, 1);
        auto *knoepfe = new QDialogButtonBox(Qt::Vertical, this);
        auto *weiter = knoepfe->addButton(QStringLiteral("&Weitersuchen"), QDialogButtonBox::ActionRole);
        weiter->setDefault(true);
        // Each button first copies the fields into letzte_suche, so find-next later continues with
        // what the dialog showed. m_editor is null once the control is gone, and then nothing is
        // searched.
        connect(weiter, &QPushButton::clicked, this, [this] {
            bool abgebrochen = false;
            if (m_editor && !finden(m_editor, uebernehmen(), &abgebrochen))
                nichts_melden(letzte_suche().begriff, abgebrochen);
        });
        if (mit_ersetzen) {
            auto *ers = knoepfe->addButton(QStringLiteral("&Ersetzen"), QDialogButtonBox::ActionRole);
            connect(ers, &QPushButton::clicked, this, [this] {
                bool abgebrochen = false;
                if (m_editor && !ersetzen(m_editor, uebernehmen(), &abgebrochen))
                    nichts_melden(letzte_suche().begriff, abgebrochen);
            });
            auto *alle = knoepfe->addButton(QStringLiteral("A&lle ersetzen"), QDialogButtonBox::ActionRole);
            connect(alle, &QPushButton::clicked, this, [this] {
                if (!m_editor)
                    return;
                bool abgebrochen = false;
                const int n = alle_ersetzen(m_editor, uebernehmen(), &abgebrochen);
                const QString ersetzt = QStringLiteral("%1 Stelle(n) ersetzt.").arg(n);
                // What was replaced before the search gave up stays, as one undo step.
                dialoge::hinweis(abgebrochen ? kAbgebrochen.arg(letzte_suche().begriff) + QLatin1Char(' ') + ersetzt
                                             : ersetzt,
                                 dialoge::Symbol::Information);
            });
        }
        auto *zu = knoepfe->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole);
        connect(zu, &QPushButton::clicked, this, &QDialog::close);
        g->addWidget(knoepfe, 0, 2, 6, 1);
    }

    bool mit_ersetzen() const { return m_mit_ersetzen; }
    // Reloads the term from letzte_suche, which suchen_zeigen may just have set from the
    // selection, and selects it so that typing replaces it.
    void begriff_zeigen()
    {
        m_begriff->setText(letzte_suche().begriff);
        m_begriff->selectAll();
        m_begriff->setFocus();
    }

    const Suche &uebernehmen()
    {
        Suche &s = letzte_suche();
        s.begriff = m_begriff->text();
        s.ersatz = m_ersatz->text();
        s.gross_klein = m_gross->isChecked();
        s.ganzes_wort = m_wort->isChecked();
        s.regulaer = m_regex->isChecked();
        // Up checked means backwards; the down button needs no field, being the other of the two
        // exclusive radio buttons.
        s.rueckwaerts = m_auf->isChecked();
        return s;
    }

private:
    QPointer<CodeEditor> m_editor;
    bool m_mit_ersetzen;
    QLineEdit *m_begriff;
    QLineEdit *m_ersatz;
    QCheckBox *m_gross;
    QCheckBox *m_wort;
    QCheckBox *m_regex;
    QRadioButton *m_auf;
};

// The dialog of this kind that the control shows; one closed a moment ago does not count.
template <typename Dialog>
Dialog *offener_dialog(CodeEditor *editor)
{
    // Only visible direct children count: a dialog closed with WA_DeleteOnClose stays a child
    // until its deferred deletion and must not be brought back.
    for (Dialog *d : editor->findChildren<Dialog *>(QString(), Qt::FindDirectChildrenOnly))
        if (d->isVisible())
            return d;
    return nullptr;
}

}  // namespace

Suche &letzte_suche()
{
    static Suche s;
    return s;
}

bool finden(CodeEditor *editor, const Suche &suche, bool *abgebrochen)
{
    bool aufgegeben = false;
    // A caller that does not ask for the give-up still needs somewhere to record it, because the
    // wrap-around below depends on it.
    if (!abgebrochen)
        abgebrochen = &aufgegeben;
    *abgebrochen = false;
    if (suche.begriff.isEmpty())
        return false;
    QsciScintilla *sci = editor->scintilla();
    const QByteArray muster = suche.begriff.toUtf8();
    sci->SendScintilla(S::SCI_SETSEARCHFLAGS, flags(suche));
    const long laenge = sci->SendScintilla(S::SCI_GETLENGTH);
    const long von = sci->SendScintilla(S::SCI_GETSELECTIONSTART);
    const long bis = sci->SendScintilla(S::SCI_GETSELECTIONEND);
    // A search given up ends it: the part after it would take as long again.
    long treffer;
    if (suche.rueckwaerts) {
        // Backwards: from the selection start down to 0, then wrapping from the end down to the
        // selection start. Example: length 100, selection 40..45 searches [40,0), then [100,40).
        treffer = suchen_in(sci, muster, von, 0, abgebrochen);
        if (treffer < 0 && !*abgebrochen)
            treffer = suchen_in(sci, muster, laenge, von, abgebrochen);
    } else {
        // Forwards from the selection end, so the selected match itself is not found again, then
        // wrapping from 0 up to the selection end. Example: length 100, selection 40..45 searches
        // [45,100), then [0,45).
        treffer = suchen_in(sci, muster, bis, laenge, abgebrochen);
        // An empty match exactly at an empty selection, such as a regex ^ at a line start, would
        // select the same place on every call; the search is then repeated from one byte further
        // on.
        if (treffer >= 0 && sci->SendScintilla(S::SCI_GETTARGETEND) == bis && treffer == bis && von == bis
            && bis < laenge)
            treffer = suchen_in(sci, muster, bis + 1, laenge, abgebrochen);  // an empty match at the caret
        if (treffer < 0 && !*abgebrochen)
            treffer = suchen_in(sci, muster, 0, bis, abgebrochen);
    }
    if (treffer < 0)
        return false;
    // The target now spans the match; selecting and scrolling to it shows it.
    const long ende = sci->SendScintilla(S::SCI_GETTARGETEND);
    sci->SendScintilla(S::SCI_SETSEL, treffer, ende);
    sci->SendScintilla(S::SCI_SCROLLRANGE, treffer, ende);
    return true;
}

bool ersetzen(CodeEditor *editor, const Suche &suche, bool *abgebrochen)
{
    bool aufgegeben = false;
    if (!abgebrochen)
        abgebrochen = &aufgegeben;
    *abgebrochen = false;
    if (suche.begriff.isEmpty())
        return false;
    QsciScintilla *sci = editor->scintilla();
    const QByteArray muster = suche.begriff.toUtf8();
    const long von = sci->SendScintilla(S::SCI_GETSELECTIONSTART);
    const long bis = sci->SendScintilla(S::SCI_GETSELECTIONEND);
    sci->SendScintilla(S::SCI_SETSEARCHFLAGS, flags(suche));
    // Replaces only when the selection is exactly one match: the search inside it must start at
    // its start and end at its end. Example: a selection abc with the term ab ends one byte short
    // of the selection end, so nothing is replaced and only the next match is found.
    if (von != bis && suchen_in(sci, muster, von, bis, abgebrochen) == von
        && sci->SendScintilla(S::SCI_GETTARGETEND) == bis) {
        const QByteArray ersatz = suche.ersatz.toUtf8();
        // With a regular expression the replacement may refer to groups of the match.
        sci->SendScintilla(suche.regulaer ? S::SCI_REPLACETARGETRE : S::SCI_REPLACETARGET,
                           uintptr_t(ersatz.size()), ersatz.constData());
        const long neu_ende = sci->SendScintilla(S::SCI_GETTARGETEND);
        // The caret goes before the replacement when searching up and after it when searching
        // down, so the following finden moves on past it and does not match the inserted text.
        sci->SendScintilla(S::SCI_SETEMPTYSELECTION, suche.rueckwaerts ? von : neu_ende);
    }
    // A search given up while checking the selection ends the call here, without looking for the
    // next match.
    if (*abgebrochen)
        return false;
    return finden(editor, suche, abgebrochen);
}

int alle_ersetzen(CodeEditor *editor, const Suche &suche, bool *abgebrochen)
{
    bool aufgegeben = false;
    if (!abgebrochen)
        abgebrochen = &aufgegeben;
    *abgebrochen = false;
    if (suche.begriff.isEmpty())
        return 0;
    QsciScintilla *sci = editor->scintilla();
    const QByteArray muster = suche.begriff.toUtf8();
    const QByteArray ersatz = suche.ersatz.toUtf8();
    sci->SendScintilla(S::SCI_SETSEARCHFLAGS, flags(suche));
    int anzahl = 0;
    long pos = 0;
    // Each search is bounded by the control; so many of them, one per match, by the time
    // they take together.
    QElapsedTimer uhr;
    qint64 gesucht = 0;
    // The begin/end pair makes every replacement one undo step; each way out of the loop is a
    // break, so the end is always reached.
    sci->SendScintilla(S::SCI_BEGINUNDOACTION);
    for (;;) {
        // Read anew each round, because every replacement changes the length.
        const long laenge = sci->SendScintilla(S::SCI_GETLENGTH);
        if (pos > laenge)
            break;
        // The sum is checked before each search, so the search that crosses kSuchzeit_ms still
        // finishes. Example: after 2900 ms a search of 400 ms runs, and the next round stops at
        // 3300.
        if (gesucht > kSuchzeit_ms) {
            *abgebrochen = true;
            break;
        }
        uhr.start();
        // A search the control gave up returns no match, so the break below ends the loop with
        // *abgebrochen set.
        const long treffer = suchen_in(sci, muster, pos, laenge, abgebrochen);
        gesucht += uhr.elapsed();
        if (treffer < 0)
            break;
        const long alt_ende = sci->SendScintilla(S::SCI_GETTARGETEND);
        sci->SendScintilla(suche.regulaer ? S::SCI_REPLACETARGETRE : S::SCI_REPLACETARGET,
                           uintptr_t(ersatz.size()), ersatz.constData());
        ++anzahl;
        // The next search starts after the inserted text, so a replacement that contains the term
        // is not replaced again.
        pos = sci->SendScintilla(S::SCI_GETTARGETEND);
        // Without this step an empty match would be found at the same position forever. When pos
        // has reached the length read before the replacement, one more is added, so that a match
        // at the very end pushes pos past the text and the check at the top ends the loop.
        if (alt_ende == treffer)  // an empty match: step over one character
            pos = sci->SendScintilla(S::SCI_POSITIONAFTER, pos) + (pos >= laenge ? 1 : 0);
    }
    sci->SendScintilla(S::SCI_ENDUNDOACTION);
    return anzahl;
}

void weitersuchen(CodeEditor *editor)
{
    const Suche &s = letzte_suche();
    if (s.begriff.isEmpty()) {
        suchen_zeigen(editor, false);
        return;
    }
    bool abgebrochen = false;
    if (!finden(editor, s, &abgebrochen))
        nichts_melden(s.begriff, abgebrochen);
}

void abbruch_melden(const QString &begriff)
{
    dialoge::hinweis(kAbgebrochen.arg(begriff), dialoge::Symbol::Information);
}

void suchen_zeigen(CodeEditor *editor, bool mit_ersetzen)
{
    // The selection of one line is what the user wants to find, as a start.
    const QString auswahl = editor->SelText();
    if (!auswahl.isEmpty() && !auswahl.contains(QLatin1Char('\n')) && !auswahl.contains(QLatin1Char('\r')))
        letzte_suche().begriff = auswahl;
    // One dialog per control: a second call brings it forward (in the other form if asked).
    auto *d = offener_dialog<SuchDialog>(editor);
    // A dialog of the other form is closed, and so deleted, rather than changed, because the
    // replace row and buttons are fixed when it is built.
    if (d && d->mit_ersetzen() != mit_ersetzen) {
        d->close();
        d = nullptr;
    }
    if (!d)
        d = new SuchDialog(editor, mit_ersetzen);
    d->show();
    d->begriff_zeigen();
    d->raise();
    d->activateWindow();
    // Callers give the editor the focus right after this; the dialog takes it back once
    // they are done, so that the user types into the search field.
    QTimer::singleShot(0, d, [d] {
        d->raise();
        d->activateWindow();
        d->begriff_zeigen();
    });
}

void gehe_zu_zeile(CodeEditor *editor)
{
    bool ok = false;
    // CurrentLine counts from 0; the dialog shows and takes lines from 1, hence the +1 here and
    // the -1 below.
    const int aktuelle = editor->CurrentLine() + 1;
    const QString antwort =
        dialoge::InputBox(QStringLiteral("Zeilennummer (1 bis %1):").arg(editor->LineTotal()),
                          QStringLiteral("Gehe zu Zeile"), QString::number(aktuelle), &ok);
    if (!ok)
        return;
    bool zahl = false;
    const int zeile = antwort.trimmed().toInt(&zahl);
    if (!zahl || zeile < 1) {
        dialoge::hinweis(QStringLiteral("Bitte eine Zeilennummer ab 1 eingeben."));
        return;
    }
    editor->RunEditorCommand(cmdGoToLine, zeile - 1);
}

void eigenschaften_zeigen(CodeEditor *editor)
{
    // Reuses the visible dialog; a new one is parented to the control and deleted when closed.
    auto *d = offener_dialog<EditorEigenschaften>(editor);
    if (!d) {
        d = new EditorEigenschaften(editor);
        d->setAttribute(Qt::WA_DeleteOnClose);
    }
    d->show();
    d->raise();
    d->activateWindow();
}

}  // namespace editordialoge
