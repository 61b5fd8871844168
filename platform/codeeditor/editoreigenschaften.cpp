/*
 * Properties dialog that edits a copy of the control's colours, options, font and language and
 * writes them back on OK or Apply. The constructor reads every value from the control into widgets
 * and into m_farben. Colour edits go through setze_farbe, which updates the array, the list icon
 * and, for the current row, the swatch and the none box through farbe_zeigen. uebernehmen pushes
 * all values back in one pass; nothing reaches the control before it, and Cancel just closes.
 * Colours are kept as a blue-green-red word, with kKeine marking no colour.
 */
#include "platform/codeeditor/editoreigenschaften.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/codeeditor/editorintern.h"

namespace {

// Marks a colour left unset: muster draws it as an empty frame and the none box shows it checked.
constexpr quint32 kKeine = 0xFFFFFFFFu;

// The word holds red in the low byte, then green, then blue. Example: 0x00FF8040 gives red 0x40,
// green 0x80, blue 0xFF.
QColor als_qcolor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// The inverse of als_qcolor; alpha is dropped. Example: red 0x40, green 0x80, blue 0xFF gives
// 0x00FF8040.
quint32 als_bgr(const QColor &c) { return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16); }

// A small swatch of the colour; "none" is an empty frame.
QIcon muster(quint32 farbe)
{
    QPixmap bild(32, 16);
    bild.fill(farbe == kKeine ? QColor(Qt::transparent) : als_qcolor(farbe));
    QPainter maler(&bild);
    maler.setPen(Qt::darkGray);
    // The frame is drawn at width-1 and height-1, so its right and bottom lines fall inside the
    // pixmap.
    maler.drawRect(0, 0, bild.width() - 1, bild.height() - 1);
    return QIcon(bild);
}

}  // namespace

QString EditorEigenschaften::farbname(int nummer)
{
    static const char *const namen[CodeEditor::ColorCount] = {
        "Fensterhintergrund", "Linker Rand", "Lesezeichen", "Lesezeichen (Hintergrund)",
        "Text", "Text (Hintergrund)", "Zahlen", "Zahlen (Hintergrund)",
        "Schlüsselwörter", "Schlüsselwörter (Hintergrund)", "Operatoren", "Operatoren (Hintergrund)",
        "Bereichswörter", "Bereichswörter (Hintergrund)", "Kommentare", "Kommentare (Hintergrund)",
        "Zeichenketten", "Zeichenketten (Hintergrund)", "Tag-Text", "Tag-Text (Hintergrund)",
        "Tag-Entitäten", "Tag-Entitäten (Hintergrund)", "Tag-Namen", "Tag-Namen (Hintergrund)",
        "Tag-Attribute", "Tag-Attribute (Hintergrund)", "Zeilennummern", "Zeilennummern (Hintergrund)",
        "Trennlinie der Zeilennummern", "Trennlinie des linken Rands", "Hervorgehobene Zeile",
    };
    // Numbers out of range give an empty string rather than reading past the array.
    if (nummer < 0 || nummer >= CodeEditor::ColorCount)
        return QString();
    return QString::fromUtf8(namen[nummer]);
}

