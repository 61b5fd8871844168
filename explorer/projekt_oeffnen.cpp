/*
 * Routes picked entries to where they open: project files into the project explorer, other files
 * to an external editor program or an editor window. The choice follows the settings in the
 * project window: the extension list, the alternative-editor checkbox and its command. The file
 * also brings the explorer forward and starts the structure editor as a detached process.
 */
#include "explorer/projekt_oeffnen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>

#include "explorer/frmprojekt.h"
#include "platform/dialogdienst.h"
#include "platform/programmordner.h"
#include "shell/allgemein.h"
#include "shell/register.h"

void eintrag_oeffnen(const QString &eintrag)
{
    FrmProjekt *p = frmProjekt();
    const QString liste = p->txtDateiendungen->text();
    if (liste.isEmpty())
        return;
    const bool anderer_editor = p->chkEditorkomponente->isChecked();
    // This check comes before the entry checks, so with the option on and no command even a header
    // line brings up the hint.
    if (anderer_editor && p->txtEditorkomponente->text().isEmpty()) {
        dialoge::hinweis(QStringLiteral("Gültige Editorkomponente eingetragen?"));
        return;
    }
    if (eintrag.startsWith(QLatin1Char('-')) || eintrag.startsWith(QLatin1Char(' ')) || eintrag.isEmpty())
        return;
    // The ".hpj" test is case-sensitive and comes before the editor option, so a project file
    // always loads into the explorer.
    if (eintrag.endsWith(QStringLiteral(".hpj"))) {
        p->projekt_laden_pfad(eintrag);
        return;
    }
    // With the option on, every other entry goes to the external program whatever its extension;
    // otherwise the list is split at ";".
    if (anderer_editor)
        extern_oeffnen(eintrag);
    else if (endung_in_liste(eintrag, QStringLiteral(";"), liste))
        datei_oeffnen(eintrag);
}

void nach_einstellung_oeffnen(const QString &pfad, const QString &trenner,
                              const std::function<void(const QString &)> &editorfenster)
{
    const FrmProjekt *p = frmProjekt();
    const QString liste = p->txtDateiendungen->text();
    if (liste.isEmpty())
        return;
    if (p->chkEditorkomponente->isChecked()) {
        if (p->txtEditorkomponente->text().isEmpty())
            dialoge::hinweis(QStringLiteral("Gültige Editorkomponente eingetragen?"));
        else
            extern_oeffnen(pfad);
    } else if (endung_in_liste(pfad, trenner, liste)) {
        editorfenster(pfad);
    }
}

void projektexplorer()
{
    FrmProjekt *p = frmProjekt();
    // Only the minimised bit is cleared, so a maximised window stays maximised.
    p->setWindowState(p->windowState() & ~Qt::WindowMinimized);
    p->show();
    p->raise();
    p->activateWindow();
}

bool struktureditor_starten(const QString &pfad)
{
    // The path is one element of the argument list, so spaces in it need no quoting.
    return QProcess::startDetached(programmordner::pfad(QStringLiteral("struktur/zendrik")), {pfad});
}
