/*
 * An editor for syntax files (*.snx) in the program folder. The combo lists them, a load replaces
 * the text, and "Neu" loads the template snx.vor as an unnamed text. The file-name panel holds the
 * current name, empty for an unnamed text. The change mark and m_geaendert are set together by
 * text_geaendert and cleared by loads and saves. vor_dem_verwerfen is the gate that loading, a new
 * text and closing pass. The encoding read with a file is reused to write it, and resizeEvent lays
 * out the strip, editor and status bar by hand.
 */
#include "syntax_editor/frmsyntax.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextDocument>
#include <QTimer>

#include "platform/dialogdienst.h"
#include "platform/masse.h"
#include "platform/programmordner.h"
#include "syntax_editor/sperrtasten.h"

namespace {

const QString kFrageGeaendert = QStringLiteral("Syntax-Datei geändert. Änderungen speichern?");
const QString kLadenFehler = QStringLiteral("Syntax-Datei konnte nicht geladen werden!");
const QString kVorlageFehler =
    QStringLiteral("Syntax-Datei-Vorlage konnte nicht geladen werden! snx.vor im syntax-Verzeichnis?");
const QString kSpeichernFehler = QStringLiteral(
    "Syntax-Datei konnte nicht gespeichert werden! Ordner 'syntax' im Programmverzeichnis vorhanden?");
const QString kMarke = QStringLiteral("geandert");
const QString kEndung = QStringLiteral(".snx");

constexpr int kLeisteTwips = 480;
constexpr int kDateiPanelTwips = 4000;
constexpr int kKleinsteSchrift = 6;
constexpr int kGroessteSchrift = 72;

// The cursor comes back when the object leaves its scope; callers wrap it in braces so it is
// restored before any message box appears.
class Sanduhr {
public:
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr &) = delete;
    Sanduhr &operator=(const Sanduhr &) = delete;
};

// Joins a bare name to the program folder; btnSave_Click refuses names with separators.
QString im_ordner(const QString &name)
{
    return programmordner::ordner() + programmordner::trenner() + name;
}

}  // namespace

FrmSyntax::FrmSyntax(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Korvane Syntax-Editor"));

    m_leiste = new QWidget(this);
    auto *reihe = new QHBoxLayout(m_leiste);
    reihe->setContentsMargins(4, 2, 4, 2);
    lblSyntax = new QLabel(QStringLiteral("Syntax-Dateien"), m_leiste);
    cboSyntax = new QComboBox(m_leiste);
    cboSyntax->setMinimumWidth(masse::twips_zu_pixel(2700));
    btnLoad = new QPushButton(QStringLiteral("&Datei laden"), m_leiste);
    btnNeu = new QPushButton(QStringLiteral("&Neu"), m_leiste);
    btnSave = new QPushButton(QStringLiteral("Sp&eichern"), m_leiste);
    btnClose = new QPushButton(QStringLiteral("&Schließen"), m_leiste);
    btnFontBold = new QPushButton(QStringLiteral("fett"), m_leiste);
    btnFontMinus = new QPushButton(QStringLiteral("Font -"), m_leiste);
    btnFontMinus->setToolTip(QStringLiteral("Schrift kleiner"));
    btnFontPlus = new QPushButton(QStringLiteral("Font +"), m_leiste);
    btnFontPlus->setToolTip(QStringLiteral("Schrift größer"));
    reihe->addWidget(lblSyntax);
    reihe->addWidget(cboSyntax);
    for (QPushButton *b : {btnLoad, btnNeu, btnSave, btnClose, btnFontBold, btnFontMinus, btnFontPlus})
        reihe->addWidget(b);
    reihe->addStretch();

    txtEdit = new QPlainTextEdit(this);
    txtEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont schrift(QStringLiteral("Courier New"), 10);
    schrift.setStyleHint(QFont::TypeWriter);
    txtEdit->setFont(schrift);

    stbBar = new QStatusBar(this);
    stbBar->setSizeGripEnabled(false);

    // activated fires only on a user's choice, so choosing an entry loads it at once, while the
    // refill in syntax_dateien_in_liste loads nothing.
    connect(cboSyntax, &QComboBox::activated, this, [this] { btnLoad_Click(); });
    connect(btnLoad, &QPushButton::clicked, this, &FrmSyntax::btnLoad_Click);
    connect(btnNeu, &QPushButton::clicked, this, &FrmSyntax::btnNeu_Click);
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnFontBold, &QPushButton::clicked, this, &FrmSyntax::btnFontBold_Click);
    connect(btnFontMinus, &QPushButton::clicked, this, &FrmSyntax::btnFontMinus_Click);
    connect(btnFontPlus, &QPushButton::clicked, this, &FrmSyntax::btnFontPlus_Click);
    // textChanged fires on setPlainText as well, which is why every load clears the mark and flag
    // afterwards.
    connect(txtEdit, &QPlainTextEdit::textChanged, this, &FrmSyntax::text_geaendert);

    // Load: centred on the screen, the list filled, the status bar built, nothing changed.
    resize(masse::twips_zu_pixel(13800), masse::twips_zu_pixel(8400));
    if (const QScreen *schirm = screen())
        move(schirm->availableGeometry().center() - rect().center());
    syntax_dateien_in_liste();
    // Must precede anything that runs text_geaendert, which needs m_panelMarke.
    statusleiste_aufbauen();
    m_panelMarke->clear();
    m_geaendert = false;
    cboSyntax->setFocus();
}

