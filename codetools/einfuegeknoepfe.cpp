/*
 * Holds the fixed table of insertion buttons and builds one page's buttons from it. tabelle
 * creates the table on its first call and hands out the same instance afterwards. anlegen walks
 * the table in order and keeps only the entries of one page. It wires each button so that a click
 * passes the button's text, decoded from UTF-8, to the caller's function. The table's order is
 * therefore the order of the buttons on the page, row by row.
 */
#include "codetools/einfuegeknoepfe.h"

#include <QGridLayout>
#include <QPushButton>

namespace einfuegeknoepfe {

// Each line break inside a text is CR LF; the macro is undefined after the table so it reaches no
// other code.
#define ZEILE "\r\n"

const QList<Knopf> &tabelle()
{
    // A function-local static is built on the first call only, and later calls return the same
    // list, so references to it stay valid for the program's run. It holds 32 HTML entries
    // followed by 10 code entries. Adjacent string literals with ZEILE between them join into one
    // text at compile time.
    static const QList<Knopf> t = {
        {"btnA", "Auml", "Ä - Code", Seite::Html, "&Auml;"},
        {"btna1", "auml", "ä -Code", Seite::Html, "&auml;"},
        {"btnO", "Ouml", "Ö - Code", Seite::Html, "&Ouml;"},
        {"btno2", "ouml", "ö - Code", Seite::Html, "&ouml;"},
        {"btnU", "Uuml", "Ü - Code", Seite::Html, "&Uuml;"},
        {"btnu2", "uuml", "ü - Code", Seite::Html, "&uuml;"},
        {"btnsz", "ß", "ß - Code", Seite::Html, "&szlig;"},
        {"btnBold", "<b>", "fett", Seite::Html, "<b></b>"},
        {"btnItalic", "<i>", "kursiv", Seite::Html, "<i></i>"},
        {"btnUnderline", "<u>", "unterstrichen", Seite::Html, "<u></u>"},
        {"btnLink", "LINK", "Link", Seite::Html, "<a href=\"\" target=\"\">Text</a>"},
        {"btnMailto", "MAILTO", "Mail-Link", Seite::Html, "<a href=\"mailto:E-Mail-Adresse\">Text</a>"},
        {"btnBild", "BILD", "Bild", Seite::Html,
         "<img src=\"\" width=\"\" height=\"\" border=\"0\" alt=\"\" title=\"\">"},
        {"btnBildLink", "BILD-Link", "Bild-Link", Seite::Html,
         "<a href=\"\" target=\"\"><img src=\"\" width=\"\" height=\"\" border=\"0\" alt=\"\" title=\"\"></a>"},
        {"btnLinie", "LINIE", "Linie", Seite::Html, "<hr width=\"100%\" size=\"1\" color=\"black\" noshade>"},
        {"btnListPunkt", "LIST-Punkt", "List-Punkt", Seite::Html, "<li>Text</li>"},
        {"btnTextfeld", "TEXT", "Textfeld", Seite::Html,
         "<input type=\"text\" name=\"\" value=\"\" size=\"20\" maxlength=\"\" title=\"\">"},
        {"btnPassword", "PWD", "Passwort-Feld", Seite::Html,
         "<input type=\"password\" name=\"\" value=\"\" size=\"20\" maxlength=\"8\" title=\"\">"},
        {"btnButton", "BUTTON", "normaler Button", Seite::Html,
         "<input type=\"button\" name=\"\" value=\"\" size=\"20\" title=\"\">"},
        {"btnReset", "RESET", "Reset-Button", Seite::Html,
         "<input type=\"reset\" name=\"\" value=\"\" size=\"20\" title=\"\">"},
        {"btnSubmit", "SUBMIT", "Submit-Button", Seite::Html,
         "<input type=\"submit\" name=\"\" value=\"\" size=\"20\" title=\"\">"},
        {"btnCheckbox", "CHECK", "Checkbox", Seite::Html, "<input type=\"checkbox\" name=\"\" value=\"\" title=\"\">"},
        {"btnRadio", "RADIO", "Radio-Button", Seite::Html, "<input type=\"radio\" name=\"\" value=\"\" title=\"\">"},
        {"btnHidden", "HIDDEN", "Hidden-Feld", Seite::Html, "<input type=\"hidden\" name=\"\" value=\"\">"},
        {"btnList", "LIST-Gerüst", "List-Gerüst", Seite::Html,
         "<ul type=\"disc\">" ZEILE "  <li>Text</li>" ZEILE "</ul>"},
        {"btnForm", "FORM", "Form-Tags", Seite::Html,
         "<form name=\"\" action=\"\" method=\"post\">" ZEILE ZEILE "</form>"},
        {"btnArea", "AREA", "Textarea", Seite::Html,
         "<textarea name=\"\" rows=\"3\" cols=\"30\" wrap=\"virtual\" title=\"3\">" ZEILE "  Text" ZEILE "</textarea>"},
        {"btnCombo", "LISTBOX", "Combobox/Listbox", Seite::Html,
         "<select name=\"\" size=\"\">" ZEILE
         "  <option value=\"\">Eintrag 1</option>" ZEILE
         "  <option value=\"\">Eintrag 2</option>" ZEILE
         "  <option value=\"\">Eintrag 3</option>" ZEILE
         "</select>"},
        {"btnTable", "TABLE-Gerüst", "Tabellengerüst", Seite::Html,
         "<table border=\"1\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" bgcolor=\"\">" ZEILE
         "  <tr>" ZEILE
         "    <th align=\"\" valign=\"\" width=\"50%\" bgcolor=\"\">Text</th>" ZEILE
         "    <th align=\"\" valign=\"\" width=\"50%\" bgcolor=\"\">Text</th>" ZEILE
         "  </tr>" ZEILE
         "  <tr>" ZEILE
         "    <td align=\"\" valign=\"\" width=\"50%\" bgcolor=\"\">Text</td>" ZEILE
         "    <td align=\"\" valign=\"\" width=\"50%\" bgcolor=\"\">Text</td>" ZEILE
         "  </tr>" ZEILE
         "</table>"},
        {"btnTableZeile", "TABLE-Zeile", "Tabellenzeile/Spalte", Seite::Html,
         "<tr>" ZEILE
         "  <td align=\"\" valign=\"\" width=\"50%\" bgcolor=\"\">Text</td>" ZEILE
         "  <td align=\"\" valign=\"\" width=\"50%\" bgcolor=\"\">Text</td>" ZEILE
         "</tr>"},
        {"btnGeruest", "HTML-Gerüst", "HTML-Gerüst", Seite::Html,
         "<!DOCTYPE HTML PUBLIC\"-//W3C//DTD HTML 4.01 Transitional//EN\">" ZEILE
         "<html>" ZEILE
         "  <head>" ZEILE
         "    <title>Text</title>" ZEILE
         ZEILE
         "  </head>" ZEILE
         ZEILE
         "<body>" ZEILE
         ZEILE
         "</body>" ZEILE
         "</html>"},
        // The only text that ends with a line break.
        {"btnMeta", "META", "META-Tags", Seite::Html,
         "<meta http-equiv=\"content-type\" content=\"text/html: charset=ISO-8859-1\">" ZEILE
         "<meta name=\"keywords\" content=\"\">" ZEILE
         "<meta name=\"description\" content=\"\">" ZEILE
         "<meta name=\"generator\" content=\"Korvane HTML Editor 32\">" ZEILE
         "<meta name=\"author\" content=\"\">" ZEILE
         "<meta name=\"copyright\" content=\"\">" ZEILE
         "<meta name=\"robots\" content=\"index,follow\"> <!--all-->" ZEILE
         "<meta name=\"revisit-after\" content=\"1 Days\">" ZEILE
         "<meta name=\"rating\" content=\"General\">" ZEILE
         "<meta name=\"DC.Title\" content=\"\">" ZEILE
         "<meta name=\"DC.Creator\" content=\"\">" ZEILE
         "<meta name=\"DC.Subject\" content=\"\">" ZEILE
         "<meta name=\"DC.Description\" content=\"\">" ZEILE
         "<meta name=\"DC.Publisher\" content=\"\">" ZEILE},
        {"btnClass", "class", "Klasse mit Konstruktor", Seite::Code,
         "class NameDerKlasse" ZEILE "{" ZEILE "  //KONSTRUKTOR DER KLASSE" ZEILE "  function NameDerKlasse()" ZEILE
         "  {" ZEILE ZEILE "  }" ZEILE "}"},
        {"btnFunction", "function", "function", Seite::Code,
         "function NameDerFunktion()" ZEILE "{" ZEILE ZEILE "  return $wert;" ZEILE "}"},
        {"btnIf", "if", "einfache if - Bedingung", Seite::Code, "if()" ZEILE "{" ZEILE ZEILE "}"},
        {"btnIfelse", "if..else", "if .. else - Bedingung", Seite::Code,
         "if()" ZEILE "{" ZEILE ZEILE "}else" ZEILE "{" ZEILE ZEILE "}"},
        {"btnSwitch", "switch", "switch .. case", Seite::Code,
         "switch($variable)" ZEILE "{" ZEILE "  case $wert: break;" ZEILE "  case $wert: break;" ZEILE
         "  default: break;" ZEILE "}"},
        {"btnFor", "for", "for - Schleife", Seite::Code, "for(;;)" ZEILE "{" ZEILE ZEILE "}"},
        {"btnFori", "for(i)", "for - Schleife mit Parameter", Seite::Code,
         "for($i=1;$i<zahl;$i++)" ZEILE "{" ZEILE ZEILE "}"},
        {"btnForeach", "foreach", "foreach - Schleife", Seite::Code,
         "foreach($array as $key => $value)" ZEILE "{" ZEILE ZEILE "}"},
        {"btnWhile", "while", "while - Schleife", Seite::Code, "while($i<20)" ZEILE "{" ZEILE ZEILE "}"},
        {"btnDowhile", "do..while", "do .. while -Schleife", Seite::Code, "do {" ZEILE ZEILE "} while($i>0)"},
    };
    return t;
}

#undef ZEILE

QString text(const Knopf &k)
{
    // Decodes as UTF-8, the encoding the table is written in; bytes that are not valid UTF-8 would
    // become replacement characters.
    return QString::fromUtf8(k.text);
}

QList<QPushButton *> anlegen(QWidget *flaeche, Seite seite, int spalten,
                             const std::function<void(const QString &)> &einfuegen)
{
    // The grid is installed on the area itself, so the area must not already have a layout, since
    // Qt does not set a second one.
    auto *gitter = new QGridLayout(flaeche);
    gitter->setContentsMargins(0, 0, 0, 0);
    gitter->setSpacing(1);
    QList<QPushButton *> knoepfe;
    // Entries of the other page are skipped without leaving a gap, because the grid position comes
    // from the count of buttons made so far, not from the table index.
    for (const Knopf &k : tabelle()) {
        if (k.seite != seite)
            continue;
        // Parented to the area, so the buttons are deleted with it; the returned list does not own
        // them.
        auto *b = new QPushButton(QString::fromUtf8(k.beschriftung), flaeche);
        b->setObjectName(QLatin1String(k.name));
        b->setToolTip(QString::fromUtf8(k.tipp));
        // Converted once here and captured by value, so each click reuses the same string.
        const QString t = text(k);
        // With the button as context object, the connection ends when the button is destroyed. The
        // caller's function is copied into the lambda, so it and anything it captures must stay
        // usable for as long as the button lives.
        QObject::connect(b, &QPushButton::clicked, b, [einfuegen, t] { einfuegen(t); });
        // Row is the count divided by spalten, column the remainder. With spalten 3 the fifth
        // button (count 4) lands in row 1, column 1, and the 32 HTML buttons fill 10 full rows
        // plus 2 in an eleventh. With spalten 4 the 10 code buttons make two full rows and two in
        // the third.
        gitter->addWidget(b, int(knoepfe.size()) / spalten, int(knoepfe.size()) % spalten);
        knoepfe << b;
    }
    return knoepfe;
}

}  // namespace einfuegeknoepfe
