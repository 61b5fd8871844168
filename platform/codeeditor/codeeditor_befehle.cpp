// The editor commands of the code-editor control, macro recording and playing, printing.
#include "platform/codeeditor/codeeditor.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciprinter.h>
#include <Qsci/qsciscintilla.h>

#include <QElapsedTimer>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/codeeditor/editordialoge.h"
#include "platform/codeeditor/editorintern.h"
#include "platform/codeeditor/editormakro.h"

using S = QsciScintillaBase;

void CodeEditor::RunEditorCommand(EditorCommand cmd, const QVariant &data) { RunEditorCommand(int(cmd), data); }

void CodeEditor::RunEditorCommand(int cmd, const QVariant &data)
{
    if (cmd >= cmdPlayMacro && cmd < cmdPlayMacro + EditorGlobals::MacroSlots) {
        makro_abspielen(cmd - cmdPlayMacro);
        return;
    }
    switch (cmd) {
    case cmdUpperCase: gross_klein(true); break;
    case cmdLowerCase: gross_klein(false); break;
    case cmdIndent: zeilen_einruecken(true); break;
    case cmdUnindent: zeilen_einruecken(false); break;
    case cmdIndentLine: m_sci->SendScintilla(S::SCI_VCHOME); break;
    case cmdSwapLines: m_sci->SendScintilla(S::SCI_LINETRANSPOSE); break;
    case cmdSelectLine: {
        // The line without its line end, so that SelText is the line's text alone.
        const long zeile = CurrentLine();
        m_sci->SendScintilla(S::SCI_SETSEL, m_sci->SendScintilla(S::SCI_POSITIONFROMLINE, zeile),
                             m_sci->SendScintilla(S::SCI_GETLINEENDPOSITION, zeile));
        break;
    }
    case cmdSelectAll: m_sci->SendScintilla(S::SCI_SELECTALL); break;
    case cmdCut: m_sci->SendScintilla(S::SCI_CUT); break;
    case cmdCopy: m_sci->SendScintilla(S::SCI_COPY); break;
    case cmdPaste: m_sci->SendScintilla(S::SCI_PASTE); break;
    case cmdMatchBrace: zur_klammer(); break;
    case cmdGoToLine: {
        bool ok = false;
        const int zeile = data.isValid() ? data.toInt(&ok) : 0;
        if (!ok) {
            editordialoge::gehe_zu_zeile(this);
            break;
        }
        zur_zeile(zeile);
        break;
    }
    case cmdFindDialog: editordialoge::suchen_zeigen(this, false); break;
    case cmdReplaceDialog: editordialoge::suchen_zeigen(this, true); break;
    case cmdFindNext: editordialoge::weitersuchen(this); break;
    case cmdPropertiesDialog: editordialoge::eigenschaften_zeigen(this); break;
    case cmdRecordMacro: makro_aufnahme_umschalten(); break;
    case cmdShowWhitespace: m_sci->setWhitespaceVisibility(QsciScintilla::WsVisible); break;
    case cmdHideWhitespace: m_sci->setWhitespaceVisibility(QsciScintilla::WsInvisible); break;
    default: return;
    }
    selektion_pruefen();
}

void CodeEditor::zur_zeile(int zeile)
{
    const int zeilen = LineTotal();
    zeile = qBound(0, zeile, zeilen - 1);
    m_sci->SendScintilla(S::SCI_ENSUREVISIBLEENFORCEPOLICY, zeile);
    m_sci->SendScintilla(S::SCI_GOTOLINE, zeile);
    selektion_pruefen();
}

