/*
 * Checks the insertion buttons of the code manager panel and the editor's toolbar switches, each
 * test on a fresh document from a new Fensterumgebung. A data-driven pair gives every button its
 * object name, caption, tooltip and the exact text it must put into the editor, both at the caret
 * and over a selection. Other tests count the button table by page, toggle the whitespace and
 * line-numbering switches, and check that the brace and indentation commands move the caret and
 * hand the focus back to the editor. Multi-line texts are built with CR LF, the line ending the
 * editor is expected to insert.
 */
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <Qsci/qsciscintilla.h>

#include "../editor/fensterumgebung.h"
#include "codetools/codemanager.h"
#include "codetools/einfuegeknoepfe.h"
#include "platform/codeeditor/codeeditor.h"
#include "shell/register.h"

namespace {

// Lines joined by CR LF; `schluss` adds one after the last.
QString zeilen(const QStringList &z, bool schluss = false)
{
    // For example {"if()", "{", "", "}"} gives "if()\r\n{\r\n\r\n}", and with `schluss` one more
    // CR LF follows the last brace.
    return z.join(QStringLiteral("\r\n")) + (schluss ? QStringLiteral("\r\n") : QString());
}

}  // namespace

class TstEinfuegeknoepfe : public QObject {
    Q_OBJECT
    Fensterumgebung *m_u = nullptr;

private slots:
    void init() { m_u = new Fensterumgebung; }
    void cleanup() { delete m_u; }

