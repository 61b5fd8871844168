// Running, checking and compiling the document of an editor window with the tools that
// the project explorer's settings name.
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "platform/browser.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/dialogdienst.h"
#include "platform/mauszeiger.h"
#include "platform/programmordner.h"
#include "platform/shelloeffnen.h"
#include "platform/textdatei.h"
#include "shell/allgemein.h"
#include "shell/einstellungsdateien.h"
#include "shell/frmcompile.h"
#include "shell/gemeinsam.h"
#include "shell/konsole.h"

namespace {

// The run settings' check boxes: "ticked" is the value 1 (a full tick); the save option
// counts for any value but 0.
bool angekreuzt(einstellung::Zeile zeile)
{
    return einstellung::haken(zeile) == Qt::Checked;
}
bool nicht_leer(einstellung::Zeile zeile)
{
    return einstellung::haken(zeile) != Qt::Unchecked;
}

// The hourglass is the application's pointer and would stand over a box or dialog too; it
// gives way while the user is asked and comes back afterwards when the run goes on.
void meldung(const char *text)
{
    mauszeiger::Pause pause;
    dialoge::hinweis(QString::fromUtf8(text));
}

// Holds the window's run flag for the length of a run. The window may be gone when the
// run ends (closed while its tool ran); then there is nothing to reset.
class Laufsperre {
public:
    explicit Laufsperre(FrmHaupt *f) : m_fenster(f) { f->lauf_aktiv = true; }
    ~Laufsperre()
    {
        mauszeiger::normal();
        if (m_fenster)
            m_fenster->lauf_aktiv = false;
        compile_fenster = nullptr;
    }

private:
    QPointer<FrmHaupt> m_fenster;
};

enum class Ausgang { Fertig, Fehlgeschlagen, FensterWeg };

Ausgang ausgang(Laufergebnis r)
{
    switch (r) {
    case Laufergebnis::Beendet:
        return Ausgang::Fertig;
    case Laufergebnis::Abgebrochen:
        return Ausgang::FensterWeg;
    case Laufergebnis::NichtGestartet:
        break;
    }
    return Ausgang::Fehlgeschlagen;
}

// Runs the tool through the compile runner and shows "compile.txt" in the output pane,
// each line followed by CR LF.
Ausgang ueber_compile_txt(FrmHaupt *f, const Werkzeugaufruf &befehl)
{
    QPointer<FrmHaupt> fenster(f);
    compile_befehl = befehl;
    compile_fenster = f;
    FrmCompile *runner = frmCompile();
    const Laufergebnis ergebnis = runner->ergebnis;
    const bool geschrieben = runner->ausgabe_geschrieben;
    QCoreApplication::processEvents();
    frmCompile_entladen();
    if (!fenster || ergebnis == Laufergebnis::Abgebrochen)
        return Ausgang::FensterWeg;
    if (ergebnis != Laufergebnis::Beendet || !geschrieben)
        return Ausgang::Fehlgeschlagen;
    bool ok = false;
    const QStringList zeilen = textdatei::zeilen_lesen(programmordner::pfad(QStringLiteral("compile.txt")), &ok);
    if (!ok)
        return Ausgang::Fehlgeschlagen;
    QString text;
    for (const QString &z : zeilen)
        text += z + QStringLiteral("\r\n");
    f->txtDebugger->setPlainText(text);
    return Ausgang::Fertig;
}

// Shows the document through a host address: the address with the file name in the label,
// in the preview browser (the file name percent-encoded there, so that "#" or "?" in it
// stay part of the name), and the preview tab in front.
void ueber_host_zeigen(FrmHaupt &f, const QString &host)
{
    QString name;
    f.dateinamen_extrahieren(f.MeCaption->text(), name);
    f.lblPHPAdresse->setText(slash_anhaengen(host) + name);
    f.WebBrowser->Navigate(slash_anhaengen(host) + QString::fromLatin1(QUrl::toPercentEncoding(name)));
    f.fokus_auf_vorschau();
}

// Tidy's name for the encoding a document is held in.
QString tidy_kodierung(textdatei::Kodierung kodierung)
{
    return kodierung == textdatei::Kodierung::Windows1252 ? QStringLiteral("win1252") : QStringLiteral("utf8");
}

// Tidy reads its input as UTF-8 unless told otherwise: it is told the encoding the document
// is held in, so that a Windows-1252 page is checked for what it says and not buried under
// warnings about its bytes. An encoding option of the setting's own comes
// after it and wins.
void html_pruefen(FrmHaupt &f, const QString &pfad)
{
    Werkzeugaufruf befehl = werkzeugaufruf(einstellung::text(einstellung::Tidy), pfad);
    befehl.argumente = QStringList{QStringLiteral("--input-encoding"), tidy_kodierung(f.txtEdit->Encoding())}
                       + befehl.argumente;
    if (ausgang(konsole_ausfuehren(befehl, f.txtDebugger)) == Ausgang::Fehlgeschlagen)
        meldung("Tidy-Syntaxcheck fehlgeschlagen !");
}

// The page in the encoding the interpreter wrote, so that a page of a Windows-1252 document
// keeps its characters (and matches what its own head may declare).
bool seite_schreiben(const QString &seite, const QString &text, textdatei::Kodierung kodierung)
{
    bool passt = false;
    QByteArray bytes = textdatei::kodieren(text + QStringLiteral("\r\n"), kodierung, &passt);
    if (!passt)
        bytes = (text + QStringLiteral("\r\n")).toUtf8();
    return textdatei::bytes_schreiben(seite, bytes);
}

// The interpreter's output goes to the pane and, with CR LF after it, to "tempphp.htm",
// which the preview shows.
void php_ausfuehren(FrmHaupt &f, const QString &pfad)
{
    f.php_vorschau = true;
    if (angekreuzt(einstellung::PHPHostRun)) {
        ueber_host_zeigen(f, einstellung::text(einstellung::PHPHost));
        return;
    }
    textdatei::Kodierung kodierung = textdatei::Kodierung::Utf8;
    const Ausgang a = ausgang(konsole_ausfuehren(werkzeugaufruf(einstellung::text(einstellung::PHP), pfad), f.txtDebugger, &kodierung));
    if (a == Ausgang::FensterWeg)
        return;
    const QString seite = programmordner::pfad(QStringLiteral("tempphp.htm"));
    if (a == Ausgang::Fehlgeschlagen || !seite_schreiben(seite, konsole_text(f.txtDebugger), kodierung)) {
        f.php_vorschau = false;
        meldung("Scriptausführung fehlgeschlagen !");
        return;
    }
    f.lblPHPAdresse->setText(pfad);
    f.WebBrowser->Navigate(seite);
    f.fokus_auf_vorschau();
}

void purebasic_kompilieren(FrmHaupt &f, const QString &pfad)
{
    if (ueber_compile_txt(&f, werkzeugaufruf(einstellung::text(einstellung::PureBasic), pfad)) == Ausgang::Fehlgeschlagen)
        meldung("Kompilierung fehlgeschlagen !");
}

// Compiles and starts the program beside the document, named like it without its last
// extension (so "demo.test.bas" never touches the program of "demo.bas").
void rapidq_kompilieren(FrmHaupt &f, const QString &pfad)
{
    QPointer<FrmHaupt> fenster(&f);
    QString name;
    f.dateinamen_extrahieren(pfad, name);
    QString programm;
    const QString klein = name.toLower();
    if (klein.endsWith(QLatin1String(".bas")) || klein.endsWith(QLatin1String(".rq")))
        programm = name.left(name.lastIndexOf(QLatin1Char('.')));
    const QString ordner = pfad.left(pfad.size() - name.size());
    // A failed compile must leave no older program behind to be started.
    if (!programm.isEmpty())
        QFile::remove(ordner + programm);
    const Ausgang a = ausgang(konsole_ausfuehren(werkzeugaufruf(einstellung::text(einstellung::RapidQ), pfad), f.txtDebugger));
    if (a == Ausgang::FensterWeg)
        return;
    if (a == Ausgang::Fehlgeschlagen) {
        meldung("Kompilierung fehlgeschlagen !");
        return;
    }
    QCoreApplication::processEvents();
    if (!fenster)
        return;
    // Without a program name this opens the document's folder.
    shell_oeffnen(ordner + programm);
}

// Any other language: the user's compiler or interpreter, for a user-defined syntax only.
void benutzer_ausfuehren(FrmHaupt &f, const FrmProjekt &p, const QString &pfad)
{
    if (!ist_benutzersyntax) {
        meldung("Keine Sprache zum Kompilieren eingestellt !");
        return;
    }
    const QString werkzeug = p.txtBenutzerEdit->text();
    if (werkzeug.isEmpty()) {
        meldung("Kein benutzerdefinierter Compiler/Interpreter eingestellt!");
        return;
    }
    const Werkzeugaufruf befehl = werkzeugaufruf(werkzeug, pfad);
    const Ausgang a = angekreuzt(einstellung::RunWait) ? ueber_compile_txt(&f, befehl)
                                               : ausgang(konsole_ausfuehren(befehl, f.txtDebugger));
    if (a == Ausgang::Fehlgeschlagen)
        meldung("Benutzerdefinierte Aktion fehlgeschlagen !");
}

}  // namespace

