// Allgemeines Script: baut aus den Parametern ein HTML-Element und schreibt es in das
// Feld "Parameter 1".
// Ausführen: in der Scriptkonsole öffnen, über "&Fenster" > "Parameter ..." das
// Parameterfeld zeigen, als Prozedurname HtmlTag eintragen, Parameter 1 = Tag-Name
// (z. B. a), Parameter 2 = Inhalt, Parameter 3 = Attribute (z. B. href="index.htm"),
// dann "&Ausführen" > "&Run Script allgemein".
function HtmlTag(tag, inhalt, attribute) {
  var name = String(tag).trim();
  if (name == "")
    throw { number: 5001, description: "Kein Tag-Name angegeben" };
  var start = "<" + name;
  if (attribute !== undefined && String(attribute) != "")
    start += " " + attribute;
  tag.text = start + ">" + (inhalt === undefined ? "" : inhalt) + "</" + name + ">";
}