    // Each row is named by the button's object name, which is also the first column, so a failure
    // report names the button; the 42 rows match the 32 HTML and 10 code buttons counted in the
    // table test.
    void every_button_inserts_its_text_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("beschriftung");
        QTest::addColumn<QString>("tipp");
        QTest::addColumn<QString>("text");
        auto zeile = [](const char *k, const char *b, const char *t, const QString &text) {
            QTest::newRow(k) << QString::fromUtf8(k) << QString::fromUtf8(b) << QString::fromUtf8(t) << text;
        };
        auto z = [](const char *s) { return QString::fromUtf8(s); };
        zeile("btnA", "Auml", "Ä - Code", z("&Auml;"));
        zeile("btna1", "auml", "ä -Code", z("&auml;"));
        zeile("btnO", "Ouml", "Ö - Code", z("&Ouml;"));
        zeile("btno2", "ouml", "ö - Code", z("&ouml;"));
        zeile("btnU", "Uuml", "Ü - Code", z("&Uuml;"));
        zeile("btnu2", "uuml", "ü - Code", z("&uuml;"));
        zeile("btnsz", "ß", "ß - Code", z("&szlig;"));
        zeile("btnBold", "<b>", "fett", z("<b></b>"));
        zeile("btnItalic", "<i>", "kursiv", z("<i></i>"));
        zeile("btnUnderline", "<u>", "unterstrichen", z("<u></u>"));
        zeile("btnLink", "LINK", "Link", z(R"(<a href="" target="">Text</a>)"));
        zeile("btnMailto", "MAILTO", "Mail-Link", z(R"(<a href="mailto:E-Mail-Adresse">Text</a>)"));
        zeile("btnBild", "BILD", "Bild", z(R"(<img src="" width="" height="" border="0" alt="" title="">)"));
        zeile("btnBildLink", "BILD-Link", "Bild-Link",
              z(R"(<a href="" target=""><img src="" width="" height="" border="0" alt="" title=""></a>)"));
        zeile("btnLinie", "LINIE", "Linie", z(R"(<hr width="100%" size="1" color="black" noshade>)"));
        zeile("btnListPunkt", "LIST-Punkt", "List-Punkt", z("<li>Text</li>"));
        zeile("btnTextfeld", "TEXT", "Textfeld",
              z(R"(<input type="text" name="" value="" size="20" maxlength="" title="">)"));
        zeile("btnPassword", "PWD", "Passwort-Feld",
              z(R"(<input type="password" name="" value="" size="20" maxlength="8" title="">)"));
        zeile("btnButton", "BUTTON", "normaler Button", z(R"(<input type="button" name="" value="" size="20" title="">)"));
        zeile("btnReset", "RESET", "Reset-Button", z(R"(<input type="reset" name="" value="" size="20" title="">)"));
        zeile("btnSubmit", "SUBMIT", "Submit-Button", z(R"(<input type="submit" name="" value="" size="20" title="">)"));
        zeile("btnCheckbox", "CHECK", "Checkbox", z(R"(<input type="checkbox" name="" value="" title="">)"));
        zeile("btnRadio", "RADIO", "Radio-Button", z(R"(<input type="radio" name="" value="" title="">)"));
        zeile("btnHidden", "HIDDEN", "Hidden-Feld", z(R"(<input type="hidden" name="" value="">)"));
        zeile("btnList", "LIST-Gerüst", "List-Gerüst", zeilen({R"(<ul type="disc">)", "  <li>Text</li>", "</ul>"}));
        zeile("btnForm", "FORM", "Form-Tags", zeilen({R"(<form name="" action="" method="post">)", "", "</form>"}));
        zeile("btnArea", "AREA", "Textarea",
              zeilen({R"(<textarea name="" rows="3" cols="30" wrap="virtual" title="3">)", "  Text", "</textarea>"}));
        zeile("btnCombo", "LISTBOX", "Combobox/Listbox",
              zeilen({R"(<select name="" size="">)", R"(  <option value="">Eintrag 1</option>)",
                      R"(  <option value="">Eintrag 2</option>)", R"(  <option value="">Eintrag 3</option>)",
                      "</select>"}));
        // The header cell carries its own four-blank indentation, while the data cell has none, so
        // the table adds four blanks and the single row adds two.
        const QString th = R"(    <th align="" valign="" width="50%" bgcolor="">Text</th>)";
        const QString td = R"(<td align="" valign="" width="50%" bgcolor="">Text</td>)";
        zeile("btnTable", "TABLE-Gerüst", "Tabellengerüst",
              zeilen({R"(<table border="1" width="100%" cellspacing="0" cellpadding="0" bgcolor="">)", "  <tr>", th,
                      th, "  </tr>", "  <tr>", "    " + td, "    " + td, "  </tr>", "</table>"}));
        zeile("btnTableZeile", "TABLE-Zeile", "Tabellenzeile/Spalte", zeilen({"<tr>", "  " + td, "  " + td, "</tr>"}));
        zeile("btnGeruest", "HTML-Gerüst", "HTML-Gerüst",
              zeilen({R"(<!DOCTYPE HTML PUBLIC"-//W3C//DTD HTML 4.01 Transitional//EN">)", "<html>", "  <head>",
                      "    <title>Text</title>", "", "  </head>", "", "<body>", "", "</body>", "</html>"}));
        // The only text passed with `schluss`, so the META button's text must end in CR LF after
        // its last tag.
        zeile("btnMeta", "META", "META-Tags",
              zeilen({R"(<meta http-equiv="content-type" content="text/html: charset=ISO-8859-1">)",
                      R"(<meta name="keywords" content="">)", R"(<meta name="description" content="">)",
                      R"(<meta name="generator" content="Korvane HTML Editor 32">)",
                      R"(<meta name="author" content="">)", R"(<meta name="copyright" content="">)",
                      R"(<meta name="robots" content="index,follow"> <!--all-->)",
                      R"(<meta name="revisit-after" content="1 Days">)", R"(<meta name="rating" content="General">)",
                      R"(<meta name="DC.Title" content="">)", R"(<meta name="DC.Creator" content="">)",
                      R"(<meta name="DC.Subject" content="">)", R"(<meta name="DC.Description" content="">)",
                      R"(<meta name="DC.Publisher" content="">)"},
                     true));
        // The ten rows from here on are the code page's buttons; the rows above are the 32 on the
        // HTML page.
        zeile("btnClass", "class", "Klasse mit Konstruktor",
              zeilen({"class NameDerKlasse", "{", "  //KONSTRUKTOR DER KLASSE", "  function NameDerKlasse()", "  {", "",
                      "  }", "}"}));
        zeile("btnFunction", "function", "function",
              zeilen({"function NameDerFunktion()", "{", "", "  return $wert;", "}"}));
        zeile("btnIf", "if", "einfache if - Bedingung", zeilen({"if()", "{", "", "}"}));
        zeile("btnIfelse", "if..else", "if .. else - Bedingung", zeilen({"if()", "{", "", "}else", "{", "", "}"}));
        zeile("btnSwitch", "switch", "switch .. case",
              zeilen({"switch($variable)", "{", "  case $wert: break;", "  case $wert: break;", "  default: break;",
                      "}"}));
        zeile("btnFor", "for", "for - Schleife", zeilen({"for(;;)", "{", "", "}"}));
        zeile("btnFori", "for(i)", "for - Schleife mit Parameter", zeilen({"for($i=1;$i<zahl;$i++)", "{", "", "}"}));
        zeile("btnForeach", "foreach", "foreach - Schleife",
              zeilen({"foreach($array as $key => $value)", "{", "", "}"}));
        zeile("btnWhile", "while", "while - Schleife", zeilen({"while($i<20)", "{", "", "}"}));
        zeile("btnDowhile", "do..while", "do .. while -Schleife", zeilen({"do {", "", "} while($i>0)"}));
    }
    void every_button_inserts_its_text()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, beschriftung);
        QFETCH(QString, tipp);
        QFETCH(QString, text);
        FrmHaupt *f = neues_dokument();
        // Opens the panel before the button is looked up, since the buttons are searched among the
        // code manager's children.
        f->code_manager();
        auto *b = f->codemanager()->findChild<QPushButton *>(knopf);
        QVERIFY(b);
        QCOMPARE(b->text(), beschriftung);
        QCOMPARE(b->toolTip(), tipp);
        // At the caret ...
        f->txtEdit->SetText(QStringLiteral("vorne hinten"));
        f->txtEdit->SetSelStart(6);
        b->click();
        QCOMPARE(f->txtEdit->Text(), QStringLiteral("vorne ") + text + QStringLiteral("hinten"));
        // ... and over a selection.
        f->txtEdit->SetSelectionRange({0, 0, 0, 5});
        b->click();
        // Checks the start alone first so a failure shows whether the selection was replaced at
        // all before the full comparison below.
        QCOMPARE(f->txtEdit->Text().left(text.size()), text);
        QCOMPARE(f->txtEdit->Text(), text + QStringLiteral(" ") + text + QStringLiteral("hinten"));
    }

    void the_buttons_sit_on_their_pages()
    {
        FrmHaupt *f = neues_dokument();
        int html = 0, code = 0;
        // Counts by page from the button table itself, independent of the panel's widgets, then
        // checks that the panel built one button per table entry.
        for (const einfuegeknoepfe::Knopf &k : einfuegeknoepfe::tabelle())
            ++(k.seite == einfuegeknoepfe::Seite::Html ? html : code);
        QCOMPARE(html, 32);
        QCOMPARE(code, 10);
        QCOMPARE(f->codemanager()->einfuegeknoepfe.size(), 42);
        // The META button's top-level window is the main window, so the panel is placed inside it
        // and not shown as a window of its own.
        QCOMPARE(f->codemanager()->findChild<QPushButton *>("btnMeta")->window(), f->window());
    }

    void whitespace_switches_on_then_off()
    {
        FrmHaupt *f = neues_dokument();
        QsciScintilla *sci = f->txtEdit->scintilla();
        // A new document starts with whitespace hidden; two clicks must switch both the flag and
        // the Scintilla visibility on and back off.
        QVERIFY(!f->whitespace_sichtbar);
        f->btnWhitespace->click();
        QVERIFY(f->whitespace_sichtbar);
        QCOMPARE(sci->whitespaceVisibility(), QsciScintilla::WsVisible);
        f->btnWhitespace->click();
        QVERIFY(!f->whitespace_sichtbar);
        QCOMPARE(sci->whitespaceVisibility(), QsciScintilla::WsInvisible);
    }

    void line_numbering_toggles_and_is_kept_in_the_settings_file()
    {
        FrmHaupt *f = neues_dokument();
        QCOMPARE(f->btnLineNumber->toolTip(), QStringLiteral("Zeilennummerierung ein aus"));
        // Starts from whatever state the settings hold, so the test works either way: two clicks
        // must restore it, a third must invert it.
        const bool vorher = f->txtEdit->LineNumbering();
        f->btnLineNumber->click();
        f->btnLineNumber->click();
        QCOMPARE(f->txtEdit->LineNumbering(), vorher);
        f->btnLineNumber->click();
        QCOMPARE(f->txtEdit->LineNumbering(), !vorher);
        // Closing this document and opening another must show the inverted state, so the switch
        // outlives the window that changed it.
        QVERIFY(f->schliessen());
        FrmHaupt *g = neues_dokument();
        QCOMPARE(g->txtEdit->LineNumbering(), !vorher);
    }

    void the_caret_commands_move_and_give_the_editor_the_focus()
    {
        FrmHaupt *f = neues_dokument();
        f->unterfenster()->activateWindow();
        // Offsets count CR LF as two: '{' is at 7, the four blanks at 10 to 13, 'b' at 14 and the
        // closing '}' at 18.
        f->txtEdit->SetText(QStringLiteral("if (a) {\r\n    b;\r\n}"));
        f->txtEdit->SetSelStart(7);
        // The button takes the focus before each click, so the focus checks prove that the command
        // hands it back to the editor's Scintilla widget.
        f->btnMatchBrace->setFocus();
        f->btnMatchBrace->click();
        QCOMPARE(f->txtEdit->SelStart(), 18);
        QCOMPARE(f->window()->focusWidget(), f->txtEdit->scintilla());
        // From offset 12 the indentation command must move the caret to 14, the first non-blank
        // character of the line.
        f->txtEdit->SetSelStart(12);  // in the indentation's first blanks
        f->btnIndentline->setFocus();
        f->btnIndentline->click();
        QCOMPARE(f->txtEdit->SelStart(), 14);
        QCOMPARE(f->window()->focusWidget(), f->txtEdit->scintilla());
    }
};

KORVANE_TEST_MAIN(TstEinfuegeknoepfe)
#include "tst_einfuegeknoepfe.moc"
