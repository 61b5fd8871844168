#pragma once
#include <QColor>
#include <QObject>

class QsciScintilla;

// Colours the style sheets inside "<style>" blocks of a markup document, which the markup
// lexer leaves plain. It works with text-colour indicators over the lexer's styles, so the
// lexer's own state is never touched, and only on the ranges the lexer has just styled.
class StilBloecke : public QObject {
    Q_OBJECT
public:
    StilBloecke(QsciScintilla *sci, QObject *parent);

    // Takes every colour of ours off the text (before the language changes).
    void entfernen();

    // Foreground colours by token category (the categories of editorsprachen).
    void farben_setzen(const QColor *vordergrund);

    // Works through what is pending at once (tests; otherwise it runs when idle).
    void jetzt();

    // The indicator numbers used, first to last.
    static constexpr int kErsterIndikator = 8;
    static constexpr int kIndikatoren = 6;

private:
    void vormerken(long von, long bis);
    // Moves what is noted by an edit at pos that inserted (> 0) or deleted (< 0) bytes.
    void verschieben(long pos, long aenderung);
    void leeren(long von, long bis);
    void bereich_faerben(long von, long bis);
    void block_faerben(long von, long bis);
    long suchen(const char *muster, long von, long bis) const;
    // The ">" that ends the start tag at von, looked for before bis; -1 when none does.
    long tag_ende(long von, long bis) const;

    QsciScintilla *m_sci;
    long m_von = -1;
    long m_bis = -1;
    bool m_geplant = false;
};