void CodeEditor::gross_klein(bool gross)
{
    // Through Qt's case mapping: the editor core maps only ASCII letters here.
    const long anker = m_sci->SendScintilla(S::SCI_GETANCHOR);
    const long caret = m_sci->SendScintilla(S::SCI_GETCURRENTPOS);
    const long von = qMin(anker, caret);
    const long bis = qMax(anker, caret);
    if (von == bis)
        return;
    const QString alt = bereich(int(von), int(bis));
    const QByteArray neu = (gross ? alt.toUpper() : alt.toLower()).toUtf8();
    m_sci->SendScintilla(S::SCI_SETTARGETRANGE, von, bis);
    m_sci->SendScintilla(S::SCI_REPLACETARGET, uintptr_t(neu.size()), neu.constData());
    const long ende = von + long(neu.size());
    m_sci->SendScintilla(S::SCI_SETSEL, anker <= caret ? von : ende, anker <= caret ? ende : von);
}

void CodeEditor::zur_klammer()
{
    // The bracket after the caret leads to the place before its match, the bracket
    // before the caret to the place after it, so that the command jumps back and forth.
    const long caret = m_sci->SendScintilla(S::SCI_GETCURRENTPOS);
    long treffer = m_sci->SendScintilla(S::SCI_BRACEMATCH, caret, 0L);
    if (treffer >= 0) {
        m_sci->SendScintilla(S::SCI_GOTOPOS, treffer);
        return;
    }
    if (caret == 0)
        return;
    const long vorher = m_sci->SendScintilla(S::SCI_POSITIONBEFORE, caret);
    treffer = m_sci->SendScintilla(S::SCI_BRACEMATCH, vorher, 0L);
    if (treffer >= 0)
        m_sci->SendScintilla(S::SCI_GOTOPOS, treffer + 1);
}

void CodeEditor::zeilen_einruecken(bool ein)
{
    const long von = m_sci->SendScintilla(S::SCI_GETSELECTIONSTART);
    const long bis = m_sci->SendScintilla(S::SCI_GETSELECTIONEND);
    const int erste = int(m_sci->SendScintilla(S::SCI_LINEFROMPOSITION, von));
    int letzte = int(m_sci->SendScintilla(S::SCI_LINEFROMPOSITION, bis));
    // A selection that ends at the start of a line does not take that line along.
    if (letzte > erste && m_sci->SendScintilla(S::SCI_POSITIONFROMLINE, long(letzte)) == bis)
        --letzte;
    m_sci->SendScintilla(S::SCI_BEGINUNDOACTION);
    for (int z = erste; z <= letzte; ++z) {
        if (ein)
            m_sci->indent(z);
        else
            m_sci->unindent(z);
    }
    m_sci->SendScintilla(S::SCI_ENDUNDOACTION);
    if (von != bis)
        m_sci->SendScintilla(S::SCI_SETSEL, m_sci->SendScintilla(S::SCI_POSITIONFROMLINE, long(erste)),
                             letzte + 1 < LineTotal()
                                 ? m_sci->SendScintilla(S::SCI_POSITIONFROMLINE, long(letzte + 1))
                                 : long(laenge()));
}

// ---------------------------------------------------------------------------------------
// Macros

void CodeEditor::makro_aufnahme_umschalten()
{
    auto &reg = EditorRegister::instanz();
    if (reg.aufnehmender) {
        // One recording at a time, whichever control it runs in: this ends it.
        CodeEditor *ed = reg.aufnehmender;
        ed->m_sci->SendScintilla(S::SCI_STOPRECORD);
        ed->m_nimmt_auf = false;
        reg.makros[reg.aufnahme_slot] = editormakro::kodieren(ed->m_makro);
        ed->m_makro.clear();
        reg.aufnehmender = nullptr;
        return;
    }
    m_makro.clear();
    m_nimmt_auf = true;
    reg.aufnehmender = this;
    m_sci->SendScintilla(S::SCI_STARTRECORD);
}

