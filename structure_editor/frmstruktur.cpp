#include "structure_editor/frmstruktur.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>

#include "platform/codeeditor/codeeditor.h"
#include "platform/dialogdienst.h"
#include "platform/masse.h"
#include "platform/programmordner.h"

const QString FrmStruktur::kUnbenannt = QStringLiteral("unbenannt");

namespace {

const QString kFilter = QStringLiteral("*.str|*.str|*.*|*.*");
const QString kNichtGeoeffnet = QStringLiteral("Datei nicht geöffnet !");
const QString kNichtGespeichert = QStringLiteral("Datei konnte nicht gespeichert werden !");
const QString kNichtSpeichernAls = QStringLiteral("Datei wurde nicht gespeichert !");

constexpr int kBreiteTwips = 8145;
constexpr int kHoeheTwips = 6270;

}  // namespace

FrmStruktur::FrmStruktur(QWidget *parent) : QMainWindow(parent)
{
    txtEdit = new CodeEditor(this);
    txtEdit->SetSyntaxLanguage(QStringLiteral("Java"));
    EditorFont schrift = txtEdit->Font();
    schrift.Name = QStringLiteral("Courier New");
    txtEdit->SetFont(schrift);
    // The editor fills the whole client area, on creation and on every resize.
    setCentralWidget(txtEdit);

    mnuDatei = menuBar()->addMenu(QStringLiteral("&Datei"));
    mnuNew = mnuDatei->addAction(QStringLiteral("&Neu"), this, &FrmStruktur::mnuNew_Click);
    mnuOpen = mnuDatei->addAction(QStringLiteral("&Öffnen ..."), this, &FrmStruktur::mnuOpen_Click);
    mnuSaveAs = mnuDatei->addAction(QStringLiteral("&Speichern &als ..."), this, [this] { mnuSaveAs_Click(); });
    mnuSave = mnuDatei->addAction(QStringLiteral("&Speichern"), this, [this] { mnuSave_Click(); });
    mnuDatei->addSeparator();
    mnuDrucken = mnuDatei->addAction(QStringLiteral("&Drucken ..."), this, &FrmStruktur::mnuDrucken_Click);
    mnuDatei->addSeparator();
    mnuClose = mnuDatei->addAction(QStringLiteral("S&chließen"), this, &QWidget::close);

    connect(txtEdit, &CodeEditor::Change, this, [this] { m_geaendert = true; });

    // Bottom left on the screen, with the client area the window was designed with.
    caption_setzen(kUnbenannt);
    resize(masse::twips_zu_pixel(kBreiteTwips), masse::twips_zu_pixel(kHoeheTwips) + menuBar()->sizeHint().height());
    if (const QScreen *schirm = screen())
        move(0, schirm->geometry().bottom() + 1 - frameGeometry().height());
    m_geaendert = false;
}

void FrmStruktur::start(const QString &kommandozeile)
{
    QString meldung;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!kommandozeile.isEmpty()) {
        const QString pfad = QDir::isRelativePath(kommandozeile)
                                 ? QDir::toNativeSeparators(QDir::current().absoluteFilePath(kommandozeile))
                                 : kommandozeile;
        // A file that does not exist yet is created by the first save; one that exists
        // but cannot be read is not taken on, so that no save can overwrite it.
        if (!QFileInfo::exists(pfad))
            caption_setzen(pfad);
        else if (txtEdit->LoadFromFile(pfad))
            caption_setzen(pfad);
        else
            meldung = kNichtGeoeffnet;
    }
    show();
    txtEdit->SetFocus();
    m_geaendert = false;
    QApplication::restoreOverrideCursor();
    if (!meldung.isEmpty())
        dialoge::hinweis(meldung);
}

void FrmStruktur::caption_setzen(const QString &caption)
{
    m_caption = caption;
    setWindowTitle(caption);
}

bool FrmStruktur::speichern_fragen() const
{
    return dialoge::frage_ja(QStringLiteral("Struktur-Editor: Noch nicht gespeichert !\nÄnderungen jetzt speichern ?"),
                             QStringLiteral("Speicherabfrage"));
}

// A changed document is saved without a question. A save that failed to write keeps
// the text; a cancelled save dialog does not.
void FrmStruktur::mnuNew_Click()
{
    if (m_geaendert && mnuSave_Click() == Sicherung::Fehlgeschlagen)
        return;
    txtEdit->SetText(QString());
    caption_setzen(kUnbenannt);
    m_geaendert = false;
}

void FrmStruktur::mnuOpen_Click()
{
    const bool war_geaendert = m_geaendert;
    if (war_geaendert && speichern_fragen()) {
        // The text the user wants kept is never replaced when it could not be saved.
        if (m_caption != kUnbenannt) {
            if (!txtEdit->SaveToFile(m_caption, false)) {
                dialoge::hinweis(kNichtGeoeffnet);
                return;
            }
            m_geaendert = false;
        } else if (mnuSaveAs_Click() == Sicherung::Fehlgeschlagen) {
            // A cancelled save dialog has said its message; the open goes on.
            dialoge::hinweis(kNichtGeoeffnet);
            return;
        }
    }
    dialoge::Dateiwahl wahl;
    wahl.filter = kFilter;
    if (war_geaendert)
        wahl.ordner = programmordner::ordner();
    const QString pfad = dialoge::dienst().datei_oeffnen(wahl);
    if (pfad.isEmpty() || !txtEdit->LoadFromFile(pfad)) {
        dialoge::hinweis(kNichtGeoeffnet);
        return;
    }
    caption_setzen(QDir::toNativeSeparators(pfad));
    m_geaendert = false;
}

FrmStruktur::Sicherung FrmStruktur::mnuSave_Click()
{
    if (m_caption == kUnbenannt)
        return mnuSaveAs_Click();
    if (!txtEdit->SaveToFile(m_caption, false)) {
        dialoge::hinweis(kNichtGespeichert);
        return Sicherung::Fehlgeschlagen;
    }
    m_geaendert = false;
    return Sicherung::Gespeichert;
}

FrmStruktur::Sicherung FrmStruktur::mnuSaveAs_Click()
{
    dialoge::Dateiwahl wahl;
    wahl.ordner = programmordner::ordner();
    wahl.filter = kFilter;
    wahl.ueberschreiben_fragen = true;
    const QString pfad = dialoge::dienst().datei_speichern(wahl);
    if (pfad.isEmpty()) {
        dialoge::hinweis(kNichtSpeichernAls);
        return Sicherung::Abgebrochen;
    }
    if (!txtEdit->SaveToFile(pfad, false)) {
        dialoge::hinweis(kNichtSpeichernAls);
        return Sicherung::Fehlgeschlagen;
    }
    caption_setzen(QDir::toNativeSeparators(pfad));
    m_geaendert = false;
    return Sicherung::Gespeichert;
}

// Printing failures are not reported.
void FrmStruktur::mnuDrucken_Click()
{
    txtEdit->PrintText(0, 12);
}

// Closing cannot be cancelled, except that a save the user asked for and that failed to
// write keeps the window open with its text.
void FrmStruktur::closeEvent(QCloseEvent *event)
{
    if (m_geaendert && speichern_fragen() && mnuSave_Click() == Sicherung::Fehlgeschlagen) {
        event->ignore();
        return;
    }
    m_geaendert = false;
    event->accept();
}
