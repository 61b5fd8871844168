// The routes of the editor window's commands that are not a toolbar key or a menu entry:
// the events of txtEdit with the Alt shortcuts, the buttons with access keys and their
// resolution in the window that holds the focus, the close question, and the edit menu's
// entries that other routes call.
#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QPointer>
#include <Qsci/qsciscintilla.h>
#include <memory>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

#include "editor/frmhaupt.h"
#include "editor/ziele.h"
#include "explorer/projekt_oeffnen.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/codeeditor/tastencodes.h"
#include "platform/dialogdienst.h"
#include "platform/masse.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"

namespace {

// The Alt shortcuts of the editor, run when the letter comes up.
struct AltTaste {
    int code;
    FrmHaupt::Ziel ziel;
};

const AltTaste ALT_TASTEN[] = {
    {65, ZIEL(text_select_all)},   // A
    {69, ZIEL(syntax_manager)},    // E
    {70, ZIEL(farbpalette)},       // F
    {76, ZIEL(save_file_as)},      // L
    {78, ZIEL_FREI(neues_dokument)},  // N
    {80, ZIEL(text_print)},        // P
    {83, ZIEL(save_file)},         // S
    {84, ZIEL(code_manager)},      // T
    {88, ZIEL_FREI(projektexplorer)},  // X
};

constexpr int MASKE_ALT = 4;

const AltTaste *alt_taste(int code)
{
    for (const AltTaste &t : ALT_TASTEN)
        if (t.code == code)
            return &t;
    return nullptr;
}

// The Shift mask of the forms toolkit: 1 Shift, 2 Ctrl, 4 Alt.
int maske(const QKeyEvent *k)
{
    int shift = 0;
    if (k->modifiers() & Qt::ShiftModifier)
        shift |= 1;
    if (k->modifiers() & Qt::ControlModifier)
        shift |= 2;
    if (k->modifiers() & Qt::AltModifier)
        shift |= 4;
    return shift;
}

// A command button of the window: its caption names its access key, the strip it sits on
// decides when it shows.
struct Zugriffsknopf {
    QPushButton *FrmHaupt::*knopf;
    const char *name;
    const char *beschriftung;
    QWidget *FrmHaupt::*leiste;
    FrmHaupt::Ziel klick;
};

const Zugriffsknopf KNOEPFE[] = {
    {&FrmHaupt::btnRun, "btnRun", "&Run", &FrmHaupt::picCodeleiste, ZIEL(btnRun_Click)},
    {&FrmHaupt::btnRunFenster, "btnRunFenster", "&GRun", &FrmHaupt::picCodeleiste, ZIEL(btnRunFenster_Click)},
    {&FrmHaupt::btnRunBenutzer, "btnRunBenutzer", "&YRun", &FrmHaupt::picCodeleiste, ZIEL(btnRunBenutzer_Click)},
    {&FrmHaupt::btnCodeBrowser, "btnCodeBrowser", "Codebro&wser", &FrmHaupt::picCodeleiste,
     ZIEL(btnCodeBrowser_Click)},
    {&FrmHaupt::btnDateispeicher, "btnDateispeicher", "Dat&eispeicher", &FrmHaupt::picStarter,
     ZIEL(btnDateispeicher_Click)},
    {&FrmHaupt::btnSitzung, "btnSitzung", "Si&tzung", &FrmHaupt::picStarter, ZIEL(btnSitzung_Click)},
    {&FrmHaupt::btnMatchBrace, "btnMatchBrace", "&yzusammenhängende Klammern finden", &FrmHaupt::picStarter,
     ZIEL(btnMatchBrace_Click)},
    {&FrmHaupt::btnIndentline, "btnIndentline", "&xzur Einrückung gehen", &FrmHaupt::picStarter,
     ZIEL(btnIndentline_Click)},
    {&FrmHaupt::btnLineNumber, "btnLineNumber", "&Zeilen-Nr.", &FrmHaupt::picStarter, ZIEL(btnLineNumber_Click)},
    {&FrmHaupt::btnWhitespace, "btnWhitespace", "&Whitespace", &FrmHaupt::picStarter, ZIEL(btnWhitespace_Click)},
    {&FrmHaupt::btnOptionen, "btnOptionen", "&Optionen", &FrmHaupt::picStarter, ZIEL(btnOptionen_Click)},
    {&FrmHaupt::btnBack, "btnBack", "<&<", &FrmHaupt::picInternetleiste, ZIEL(btnBack_Click)},
    {&FrmHaupt::btnForward, "btnForward", "&>>", &FrmHaupt::picInternetleiste, ZIEL(btnForward_Click)},
    {&FrmHaupt::btnRefresh2, "btnRefresh2", "Seite &neu laden", &FrmHaupt::picInternetleiste,
     ZIEL(btnRefresh2_Click)},
    {&FrmHaupt::btnDateiBack, "btnDateiBack", "&1<", &FrmHaupt::picNavigate, ZIEL(btnDateiBack_Click)},
    {&FrmHaupt::btnDateiVor, "btnDateiVor", "&2>", &FrmHaupt::picNavigate, ZIEL(btnDateiVor_Click)},
    {&FrmHaupt::btnEditorTop, "btnEditorTop", "&3", &FrmHaupt::picNavigate, ZIEL(btnEditorTop_Click)},
    {&FrmHaupt::btnEditorBottom, "btnEditorBottom", "&4", &FrmHaupt::picNavigate, ZIEL(btnEditorBottom_Click)},
    {&FrmHaupt::btnEditorLeft, "btnEditorLeft", "&5", &FrmHaupt::picNavigate, ZIEL(btnEditorLeft_Click)},
    {&FrmHaupt::btnEditorRight, "btnEditorRight", "&6", &FrmHaupt::picNavigate, ZIEL(btnEditorRight_Click)},
};

// On the navigation bar the buttons follow the two arrows, each this wide (twips).
constexpr int NAVIGATION_LINKS = 660;
constexpr int NAVIGATION_KNOPF = 190;

// The view tabs select their tab by their access keys as by a click: a changed selection
// runs the switch, and so does the selected tab's key.
template <int tab>
void tab_waehlen(FrmHaupt &f)
{
    if (f.TabStrip->currentIndex() == tab)
        f.TabStrip_Click(true);
    else
        f.TabStrip->setCurrentIndex(tab);
}
const FrmHaupt::Ziel TABS[] = {{"TabStrip_Click", &tab_waehlen<0>}, {"TabStrip_Click", &tab_waehlen<1>},
                               {"TabStrip_Click", &tab_waehlen<2>}, {"TabStrip_Click", &tab_waehlen<3>},
                               {"TabStrip_Click", &tab_waehlen<4>}};

// Whether the key event presses the access key of a caption: Alt without Ctrl (Ctrl+Alt
// writes characters on some keyboards); Shift only where the sign needs it, so that
// Alt+Shift with a letter or digit is no access key.
bool drueckt(const QString &beschriftung, const QKeyEvent *taste)
{
    int i = beschriftung.indexOf(QLatin1Char('&'));
    while (i >= 0 && i + 1 < beschriftung.size() && beschriftung.at(i + 1) == QLatin1Char('&'))
        i = beschriftung.indexOf(QLatin1Char('&'), i + 2);
    if (i < 0 || i + 1 >= beschriftung.size())
        return false;
    const QChar zeichen = beschriftung.at(i + 1).toUpper();
    const Qt::KeyboardModifiers m = taste->modifiers() & ~Qt::KeypadModifier;
    if (!(m & Qt::AltModifier) || (m & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    if ((m & Qt::ShiftModifier) && zeichen.isLetterOrNumber())
        return false;
    return taste->key() == zeichen.unicode();
}

}  // namespace

std::function<bool(FrmHaupt *, const QString &)> &FrmHaupt::zielbeobachter()
{
    static std::function<bool(FrmHaupt *, const QString &)> beobachter;
    return beobachter;
}

void FrmHaupt::ausfuehren(const Ziel &ziel)
{
    if (zielbeobachter() && zielbeobachter()(this, QString::fromLatin1(ziel.name)))
        return;
    ziel.aktion(*this);
}

void FrmHaupt::befehle_anlegen()
{
    int navigation_x = masse::twips_zu_pixel(NAVIGATION_LINKS);  // the next button's left, pixels
    for (const Zugriffsknopf &z : KNOEPFE) {
        QWidget *leiste = this->*z.leiste;
        auto *b = new QPushButton(QString::fromUtf8(z.beschriftung), leiste);
        b->setObjectName(QLatin1String(z.name));
        // The window resolves its access keys itself (zugriffstaste): Qt's own would act in
        // every editor window at once.
        b->setShortcut(QKeySequence());
        // Like the toolbar buttons, a click leaves the keyboard with the text.
        b->setFocusPolicy(Qt::NoFocus);
        QFont klein = b->font();
        klein.setPixelSize(11);
        b->setFont(klein);
        this->*z.knopf = b;
        const Ziel klick = z.klick;
        connect(b, &QPushButton::clicked, this, [this, klick] { ausfuehren(klick); });
        if (leiste == picNavigate) {
            klein.setPixelSize(9);
            b->setFont(klein);
            b->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; margin: 0px; }"));
            // The designed width, or the caption's where it needs more; each button follows
            // the one before, so that none covers another.
            const int breite = qMax(masse::twips_zu_pixel(NAVIGATION_KNOPF), b->sizeHint().width());
            b->setGeometry(navigation_x, 0, breite, masse::twips_zu_pixel(240));
            navigation_x += breite;
        } else if (auto *zeile = qobject_cast<QBoxLayout *>(leiste->layout())) {
            b->setStyleSheet(QStringLiteral("QPushButton { padding: 1px 4px; }"));
            b->setMaximumHeight(masse::twips_zu_pixel(375) - 2);
            // As wide as its caption with its access letter: where the strip is short, the
            // toolbar before the buttons folds its keys into its extension menu instead.
            b->setSizePolicy(QSizePolicy::Fixed, b->sizePolicy().verticalPolicy());
            zeile->addWidget(b);
        }
    }
    // The navigation bar holds all its buttons; the window list follows it.
    fensterlayout::Rechteck &navigation = m_platz[QStringLiteral("picNavigate")];
    navigation.W = qMax(navigation.W, masse::pixel_zu_twips(navigation_x));
    fensterlayout::Rechteck &anker = m_platz[QStringLiteral("lblAnker")];
    anker.L = qMax(anker.L, navigation.L + navigation.W);
    // The view tabs' access keys too are the window's.
    TabStrip->installEventFilter(this);

    connect(txtEdit, &CodeEditor::KeyDown, this, &FrmHaupt::txtEdit_KeyDown);
    connect(txtEdit, &CodeEditor::KeyUp, this, &FrmHaupt::txtEdit_KeyUp);
    connect(txtEdit, &CodeEditor::MouseDown, this, &FrmHaupt::txtEdit_MouseDown);
}

const FrmHaupt::Ziel *FrmHaupt::zugriffstaste(const QKeyEvent *taste)
{
    for (const Zugriffsknopf &z : KNOEPFE) {
        QPushButton *b = this->*z.knopf;
        if (b->isVisible() && b->isEnabled() && drueckt(b->text(), taste))
            return &z.klick;
    }
    if (TabStrip->isVisible())
        for (int i = 0; i < TabStrip->count() && i < int(std::size(TABS)); ++i)
            if (TabStrip->isTabEnabled(i) && drueckt(TabStrip->tabText(i), taste))
                return &TABS[i];
    return nullptr;
}

// --- Events of txtEdit -------------------------------------------------------------------

void FrmHaupt::txtEdit_KeyDown(int keyCode, int shift)
{
    if (keyCode == 13 || keyCode == 38 || keyCode == 40)
        codebrowser_auffrischen();
    position_planen();
    letzte_shift = shift;
    m_gedrueckt.insert(keyCode);
}

void FrmHaupt::txtEdit_KeyUp(int keyCode, int)
{
    // A key whose press a shortcut or an access key took never reached the control: its
    // release runs nothing.
    if (!m_gedrueckt.remove(keyCode))
        return;
    if (letzte_shift != MASKE_ALT)
        return;
    if (const AltTaste *t = alt_taste(keyCode))
        ausfuehren(t->ziel);
}

FrmHaupt *FrmHaupt::fenster_von(QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (auto *f = qobject_cast<FrmHaupt *>(w))
            return f;
        // A click on a strip gives the focus to the frame around the window.
        if (auto *u = qobject_cast<QMdiSubWindow *>(w))
            return qobject_cast<FrmHaupt *>(u->widget());
        if (w->isWindow())
            return nullptr;
    }
    return nullptr;
}