void FrmSyntax::syntax_dateien_in_liste()
{
    const QDir ordner(programmordner::ordner());
    // Only files, hidden ones included, sorted by name without regard to case.
    const QStringList namen = ordner.entryList({QStringLiteral("*.snx")}, QDir::Files | QDir::Hidden,
                                               QDir::Name | QDir::IgnoreCase);
    // The list is filled anew rather than appended to, so that a save under a new name
    // does not list every file twice; the chosen entry stays chosen.
    const QString gewaehlt = cboSyntax->currentText();
    cboSyntax->clear();
    cboSyntax->addItems(namen);
    // findText gives -1 when the former entry is gone or none was chosen, which leaves no entry
    // selected.
    cboSyntax->setCurrentIndex(cboSyntax->findText(gewaehlt));
}

void FrmSyntax::statusleiste_aufbauen()
{
    const auto panel = [this](const QString &text) {
        auto *l = new QLabel(text, stbBar);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setContentsMargins(4, 0, 4, 0);
        stbBar->addWidget(l);
        return l;
    };
    // Panels run from left to right: date, the three lock keys, file name, change mark.
    m_panelDatum = panel(QString());
    m_panelCaps = panel(QStringLiteral("CAPS"));
    m_panelScroll = panel(QStringLiteral("SCRL"));
    m_panelNum = panel(QStringLiteral("NUM"));
    m_panelDatei = panel(QString());
    m_panelDatei->setFixedWidth(masse::twips_zu_pixel(kDateiPanelTwips));
    m_panelMarke = panel(QString());
    m_panelMarke->setMinimumWidth(masse::twips_zu_pixel(1200));

    sperrtasten_zeigen();
    m_sperrtastenTakt = new QTimer(this);
    m_sperrtastenTakt->setInterval(250);
    connect(m_sperrtastenTakt, &QTimer::timeout, this, &FrmSyntax::sperrtasten_zeigen);
    // Without readable lock keys no timer runs: the panels keep the state and date from the single
    // call above.
    if (sperrtasten::lesen().bekannt)
        m_sperrtastenTakt->start();
}

// Date and lock-key panels; a lamp that is off is shown greyed, its text stays.
void FrmSyntax::sperrtasten_zeigen()
{
    // Refreshed on every tick, so the date moves on at midnight while the timer runs.
    m_panelDatum->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    const sperrtasten::Zustand z = sperrtasten::lesen();
    m_panelCaps->setEnabled(z.caps);
    m_panelScroll->setEnabled(z.scroll);
    m_panelNum->setEnabled(z.num);
}

