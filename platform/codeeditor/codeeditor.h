#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <QColor>
#include <QFont>

#include "platform/codeeditor/editormakro.h"
#include "platform/rundenende.h"
#include "platform/textdatei.h"

class Dateiladung;
class QsciScintilla;
class QsciLexer;
class QMenu;
class StilBloecke;

// The code-editor control: one widget over QScintilla that serves every editor window, the
// hidden line buffers, the script console and the structure editor. Its operations, options
// and events carry the names the rest of the system calls them by.

// Editor commands for RunEditorCommand, one enum with one number per command.
enum EditorCommand : int {
    cmdUpperCase = 125,
    cmdUnindent = 127,
    cmdSelectLine = 136,
    cmdSelectAll = 137,
    cmdPaste = 140,
    cmdLowerCase = 147,
    cmdSwapLines = 150,
    cmdIndent = 163,
    cmdMatchBrace = 166,
    cmdGoToMatchBrace = cmdMatchBrace,
    cmdIndentLine = 167,   // caret to the indentation of its line
    cmdGoToLine = 168,     // data: line number, counted from 0; without data a dialog asks
    cmdReplaceDialog = 169,
    cmdFindNext = 176,
    cmdFindDialog = 178,
    cmdCut = 196,
    cmdCopy = 198,
    cmdRecordMacro = 213,  // starts a recording, or ends the one in progress
    cmdPlayMacro = 214,    // + slot 0-9
    cmdPropertiesDialog = 224,
    cmdShowWhitespace = 238,
    cmdWhitespaceOn = cmdShowWhitespace,
    cmdHideWhitespace = 239,
    cmdWhitespaceOff = cmdHideWhitespace,
};

// A range of the text: lines and columns counted from 0, columns in characters.
struct EditorRange {
    int StartLine = 0;
    int StartColumn = 0;
    int EndLine = 0;
    int EndColumn = 0;
    bool operator==(const EditorRange &) const = default;
};

// The font of the control; one font serves every colour category.
struct EditorFont {
    QString Name = QStringLiteral("Courier New");
    double Size = 10.0;
    bool Bold = false;
    bool Italic = false;
    bool Strikethrough = false;
    bool Underline = false;
    bool operator==(const EditorFont &) const = default;
};

// A language described by ten sections of a syntax file. Every value is a list of entries,
// one a line (LF); a first entry that is the section's begin marker is no entry.
// LeadingSwitch: keywords match regardless of case. TrailingSwitch: kept, no effect.
struct SyntaxDefinition {
    QString Keywords;
    QString Operators;
    QString SingleComment;
    QString OpenMultiComment;
    QString CloseMultiComment;
    QString OpenBracket;
    QString CloseBracket;
    QString StringDelimiter;
    QString EscapeChar;
    QString LineTerminator;
    bool LeadingSwitch = false;
    bool TrailingSwitch = false;
    bool operator==(const SyntaxDefinition &) const = default;
};

// A key that runs an editor command in every control. Modifiers: 1 Shift, 2 Ctrl, 4 Alt;
// KeyText: the key as written on it ("1", "A", "F5").
struct EditorHotKey {
    int Modifiers = 0;
    QString KeyText;
};

// What the controls share for the whole run: registered languages, ten macro slots, hot
// keys. Every EditorGlobals object is a handle to the same state.
class EditorGlobals {
public:
    // Makes name usable as SyntaxLanguage in every control; a name registered again
    // replaces the old definition, and controls showing it colour anew. "" is refused.
    bool RegisterSyntaxLanguage(const QString &name, const SyntaxDefinition &definition);
    // The definition registered under name (exact name); false when there is none.
    bool RegisteredSyntax(const QString &name, SyntaxDefinition *definition = nullptr) const;

    // A recorded macro as bytes of our own format; an empty slot gives no bytes.
    QByteArray ReadMacroSlot(int slot) const;
    // Puts bytes back into a slot. Bytes that are no valid macro are refused: the slot is
    // emptied and false returned. No bytes empty the slot (true).
    bool WriteMacroSlot(int slot, const QByteArray &bytes);
    // The slot that a recording goes into (0-9).
    void SetRecordSlot(int slot);
    int RecordSlot() const;
    // True while a control records.
    bool IsRecording() const;

    void BindHotKey(const EditorHotKey &hotkey, int command);
    // The command bound to a key, or 0.
    int HotKeyCommand(int modifiers, const QString &keyText) const;

    static constexpr int MacroSlots = 10;
};

class CodeEditor : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QString SelText READ SelText WRITE SetSelText)
    Q_PROPERTY(int SelStart READ SelStart WRITE SetSelStart)
    Q_PROPERTY(QString SyntaxLanguage READ SyntaxLanguage WRITE SetSyntaxLanguage)
    Q_PROPERTY(int LineTotal READ LineTotal)

