#include "platform/codeeditor/codeeditor.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <cstring>
#include <QClipboard>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include "platform/codeeditor/dateiladung.h"
#include "platform/codeeditor/editordialoge.h"
#include "platform/codeeditor/editorintern.h"
#include "platform/codeeditor/editormakro.h"
#include "platform/codeeditor/lexer/sprachen.h"
#include "platform/codeeditor/lexer/stilbloecke.h"
#include "platform/codeeditor/tastencodes.h"
#include "platform/codeeditor/textflaeche.h"
#include "platform/textdatei.h"

using S = QsciScintillaBase;
using editorsprachen::Kategorie;

namespace {

// QScintilla colours the whole document when a lexer is set; on a large document that is
// a long wait. The surface lets it colour lazily instead, as the text is shown.
class Flaeche : public Textflaeche {
public:
    using Textflaeche::Textflaeche;
    bool spaeter_faerben = false;
    void recolor(int start = 0, int end = -1) override
    {
        if (spaeter_faerben)
            SendScintilla(SCI_STARTSTYLING, 0L, 0L);  // styled up to 0: colour on demand
        else
            Textflaeche::recolor(start, end);
    }
};

constexpr quint32 kKeine = 0xFFFFFFFFu;  // colour "none" (-1)

// A readable scheme until code.cfg says otherwise.
constexpr quint32 kStandardFarben[CodeEditor::ColorCount] = {
    0xFFFFFF,  // 0 window
    0xF0F0F0,  // 1 left margin
    kKeine, kKeine,  // 2, 3 bookmark
    0x000000, kKeine,  // 4, 5 text
    0x808000, kKeine,  // 6, 7 number
    0xFF0000, kKeine,  // 8, 9 keyword
    0x000080, kKeine,  // 10, 11 operator
    0x800000, kKeine,  // 12, 13 scope keyword
    0x008000, kKeine,  // 14, 15 comment
    0x800080, kKeine,  // 16, 17 string
    0x800000, kKeine,  // 18, 19 tag text
    0x008080, kKeine,  // 20, 21 entity
    0x000080, kKeine,  // 22, 23 element name
    0x0000FF, kKeine,  // 24, 25 attribute name
    0x808080, 0xF0F0F0,  // 26, 27 line numbers
    kKeine,  // 28 line-number divider
    kKeine,  // 29 left-margin divider
    0x00FFFF,  // 30 highlighted line
};

QColor farbe(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

long scintilla_farbe(quint32 bgr) { return long(bgr & 0xFFFFFF); }

// Margins, left to right.
enum Rand { RandNummern = 0, RandNummernTrenner = 1, RandLinks = 2, RandLinksTrenner = 3 };

int shift_maske(Qt::KeyboardModifiers m)
{
    int s = 0;
    if (m & Qt::ShiftModifier)
        s |= 1;
    if (m & Qt::ControlModifier)
        s |= 2;
    if (m & Qt::AltModifier)
        s |= 4;
    return s;
}

int maustaste(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}


QString zahl_zur_basis(long n, long basis)
{
    return QString::number(qlonglong(n), int(basis)).toUpper();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Construction

CodeEditor::CodeEditor(QWidget *parent) : QWidget(parent)
{
    for (int i = 0; i < ColorCount; ++i)
        m_farben[i] = kStandardFarben[i];

    m_sci = new Flaeche(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_sci);
    setFocusProxy(m_sci);

    m_sci->setUtf8(true);
    m_sci->SendScintilla(S::SCI_SETEOLMODE, S::SC_EOL_CRLF);
    m_sci->SendScintilla(S::SCI_SETMARGINS, 4);
    m_sci->setBraceMatching(QsciScintilla::SloppyBraceMatch);
    m_sci->setTabWidth(4);
    m_sci->setIndentationsUseTabs(true);
    // Nothing here shows annotations; while they could show, every insertion walks its
    // new lines once more for their heights (a load of a million lines among them).
    m_sci->setAnnotationDisplay(QsciScintilla::AnnotationHidden);
    // Our own recorder: the messages go to the signal below, not to QsciMacro.
    connect(m_sci, &QsciScintillaBase::SCN_MACRORECORD, this,
            [this](unsigned int msg, unsigned long wparam, void *lparam) {
                if (!m_nimmt_auf || !editormakro::erlaubt(msg))
                    return;
                editormakro::Schritt s;
                s.nachricht = msg;
                s.wparam = long(wparam);
                if (editormakro::mit_text(msg) && lparam) {
                    if (msg == S::SCI_ADDTEXT || msg == S::SCI_APPENDTEXT)
                        s.text = QByteArray(static_cast<const char *>(lparam), qsizetype(wparam));
                    else
                        s.text = QByteArray(static_cast<const char *>(lparam));
                }
                m_makro << s;
                // The slot takes the step at its end while it holds the recording so far (a
                // recording of thousands of keys encoded each anew cost more at every key);
                // when it was written otherwise meanwhile, the whole recording replaces that.
                auto &reg = EditorRegister::instanz();
                const int slot = reg.aufnahme_slot;
                if (m_makro.size() > 1 && m_makro_slot == slot && m_makro_stand == reg.fremd_geschrieben[slot])
                    reg.makros[slot] += editormakro::kodieren_schritt(s);
                else
                    reg.makros[slot] = editormakro::kodieren(m_makro);
                m_makro_slot = slot;
                m_makro_stand = reg.fremd_geschrieben[slot];
            });
    connect(m_sci, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int pos, int type, const char *, int, int added, int, int, int, int, int) {
                if (!(type & (S::SC_MOD_INSERTTEXT | S::SC_MOD_DELETETEXT)))
                    return;
                if (added != 0 && m_lineNumbering && !(m_lineNumberStyle == 10 && m_lineNumberStart == 1))
                    m_nummern_veraltet = true;
                emit LinesChanged(int(m_sci->SendScintilla(S::SCI_LINEFROMPOSITION, pos)), added);
                emit Change();
            });
    connect(m_sci, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) {
        if (m_nummern_veraltet)
            zeilennummern_fuellen();
        selektion_pruefen();
    });
    connect(m_sci, &QsciScintilla::linesChanged, this, [this] {
        if (m_lineNumbering)
            aufbauen(AufbauRaender);
    });
    connect(m_sci->verticalScrollBar(), &QScrollBar::sliderMoved, this, [this](int wert) {
        if (!m_lineToolTips)
            return;
        QToolTip::showText(QCursor::pos(), QStringLiteral("Zeile %1").arg(wert + 1), m_sci);
    });
    connect(&EditorRegister::instanz(), &EditorRegister::sprache_registriert, this,
            [this](const QString &name) {
                if (name == m_sprache)
                    aufbauen(AufbauSprache);
            });

    m_sci->installEventFilter(this);
    m_sci->viewport()->installEventFilter(this);

    schrift_anwenden();
    farben_anwenden();
    raender_anwenden();
}

CodeEditor::~CodeEditor()
{
    delete m_stile;
    auto &reg = EditorRegister::instanz();
    if (reg.aufnehmender == this)
        reg.aufnehmender = nullptr;
}

// ---------------------------------------------------------------------------------------
// Text and selection

QString CodeEditor::bereich(int von, int bis) const
{
    if (bis <= von)
        return QString();
    const auto *p = reinterpret_cast<const char *>(
        m_sci->SendScintilla(S::SCI_GETRANGEPOINTER, von, long(bis - von)));
    return p ? textdatei::aus_utf8(QByteArrayView(p, bis - von)) : QString();
}

int CodeEditor::laenge() const { return int(m_sci->SendScintilla(S::SCI_GETLENGTH)); }

QString CodeEditor::Text() const { return bereich(0, laenge()); }

void CodeEditor::text_ersetzen(const QString &text)
{
    const QByteArray b = text.toUtf8();
    m_sci->SendScintilla(S::SCI_BEGINUNDOACTION);
    m_sci->SendScintilla(S::SCI_CLEARALL);
    m_sci->SendScintilla(S::SCI_APPENDTEXT, uintptr_t(b.size()), b.constData());
    m_sci->SendScintilla(S::SCI_ENDUNDOACTION);
    zum_anfang();
}

void CodeEditor::zum_anfang()
{
    // The text was cleared first, which put the caret at 0 and the first line on top; only
    // the sideways scroll is left. Moving the caret there (SCI_GOTOPOS) would lay out its
    // whole line at once, seconds for a file that is one long line, and the first paint
    // lays it out again.
    m_sci->SendScintilla(S::SCI_SETXOFFSET, 0L);
}

void CodeEditor::SetText(const QString &text)
{
    text_ersetzen(text);
    selektion_pruefen();
}

QString CodeEditor::SelText() const
{
    return bereich(int(m_sci->SendScintilla(S::SCI_GETSELECTIONSTART)),
                   int(m_sci->SendScintilla(S::SCI_GETSELECTIONEND)));
}

void CodeEditor::SetSelText(const QString &text)
{
    auswahl_ersetzen(text.toUtf8());
    rollen_planen();
    selektion_pruefen();
}

void CodeEditor::auswahl_ersetzen(QByteArrayView bytes)
{
    const long von = m_sci->SendScintilla(S::SCI_GETSELECTIONSTART);
    const long bis = m_sci->SendScintilla(S::SCI_GETSELECTIONEND);
    m_sci->SendScintilla(S::SCI_SETTARGETRANGE, von, bis);
    m_sci->SendScintilla(S::SCI_REPLACETARGET, uintptr_t(bytes.size()), bytes.data());
    m_sci->SendScintilla(S::SCI_SETEMPTYSELECTION, von + long(bytes.size()));
}

void CodeEditor::rollen_planen()
{
    m_rollen.planen();
}

void CodeEditor::caret_ins_bild()
{
    m_sci->SendScintilla(S::SCI_SCROLLCARET);
}

void CodeEditor::zeichenindex_anlegen() const
{
    // Kept from the first offset asked for on: loading and typing do without it until then,
    // and most documents are never asked.
    if (m_zeichenindex)
        return;
    m_sci->SendScintilla(S::SCI_ALLOCATELINECHARACTERINDEX, S::SC_LINECHARACTERINDEX_UTF16);
    m_zeichenindex = true;
}

long CodeEditor::codeeinheiten(long von, long bis) const
{
    // The control steps through the text character by character; on a line of megabytes
    // that took tens of milliseconds at every caret move (the status bar's column). Valid
    // UTF-8 is counted from its bytes instead: one unit per character, two from four bytes.
    // Anything the control would count byte by byte (invalid sequences, U+FFFE and U+FFFF)
    // is left to it.
    if (bis - von < 4096)
        return m_sci->SendScintilla(S::SCI_COUNTCODEUNITS, von, bis);
    const auto *p = reinterpret_cast<const char *>(m_sci->SendScintilla(S::SCI_GETRANGEPOINTER, von, bis - von));
    const QByteArrayView text(p, bis - von);
    if (!p || !textdatei::ist_utf8(text) || text.contains("\xEF\xBF\xBE") || text.contains("\xEF\xBF\xBF"))
        return m_sci->SendScintilla(S::SCI_COUNTCODEUNITS, von, bis);
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    const long n = bis - von;
    long einheiten = 0;
    long i = 0;
    while (i < n) {
        if (i + 8 <= n) {
            quint64 acht;
            memcpy(&acht, u + i, 8);
            if (!(acht & 0x8080808080808080ULL)) {  // eight ASCII characters
                einheiten += 8;
                i += 8;
                continue;
            }
        }
        const unsigned char c = u[i++];
        einheiten += (c & 0xC0) != 0x80;  // not a continuation byte
        einheiten += c >= 0xF0;           // a surrogate pair
    }
    return einheiten;
}

int CodeEditor::offset_aus_position(int position) const
{
    zeichenindex_anlegen();
    const long zeile = m_sci->SendScintilla(S::SCI_LINEFROMPOSITION, position);
    const long anfang = m_sci->SendScintilla(S::SCI_POSITIONFROMLINE, zeile);
    const long vorher = m_sci->SendScintilla(S::SCI_INDEXPOSITIONFROMLINE, zeile,
                                             long(S::SC_LINECHARACTERINDEX_UTF16));
    return int(vorher + codeeinheiten(anfang, long(position)));
}

int CodeEditor::position_aus_offset(int offset) const
{
    if (offset <= 0)
        return 0;
    const int ende = laenge();
    const long gesamt = offset_aus_position(ende);  // makes the index too
    if (offset >= gesamt)
        return ende;
    const long zeile = m_sci->SendScintilla(S::SCI_LINEFROMINDEXPOSITION, offset,
                                            long(S::SC_LINECHARACTERINDEX_UTF16));
    const long vorher = m_sci->SendScintilla(S::SCI_INDEXPOSITIONFROMLINE, zeile,
                                             long(S::SC_LINECHARACTERINDEX_UTF16));
    const long anfang = m_sci->SendScintilla(S::SCI_POSITIONFROMLINE, zeile);
    if (offset == vorher)
        return int(anfang);
    const long pos = m_sci->SendScintilla(S::SCI_POSITIONRELATIVECODEUNITS, anfang, long(offset - vorher));
    return pos > 0 ? int(pos) : ende;
}

int CodeEditor::position_aus_zeile_spalte(int line, int column) const
{
    const int zeilen = LineTotal();
    if (line < 0)
        line = 0;
    if (line >= zeilen)
        return laenge();
    const long anfang = m_sci->SendScintilla(S::SCI_POSITIONFROMLINE, line);
    const long ende = m_sci->SendScintilla(S::SCI_GETLINEENDPOSITION, line);
    if (column <= 0)
        return int(anfang);
    const long pos = m_sci->SendScintilla(S::SCI_POSITIONRELATIVECODEUNITS, anfang, long(column));
    return int((pos <= 0 || pos > ende) ? ende : pos);
}

int CodeEditor::SelStart() const
{
    return offset_aus_position(int(m_sci->SendScintilla(S::SCI_GETSELECTIONSTART)));
}

void CodeEditor::SetSelStart(int offset)
{
    if (offset < 0)
        return;
    m_sci->SendScintilla(S::SCI_GOTOPOS, position_aus_offset(offset));
    selektion_pruefen();
}

int CodeEditor::SelLength() const
{
    const int von = int(m_sci->SendScintilla(S::SCI_GETSELECTIONSTART));
    const int bis = int(m_sci->SendScintilla(S::SCI_GETSELECTIONEND));
    return offset_aus_position(bis) - offset_aus_position(von);
}

EditorRange CodeEditor::GetSelectionRange(bool normalized) const
{
    long anker = m_sci->SendScintilla(S::SCI_GETANCHOR);
    long caret = m_sci->SendScintilla(S::SCI_GETCURRENTPOS);
    if (normalized && anker > caret)
        std::swap(anker, caret);
    auto punkt = [this](long pos, int *zeile, int *spalte) {
        *zeile = int(m_sci->SendScintilla(S::SCI_LINEFROMPOSITION, pos));
        const long anfang = m_sci->SendScintilla(S::SCI_POSITIONFROMLINE, long(*zeile));
        *spalte = int(codeeinheiten(anfang, pos));
    };
    EditorRange r;
    punkt(anker, &r.StartLine, &r.StartColumn);
    if (caret == anker) {
        r.EndLine = r.StartLine;
        r.EndColumn = r.StartColumn;
    } else {
        punkt(caret, &r.EndLine, &r.EndColumn);
    }
    return r;
}

void CodeEditor::SetSelectionRange(const EditorRange &range)
{
    const int anker = position_aus_zeile_spalte(range.StartLine, range.StartColumn);
    const int caret = position_aus_zeile_spalte(range.EndLine, range.EndColumn);
    m_sci->SendScintilla(S::SCI_SETSEL, anker, caret);
    selektion_pruefen();
}

int CodeEditor::LineTotal() const { return int(m_sci->SendScintilla(S::SCI_GETLINECOUNT)); }

QStringList CodeEditor::Lines(int first, int last) const
{
    first = qMax(first, 0);
    last = qMin(last, LineTotal() - 1);
    QStringList zeilen;
    if (last < first)
        return zeilen;
    // Decoded in one go and cut at the line ends, which gives exactly the lines asked for
    // (the range ends before the last one's line end).
    const QString text = bereich(int(m_sci->SendScintilla(S::SCI_POSITIONFROMLINE, first)),
                                 int(m_sci->SendScintilla(S::SCI_GETLINEENDPOSITION, last)));
    return textdatei::dokumentzeilen(text);
}

int CodeEditor::CurrentLine() const
{
    return int(m_sci->SendScintilla(S::SCI_LINEFROMPOSITION, m_sci->SendScintilla(S::SCI_GETCURRENTPOS)));
}

void CodeEditor::selektion_pruefen()
{
    const long anker = m_sci->SendScintilla(S::SCI_GETANCHOR);
    const long caret = m_sci->SendScintilla(S::SCI_GETCURRENTPOS);
    if (anker == m_letzter_anker && caret == m_letzter_caret)
        return;
    m_letzter_anker = anker;
    m_letzter_caret = caret;
    emit SelChange();
}

// ---------------------------------------------------------------------------------------
// Undo, modified state, focus

void CodeEditor::UndoEdit()
{
    m_sci->undo();
    selektion_pruefen();
}

void CodeEditor::RedoEdit()
{
    m_sci->redo();
    selektion_pruefen();
}

bool CodeEditor::CanUndo() const { return m_sci->isUndoAvailable(); }
bool CodeEditor::CanRedo() const { return m_sci->isRedoAvailable(); }
bool CodeEditor::IsModified() const { return m_sci->isModified(); }
void CodeEditor::SetModified(bool modified) { m_sci->setModified(modified); }
// A control that is hidden takes no focus: the keys would edit a text nobody sees.
void CodeEditor::SetFocus()
{
    if (!isHidden())
        m_sci->setFocus();
}
void CodeEditor::SetReadOnly(bool readOnly) { m_sci->setReadOnly(readOnly); }
bool CodeEditor::IsReadOnly() const { return m_sci->isReadOnly(); }

QMenu *CodeEditor::Kontextmenue(QWidget *parent)
{
    return static_cast<Textflaeche *>(m_sci)->kontextmenue(parent);
}

// ---------------------------------------------------------------------------------------
// Files

bool CodeEditor::LoadFromFile(const QString &path)
{
    Dateiladung datei(path);
    return Laden(datei);
}

bool CodeEditor::Laden(Dateiladung &datei)
{
    textdatei::Kodierung kodierung;
    void *dokument = datei.dokument(&kodierung);
    if (!dokument)
        return false;
    const int alte_zeilen = LineTotal();
    dokument_einsetzen(dokument);
    emit LinesChanged(0, 1 - alte_zeilen);
    emit LinesChanged(0, LineTotal() - 1);
    // The caret is at the start of the new document; the view would keep the old one's
    // scroll position.
    m_sci->SendScintilla(S::SCI_SETFIRSTVISIBLELINE, 0L);
    zum_anfang();
    if (m_lineNumbering)
        aufbauen(AufbauRaender);  // the numbers' width, and numbers of our own on every line
    m_kodierung = kodierung;
    // New lines follow the file's own line ends: the first one decides.
    int modus = S::SC_EOL_CRLF;
    if (LineTotal() > 1) {
        const long ende = m_sci->SendScintilla(S::SCI_GETLINEENDPOSITION, 0L);
        if (m_sci->SendScintilla(S::SCI_GETCHARAT, ende) == '\n')
            modus = S::SC_EOL_LF;
        else if (m_sci->SendScintilla(S::SCI_GETCHARAT, ende + 1) != '\n')
            modus = S::SC_EOL_CR;
    }
    m_sci->SendScintilla(S::SCI_SETEOLMODE, modus);
    m_sci->SendScintilla(S::SCI_EMPTYUNDOBUFFER);
    m_sci->setModified(false);
    selektion_pruefen();
    return true;
}

void CodeEditor::dokument_einsetzen(void *dokument)
{
    // What the core keeps with a document rather than with its view goes over to the new
    // one; the file's text came in without an undo step (it would hold a second copy). No
    // change is reported, as the document is replaced, not edited. (QScintilla's wrapper
    // of the document still names the old one; it is never handed out here.)
    const long tabweite = m_sci->SendScintilla(S::SCI_GETTABWIDTH);
    const long tabs = m_sci->SendScintilla(S::SCI_GETUSETABS);
    const long einzug = m_sci->SendScintilla(S::SCI_GETINDENT);
    const long nur_lesen = m_sci->SendScintilla(S::SCI_GETREADONLY);
    const long rueckgaengig = m_sci->SendScintilla(S::SCI_GETUNDOCOLLECTION);
    const long codeseite = m_sci->SendScintilla(S::SCI_GETCODEPAGE);
    m_sci->SendScintilla(S::SCI_SETDOCPOINTER, 0UL, dokument);
    m_sci->SendScintilla(S::SCI_RELEASEDOCUMENT, 0UL, dokument);  // the control holds it now
    m_sci->SendScintilla(S::SCI_SETCODEPAGE, codeseite);
    m_sci->SendScintilla(S::SCI_SETTABWIDTH, tabweite);
    m_sci->SendScintilla(S::SCI_SETUSETABS, tabs);
    m_sci->SendScintilla(S::SCI_SETINDENT, einzug);
    m_sci->SendScintilla(S::SCI_SETUNDOCOLLECTION, rueckgaengig);
    m_sci->SendScintilla(S::SCI_SETREADONLY, nur_lesen);
    m_zeichenindex = false;  // the index of character offsets went with the old document
    if (m_lexer)
        lexer_anbinden();
    if (m_stile)
        m_stile->neues_dokument();
}

void CodeEditor::lexer_anbinden()
{
    // The lexer's parts that the core keeps with the document: what setLexer sends but its
    // reset of every style, a pass over the whole text that a new document does not need
    // (a tenth of a second for 80 MB). The styles themselves belong to the view.
    if (m_lexer->lexer())
        m_sci->SendScintilla(S::SCI_SETLEXERLANGUAGE, 0UL, m_lexer->lexer());
    else
        m_sci->SendScintilla(S::SCI_SETLEXER, m_lexer->lexerId());
    constexpr int kWortlisten = 9;  // Scintilla's keyword sets 0 to 8
    for (int k = 0; k < kWortlisten; ++k) {
        const char *woerter = m_lexer->keywords(k + 1);
        m_sci->SendScintilla(S::SCI_SETKEYWORDS, k, woerter ? woerter : "");
    }
    m_lexer->refreshProperties();
    ohne_faltung();
}

void CodeEditor::ohne_faltung()
{
    // Nothing here shows or uses folding (QScintilla's lexers switch it on): without it
    // the core keeps no fold level for every line of the document, four bytes a line as
    // soon as the first lines are coloured.
    m_sci->SendScintilla(S::SCI_SETPROPERTY, "fold", "0");
}

bool CodeEditor::SaveToFile(const QString &path, bool append)
{
    const QString text = Text();
    bool passt = true;
    QByteArray bytes = textdatei::kodieren(text, m_kodierung, &passt);
    textdatei::Kodierung kodierung = m_kodierung;
    if (!passt) {
        // A character the document's encoding cannot hold: keep every character.
        kodierung = textdatei::Kodierung::Utf8;
        bytes = textdatei::kodieren(text, kodierung);
    }
    if (append && QFile::exists(path)) {
        const textdatei::Rohdatei alt = textdatei::roh_lesen(path);
        if (!alt.gelesen)
            return false;
        bytes.prepend(alt.bytes);
    }
    if (!textdatei::bytes_schreiben(path, bytes))
        return false;
    m_kodierung = kodierung;
    m_sci->setModified(false);
    return true;
}

bool CodeEditor::InsertFromFile(const QString &path, const EditorRange &range)
{
    // The document may not grow past what it takes (see Dateiladung): a file too large for
    // the room left is not even read.
    const qint64 platz = Dateiladung::kGroessterText - qint64(m_sci->SendScintilla(S::SCI_GETLENGTH));
    if (QFileInfo(path).size() > platz)
        return false;
    bool ok = false;
    const QString text = textdatei::lesen(path, &ok);
    if (!ok)
        return false;
    const QByteArray b = text.toUtf8();
    if (b.size() > platz)
        return false;
    const int pos = position_aus_zeile_spalte(range.StartLine, range.StartColumn);
    // The editor core empties the selection on an insertion; the selected text stays
    // selected instead, also when the insertion stands right before it.
    const long anker = m_sci->SendScintilla(S::SCI_GETANCHOR);
    const long caret = m_sci->SendScintilla(S::SCI_GETCURRENTPOS);
    const long laenge = long(b.size());
    auto verschoben = [&](long p) {
        const bool davor = p == pos && anker != caret && p == qMin(anker, caret);
        return p > pos || davor ? p + laenge : p;
    };
    const long neuer_anker = verschoben(anker), neuer_caret = verschoben(caret);
    m_sci->SendScintilla(S::SCI_INSERTTEXT, pos, b.constData());
    m_sci->SendScintilla(S::SCI_SETSEL, neuer_anker, neuer_caret);
    selektion_pruefen();
    return true;
}

// ---------------------------------------------------------------------------------------
// Language

QString CodeEditor::SyntaxLanguage() const { return m_sprache; }

QStringList CodeEditor::BuiltInLanguages() { return editorsprachen::eingebaute_namen(); }

void CodeEditor::SetSyntaxLanguage(const QString &name)
{
    if (name.isEmpty()) {
        m_sprache.clear();
        aufbauen(AufbauSprache);
        return;
    }
    const QString kanonisch = editorsprachen::kanonischer_name(name);
    if (kanonisch.isEmpty())
        return;  // unknown: the control keeps its language
    m_sprache = kanonisch;
    aufbauen(AufbauSprache);
}

void CodeEditor::AenderungenSammeln() { ++m_sammeln; }

void CodeEditor::AenderungenAnwenden()
{
    if (m_sammeln == 0 || --m_sammeln > 0)
        return;
    const int was = m_gesammelt;
    m_gesammelt = 0;
    aufbauen(was);
}

void CodeEditor::aufbauen(int was)
{
    if (m_sammeln > 0) {
        m_gesammelt |= was;
        return;
    }
    // A new language applies the font and colours itself.
    if (was & AufbauSprache) {
        sprache_neu_aufbauen();
    } else {
        if (was & AufbauSchrift)
            schrift_anwenden();
        if (was & (AufbauSchrift | AufbauFarben))
            farben_anwenden();
    }
    if (was & AufbauRaender)
        raender_anwenden();
}

void CodeEditor::sprache_neu_aufbauen()
{
    QsciLexer *alt = m_lexer;
    if (m_stile) {
        m_stile->entfernen();
        delete m_stile;
        m_stile = nullptr;
    }
    m_lexer = m_sprache.isEmpty() ? nullptr : editorsprachen::lexer_erzeugen(m_sprache, this);
    auto *flaeche = static_cast<Flaeche *>(m_sci);
    flaeche->spaeter_faerben = true;
    m_sci->setLexer(m_lexer);
    flaeche->spaeter_faerben = false;
    if (m_lexer)
        ohne_faltung();
    delete alt;
    if (m_lexer && m_lexer->lexer() && !strcmp(m_lexer->lexer(), "hypertext"))
        m_stile = new StilBloecke(m_sci, this);
    schrift_anwenden();
    farben_anwenden();
    // Colouring happens as the text is shown, not here: a hidden buffer never pays for it.
}

void CodeEditor::ColourPending(int bis)
{
    if (bis < 0) {
        m_sci->SendScintilla(S::SCI_COLOURISE, 0, -1L);
    } else {
        // The lexer goes on from the line where it stopped, as before a paint.
        const long ende = qMin(long(bis), long(m_sci->SendScintilla(S::SCI_GETLENGTH)));
        const long gestylt = m_sci->SendScintilla(S::SCI_GETENDSTYLED);
        const long ab = m_sci->SendScintilla(S::SCI_POSITIONFROMLINE, m_sci->SendScintilla(S::SCI_LINEFROMPOSITION, gestylt));
        if (ende > gestylt)
            m_sci->SendScintilla(S::SCI_COLOURISE, ab, ende);
    }
    if (m_stile)
        m_stile->jetzt();
}

// ---------------------------------------------------------------------------------------
// Colours, font and margins

void CodeEditor::SetColorAt(int index, quint32 color)
{
    if (index < 0 || index >= ColorCount)
        return;
    m_farben[index] = color;
    aufbauen(AufbauFarben | AufbauRaender);
}

quint32 CodeEditor::GetColorAt(int index) const
{
    if (index < 0 || index >= ColorCount)
        return kKeine;
    return m_farben[index];
}

QColor CodeEditor::vordergrund(int kategorie) const
{
    const quint32 c = m_farben[4 + 2 * kategorie];
    if (c != kKeine)
        return farbe(c);
    return m_farben[4] != kKeine ? farbe(m_farben[4]) : QColor(Qt::black);
}

QColor CodeEditor::hintergrund(int kategorie) const
{
    const quint32 c = m_farben[5 + 2 * kategorie];
    if (c != kKeine)
        return farbe(c);
    return m_farben[0] != kKeine ? farbe(m_farben[0]) : QColor(Qt::white);
}

void CodeEditor::farben_anwenden()
{
    auto farbe_setzen = [this](int stil, int kategorie) {
        m_sci->SendScintilla(S::SCI_STYLESETFORE, stil, vordergrund(kategorie));
        m_sci->SendScintilla(S::SCI_STYLESETBACK, stil, hintergrund(kategorie));
    };
    farbe_setzen(S::STYLE_DEFAULT, Kategorie::Text);
    if (m_lexer) {
        const int hoechster = editorsprachen::hoechster_stil(m_lexer);
        for (int stil = 0; stil <= hoechster; ++stil) {
            if (stil >= S::STYLE_DEFAULT && stil <= S::STYLE_LASTPREDEFINED)
                continue;
            const int k = editorsprachen::kategorie(m_lexer, stil);
            // Through the lexer, so that QScintilla's own refreshes keep our colours.
            m_lexer->setColor(vordergrund(k), stil);
            m_lexer->setPaper(hintergrund(k), stil);
        }
        m_lexer->setDefaultColor(vordergrund(Kategorie::Text));
        m_lexer->setDefaultPaper(hintergrund(Kategorie::Text));
    } else {
        for (int stil = 0; stil < S::STYLE_DEFAULT; ++stil)
            farbe_setzen(stil, Kategorie::Text);
    }
    if (m_stile) {
        QColor vorne[editorsprachen::KategorieAnzahl];
        for (int k = 0; k < editorsprachen::KategorieAnzahl; ++k)
            vorne[k] = vordergrund(k);
        m_stile->farben_setzen(vorne);
    }
    const QColor fenster = hintergrund(Kategorie::Text);
    m_sci->setCaretForegroundColor(vordergrund(Kategorie::Text));
    m_sci->SendScintilla(S::SCI_STYLESETFORE, S::STYLE_LINENUMBER,
                         m_farben[26] != kKeine ? farbe(m_farben[26]) : QColor(Qt::darkGray));
    m_sci->SendScintilla(S::SCI_STYLESETBACK, S::STYLE_LINENUMBER,
                         m_farben[27] != kKeine ? farbe(m_farben[27]) : fenster);
    m_sci->SendScintilla(S::SCI_SETMARGINBACKN, RandLinks,
                         scintilla_farbe(m_farben[1] != kKeine ? m_farben[1] : 0xF0F0F0));
    m_sci->SendScintilla(S::SCI_SETMARGINBACKN, RandNummernTrenner, scintilla_farbe(m_farben[28]));
    m_sci->SendScintilla(S::SCI_SETMARGINBACKN, RandLinksTrenner, scintilla_farbe(m_farben[29]));
    m_sci->SendScintilla(S::SCI_MARKERSETFORE, 1, farbe(m_farben[2] != kKeine ? m_farben[2] : 0));
    m_sci->SendScintilla(S::SCI_MARKERSETBACK, 1, farbe(m_farben[3] != kKeine ? m_farben[3] : 0xFFFF00));
    m_sci->SendScintilla(S::SCI_MARKERSETBACK, 2, farbe(m_farben[30] != kKeine ? m_farben[30] : 0x00FFFF));
}

void CodeEditor::SetFont(const EditorFont &font)
{
    EditorFont neu = font;
    if (neu.Name.trimmed().isEmpty())
        neu.Name = m_font.Name;
    if (!(neu.Size > 0.0) || neu.Size > 500.0)
        neu.Size = m_font.Size;
    m_font = neu;
    aufbauen(AufbauSchrift | AufbauFarben | AufbauRaender);
}

QFont CodeEditor::qfont() const
{
    QFont f(m_font.Name);
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(m_font.Size);
    f.setBold(m_font.Bold);
    f.setItalic(m_font.Italic);
    f.setUnderline(m_font.Underline);
    f.setStrikeOut(m_font.Strikethrough);
    return f;
}

void CodeEditor::schrift_anwenden()
{
    const QFont f = qfont();
    if (m_lexer) {
        const int hoechster = editorsprachen::hoechster_stil(m_lexer);
        for (int stil = 0; stil <= hoechster; ++stil) {
            if (stil >= S::STYLE_DEFAULT && stil <= S::STYLE_LASTPREDEFINED)
                continue;
            m_lexer->setFont(f, stil);
        }
        m_lexer->setDefaultFont(f);
    }
    // STYLE_DEFAULT and, without a lexer, every style.
    m_sci->setFont(f);
    QFont nummern = f;
    nummern.setBold(false);
    nummern.setItalic(false);
    nummern.setUnderline(false);
    nummern.setStrikeOut(false);
    m_sci->setMarginsFont(nummern);
}

void CodeEditor::raender_anwenden()
{
    const bool eigene_nummern = !(m_lineNumberStyle == 10 && m_lineNumberStart == 1);
    int breite = 0;
    if (m_lineNumbering) {
        const long hoechste = m_lineNumberStart + LineTotal() - 1;
        const QString muster = zahl_zur_basis(qMax(hoechste, 9L), m_lineNumberStyle);
        const QByteArray b = (QStringLiteral("_") + QString(muster.size(), QLatin1Char('9'))).toLatin1();
        breite = int(m_sci->SendScintilla(S::SCI_TEXTWIDTH, S::STYLE_LINENUMBER, b.constData())) + 4;
    }
    m_sci->SendScintilla(S::SCI_SETMARGINTYPEN, RandNummern,
                         eigene_nummern ? S::SC_MARGIN_RTEXT : S::SC_MARGIN_NUMBER);
    m_sci->SendScintilla(S::SCI_SETMARGINWIDTHN, RandNummern, breite);
    m_sci->SendScintilla(S::SCI_SETMARGINMASKN, RandNummern, 0L);
    m_sci->SendScintilla(S::SCI_SETMARGINTYPEN, RandNummernTrenner, S::SC_MARGIN_COLOUR);
    m_sci->SendScintilla(S::SCI_SETMARGINWIDTHN, RandNummernTrenner,
                         (m_lineNumbering && m_farben[28] != kKeine) ? 1 : 0);
    m_sci->SendScintilla(S::SCI_SETMARGINMASKN, RandNummernTrenner, 0L);
    m_sci->SendScintilla(S::SCI_SETMARGINTYPEN, RandLinks, S::SC_MARGIN_COLOUR);
    m_sci->SendScintilla(S::SCI_SETMARGINWIDTHN, RandLinks, m_displayLeftMargin ? 16 : 0);
    m_sci->SendScintilla(S::SCI_SETMARGINMASKN, RandLinks, long(~S::SC_MASK_FOLDERS));
    m_sci->SendScintilla(S::SCI_SETMARGINTYPEN, RandLinksTrenner, S::SC_MARGIN_COLOUR);
    m_sci->SendScintilla(S::SCI_SETMARGINWIDTHN, RandLinksTrenner,
                         (m_displayLeftMargin && m_farben[29] != kKeine) ? 1 : 0);
    m_sci->SendScintilla(S::SCI_SETMARGINMASKN, RandLinksTrenner, 0L);
    if (m_lineNumbering && eigene_nummern)
        zeilennummern_fuellen();
}

void CodeEditor::zeilennummern_fuellen()
{
    m_nummern_veraltet = false;
    if (!m_lineNumbering || (m_lineNumberStyle == 10 && m_lineNumberStart == 1))
        return;
    const int zeilen = LineTotal();
    for (int z = 0; z < zeilen; ++z) {
        const QByteArray t = zahl_zur_basis(m_lineNumberStart + z, m_lineNumberStyle).toLatin1();
        m_sci->SendScintilla(S::SCI_MARGINSETTEXT, z, t.constData());
        m_sci->SendScintilla(S::SCI_MARGINSETSTYLE, z, long(S::STYLE_LINENUMBER));
    }
}

void CodeEditor::SetSelBounds(bool on)
{
    m_selBounds = on;
    m_sci->SendScintilla(S::SCI_SETVIRTUALSPACEOPTIONS,
                         on ? S::SCVS_NONE : (S::SCVS_RECTANGULARSELECTION | S::SCVS_USERACCESSIBLE));
}

void CodeEditor::SetLineNumbering(bool on)
{
    m_lineNumbering = on;
    aufbauen(AufbauRaender);
}

void CodeEditor::SetLineToolTips(bool on) { m_lineToolTips = on; }

void CodeEditor::SetDisplayLeftMargin(bool on)
{
    m_displayLeftMargin = on;
    aufbauen(AufbauRaender);
}

void CodeEditor::SetLineNumberStyle(long style)
{
    if (style != 2 && style != 8 && style != 10 && style != 16)
        return;
    m_lineNumberStyle = style;
    aufbauen(AufbauRaender);
}

void CodeEditor::SetLineNumberStart(long start)
{
    m_lineNumberStart = start;
    aufbauen(AufbauRaender);
}

// ---------------------------------------------------------------------------------------
// Events

bool CodeEditor::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(event);
        const int code = tastencodes::tastencode(k);
        const int shift = shift_maske(k->modifiers());
        const int befehl = EditorGlobals().HotKeyCommand(shift, tastencodes::tastentext(code));
        if (befehl != 0) {
            RunEditorCommand(befehl);
            return true;
        }
        // The keys every editor has for its dialogs; the menus name Ctrl+F and F3.
        int eigener = 0;
        if (code == 114 && shift == 0)
            eigener = cmdFindNext;
        else if (code == 'F' && shift == 2)
            eigener = cmdFindDialog;
        else if ((code == 'H' && shift == 2) || (code == 114 && shift == 6))
            eigener = cmdReplaceDialog;
        else if (code == 'G' && shift == 2)
            eigener = cmdGoToLine;
        if (eigener != 0) {
            emit KeyDown(code, shift);
            RunEditorCommand(eigener);
            return true;
        }
        emit KeyDown(code, shift);
        // Alt with a character is a command of the window, never text (the key that writes
        // a keyboard's third characters is no Alt here).
        if ((shift & 4) && !k->text().isEmpty() && k->text().at(0).isPrint())
            return true;
        // The caret moves once the editor has handled the key.
        QMetaObject::invokeMethod(this, &CodeEditor::selektion_pruefen, Qt::QueuedConnection);
        break;
    }
    case QEvent::KeyRelease: {
        auto *k = static_cast<QKeyEvent *>(event);
        // A held key repeats its press, but comes up once.
        if (!k->isAutoRepeat())
            emit KeyUp(tastencodes::tastencode(k), shift_maske(k->modifiers()));
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (watched == m_sci->viewport()) {
            auto *m = static_cast<QMouseEvent *>(event);
            const QPoint p = m->position().toPoint();
            const int taste = maustaste(m->button());
            const int shift = shift_maske(m->modifiers());
            if (event->type() == QEvent::MouseButtonPress)
                emit MouseDown(taste, shift, p.x(), p.y());
            else
                QMetaObject::invokeMethod(this, [this, taste, shift, p] {
                    emit MouseUp(taste, shift, p.x(), p.y());
                    selektion_pruefen();
                }, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