QString FrmSyntax::text() const
{
    // The raw text keeps non-breaking spaces, which toPlainText would turn into blanks.
    QString t = txtEdit->document()->toRawText();
    // The raw text separates blocks with U+2029. Each separator becomes \n first, so that the last
    // step turns every line end into CR LF: "a", U+2029, "b" gives "a\r\nb".
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

QString FrmSyntax::dateiname() const
{
    return m_panelDatei->text();
}

QString FrmSyntax::aenderungsmarke() const
{
    return m_panelMarke->text();
}

void FrmSyntax::text_geaendert()
{
    m_panelMarke->setText(kMarke);
    m_geaendert = true;
}

// The file's lines replace the text; false (text untouched) when it cannot be read, with
// the reason where more is known (see textdatei::lesen).
bool FrmSyntax::text_einlesen(const QString &pfad, QString *grund)
{
    bool ok = false;
    textdatei::Kodierung kodierung = textdatei::Kodierung::Utf8;
    const QString inhalt = textdatei::lesen(pfad, &ok, &kodierung, grund);
    if (!ok)
        return false;
    // The lines are joined by \n here; text() turns them back into CR LF for a save.
    txtEdit->setPlainText(textdatei::zeilen_teilen(inhalt).join(QLatin1Char('\n')));
    // Taken only on success, so a failed read leaves the former encoding for the next save.
    m_kodierung = kodierung;
    return true;
}

// Before a load or a new text replaces a changed one. False when the user wanted the
// changes saved and they were not: then nothing may replace them.
bool FrmSyntax::vor_dem_verwerfen()
{
    if (!m_geaendert)
        return true;
    // Any answer but Ja drops the changes; Ja depends on the save, which for an unnamed text
    // includes the name prompt.
    if (dialoge::MsgBox(kFrageGeaendert, dialoge::Knoepfe::JaNein, dialoge::Symbol::Keins) != dialoge::Antwort::Ja)
        return true;
    return btnSave_Click();
}

bool FrmSyntax::ende()
{
    return vor_dem_verwerfen();
}

void FrmSyntax::btnLoad_Click()
{
    if (!vor_dem_verwerfen())
        return;
    const QString name = cboSyntax->currentText();
    bool geladen = false;
    QString grund;
    {
        Sanduhr sanduhr;
        // An empty combo text skips the read and gives the message with no reason.
        geladen = !name.isEmpty() && text_einlesen(im_ordner(name), &grund);
    }
    if (!geladen) {
        dialoge::hinweis(textdatei::mit_grund(kLadenFehler, grund));
        return;
    }
    // The panel now names the loaded file, so a later save writes it again without asking for a
    // name.
    m_panelDatei->setText(name);
    // setPlainText has just set the mark and flag through textChanged; both are cleared here.
    m_panelMarke->clear();
    m_geaendert = false;
}

void FrmSyntax::btnNeu_Click()
{
    if (!vor_dem_verwerfen())
        return;
    bool geladen = false;
    QString grund;
    {
        Sanduhr sanduhr;
        geladen = text_einlesen(im_ordner(QStringLiteral("snx.vor")), &grund);
    }
    if (!geladen) {
        dialoge::hinweis(textdatei::mit_grund(kVorlageFehler, grund));
        return;
    }
    // With no file name, the next save asks for one, so the template itself is not written over.
    m_panelDatei->clear();
    m_panelMarke->clear();
    // The flag stays set while the mark is cleared: the panel shows no mark, yet leaving still
    // asks.
    m_geaendert = true;
}

bool FrmSyntax::btnSave_Click()
{
    QString name = dateiname();
    const bool neuer_name = name.isEmpty();
    if (neuer_name) {
        bool ok = false;
        name = dialoge::InputBox(QStringLiteral("Dateiname eingeben:"), QString(), QString(), &ok);
        // Cancelled or no name: nothing is written (not even a nameless ".snx").
        if (!ok || name.trimmed().isEmpty())
            return false;
        // Appended unless already there, with case counting: "abc" becomes "abc.snx", "abc.SNX"
        // becomes "abc.SNX.snx".
        if (!name.endsWith(kEndung))
            name += kEndung;
        // A name of exactly ".snx" is refused without a message.
        if (name == kEndung)
            return false;
        // A name with a folder in it would write outside the syntax folder.
        if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
            dialoge::hinweis(kSpeichernFehler);
            return false;
        }
    }
    // schreiben shows its own message on failure.
    if (!schreiben(name))
        return false;
    m_panelMarke->clear();
    m_geaendert = false;
    if (neuer_name) {
        m_panelDatei->setText(name);
        // Refilled so the new file appears in the list; the former choice is kept by its text.
        syntax_dateien_in_liste();
    }
    return true;
}

