#pragma once
#include <QColor>
#include <QObject>

#include <vector>

class QsciScintilla;

// Colours the style sheets inside "<style>" blocks of a markup document, which the markup
// lexer leaves plain. It works with text-colour indicators over the lexer's styles, so the
// lexer's own state is never touched. Like the lexer it reads the text from its start, only
// as far as the view needs, and keeps its state at points on the way: an edit sends it back
// to the last point before it. So the colours are those of the whole text read from its
// start, however the view got there.
class StilBloecke : public QObject {
    Q_OBJECT
public:
    StilBloecke(QsciScintilla *sci, QObject *parent);

    // Takes every colour of ours off the text (before the language changes).
    void entfernen();

    // Foreground colours by token category (the categories of editorsprachen).
    void farben_setzen(const QColor *vordergrund);

    // Colours at once as far as the lexer has styled (tests; otherwise this runs when idle
    // after the lexer styled, and what the view shows is coloured before it paints).
    void jetzt();

    // The control took another document, which came without a change report: nothing of it
    // is coloured by us yet.
    void neues_dokument();

    // The indicator numbers used, first to last.
    static constexpr int kErsterIndikator = 8;
    static constexpr int kIndikatoren = 6;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the reading knows at a place: outside a block, inside one between tokens, or in
    // a comment, string or word of its style sheet.
    struct Zustand {
        enum Art : unsigned char { Draussen, Block, ImKommentar, InZeichenkette, ImWort };
        Art art = Draussen;
        bool stern = false;     // in a comment: the byte before is a "*" that may end it
        bool maskiert = false;  // in a string: the next byte is escaped
        char zeichen = 0;       // in a string: its quote
        signed char kategorie = 0;  // in a word: its category
        bool wert = false;      // after ":" in a declaration
        int tiefe = 0;          // inside { }
    };
    struct Halt {
        long pos;
        Zustand zustand;
    };

    struct Lauf;  // one pass of colouring

    // Colours from where the colours stop being right to at least bis.
    void faerben_bis(long bis);
    // Reads a block's style sheet from i to bis on from the state given, and colours its
    // tokens; a token that goes on past bis keeps its state. Returns where the reading
    // stopped: bis, or one further when "/*" stands across it.
    static long css_lesen(Lauf &lauf, long i, long bis, Zustand &z);
    // An edit at pos: what was read from there on, or may have been, is read again.
    void verwerfen(long pos);
    void planen();
    void leeren(long von, long bis);
    // The end of the last line the view shows.
    long sichtbar_bis() const;

    QsciScintilla *m_sci;
    // Places to go on from, in order, the first at 0; the colours are right up to the last.
    std::vector<Halt> m_halte;
    bool m_geplant = false;
};