bool FrmHaupt::fokus_im_fenster() const
{
    QWidget *fokus = window()->focusWidget();
    return fokus && fenster_von(fokus) == this;
}

bool FrmHaupt::taste_im_fenster(QWidget *ziel, QKeyEvent *taste)
{
    const QEvent::Type typ = taste->type();
    const int code = tastencodes::tastencode(taste);
    const int shift = maske(taste);
    // A key going down anew that is no letter of the Alt table: the release of an earlier
    // Alt press of it went elsewhere (the focus left the window meanwhile), and its own
    // release must run nothing.
    if (typ == QEvent::KeyPress && !taste->isAutoRepeat() && !(shift == MASKE_ALT && alt_taste(code)))
        m_alt_unten.remove(code);
    // An access key: no shortcut of Qt's may take the key, and the press clicks the button.
    if (typ != QEvent::KeyRelease)
        if (const Ziel *z = zugriffstaste(taste)) {
            taste->accept();
            if (typ == QEvent::KeyPress && !taste->isAutoRepeat())
                ausfuehren(*z);
            return true;
        }
    // The Alt table: the letter is taken when it goes down with Alt alone (so that no field
    // writes it) and runs when it comes up, whenever that is.
    if (typ != QEvent::KeyRelease && shift == MASKE_ALT && alt_taste(code)) {
        taste->accept();
        if (typ == QEvent::KeyPress) {
            letzte_shift = shift;
            m_alt_unten.insert(code);
        }
        return true;
    }
    if (typ == QEvent::KeyRelease && m_alt_unten.contains(code)) {
        // A held key repeats its press, but comes up once.
        if (!taste->isAutoRepeat()) {
            m_alt_unten.remove(code);
            ausfuehren(alt_taste(code)->ziel);
        }
        return true;
    }
    // A changed key code means the window took the key (F11).
    if (typ == QEvent::KeyPress && Form_KeyDown(code, shift) != code)
        return true;
    // The keyboard focus left in a control that the window hides (the text behind another
    // view, a field of a panel just closed): the key goes nowhere; where the text shows, it
    // takes this key and the ones after.
    if (typ != QEvent::ShortcutOverride && ziel == ziel->window()->focusWidget() && !ziel->isVisibleTo(this)) {
        if (typ == QEvent::KeyPress && txtEdit->isVisibleTo(this)) {
            txtEdit->SetFocus();
            std::unique_ptr<QEvent> weiter(taste->clone());
            QCoreApplication::sendEvent(txtEdit->scintilla(), weiter.get());
        }
        return true;
    }
    return false;
}

