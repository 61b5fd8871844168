#pragma once
#include <QDialog>
#include <QPointer>

#include "platform/codeeditor/codeeditor.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QListWidget;
class QSpinBox;
class QPushButton;

// The properties dialog of the code-editor control: every value that code.cfg keeps
// (31 colours, six options, the font, the language), shown and applied to the control.
class EditorEigenschaften : public QDialog {
    Q_OBJECT
public:
    explicit EditorEigenschaften(CodeEditor *editor, QWidget *parent = nullptr);

    // The German name of a colour number.
    static QString farbname(int nummer);

    // The values as the dialog shows them; set them, then apply (tests, and the buttons).
    quint32 farbe(int nummer) const { return m_farben[nummer]; }
    void setze_farbe(int nummer, quint32 farbe);
    QCheckBox *option_selbounds() const { return m_selBounds; }
    QCheckBox *option_zeilennummern() const { return m_lineNumbering; }
    QCheckBox *option_zeilentipps() const { return m_lineToolTips; }
    QCheckBox *option_linker_rand() const { return m_leftMargin; }
    QComboBox *zahlensystem() const { return m_style; }
    QSpinBox *erste_nummer() const { return m_start; }
    QFontComboBox *schriftart() const { return m_fontName; }
    QDoubleSpinBox *schriftgroesse() const { return m_fontSize; }
    QCheckBox *fett() const { return m_bold; }
    QCheckBox *kursiv() const { return m_italic; }
    QCheckBox *unterstrichen() const { return m_underline; }
    QCheckBox *durchgestrichen() const { return m_strike; }
    QComboBox *sprache() const { return m_language; }

    // Applies every value to the control.
    void uebernehmen();

private:
    void farbe_zeigen(int nummer);
    void farbe_waehlen();

    QPointer<CodeEditor> m_editor;
    quint32 m_farben[CodeEditor::ColorCount];
    QListWidget *m_farbliste;
    QPushButton *m_farbknopf;
    QCheckBox *m_keine;
    QCheckBox *m_selBounds;
    QCheckBox *m_lineNumbering;
    QCheckBox *m_lineToolTips;
    QCheckBox *m_leftMargin;
    QComboBox *m_style;
    QSpinBox *m_start;
    QFontComboBox *m_fontName;
    QDoubleSpinBox *m_fontSize;
    QCheckBox *m_bold;
    QCheckBox *m_italic;
    QCheckBox *m_underline;
    QCheckBox *m_strike;
    QComboBox *m_language;
};