public:
    static constexpr int ColorCount = 31;

    explicit CodeEditor(QWidget *parent = nullptr);
    ~CodeEditor() override;

    // The whole text, line ends as they stand.
    QString Text() const;
    void SetText(const QString &text);
    // The selection; setting replaces it, or inserts at the caret when nothing is selected.
    QString SelText() const;
    void SetSelText(const QString &text);
    // The caret as a character offset of Text (a negative offset is ignored, one past the
    // end goes to the end). Setting it removes the selection.
    int SelStart() const;
    void SetSelStart(int offset);
    // Length of the selection in characters.
    int SelLength() const;

    // The language the text is coloured by. "" and "Text" colour nothing; a name that is
    // neither built in nor registered is refused (the language stays as it was).
    QString SyntaxLanguage() const;
    void SetSyntaxLanguage(const QString &name);
    // The 30 language names the control knows without registration ("Text" among them).
    static QStringList BuiltInLanguages();

    void RunEditorCommand(EditorCommand cmd, const QVariant &data = {});
    Q_INVOKABLE void RunEditorCommand(int cmd, const QVariant &data = QVariant());

    // Colour numbers 0-30 as 0x00BBGGRR; -1 is "none" (the window colour).
    void SetColorAt(int index, quint32 color);
    quint32 GetColorAt(int index) const;

    bool SelBounds() const { return m_selBounds; }
    void SetSelBounds(bool on);
    bool LineNumbering() const { return m_lineNumbering; }
    void SetLineNumbering(bool on);
    bool LineToolTips() const { return m_lineToolTips; }
    void SetLineToolTips(bool on);
    bool DisplayLeftMargin() const { return m_displayLeftMargin; }
    void SetDisplayLeftMargin(bool on);
    // Number base of the line numbers: 2, 8, 10 or 16; other values are refused.
    long LineNumberStyle() const { return m_lineNumberStyle; }
    void SetLineNumberStyle(long style);
    long LineNumberStart() const { return m_lineNumberStart; }
    void SetLineNumberStart(long start);

    EditorFont Font() const { return m_font; }
    // An empty name or a size not above 0 is refused for that value; the rest applies.
    void SetFont(const EditorFont &font);

    // Replaces the text with the file's; no change of the document (no Change event, undo
    // history emptied). The file's encoding is kept for saving. False when unreadable.
    Q_INVOKABLE bool LoadFromFile(const QString &path);
    // The same with a file being read on a thread of its own (started before this
    // control's window was built); waits for it.
    bool Laden(Dateiladung &datei);
    // Writes the text in the document's encoding (UTF-8 when a character does not fit).
    // append: adds to the end of the file. False when the file could not be written; the
    // old file then stays as it was.
    Q_INVOKABLE bool SaveToFile(const QString &path, bool append = false);
    // Inserts the file's text at the range's start; the selection stays.
    bool InsertFromFile(const QString &path, const EditorRange &range);
    textdatei::Kodierung Encoding() const { return m_kodierung; }
    void SetEncoding(textdatei::Kodierung kodierung) { m_kodierung = kodierung; }

    // Anchor to caret; normalized: start before end.
    EditorRange GetSelectionRange(bool normalized = false) const;
    void SetSelectionRange(const EditorRange &range);
    int LineTotal() const;
    // The lines from first to last (counted from 0), each without its line end, as
    // CmdSelectLine selects them; lines past the end are left out.
    QStringList Lines(int first, int last) const;
    int CurrentLine() const;

    Q_INVOKABLE void UndoEdit();
    Q_INVOKABLE void RedoEdit();
    bool CanUndo() const;
    bool CanRedo() const;
    // Modified since the last load, SetText(…, …) or save.
    bool IsModified() const;
    void SetModified(bool modified);

    // Prints the text. hdc 0 shows the print dialog; flags 8 prints in colour. When the
    // environment names DRELKAM_PRINT_PDF, prints into that PDF file without a dialog.
    bool PrintText(int hdc = 0, int flags = 12);

    Q_INVOKABLE void SetFocus();
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const;
    // The menu a right click in the text opens (unless the window turned it off for a menu
    // of its own), built for the text as it stands now; parent owns it (the caller, without
    // one).
    QMenu *Kontextmenue(QWidget *parent = nullptr);

    // Between these, changes of language, font, colours and margins are only noted; the
    // last end applies them at once, so that a window's load builds its colouring once.
    // Pairs may nest.
    void AenderungenSammeln();
    void AenderungenAnwenden();
    // The two above for a scope.
    class Sammler {
    public:
        explicit Sammler(CodeEditor *editor) : m_editor(editor) { m_editor->AenderungenSammeln(); }
        ~Sammler() { m_editor->AenderungenAnwenden(); }
        Sammler(const Sammler &) = delete;
        Sammler &operator=(const Sammler &) = delete;

    private:
        CodeEditor *m_editor;
    };

    // The QScintilla widget underneath (for the control's own parts and tests).
    QsciScintilla *scintilla() const { return m_sci; }
    // Colours pending work at once (tests; otherwise it runs when the program is idle and
    // as the view shows text): all of it, or up to the byte bis, going on from where the
    // colouring stopped as when the view pages on.
    void ColourPending(int bis = -1);