// Writes the text and one final CR LF in the encoding the text was read in (UTF-8 when
// that encoding cannot hold a character); shows the failure message when it cannot.
bool FrmSyntax::schreiben(const QString &name)
{
    // text() ends without a line end, so exactly one CR LF closes the file.
    const QString inhalt = text() + QLatin1String("\r\n");
    bool passt = false;
    textdatei::Kodierung kodierung = m_kodierung;
    QByteArray bytes = textdatei::kodieren(inhalt, kodierung, &passt);
    // passt is false when the remembered encoding cannot hold some character; then the whole text
    // is written as UTF-8.
    if (!passt) {
        kodierung = textdatei::Kodierung::Utf8;
        bytes = textdatei::kodieren(inhalt, kodierung);
    }
    if (!textdatei::bytes_schreiben(im_ordner(name), bytes)) {
        dialoge::hinweis(kSpeichernFehler);
        return false;
    }
    // Stored only after a successful write, so a failed write keeps the former encoding.
    m_kodierung = kodierung;
    return true;
}

void FrmSyntax::btnFontBold_Click()
{
    QFont f = txtEdit->font();
    f.setBold(!f.bold());
    // The label names the style the next click switches to.
    btnFontBold->setText(f.bold() ? QStringLiteral("normal") : QStringLiteral("fett"));
    txtEdit->setFont(f);
}

void FrmSyntax::btnFontMinus_Click()
{
    QFont f = txtEdit->font();
    // Shrinks by one point, never below 6: at 6 it stays 6.
    f.setPointSize(qMax(kKleinsteSchrift, f.pointSize() - 1));
    txtEdit->setFont(f);
}

void FrmSyntax::btnFontPlus_Click()
{
    QFont f = txtEdit->font();
    // Grows by one point, never above 72.
    f.setPointSize(qMin(kGroessteSchrift, f.pointSize() + 1));
    txtEdit->setFont(f);
}

void FrmSyntax::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The strip on top keeps a fixed 480 twips, the status bar its preferred height, and the
    // editor takes what is left between them.
    const int oben = masse::twips_zu_pixel(kLeisteTwips);
    const int leiste = stbBar->sizeHint().height();
    m_leiste->setGeometry(0, 0, width(), oben);
    if (height() - leiste >= 0)
        stbBar->setGeometry(0, height() - leiste, width(), leiste);
    const int hoehe = height() - leiste - oben;
    // A window lower than strip and status bar together gives a negative height; then the editor
    // keeps its last geometry.
    if (hoehe >= 0)
        txtEdit->setGeometry(0, oben, width(), hoehe);
}

// Closing runs the question on leaving; only a save the user asked for and that did
// not happen keeps the window open, so that the text is not lost.
void FrmSyntax::closeEvent(QCloseEvent *event)
{
    // The same gate as a load or a new text: only a save the user asked for that did not happen
    // keeps the window open.
    if (!ende()) {
        event->ignore();
        return;
    }
    event->accept();
}