EditorEigenschaften::EditorEigenschaften(CodeEditor *editor, QWidget *parent)
    : QDialog(parent ? parent : editor), m_editor(editor)
{
    setWindowTitle(QStringLiteral("Eigenschaften des Editors"));
    auto *tabs = new QTabWidget(this);

    // Farben
    auto *farbseite = new QWidget;
    auto *fl = new QHBoxLayout(farbseite);
    m_farbliste = new QListWidget;
    for (int i = 0; i < CodeEditor::ColorCount; ++i) {
        // The dialog works on this copy; the control keeps its colours until uebernehmen.
        m_farben[i] = editor->GetColorAt(i);
        m_farbliste->addItem(new QListWidgetItem(muster(m_farben[i]), farbname(i)));
    }
    fl->addWidget(m_farbliste, 1);
    auto *rechts = new QVBoxLayout;
    m_farbknopf = new QPushButton(QStringLiteral("&Farbe wählen ..."));
    m_keine = new QCheckBox(QStringLiteral("&keine"));
    rechts->addWidget(m_farbknopf);
    rechts->addWidget(m_keine);
    rechts->addStretch();
    fl->addLayout(rechts);
    connect(m_farbliste, &QListWidget::currentRowChanged, this, &EditorEigenschaften::farbe_zeigen);
    connect(m_farbknopf, &QPushButton::clicked, this, &EditorEigenschaften::farbe_waehlen);
    // Checking none sets kKeine; unchecking it gives black (0) only while the colour is still
    // none, so a real colour is not overwritten.
    connect(m_keine, &QCheckBox::toggled, this, [this](bool an) {
        const int i = m_farbliste->currentRow();
        if (i < 0)
            return;
        if (an)
            setze_farbe(i, kKeine);
        else if (m_farben[i] == kKeine)
            setze_farbe(i, 0);
    });
    tabs->addTab(farbseite, QStringLiteral("Farben"));

    // Optionen
    auto *optseite = new QWidget;
    auto *ol = new QFormLayout(optseite);
    m_selBounds = new QCheckBox(QStringLiteral("&Cursor an den Text binden"));
    m_lineNumbering = new QCheckBox(QStringLiteral("&Zeilennummern anzeigen"));
    m_lineToolTips = new QCheckBox(QStringLiteral("Zeilen&nummer beim Rollen anzeigen"));
    m_leftMargin = new QCheckBox(QStringLiteral("&Linken Rand anzeigen"));
    m_style = new QComboBox;
    m_style->addItem(QStringLiteral("Dezimal"), 10);
    m_style->addItem(QStringLiteral("Hexadezimal"), 16);
    m_style->addItem(QStringLiteral("Oktal"), 8);
    m_style->addItem(QStringLiteral("Binär"), 2);
    m_start = new QSpinBox;
    m_start->setRange(-1000000, 1000000);
    m_selBounds->setChecked(editor->SelBounds());
    m_lineNumbering->setChecked(editor->LineNumbering());
    m_lineToolTips->setChecked(editor->LineToolTips());
    m_leftMargin->setChecked(editor->DisplayLeftMargin());
    // Each entry carries its number base as data; a base not in the list makes findData give -1,
    // and qMax falls back to Dezimal.
    m_style->setCurrentIndex(qMax(0, m_style->findData(int(editor->LineNumberStyle()))));
    m_start->setValue(int(editor->LineNumberStart()));
    ol->addRow(m_selBounds);
    ol->addRow(m_lineNumbering);
    ol->addRow(m_lineToolTips);
    ol->addRow(m_leftMargin);
    ol->addRow(QStringLiteral("Zahlen&system:"), m_style);
    ol->addRow(QStringLiteral("&Erste Zeilennummer:"), m_start);
    tabs->addTab(optseite, QStringLiteral("Optionen"));

    // Schrift
    auto *schriftseite = new QWidget;
    auto *sl = new QFormLayout(schriftseite);
    const EditorFont f = editor->Font();
    m_fontName = new QFontComboBox;
    // Editable, with the stored text set afterwards, so a font name the system lacks is still
    // shown and kept, since uebernehmen reads currentText.
    m_fontName->setEditable(true);
    m_fontName->setCurrentFont(QFont(f.Name));
    m_fontName->setEditText(f.Name);
    m_fontSize = new QDoubleSpinBox;
    m_fontSize->setRange(1.0, 200.0);
    m_fontSize->setDecimals(1);
    m_fontSize->setValue(f.Size);
    m_bold = new QCheckBox(QStringLiteral("&Fett"));
    m_italic = new QCheckBox(QStringLiteral("&Kursiv"));
    m_underline = new QCheckBox(QStringLiteral("&Unterstrichen"));
    m_strike = new QCheckBox(QStringLiteral("&Durchgestrichen"));
    m_bold->setChecked(f.Bold);
    m_italic->setChecked(f.Italic);
    m_underline->setChecked(f.Underline);
    m_strike->setChecked(f.Strikethrough);
    sl->addRow(QStringLiteral("&Schriftart:"), m_fontName);
    sl->addRow(QStringLiteral("&Größe:"), m_fontSize);
    sl->addRow(m_bold);
    sl->addRow(m_italic);
    sl->addRow(m_underline);
    sl->addRow(m_strike);
    tabs->addTab(schriftseite, QStringLiteral("Schrift"));

    // Sprache
    auto *sprachseite = new QWidget;
    auto *spl = new QFormLayout(sprachseite);
    m_language = new QComboBox;
    // The empty first entry is where a language not in the list lands: findText then gives -1 and
    // qMax picks index 0.
    m_language->addItem(QString());
    m_language->addItem(QStringLiteral("Text"));
    QStringList namen = CodeEditor::BuiltInLanguages();
    // Text is taken out here because it is placed second by hand; registered languages are merged
    // in, duplicates dropped and the rest sorted without regard to case.
    namen.removeAll(QStringLiteral("Text"));
    namen += EditorRegister::instanz().sprachen.keys();
    namen.removeDuplicates();
    namen.sort(Qt::CaseInsensitive);
    m_language->addItems(namen);
    m_language->setCurrentIndex(qMax(0, m_language->findText(editor->SyntaxLanguage())));
    spl->addRow(QStringLiteral("&Sprache:"), m_language);
    tabs->addTab(sprachseite, QStringLiteral("Sprache"));

    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    knoepfe->button(QDialogButtonBox::Apply)->setText(QStringLiteral("Ü&bernehmen"));
    // OK applies and then closes, Apply applies and keeps the dialog open, Cancel closes without
    // applying.
    connect(knoepfe, &QDialogButtonBox::accepted, this, [this] {
        uebernehmen();
        accept();
    });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(knoepfe->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &EditorEigenschaften::uebernehmen);

    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(tabs);
    haupt->addWidget(knoepfe);
    // Set last, once the none box and swatch button exist: the row change runs farbe_zeigen for
    // the first colour.
    m_farbliste->setCurrentRow(0);
}

