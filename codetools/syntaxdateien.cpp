/*
 * Reads syntax files section by section and registers their languages on the code editor.
 * definition_einlesen reads a file's lines once and runs abschnitt for each of the ten names of
 * abschnittsnamen, writing each result through a pointer table kept in the same order. Every load
 * goes through registrieren, which puts the definition into EditorGlobals and then switches the
 * control; only benutzersyntax_laden also sets sprachmodus. The panel procedures add the
 * user-syntax mode flag and store the language name in benutzersyntax_datei, on the label and on
 * the button.
 */
#include "codetools/syntaxdateien.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProcess>

#include "platform/dialogdienst.h"
#include "platform/programmordner.h"
#include "platform/textdatei.h"
#include "shell/gemeinsam.h"
#include "shell/sprachmodus.h"

namespace syntaxdateien {
namespace {

// Blanks only: a tab at either end stays.
QString blanks_weg(const QString &s)
{
    // Only ' ' is stripped, so "  ##END#X## " becomes "##END#X##", but a marker followed by a tab
    // keeps the tab and no longer equals the marker it is compared with.
    qsizetype a = 0, e = s.size();
    while (a < e && s.at(a) == QLatin1Char(' '))
        ++a;
    while (e > a && s.at(e - 1) == QLatin1Char(' '))
        --e;
    return s.mid(a, e - a);
}

void registrieren(CodeEditor *control, const QString &datei, const QString &name)
{
    // The file name is taken relative to the syntax folder by definition_einlesen; with a null
    // control the language is registered but nothing is switched.
    EditorGlobals().RegisterSyntaxLanguage(name, definition_einlesen(datei));
    if (control)
        control->SetSyntaxLanguage(name);
}

}  // namespace

QStringList abschnittsnamen()
{
    return {QStringLiteral("KEYWORDS"),         QStringLiteral("OPERATORS"),
            QStringLiteral("SINGLECOMMENT"),    QStringLiteral("OPENMULTICOMMENT"),
            QStringLiteral("CLOSEMULTICOMMENT"), QStringLiteral("OPENBRACKET"),
            QStringLiteral("CLOSEBRACKET"),     QStringLiteral("STRINGDELIMITER"),
            QStringLiteral("ESCAPECHAR"),       QStringLiteral("LINETERMINATOR")};
}

QString abschnitt(const QStringList &zeilen, const QString &beginn, const QString &ende)
{
    QString wert;
    bool drin = false;
    for (const QString &zeile : zeilen) {
        const QString ohne = blanks_weg(zeile);
        if (!drin) {
            // The begin marker line goes into the value too, so a found section is never empty;
            // only the first begin marker starts a section, since the loop stops at the first end
            // marker after it.
            if (ohne == beginn) {
                drin = true;
                wert += ohne + QLatin1Char('\n');
            }
            continue;
        }
        // Without an end marker the section runs to the last line of the file.
        if (ohne == ende)
            break;
        // The comment test looks at the untrimmed line, so " 'x" with a leading blank is not
        // skipped and is added as "'x".
        if (zeile.startsWith(QLatin1Char('\'')))
            continue;
        wert += ohne + QLatin1Char('\n');
    }
    return wert;
}

QString syntax_einlesen(const QString &datei, const QString &beginn, const QString &ende)
{
    bool ok = false;
    const QStringList zeilen = textdatei::zeilen_lesen(programmordner::pfad(datei), &ok);
    // An unreadable file and a missing section both give the same empty value.
    return ok ? abschnitt(zeilen, beginn, ende) : QString();
}

SyntaxDefinition definition_einlesen(const QString &dateiname)
{
    const QString datei = QStringLiteral("syntax/") + dateiname;
    // The indices here must follow the order of abschnittsnamen; changing either list alone puts
    // sections into the wrong fields.
    QString *felder[10];
    SyntaxDefinition d;
    felder[0] = &d.Keywords;
    felder[1] = &d.Operators;
    felder[2] = &d.SingleComment;
    felder[3] = &d.OpenMultiComment;
    felder[4] = &d.CloseMultiComment;
    felder[5] = &d.OpenBracket;
    felder[6] = &d.CloseBracket;
    felder[7] = &d.StringDelimiter;
    felder[8] = &d.EscapeChar;
    felder[9] = &d.LineTerminator;
    const QStringList namen = abschnittsnamen();
    bool ok = false;
    const QStringList zeilen = textdatei::zeilen_lesen(programmordner::pfad(datei), &ok);
    // An unreadable file still yields a definition, with all ten fields empty and the two switches
    // set as below.
    for (int i = 0; i < 10; ++i)
        *felder[i] = ok ? abschnitt(zeilen, beginnmarke(namen.at(i)), endmarke(namen.at(i))) : QString();
    d.LeadingSwitch = true;
    d.TrailingSwitch = false;
    return d;
}

QString sprachname(const QString &dateiname)
{
    // Any last four characters are cut, not only ".snx": "php5.snx" gives "php5", "abcde" gives
    // "a", and a name of four characters or fewer gives "", which the callers treat as invalid.
    return dateiname.size() > 4 ? dateiname.left(dateiname.size() - 4) : QString();
}

bool benutzersyntax_laden(CodeEditor *control, const QString &dateiname)
{
    const QString name = sprachname(dateiname);
    // The check comes before registering, so an invalid name leaves the editor and sprachmodus
    // untouched.
    if (name.isEmpty())
        return false;
    registrieren(control, dateiname, name);
    sprachmodus = name;
    return true;
}

void syntax_php5_laden(CodeEditor *control) { registrieren(control, QStringLiteral("php5.snx"), QStringLiteral("PHP5")); }

void syntax_purebasic_laden(CodeEditor *control)
{
    registrieren(control, QStringLiteral("purebasic.snx"), QStringLiteral("PureBasic"));
}

void syntax_rapidq_laden(CodeEditor *control)
{
    registrieren(control, QStringLiteral("rapidq.snx"), QStringLiteral("Rapid-Q"));
}

QStringList syntax_dateien()
{
    QDir ordner(programmordner::pfad(QStringLiteral("syntax")));
    // Sorted by name with case ignored; the removal below compares case-sensitively, so "PHP.snx"
    // would stay in the list.
    QStringList namen = ordner.entryList({QStringLiteral("*.snx")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    namen.removeIf([](const QString &n) {
        return n == QLatin1String("php.snx") || n == QLatin1String("purebasic.snx") || n == QLatin1String("rapidq.snx");
    });
    return namen;
}

void syntax_dateien_einlesen(QComboBox *cboSyntax)
{
    // The text is taken before clear(), which empties it; addItems on the cleared box makes the
    // first entry current.
    const QString text = cboSyntax->currentText();
    cboSyntax->clear();
    cboSyntax->addItems(syntax_dateien());
    const int i = cboSyntax->findText(text);
    if (i >= 0)
        cboSyntax->setCurrentIndex(i);
    else if (cboSyntax->isEditable())
        cboSyntax->setEditText(text);
}

void benutzersyntax_flag_setzen() { modusflags_setzen(&ist_benutzersyntax); }

bool benutzersyntax_auswaehlen(CodeEditor *txtEdit, const QString &auswahl, QLabel *lblSprache,
                               QAbstractButton *btnBenutzer)
{
    if (auswahl.isEmpty()) {
        dialoge::hinweis(QStringLiteral("Keine Syntaxdatei gewählt!"));
        return false;
    }
    // benutzersyntax_laden fails only for a name of four characters or fewer, which gives the
    // second message.
    if (!benutzersyntax_laden(txtEdit, auswahl)) {
        dialoge::hinweis(QStringLiteral("Keine gültige Syntaxdatei!"));
        return false;
    }
    benutzersyntax_flag_setzen();
    const QString name = sprachname(auswahl);
    benutzersyntax_datei = name;
    if (lblSprache)
        lblSprache->setText(name);
    if (btnBenutzer)
        btnBenutzer->setText(name);
    return true;
}

bool benutzersyntax_wieder(CodeEditor *txtEdit, const QAbstractButton *btnBenutzer, QLabel *lblSprache)
{
    // A null button counts as no caption and gives the message.
    const QString name = btnBenutzer ? btnBenutzer->text() : QString();
    if (name.isEmpty()) {
        dialoge::hinweis(QStringLiteral("Keine benutzerdefinierte Syntax eingestellt !"));
        return false;
    }
    // The result is not needed: a non-empty caption plus ".snx" has at least five characters, so
    // "x" gives "x.snx" and the language name "x".
    benutzersyntax_laden(txtEdit, name + QStringLiteral(".snx"));
    benutzersyntax_flag_setzen();
    benutzersyntax_datei = name;
    if (lblSprache)
        lblSprache->setText(name);
    return true;
}

bool syntax_benutzerdefiniert(CodeEditor *txtEdit, const QString &dateiname, QLabel *lblSprache)
{
    // The name is checked here so that the load below cannot fail.
    if (sprachname(dateiname).isEmpty()) {
        dialoge::hinweis(QStringLiteral("Keine gültige Syntaxdatei!"));
        return false;
    }
    benutzersyntax_laden(txtEdit, dateiname);
    benutzersyntax_flag_setzen();
    benutzersyntax_datei = sprachname(dateiname);
    if (lblSprache)
        lblSprache->setText(benutzersyntax_datei);
    return true;
}

bool syntax_editor_starten()
{
    // Starts the program without waiting for it; false only when it cannot be started.
    return QProcess::startDetached(programmordner::pfad(QStringLiteral("syntax/lumbrat")), {});
}

}  // namespace syntaxdateien
