#include "editor/frmhaupt.h"
#include "editor/leistenbilder.h"
#include "editor/platzierung.h"
#include "editor/ziele.h"

#include <QApplication>
#include <Qsci/qsciscintilla.h>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <optional>

#include "codetools/codeeinstellungen.h"
#include "codetools/syntaxdateien.h"
#include "explorer/frmprojekt.h"
#include "platform/browser.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/dialogdienst.h"
#include "platform/masse.h"
#include "platform/programmordner.h"
#include "platform/codeeditor/tastencodes.h"
#include "shell/einstellungsdateien.h"
#include "shell/frmmdimain.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"
#include "shell/sprachmodus.h"

namespace {

// Key events reach the focused control first; the editor window that holds the focus, in
// any of its controls, sees every key beforehand (FrmHaupt::taste_im_fenster).
class Tastenvorschau : public QObject {
public:
    // It sees the objects of every library, the browser engine's items too, whose classes
    // carry no type information for the sanitizers' check of the object's type.
    __attribute__((no_sanitize("vptr"))) bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type typ = event->type();
        if ((typ != QEvent::KeyPress && typ != QEvent::KeyRelease && typ != QEvent::ShortcutOverride) ||
            !watched->isWidgetType())
            return false;
        auto *ziel = static_cast<QWidget *>(watched);
        FrmHaupt *f = FrmHaupt::fenster_von(ziel);
        return f && f->taste_im_fenster(ziel, static_cast<QKeyEvent *>(event));
    }
};

void tastenvorschau_einrichten()
{
    static Tastenvorschau *filter = nullptr;
    if (!filter) {
        filter = new Tastenvorschau;
        qApp->installEventFilter(filter);
    }
}

// A picture that works as a button: the pressed look while the mouse is down, and its
// click when the mouse comes up over it.
void bildknopf(QLabel *bild, QEvent *event, QPixmap (*aussehen)(bool), const std::function<void()> &klick)
{
    if (event->type() == QEvent::MouseButtonPress) {
        bild->setPixmap(aussehen(true));
    } else if (event->type() == QEvent::MouseButtonRelease) {
        bild->setPixmap(aussehen(false));
        if (bild->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
            klick();
    }
}

constexpr int TASTE_F11 = 122;
constexpr int TASTE_0 = 48;

// How long typing rests before the code browser follows it, in milliseconds.
constexpr int kTipppause = 200;

}  // namespace

std::function<void(const QString &)> &FrmHaupt::ladebeobachter()
{
    static std::function<void(const QString &)> beobachter;
    return beobachter;
}

void FrmHaupt::schritt(const char *name)
{
    if (ladebeobachter())
        ladebeobachter()(QString::fromLatin1(name));
}

FrmHaupt::FrmHaupt(QWidget *parent) : QWidget(parent)
{
    setAcceptDrops(true);
    steuerelemente_anlegen();
    syntaxpanel_anlegen();
    menues_anlegen();
    befehle_anlegen();
    btnLineNumber->setToolTip(QStringLiteral("Zeilennummerierung ein aus"));
    ausfuehren_anlegen();
    ansichten_anlegen();
    navigation_anlegen();
    tastenvorschau_einrichten();
    txtEdit->scintilla()->viewport()->installEventFilter(this);
    // The right button opens the window's edit menu, not the control's own.
    txtEdit->scintilla()->setContextMenuPolicy(Qt::NoContextMenu);
    txtEdit->scintilla()->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
}

FrmHaupt::~FrmHaupt() = default;