void FrmHaupt::ausfuehren_anlegen()
{
    lblPHPAdresse = new QLabel(this);
    lblPHPAdresse->setObjectName(QStringLiteral("lblPHPAdresse"));
    lblPHPAdresse->hide();
}

void FrmHaupt::btnRun_Click()
{
    run(false);
}

void FrmHaupt::btnRunFenster_Click()
{
    run(true);
}

void FrmHaupt::btnRunBenutzer_Click()
{
    run_benutzerhost();
}

void FrmHaupt::dateinamen_extrahieren(const QString &pfad, QString &ergebnis)
{
    ergebnis.clear();
    const int trenner = pfad.lastIndexOf(programmordner::trenner());
    if (trenner < 0) {
        meldung("Datei noch nicht gespeichert !");
        return;
    }
    ergebnis = pfad.mid(trenner + 1);
}

void FrmHaupt::run(bool ausgabe_zeigen)
{
    // The run lets events happen while its tool works; a second start meanwhile is ignored.
    if (lauf_aktiv)
        return;
    QPointer<FrmHaupt> fenster(this);
    Laufsperre sperre(this);
    mauszeiger::sanduhr();
    host_vorschau = false;
    if (ausgabe_zeigen) {
        sichtbar_setzen(QStringLiteral("picSplitterDebug"), true);
        sichtbar_setzen(QStringLiteral("picDebugger"), true);
        ausgabe = true;
    }
    if (nicht_leer(einstellung::RunSave)) {
        {
            mauszeiger::Pause pause;
            save_file();
        }
        QCoreApplication::processEvents();
        if (!fenster)
            return;
    }
    Form_Resize();

    const QString pfad = MeCaption->text();
    const QString sprache = txtEdit->SyntaxLanguage();
    if (sprache == QLatin1String("HTML"))
        html_pruefen(*this, pfad);
    else if (sprache == QLatin1String("PHP") || sprache == QLatin1String("PHP5"))
        php_ausfuehren(*this, pfad);
    else if (sprache == QLatin1String("PureBasic"))
        purebasic_kompilieren(*this, pfad);
    else if (sprache == QLatin1String("Rapid-Q"))
        rapidq_kompilieren(*this, pfad);
    else
        benutzer_ausfuehren(*this, *frmProjekt(), pfad);
}

void FrmHaupt::run_benutzerhost()
{
    const QString host = einstellung::text(einstellung::BenutzerHost);
    if (host.isEmpty()) {
        meldung("Keine Hostadresse für benutzerdefinierte Syntax eingetragen!");
        return;
    }
    mauszeiger::normal();
    host_vorschau = true;
    ueber_host_zeigen(*this, host);
}