void EditorEigenschaften::setze_farbe(int nummer, quint32 farbe)
{
    if (nummer < 0 || nummer >= CodeEditor::ColorCount)
        return;
    m_farben[nummer] = farbe;
    m_farbliste->item(nummer)->setIcon(muster(farbe));
    if (m_farbliste->currentRow() == nummer)
        farbe_zeigen(nummer);
}

void EditorEigenschaften::farbe_zeigen(int nummer)
{
    if (nummer < 0)
        return;
    const quint32 c = m_farben[nummer];
    // The blocker keeps setChecked from firing toggled, whose handler would otherwise write the
    // colour back through setze_farbe.
    const QSignalBlocker sperre(m_keine);
    m_keine->setChecked(c == kKeine);
    m_farbknopf->setIcon(muster(c));
}

void EditorEigenschaften::farbe_waehlen()
{
    const int i = m_farbliste->currentRow();
    if (i < 0)
        return;
    // A colour set to none opens the picker on white.
    const QColor start = m_farben[i] == kKeine ? QColor(Qt::white) : als_qcolor(m_farben[i]);
    const QColor c = QColorDialog::getColor(start, this, farbname(i));
    // A cancelled picker gives an invalid colour, which leaves the value as it was.
    if (c.isValid())
        setze_farbe(i, als_bgr(c));
}

void EditorEigenschaften::uebernehmen()
{
    // Null once the control is destroyed; then nothing is applied.
    if (!m_editor)
        return;
    for (int i = 0; i < CodeEditor::ColorCount; ++i)
        m_editor->SetColorAt(i, m_farben[i]);
    m_editor->SetSelBounds(m_selBounds->isChecked());
    m_editor->SetLineNumbering(m_lineNumbering->isChecked());
    m_editor->SetLineToolTips(m_lineToolTips->isChecked());
    m_editor->SetDisplayLeftMargin(m_leftMargin->isChecked());
    // The base comes from the item data: 10, 16, 8 or 2.
    m_editor->SetLineNumberStyle(m_style->currentData().toInt());
    m_editor->SetLineNumberStart(m_start->value());
    EditorFont f;
    f.Name = m_fontName->currentText();
    f.Size = m_fontSize->value();
    f.Bold = m_bold->isChecked();
    f.Italic = m_italic->isChecked();
    f.Underline = m_underline->isChecked();
    f.Strikethrough = m_strike->isChecked();
    m_editor->SetFont(f);
    // When the empty first entry is chosen, an empty name is passed on.
    m_editor->SetSyntaxLanguage(m_language->currentText());
}