signals:
    void Change();
    void SelChange();
    // Where text went in or out: at line (counted from 0), with linesAdded more lines
    // after it (fewer when negative). Raised with every Change; a load, which raises no
    // Change, reports the old text going out and the new one coming in.
    void LinesChanged(int line, int linesAdded);
    // Key code as tastencodes.h numbers keys (65 = A, 13 = Enter, 112 = F1 …); shift:
    // 1 Shift, 2 Ctrl, 4 Alt.
    void KeyDown(int keyCode, int shift);
    void KeyUp(int keyCode, int shift);
    // button: 1 left, 2 right, 4 middle; x, y in pixels of the text area.
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void zur_zeile(int zeile);
    void zeilen_einruecken(bool ein);
    void gross_klein(bool gross);
    void zur_klammer();
    void makro_aufnahme_umschalten();
    void makro_abspielen(int slot);
    bool makro_schritt(const editormakro::Schritt &schritt);
    // The caret's x chosen and the caret brought into view, when letters of a macro left
    // them to follow.
    void caret_nachholen();
    long zeichenanfang(long pos) const;
    long zeichenende(long pos) const;
    void selektion_auf_zeichen();
    void suchanker_setzen();
    QString bereich(int von, int bis) const;
    int laenge() const;
    void text_ersetzen(const QString &text);
    void dokument_einsetzen(void *dokument);
    void lexer_anbinden();
    void ohne_faltung();
    void zum_anfang();
    void selektion_pruefen();
    // Brings the caret into view once the turn's changes are done: finding its place lays
    // out its whole line, and a script inserts thousands of times into one line.
    void rollen_planen();
    void caret_ins_bild();
    // The selection replaced by the bytes, the caret after them; the view is left as it is.
    void auswahl_ersetzen(QByteArrayView bytes);
    // What a change needs built anew: now, or at the end of a collection.
    enum Aufbau { AufbauSprache = 1, AufbauSchrift = 2, AufbauFarben = 4, AufbauRaender = 8 };
    void aufbauen(int was);
    QColor vordergrund(int kategorie) const;
    QColor hintergrund(int kategorie) const;
    QFont qfont() const;
    void farben_anwenden();
    void schrift_anwenden();
    void raender_anwenden();
    void zeilennummern_fuellen();
    void sprache_neu_aufbauen();
    int position_aus_offset(int offset) const;
    int offset_aus_position(int position) const;
    // UTF-16 units between two positions, as the control counts them.
    long codeeinheiten(long von, long bis) const;
    void zeichenindex_anlegen() const;
    int position_aus_zeile_spalte(int line, int column) const;

    QsciScintilla *m_sci = nullptr;
    QsciLexer *m_lexer = nullptr;
    StilBloecke *m_stile = nullptr;  // style sheets inside markup
    QString m_sprache;
    quint32 m_farben[ColorCount];
    bool m_selBounds = true;
    bool m_lineNumbering = false;
    bool m_lineToolTips = false;
    bool m_displayLeftMargin = false;
    long m_lineNumberStyle = 10;
    long m_lineNumberStart = 1;
    EditorFont m_font;
    textdatei::Kodierung m_kodierung = textdatei::Kodierung::Utf8;
    mutable bool m_zeichenindex = false;  // the core keeps UTF-16 offsets of the lines
    bool m_nummern_veraltet = false;
    // The view follows the caret at the turn's end.
    Rundenende m_rollen{this, [this] { caret_ins_bild(); }};
    long m_letzter_anker = -1;
    long m_letzter_caret = -1;
    bool m_nimmt_auf = false;
    QList<editormakro::Schritt> m_makro;
    int m_makro_slot = -1;   // the slot that holds the recording so far
    int m_makro_stand = 0;   // its count of other writes then
    // Where the core's search anchor stands: only a replayed step sets it, and the core
    // keeps it as a byte position while the text before it changes.
    long m_suchanker = 0;
    bool m_caret_nachholen = false;
    int m_sammeln = 0;    // > 0: changes are collected
    int m_gesammelt = 0;  // Aufbau flags collected
};
