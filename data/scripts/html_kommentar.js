// Setzt den markierten Text in einen HTML-Kommentar.
// Ausführen: im Projekt-Explorer unter "P&lugins" > "S&cripting" markieren, dann
// "Scriptwerte in den Code-Editor zurückgeben" (ersetzt die Markierung im Code-Editor)
// oder "Scriptwerte in die Script-Konsole zurückgeben" (zeigt das Ergebnis in der
// Ausgabe der Scriptkonsole). Ein Doppelklick gibt immer in den Code-Editor zurück.
function Main(wert, mode) {

  switch (mode) {
    case 0:    // TEXTRÜCKGABE IN DEN CODE-EDITOR
      Codeeditor.Show();
      Codeeditor.txtEdit.SelText = "<!-- " + wert + " -->"; break;
    case 1:    // TEXTRÜCKGABE IN DIE SCRIPTKONSOLE
      Scriptkonsole.Show();
      Scriptkonsole.Caption = "Scriptkonsole";
      Scriptkonsole.ScriptDebug.text = "<!-- " + wert + " -->"; break;
  }

}