QMdiSubWindow *FrmHaupt::unterfenster() const
{
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

QString FrmHaupt::listenname() const
{
    return MeCaption->text() + QLatin1Char(' ') + Tag;
}

void FrmHaupt::Form_Load()
{
    schritt("maximieren");
    if (QMdiSubWindow *u = unterfenster()) {
        // The size it returns to when set to normal (leaving full screen, the window's
        // restore box): without one a window that was never normal shrinks to its title bar.
        u->resize(masse::twips_zu_pixel(platzierung::STANDARD_BREITE),
                  masse::twips_zu_pixel(platzierung::STANDARD_HOEHE));
        u->setWindowState(u->windowState() | Qt::WindowMaximized);
    }
    schritt("Form_Resize");
    Form_Resize();

    schritt("IconsCodeeditor");
    IconsCodeeditor();
    schritt("IconsVorschau");
    IconsVorschau();
    schritt("IconsInternet");
    IconsInternet();
    schritt("IconsBildviewer");
    IconsBildviewer();
    schritt("IconsSonstiges");
    IconsSonstiges();
    schritt("IconsVollbild");
    IconsVollbild();

    schritt("leisten_startzustand");
    picCodeleiste->setGeometry(masse::twips_zu_pixel(60), masse::twips_zu_pixel(360), picCodeleiste->width(),
                               masse::twips_zu_pixel(375));
    picCodeleiste->setVisible(true);
    picVorschauleiste->setVisible(false);
    picInternetleiste->setVisible(false);
    // The navigation bar and its arrows draw no frame of their own.
    picNavigate->setAutoFillBackground(false);
    icoPfeilLinks->setAutoFillBackground(false);
    icoPfeilRechts->setAutoFillBackground(false);

    schritt("InternetBrowser.Navigate");
    InternetBrowser->Navigate(QStringLiteral("about:blank"));

    // The settings, the registered languages and the standard language each change the
    // editor's colouring; it is built once, for the last of them.
    std::optional<CodeEditor::Sammler> sammler(std::in_place, txtEdit);
    schritt("code_einstellungen_setzen");
    codeeinstellungen::code_einstellungen_setzen(txtEdit);

    schritt("flags_loeschen");
    geaendert = false;
    tags_offen = farben_offen = bearbeiten_offen = funktionsbrowser_offen = false;
    ist_vollbild = ist_vollbildliste = false;
    ausgabe = false;

    schritt("syntax_php5_laden");
    syntaxdateien::syntax_php5_laden(txtEdit);
    schritt("syntax_purebasic_laden");
    syntaxdateien::syntax_purebasic_laden(txtEdit);
    schritt("syntax_rapidq_laden");
    syntaxdateien::syntax_rapidq_laden(txtEdit);

    schritt("syntax_dateien_einlesen");
    syntaxdateien::syntax_dateien_einlesen(cboSyntax);
    schritt("syntaxliste_einlesen");
    syntaxliste_einlesen();
    schritt("code_dateien_einlesen");
    code_dateien_einlesen();
    schritt("makro_dateien_einlesen");
    makro_dateien_einlesen();
    schritt("makro_hotkeys_laden");
    makro_hotkeys_laden();
    schritt("save_icon_enable_disable");
    save_icon_enable_disable();

    schritt("aktives_fenster");
    aktives_fenster = static_cast<qint16>(Tag.toInt());

    schritt("standardsprache");
    const QString standard = einstellung::text(einstellung::Standardsyntax);
    if (standard.right(4) == QLatin1String(".snx")) {
        syntaxdateien::syntax_benutzerdefiniert(txtEdit, standard, lblSprache);
        btnBenutzer->setText(standard.left(standard.size() - 4));
    } else {
        const QString sprache = fenstersprache(standard);
        txtEdit->SetSyntaxLanguage(sprache);
        lblSprache->setText(sprache);
    }
    sammler.reset();

    schritt("CursorPosition");
    CursorPosition();
    schritt("MenuBearbeiten");
    MenuBearbeiten();
    schritt("MenuAnsicht");
    MenuAnsicht();
    schritt("MenuSuchen");
    MenuSuchen();
    schritt("maximieren");
    if (QMdiSubWindow *u = unterfenster())
        u->setWindowState(u->windowState() | Qt::WindowMaximized);

    if (QMdiSubWindow *u = unterfenster()) {
        u->installEventFilter(this);
        if (QMdiArea *mdi = u->mdiArea())
            connect(mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *w) {
                if (w && w == unterfenster())
                    Form_Activate();
            });
    }
}

void FrmHaupt::Form_Activate()
{
    ++m_aktivierungen;
    aktives_fenster = static_cast<qint16>(Tag.toInt());
    fokus_nach_ansicht(false);
    fenster_in_liste();
    picNavigate->setVisible(!ist_vollbild);
    cboFenster->setVisible(!ist_vollbild);
    codebrowser_auffrischen();
    CursorPosition();
    const QString name = windowTitle() + QLatin1Char(' ') + Tag;
    if (FrmProjekt *p = frmProjekt_geladen()) {
        for (int i = 0; i < p->lstFenster->count(); ++i)
            if (p->lstFenster->item(i)->text() == name) {
                p->lstFenster->setCurrentRow(i);
                p->lstFenster->item(i)->setSelected(true);
            }
    }
    // The document tab strips name the document in front, also when it came forward by
    // another way than its tab (a closed window's successor, the window list, an opening);
    // their tab menus act on the selected tab.
    dokumenttab_auswaehlen(name);
}

void FrmHaupt::aktivieren()
{
    QMdiSubWindow *u = unterfenster();
    if (!u)
        return;
    const int vorher = m_aktivierungen;
    if (QMdiArea *mdi = u->mdiArea())
        mdi->setActiveSubWindow(u);
    // The document area reports no activation while the main window is not the active
    // window; the window is the one the user works in all the same.
    if (m_aktivierungen == vorher)
        Form_Activate();
}