// The menu opens when the right button goes down, once per click.
void FrmHaupt::txtEdit_MouseDown(int button, int, int, int)
{
    if (button == 2)
        ausfuehren(ZIEL_POPUP(mnuBearbeiten));
}

// --- Close question ----------------------------------------------------------------------

void FrmHaupt::schliessen_abfrage()
{
    if (geaendert && dialoge::MsgBox(QStringLiteral("Code-Editor schließen ?"), dialoge::Knoepfe::JaNein,
                                     dialoge::Symbol::Keins,
                                     QStringLiteral("Schließenabfrage")) != dialoge::Antwort::Ja)
        return;
    Form_Unload();
}

// --- Entries of the edit menu ------------------------------------------------------------

void FrmHaupt::mnuBearbeitenAusschneiden_Click()
{
    txtEdit->RunEditorCommand(cmdCut, txtEdit->SelText());
}

void FrmHaupt::mnuBearbeitenKopieren_Click()
{
    txtEdit->RunEditorCommand(cmdCopy, txtEdit->SelText());
}

void FrmHaupt::mnuBearbeitenEinfuegen_Click()
{
    txtEdit->RunEditorCommand(cmdPaste, txtEdit->SelText());
}

void FrmHaupt::mnuBearbeitenUndo_Click()
{
    txtEdit->UndoEdit();
}

void FrmHaupt::mnuBearbeitenRedo_Click()
{
    txtEdit->RedoEdit();
}

void FrmHaupt::mnuBearbeitenSuchen_Click()
{
    txtEdit->RunEditorCommand(cmdFindDialog);
    txtEdit->SetFocus();
}

void FrmHaupt::mnuBearbeitenWeitersuchen_Click()
{
    txtEdit->RunEditorCommand(cmdFindNext);
}

void FrmHaupt::mnuBearbeitenErsetzen_Click()
{
    txtEdit->RunEditorCommand(cmdReplaceDialog);
}

// The plug-in output file chosen last in the explorer, inserted at the caret.
void FrmHaupt::mnuBearbeitenInsertFile_Click()
{
    const EditorRange stelle = CursorPosition(true);
    if (!txtEdit->InsertFromFile(plugin_pfad, stelle))
        dialoge::hinweis(QStringLiteral("Keine Plugindatei gewählt!"));
}