bool CodeEditor::makro_schritt(const editormakro::Schritt &s)
{
    const long laenge_doc = laenge();
    switch (s.nachricht) {
    case S::SCI_GOTOPOS:
        if (s.wparam < 0 || s.wparam > laenge_doc)
            return false;
        break;
    case S::SCI_GOTOLINE:
        if (s.wparam < 0 || s.wparam >= LineTotal())
            return false;
        break;
    case S::SCI_INSERTTEXT:
        if (s.wparam < -1 || s.wparam > laenge_doc)
            return false;
        break;
    default:
        break;
    }
    // A position inside a character moves to the character's start: a byte position in
    // a macro made on another text must not split a character and break the UTF-8.
    long w = s.wparam;
    if (s.nachricht == S::SCI_REPLACESEL && m_sci->SendScintilla(S::SCI_GETSELECTIONS) == 1
        && !m_sci->SendScintilla(S::SCI_SELECTIONISRECTANGLE)
        && !m_sci->SendScintilla(S::SCI_GETSELECTIONNCARETVIRTUALSPACE, 0UL)
        && !m_sci->SendScintilla(S::SCI_GETSELECTIONNANCHORVIRTUALSPACE, 0UL)) {
        // What the core's own does for a typed letter, but for choosing the caret's x and
        // bringing it into view: each lays out the caret's whole line, on a line of
        // megabytes at every letter. Both follow once, before a step of another kind (a
        // line up reads the x) and at the macro's end.
        auswahl_ersetzen(s.text);
        m_caret_nachholen = true;
        selektion_auf_zeichen();
        return true;
    }
    caret_nachholen();
    if (s.nachricht == S::SCI_GOTOPOS || (s.nachricht == S::SCI_INSERTTEXT && w > 0))
        w = zeichenanfang(w);
    if (s.nachricht == S::SCI_SEARCHNEXT || s.nachricht == S::SCI_SEARCHPREV)
        suchanker_setzen();
    if (s.nachricht == S::SCI_ADDTEXT || s.nachricht == S::SCI_APPENDTEXT) {
        m_sci->SendScintilla(s.nachricht, uintptr_t(s.text.size()), s.text.constData());
    } else if (editormakro::mit_text(s.nachricht)) {
        const QByteArray text = s.text;  // NUL-terminated copy
        m_sci->SendScintilla(s.nachricht, uintptr_t(s.nachricht == S::SCI_REPLACESEL ? 0 : w), text.constData());
    } else {
        const bool mit_wert = s.nachricht == S::SCI_GOTOPOS || s.nachricht == S::SCI_GOTOLINE;
        m_sci->SendScintilla(s.nachricht, uintptr_t(mit_wert ? w : 0), long(0));
    }
    if (s.nachricht == S::SCI_SEARCHANCHOR)
        m_suchanker = m_sci->SendScintilla(S::SCI_GETSELECTIONSTART);
    // A regular expression matches bytes and may begin or end inside a character; the
    // next step must find the caret and the selection on whole characters.
    selektion_auf_zeichen();
    return true;
}

void CodeEditor::caret_nachholen()
{
    if (!m_caret_nachholen)
        return;
    m_caret_nachholen = false;
    m_sci->SendScintilla(S::SCI_CHOOSECARETX);
    m_sci->SendScintilla(S::SCI_SCROLLCARET);
}

long CodeEditor::zeichenanfang(long pos) const
{
    const long ende = laenge();
    pos = qBound(0L, pos, ende);
    while (pos > 0 && pos < ende && (int(m_sci->SendScintilla(S::SCI_GETCHARAT, pos)) & 0xC0) == 0x80)
        --pos;
    return pos;
}

long CodeEditor::zeichenende(long pos) const
{
    const long ende = laenge();
    pos = qBound(0L, pos, ende);
    while (pos < ende && (int(m_sci->SendScintilla(S::SCI_GETCHARAT, pos)) & 0xC0) == 0x80)
        ++pos;
    return pos;
}

void CodeEditor::selektion_auf_zeichen()
{
    const long anker = m_sci->SendScintilla(S::SCI_GETANCHOR);
    const long caret = m_sci->SendScintilla(S::SCI_GETCURRENTPOS);
    // A selection keeps the characters it reaches into; an empty one goes to the start.
    long a, c;
    if (anker <= caret) {
        a = zeichenanfang(anker);
        c = anker == caret ? a : zeichenende(caret);
    } else {
        c = zeichenanfang(caret);
        a = zeichenende(anker);
    }
    if (a != anker || c != caret)
        m_sci->SendScintilla(S::SCI_SETSEL, uintptr_t(a), long(c));
}

