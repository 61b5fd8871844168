// Text commands of the editor window on its code-editor control.
#include <QApplication>
#include <QCollator>
#include <QLabel>
#include <QRegularExpression>
#include <algorithm>

#include "editor/frmhaupt.h"
#include "platform/codeeditor/codeeditor.h"

QString zeilen_sortieren(const QString &text, bool aufsteigend)
{
    // Every line takes part, an empty last one after a final line break included.
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\n|\r"));
    // The lines are joined again by the text's own line break, so that sorting leaves a
    // document's line ends as they were.
    const QRegularExpressionMatch erster = umbruch.match(text);
    const QString trenner = erster.hasMatch() ? erster.captured() : QStringLiteral("\r\n");
    QStringList zeilen = text.split(umbruch);
    QCollator vergleich(QLocale(QLocale::German, QLocale::Germany));
    vergleich.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [&vergleich](const QString &a, const QString &b) { return vergleich.compare(a, b) < 0; });
    if (!aufsteigend)
        std::reverse(zeilen.begin(), zeilen.end());
    return zeilen.join(trenner);
}

void FrmHaupt::AbsatzIndent()
{
    txtEdit->RunEditorCommand(cmdIndent);
    txtEdit->SetFocus();
}

void FrmHaupt::AbsatzUnindent()
{
    txtEdit->RunEditorCommand(cmdUnindent);
    txtEdit->SetFocus();
}

void FrmHaupt::ZeileTauschen()
{
    txtEdit->RunEditorCommand(cmdSwapLines);
    txtEdit->SetFocus();
}

void FrmHaupt::text_select_all()
{
    txtEdit->RunEditorCommand(cmdSelectAll);
    txtEdit->SetFocus();
}

void FrmHaupt::text_print()
{
    txtEdit->PrintText(0, 12);
}

void FrmHaupt::sort_all(bool aufsteigend)
{
    sortieren(true, aufsteigend);
}

void FrmHaupt::sort_select(bool aufsteigend)
{
    sortieren(false, aufsteigend);
}

// The result is made whole before it replaces the text, in one step that undo takes back.
void FrmHaupt::sortieren(bool ganz, bool aufsteigend)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (ganz) {
        const QString sortiert = zeilen_sortieren(txtEdit->Text(), aufsteigend);
        txtEdit->RunEditorCommand(cmdSelectAll);
        txtEdit->SetSelText(sortiert);
    } else {
        txtEdit->SetSelText(zeilen_sortieren(txtEdit->SelText(), aufsteigend));
    }
    txtEdit->SetFocus();
    QApplication::restoreOverrideCursor();
}

EditorRange FrmHaupt::CursorPosition(bool)
{
    const EditorRange auswahl = txtEdit->GetSelectionRange(false);
    EditorRange stelle;
    stelle.StartLine = auswahl.StartLine;
    stelle.StartColumn = auswahl.StartColumn;
    lblPositionCursor->setText(QStringLiteral("Zeile: ") + QString::number(auswahl.StartLine + 1) +
                               QStringLiteral("   Spalte: ") + QString::number(auswahl.StartColumn + 1));
    return stelle;
}