int FrmHaupt::Form_KeyDown(int keyCode, int shift)
{
    letzte_shift = shift;
    if (keyCode == TASTE_F11) {
        vollbild();
        return TASTE_0;
    }
    return keyCode;
}

void FrmHaupt::dragEnterEvent(QDragEnterEvent *event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void FrmHaupt::dragMoveEvent(QDragMoveEvent *event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void FrmHaupt::dropEvent(QDropEvent *event)
{
    const QMimeData *daten = event->mimeData();
    if (!daten->hasUrls())
        return;
    event->acceptProposedAction();
    dateien_ablegen(daten->urls());
}

bool FrmHaupt::Form_Unload()
{
    if (m_entladen)
        return true;
    if (!entladen())
        return false;
    if (QMdiSubWindow *u = unterfenster())
        u->close();
    else
        deleteLater();
    return true;
}

// The unload's steps; false when a save the user confirmed failed and the window stays.
bool FrmHaupt::entladen()
{
    if (!codeeinstellungen::code_einstellungen_speichern(txtEdit))
        dialoge::hinweis(QStringLiteral("Datei: ") + programmordner::pfad(QStringLiteral("code.cfg")) +
                         QStringLiteral(" konnte nicht gespeichert werden !"));
    if (!ende())
        return false;
    datei_aus_liste_close();
    m_entladen = true;
    return true;
}

bool FrmHaupt::schliessen()
{
    return Form_Unload();
}

bool FrmHaupt::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == unterfenster() && event->type() == QEvent::Close) {
        if (!m_entladen && !entladen()) {
            event->ignore();
            return true;
        }
        return false;
    }
    if (watched == TabStrip && event->type() == QEvent::Shortcut)
        return true;
    if (watched == TabStrip && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)) {
        auto *d = static_cast<QDropEvent *>(event);
        d->setDropAction(Qt::CopyAction);
        d->accept();
        return true;
    }
    if (watched == TabStrip && event->type() == QEvent::Drop) {
        dropEvent(static_cast<QDropEvent *>(event));
        return true;
    }
    if (watched == picViewer)
        return picViewer_Ereignis(event);
    if (watched == icoBrowser) {
        bildknopf(icoBrowser, event, leistenbilder::browser, [this] { icoBrowser_Click(); });
        return false;
    }
    if (watched == icoCloseBig) {
        bildknopf(icoCloseBig, event, leistenbilder::schliessen, [this] { icoCloseBig_Click(); });
        return false;
    }
    // Files dropped on the text open as documents; dropped text stays the editor's.
    if (watched == txtEdit->scintilla()->viewport() && (event->type() == QEvent::DragEnter ||
                                                       event->type() == QEvent::DragMove ||
                                                       event->type() == QEvent::Drop)) {
        auto *d = static_cast<QDropEvent *>(event);
        if (!d->mimeData()->hasUrls())
            return false;
        if (event->type() == QEvent::Drop)
            dropEvent(d);
        else
            d->acceptProposedAction();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FrmHaupt::tasten_zum_text()
{
    if (txtEdit->isVisible() && fokus_im_fenster()) {
        QWidget *fokus = window()->focusWidget();
        if (fokus != txtEdit && !txtEdit->isAncestorOf(fokus))
            txtEdit->SetFocus();
    }
}

void FrmHaupt::txtEdit_Change()
{
    // A route that changed the text from a control of the window (an insertion button, a
    // tag, a snippet, a colour, a macro) hands the keys back to the text, so that typing
    // goes on there and the window's keys act as in the text.
    tasten_zum_text();
    geaendert = true;
    save_icon_enable_disable();
    codebrowser_veraltet = true;
    position_planen();
}

void FrmHaupt::txtEdit_SelChange()
{
    codebrowser_auffrischen();
    position_planen();
}

void FrmHaupt::position_planen()
{
    m_position.planen();
}

void FrmHaupt::position_zeigen()
{
    CursorPosition();
}

void FrmHaupt::codebrowser_auffrischen()
{
    if (lstvCodeBrowser->isHidden() || !codebrowser_veraltet)
        return;
    if (!m_codebrowser_pause) {
        m_codebrowser_pause = new QTimer(this);
        m_codebrowser_pause->setSingleShot(true);
        m_codebrowser_pause->setInterval(kTipppause);
        connect(m_codebrowser_pause, &QTimer::timeout, this, &FrmHaupt::codebrowser_nach_pause);
    }
    m_codebrowser_pause->start();  // a key of the same burst starts the wait again
}

void FrmHaupt::codebrowser_nach_pause()
{
    if (m_codebrowser_pause)
        m_codebrowser_pause->stop();
    if (!lstvCodeBrowser->isHidden() && codebrowser_veraltet) {
        ausfuehren(ZIEL(codebrowser_nachtragen));
        codebrowser_veraltet = false;
    }
}