// The core searches from its anchor as it was set: after edits before it, that byte
// position may lie inside a character or past the end. The search starts from the
// character there (or the end) instead; the caret and selection stay as they were.
void CodeEditor::suchanker_setzen()
{
    const long anker = m_sci->SendScintilla(S::SCI_GETANCHOR);
    const long caret = m_sci->SendScintilla(S::SCI_GETCURRENTPOS);
    const long suchanker = zeichenanfang(m_suchanker);
    m_sci->SendScintilla(S::SCI_SETANCHOR, uintptr_t(suchanker));
    m_sci->SendScintilla(S::SCI_SETCURRENTPOS, uintptr_t(suchanker));
    m_sci->SendScintilla(S::SCI_SEARCHANCHOR);
    m_sci->SendScintilla(S::SCI_SETANCHOR, uintptr_t(anker));
    m_sci->SendScintilla(S::SCI_SETCURRENTPOS, uintptr_t(caret));
}

void CodeEditor::makro_abspielen(int slot)
{
    QList<editormakro::Schritt> schritte;
    const QByteArray bytes = EditorGlobals().ReadMacroSlot(slot);
    if (bytes.isEmpty() || !editormakro::dekodieren(bytes, &schritte))
        return;
    if (EditorRegister::instanz().aufnehmender == this)
        return;  // playing into the recording would record the macro into itself
    // A search the control gave up ends the macro, whose next steps would act where it did
    // not find; so do searches that took too long together, each just short of that.
    QElapsedTimer uhr;
    qint64 gesucht = 0;
    const QByteArray *abgebrochen = nullptr;  // the term of the search given up
    m_sci->SendScintilla(S::SCI_BEGINUNDOACTION);
    for (const auto &s : std::as_const(schritte)) {
        const bool suche = s.nachricht == S::SCI_SEARCHNEXT || s.nachricht == S::SCI_SEARCHPREV;
        if (suche) {
            if (gesucht > editordialoge::kSuchzeit_ms) {
                abgebrochen = &s.text;
                break;
            }
            m_sci->SendScintilla(S::SCI_SETSTATUS, S::SC_STATUS_OK);
            uhr.start();
        }
        if (!makro_schritt(s))
            break;
        if (suche) {
            gesucht += uhr.elapsed();
            if (m_sci->SendScintilla(S::SCI_GETSTATUS) == editordialoge::kSucheAufgegeben) {
                abgebrochen = &s.text;
                break;
            }
        }
    }
    caret_nachholen();
    m_sci->SendScintilla(S::SCI_ENDUNDOACTION);
    selektion_pruefen();
    if (abgebrochen)
        editordialoge::abbruch_melden(QString::fromUtf8(*abgebrochen));
}

// ---------------------------------------------------------------------------------------
// Printing

bool CodeEditor::PrintText(int hdc, int flags)
{
    QsciPrinter drucker(QPrinter::HighResolution);
    drucker.setColorMode((flags & 8) ? QPrinter::Color : QPrinter::GrayScale);
    drucker.setWrapMode(QsciScintilla::WrapWord);
    drucker.setDocName(windowTitle());
    const QString pdf = qEnvironmentVariable("DRELKAM_PRINT_PDF");
    if (!pdf.isEmpty()) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
    } else if (hdc == 0) {
        QPrintDialog dialog(&drucker, this);
        dialog.setWindowTitle(QStringLiteral("Drucken"));
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    m_sci->SendScintilla(S::SCI_SETPRINTCOLOURMODE,
                         (flags & 8) ? S::SC_PRINT_COLOURONWHITE : S::SC_PRINT_BLACKONWHITE);
    return drucker.printRange(m_sci) != 0;
}
