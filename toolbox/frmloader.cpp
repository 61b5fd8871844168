#include "toolbox/frmloader.h"

#include "platform/shelloeffnen.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include "platform/codeeditor/textflaeche.h"
#include "platform/dialogdienst.h"
#include "platform/einzelform.h"
#include "platform/programmordner.h"
#include "platform/textdatei.h"
#include "toolbox/befehlszeile.h"
#include "toolbox/hervorheber.h"
#include "toolbox/pluginwirt.h"

namespace {

const QString kKeinPlugin = QStringLiteral("Kein Plugin ausgewählt!");

// The pane's line ends, which plug-ins receive and result files hold.
QString mit_crlf(const QString &text)
{
    return textdatei::mit_crlf(text);
}

// Failures during a run are shown as errors; the other messages are plain boxes.
void fehlermeldung(const QString &text)
{
    dialoge::MsgBox(text, dialoge::Knoepfe::Ok, dialoge::Symbol::Kritisch);
}

QFont code_schrift()
{
    QFont f(QStringLiteral("Courier New"), 8);
    f.setStyleHint(QFont::Monospace);
    return f;
}

// The pane's light grey: the palette's face colour of 3-D controls (its own 3-D light
// colour is white or a mid grey, depending on the style).
QColor code_papier(const QWidget *fenster)
{
    return fenster->palette().color(QPalette::Button);
}

// A plug-in call blocks the window; the cursor says so.
class Sanduhr {
public:
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

FrmLoader::FrmLoader(QWidget *eltern) : QMainWindow(eltern)
{
    setWindowTitle(QStringLiteral("Korvane Plugin-Toolbox"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    werkzeugleiste_bauen();

    auto *mitte = new QWidget(this);
    auto *spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    spalte->addWidget(infoleiste_bauen());

    SplitterH = new QSplitter(Qt::Horizontal, mitte);
    lstPlugins = new QListWidget(SplitterH);
    lstPlugins->setFrameShape(QFrame::Box);
    lstPlugins->setFrameShadow(QFrame::Plain);
    pageCode = new QTabWidget(SplitterH);
    tabCode = new QWidget(pageCode);
    pageCode->addTab(tabCode, QStringLiteral("Code"));
    // The programs' QScintilla: its right click opens the German menu.
    synEdit = new Textflaeche(tabCode);
    auto *tab_layout = new QVBoxLayout(tabCode);
    tab_layout->setContentsMargins(0, 0, 0, 0);
    tab_layout->addWidget(synEdit);
    SplitterH->addWidget(lstPlugins);
    SplitterH->addWidget(pageCode);
    SplitterH->setStretchFactor(1, 1);
    SplitterH->setSizes({213, 881 - 213});
    spalte->addWidget(SplitterH, 1);
    setCentralWidget(mitte);
    code_bereich_einrichten();

    connect(lstPlugins, &QListWidget::itemClicked, this, &FrmLoader::lstPluginsClick);
    // Choosing an entry with the keys counts as a click on it, as in list boxes elsewhere;
    // a mouse press that changes the entry is left to its click.
    connect(lstPlugins, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *eintrag) {
        if (lstPlugins->hasFocus() && QApplication::mouseButtons() == Qt::NoButton)
            lstPluginsClick(eintrag);
    });
    connect(lstPlugins, &QListWidget::itemDoubleClicked, this, &FrmLoader::lstPluginsDblClick);
    connect(cboHighlighter, &QComboBox::editTextChanged, this, &FrmLoader::cboHighlighterChange);

    resize(881, 535);
    if (const QScreen *schirm = QGuiApplication::primaryScreen())
        move(schirm->availableGeometry().center() - rect().center());
}

void FrmLoader::werkzeugleiste_bauen()
{
    ToolBar = addToolBar(QStringLiteral("ToolBar"));
    ToolBar->setMovable(false);
    ToolBar->setIconSize(QSize(16, 16));
    // The desktop's own pictures where it has them, the style's otherwise.
    const auto knopf = [this](const char *thema, QStyle::StandardPixmap bild, const QString &hinweis,
                              void (FrmLoader::*handler)()) {
        const QIcon icon = QIcon::fromTheme(QString::fromLatin1(thema), style()->standardIcon(bild));
        QAction *a = ToolBar->addAction(icon, hinweis);
        a->setToolTip(hinweis);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    icoEnde = knopf("application-exit", QStyle::SP_DialogCloseButton, QStringLiteral("Beenden"),
                    &FrmLoader::icoEndeClick);
    ToolBar->addSeparator();
    icoSaveAs = knopf("document-save-as", QStyle::SP_DialogSaveButton, QStringLiteral("Rückgabe speichern als"),
                      &FrmLoader::icoSaveAsClick);
    icoCopy = knopf("edit-copy", QStyle::SP_FileDialogDetailedView,
                    QStringLiteral("Rückgabe in Zwischenablage kopieren"), &FrmLoader::icoCopyClick);
    icoPaste = knopf("edit-paste", QStyle::SP_FileDialogContentsView, QStringLiteral("aus Zwischenablage einfügen"),
                     &FrmLoader::icoPasteClick);
    ToolBar->addSeparator();
    icoUndo = knopf("edit-undo", QStyle::SP_ArrowBack, QStringLiteral("Rückgabe rückgängig"),
                    &FrmLoader::icoUndoClick);
    icoRedo = knopf("edit-redo", QStyle::SP_ArrowForward, QStringLiteral("Rückgabe wiederherstellen"),
                    &FrmLoader::icoRedoClick);
    ToolBar->addSeparator();
    icoRun = knopf("system-run", QStyle::SP_MediaPlay, QStringLiteral("Plugin ausführen"), &FrmLoader::icoRunClick);
    ToolBar->addSeparator();
    // The help button has no hint.
    icoHilfe = knopf("help-contents", QStyle::SP_MessageBoxQuestion, QString(), &FrmLoader::icoHilfeClick);
}

QWidget *FrmLoader::infoleiste_bauen()
{
    pnlInfo = new QWidget(this);
    pnlInfo->setFixedHeight(38);
    const auto beschriftung = [this](const QString &text, int links, int oben) {
        auto *l = new QLabel(text, pnlInfo);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->move(links, oben);
        l->adjustSize();
        return l;
    };
    QPalette creme = pnlInfo->palette();
    creme.setColor(QPalette::Window, QColor(0xFF, 0xFB, 0xF0));
    // The value beside its caption; a caption wider in this font than the layout planned
    // moves the value's left edge, and its right one only where the row has room.
    const auto wert = [&](QLabel *vor, int links, int oben, int breite, int hoehe, int rechts_hoechstens) {
        auto *l = new QLabel(pnlInfo);
        const int frei = std::max(links, vor->geometry().right() + 3);
        l->setGeometry(frei, oben, std::min(breite, rechts_hoechstens - frei), hoehe);
        l->setAutoFillBackground(true);
        l->setPalette(creme);
        return l;
    };
    constexpr int kHighlighterLinks = 768;
    lblDateiname = wert(beschriftung(QStringLiteral("Dateiname:"), 4, 4), 72, 4, 141, 15, 213);
    lblPluginname = wert(beschriftung(QStringLiteral("Pluginname:"), 216, 4), 288, 4, 141, 15, 429);
    // The return kind is the last value of its row: it is as wide as its longest text needs.
    int art_breite = 141;
    for (int art = 0; art <= 3; ++art) {
        const QString text = QString::number(art) + QStringLiteral(" - ") + pluginwirt::art_text(art);
        art_breite = std::max(art_breite, fontMetrics().horizontalAdvance(text) + 6);
    }
    lblBackvalue = wert(beschriftung(QStringLiteral("Rückgabewert:"), 432, 4), 520, 4, art_breite, 15,
                        kHighlighterLinks - 3);
    // The description ends where the row above ends.
    const int beschreibung_rechts = std::max(92 + 569, lblBackvalue->geometry().right() + 1);
    lblDescription = wert(beschriftung(QStringLiteral("Beschreibung:"), 4, 22), 92, 22, beschreibung_rechts - 92,
                          17, beschreibung_rechts);
    lblDescription->setWordWrap(true);

    cboHighlighter = new QComboBox(pnlInfo);
    cboHighlighter->setEditable(true);
    cboHighlighter->setInsertPolicy(QComboBox::NoInsert);
    cboHighlighter->addItems(hervorheber::namen());
    // Only the exact name switches: lower-case typing neither completes nor chooses one.
    cboHighlighter->completer()->setCaseSensitivity(Qt::CaseSensitive);
    cboHighlighter->setGeometry(kHighlighterLinks, 8, 97, cboHighlighter->sizeHint().height());
    return pnlInfo;
}

void FrmLoader::code_bereich_einrichten()
{
    synEdit->setUtf8(true);
    synEdit->setEolMode(QsciScintilla::EolWindows);
    synEdit->setFont(code_schrift());
    synEdit->setPaper(code_papier(this));
    synEdit->setMarginsFont(code_schrift());
    synEdit->setMarginType(0, QsciScintilla::NumberMargin);
    synEdit->setMarginLineNumbers(0, true);
    synEdit->setMarginWidth(0, QStringLiteral("00000"));
    synEdit->setEdgeMode(QsciScintilla::EdgeNone);
    synEdit->setTabWidth(2);
    cboHighlighter->setEditText(QStringLiteral("HTML"));
    cboHighlighterChange(cboHighlighter->currentText());
}

void FrmLoader::Form_Load()
{
    FormCreate(QCoreApplication::arguments().mid(1));
}

void FrmLoader::FormCreate(const QStringList &argumente)
{
    LoadPluginList(lstPlugins, QStringLiteral("*.so"));
    CommandValue = 0;
    const QString erstes = argumente.value(0);
    if (!erstes.isEmpty()) {
        const std::optional<int> wert = befehlszeile::ganzzahl(erstes);
        if (!wert) {
            fehlermeldung(befehlszeile::keine_ganzzahl(erstes));
            return;
        }
        CommandValue = *wert;
    }
    switch (CommandValue) {
    case 1: dialoge::MsgBox(befehlszeile::aufruf()); break;
    case 2: PasteAndSelectAll(); break;
    case 3: dialoge::MsgBox(QStringLiteral("Psalm 83:18")); break;
    default: break;
    }
}

QString FrmLoader::pluginordner()
{
    return programmordner::pfad(QStringLiteral("plugins")) + programmordner::trenner();
}

void FrmLoader::LoadPluginList(QListWidget *liste, const QString &muster)
{
    for (const QString &name : pluginwirt::bibliotheken(pluginordner(), muster)) {
        // The information is asked only to see that the library loads.
        if (pluginwirt::informationen(pluginordner() + name).ausgang != pluginwirt::Ausgang::Ok)
            dialoge::MsgBox(QStringLiteral("Fehler beim Laden der Plugins!"));
        liste->addItem(name);
    }
}

void FrmLoader::ShowPluginInfo(const QString &eintrag)
{
    pluginwirt::Info info;
    {
        Sanduhr sanduhr;
        info = pluginwirt::informationen(pluginordner() + eintrag);
    }
    if (info.ausgang != pluginwirt::Ausgang::Ok) {
        dialoge::MsgBox(QStringLiteral("Fehler beim Anzeigen der Plugininformationen!"));
        return;
    }
    lblDateiname->setText(eintrag);
    lblPluginname->setText(info.name);
    lblBackvalue->setText(QString::number(info.art) + QStringLiteral(" - ") + pluginwirt::art_text(info.art));
    lblDescription->setText(info.beschreibung);
    // The labels have fixed sizes: a longer name or description is read whole in its tip.
    for (QLabel *wert : {lblDateiname, lblPluginname, lblBackvalue, lblDescription})
        wert->setToolTip(wert->text());
    CurrentBackvalue = info.art;
}

void FrmLoader::RunPlugin(const QString &eintrag)
{
    // The library is exactly the chosen entry: cutting characters from the name would
    // load another library, or none.
    pluginwirt::Lauf lauf;
    {
        Sanduhr sanduhr;
        lauf = pluginwirt::ausfuehren(pluginordner() + eintrag, mit_crlf(synEdit->selectedText()));
    }
    switch (lauf.ausgang) {
    case pluginwirt::Ausgang::Ok:
        antwort_einfuegen(lauf.ergebnis);
        break;
    case pluginwirt::Ausgang::NichtGeladen:
    case pluginwirt::Ausgang::KeinLauf:
        break;
    case pluginwirt::Ausgang::Fehler:
        fehlermeldung(kKeinPlugin);
        break;
    }
}

// A plug-in's answer can be as large as memory allows: its bytes go to the pane as they
// are (it holds UTF-8), line ends made CR LF in place, so that no second copy and no
// UTF-16 text of it is made. The insert sends no change reports either (nothing in the
// pane listens to them), since the library's Qt layer copies the whole inserted text for
// each, twice and once as UTF-16, unless an assistive client needs them.
void FrmLoader::antwort_einfuegen(QByteArray &bytes)
{
    using S = QsciScintillaBase;
    textdatei::crlf_einsetzen(bytes);
    const long maske = synEdit->SendScintilla(S::SCI_GETMODEVENTMASK);
    if (!QAccessible::isActive())
        synEdit->SendScintilla(S::SCI_SETMODEVENTMASK, 0UL);
    synEdit->beginUndoAction();
    synEdit->SendScintilla(S::SCI_REPLACESEL, 0UL, bytes.constData());
    synEdit->endUndoAction();
    synEdit->SendScintilla(S::SCI_SETMODEVENTMASK, static_cast<unsigned long>(maske));
}

void FrmLoader::PasteAndSelectAll()
{
    synEdit->paste();
    synEdit->selectAll();
}

void FrmLoader::lstPluginsClick(QListWidgetItem *eintrag)
{
    if (eintrag)
        ShowPluginInfo(eintrag->text());
}

void FrmLoader::icoRunClick()
{
    const QList<QListWidgetItem *> gewaehlt = lstPlugins->selectedItems();
    if (gewaehlt.isEmpty()) {
        fehlermeldung(kKeinPlugin);
        return;
    }
    RunPlugin(gewaehlt.constFirst()->text());
}

void FrmLoader::lstPluginsDblClick()
{
    icoRunClick();
}

void FrmLoader::icoEndeClick()
{
    QCoreApplication::quit();
}

void FrmLoader::icoSaveAsClick()
{
    dialoge::Dateiwahl wahl;
    wahl.titel = QStringLiteral("Speichern unter");
    wahl.ordner = programmordner::pfad(QStringLiteral("pluginausgabe"));
    wahl.filter = QStringLiteral(
        "Alle (*.*)|*.*|Plugin-Dateien (*.plg)|*.plg|HTML-Dateien (*.htm, *.html)|*.html|PHP-Dateien (*.php)|*.php|"
        "CSS-Dateien (*.css)|*.css|JavaScript-Dateien (*.js)|*.js|XML-Dateien (*.xml)|*.xml");
    wahl.filter_index = 1;
    wahl.standardendung = QStringLiteral("plg");
    wahl.ueberschreiben_fragen = true;
    const QString pfad = dialoge::dienst().datei_speichern(wahl);
    if (pfad.isEmpty())
        return;
    QString fehler;
    if (!textdatei::bytes_schreiben(pfad, textdatei::kodieren(mit_crlf(synEdit->text()), textdatei::Kodierung::Utf8), &fehler)) {
        fehlermeldung(QStringLiteral("Datei konnte nicht gespeichert werden !\n") + QDir::toNativeSeparators(pfad) +
                      (fehler.isEmpty() ? QString() : QStringLiteral("\n") + fehler));
    }
}

void FrmLoader::icoCopyClick()
{
    if (synEdit->text().isEmpty())
        return;
    synEdit->selectAll();
    synEdit->copy();
}

void FrmLoader::icoPasteClick()
{
    synEdit->paste();
}

void FrmLoader::icoUndoClick()
{
    synEdit->undo();
}

void FrmLoader::icoRedoClick()
{
    synEdit->redo();
}

void FrmLoader::cboHighlighterChange(const QString &text)
{
    QsciLexer *neu = hervorheber::erzeugen(text, this);
    if (!neu)
        return;
    // A lexer brings its own font and paper; the pane keeps its own.
    const QColor papier = code_papier(this);
    neu->setDefaultFont(code_schrift());
    neu->setFont(code_schrift(), -1);
    neu->setDefaultPaper(papier);
    neu->setPaper(papier, -1);
    synEdit->setLexer(neu);
    synEdit->setMarginsFont(code_schrift());
    delete m_hervorheber;
    m_hervorheber = neu;
}

void FrmLoader::icoHilfeClick()
{
    // Looked up in the current directory, then beside the program; a missing file or
    // viewer is not reported.
    QString hilfe = QDir::current().absoluteFilePath(QStringLiteral("toolbox.htm"));
    if (!QFileInfo::exists(hilfe))
        hilfe = programmordner::pfad(QStringLiteral("toolbox.htm"));
    if (QFileInfo::exists(hilfe))
        shell_oeffnen(hilfe);
}

FrmLoader *frmLoader()
{
    static Einzelform<FrmLoader> form;
    return form.holen();
}
