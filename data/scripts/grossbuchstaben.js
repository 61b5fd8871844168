// Wandelt den markierten Text in Großbuchstaben um.
// Ausführen: Text im Code-Editor markieren, dann dieses Script im Projekt-Explorer unter
// "P&lugins" > "S&cripting" doppelt anklicken: die Markierung wird ersetzt.
// Über "Scriptwerte in die Script-Konsole zurückgeben" erscheint das Ergebnis
// stattdessen in der Ausgabe der Scriptkonsole.
function Main(wert, mode) {
  if (mode == 0)
    Codeeditor.txtEdit.SelText = wert.toUpperCase();
  else
    Scriptkonsole.ScriptDebug.text = wert.toUpperCase();
}
