/*
 * Qt Test cases for the syntaxdateien functions and for syntax colouring in CodeEditor.
 * syntax_einlesen cuts the keyword section between two marker lines out of a syntax file, and its
 * line rules are checked row by row. Further tests cover listing user syntax files, choosing and
 * reapplying a user syntax, and the messages shown when none is chosen. They also check that the
 * three loadable languages register globally, and that every mode name colours keywords, comments
 * and strings apart from plain text. Colours are read back from Scintilla after a full colourise,
 * and the globals sprachmodus, ist_modus and ist_benutzersyntax are set and checked as side
 * effects.
 */
#include "testumgebung.h"

#include <Qsci/qsciscintilla.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "codetools/syntaxdateien.h"
#include "platform/codeeditor/codeeditor.h"
#include "shell/gemeinsam.h"
#include "shell/sprachmodus.h"

using namespace syntaxdateien;

namespace {

// The markers are matched case-sensitively, as the andere-schreibung row shows.
const QString kBeginn = QStringLiteral("##BEGIN#KEYWORDS##");
const QString kEnde = QStringLiteral("##END#KEYWORDS##");

// Colourises the whole document, with -1 meaning up to its end, so styles are current. It then
// reads the style at pos and that style's foreground colour.
QColor vordergrund_bei(CodeEditor &ed, int pos)
{
    QsciScintilla *sci = ed.scintilla();
    sci->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1L);
    const long stil = sci->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, pos);
    const long c = sci->SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, stil);
    // Scintilla packs colours with red in the lowest byte, so 0x0000FF is red 255.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

}  // namespace

class TstSyntaxdateien : public QObject {
    Q_OBJECT
private slots:
    void abschnitt_regeln_data()
    {
        // Each row gives a file's bytes and the expected section. The section starts with the
        // begin marker, uses LF endings, and ends without the end marker. A null string means that
        // no section was found.
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("wert");
        // Trace: 'c is dropped as a comment, "  If  " is trimmed to If, and the empty line stays
        // empty, giving marker\nIf\n\n.
        QTest::newRow("kommentar-blanks-leerzeile")
            << QStringLiteral("##BEGIN#KEYWORDS##\r\n'c\r\n  If  \r\n\r\n##END#KEYWORDS##\r\n")
            << QStringLiteral("##BEGIN#KEYWORDS##\nIf\n\n");
        QTest::newRow("nur-lf") << QStringLiteral("##BEGIN#KEYWORDS##\nA\n##END#KEYWORDS##\n")
                                << QStringLiteral("##BEGIN#KEYWORDS##\nA\n");
        // Spaces around a marker are ignored, and text after the end marker is not read.
        QTest::newRow("eingerueckte-marken") << QStringLiteral("  ##BEGIN#KEYWORDS##  \r\nA\r\n   ##END#KEYWORDS##\r\nB")
                                             << QStringLiteral("##BEGIN#KEYWORDS##\nA\n");
        QTest::newRow("andere-schreibung") << QStringLiteral("##begin#keywords##\r\nA\r\n##END#KEYWORDS##")
                                           << QString();
        // Only spaces are trimmed, so a marker preceded by a tab does not match.
        QTest::newRow("tab-ist-kein-blank") << QStringLiteral("\t##BEGIN#KEYWORDS##\r\nA\r\n##END#KEYWORDS##")
                                            << QString();
        QTest::newRow("tab-bleibt") << QStringLiteral("##BEGIN#KEYWORDS##\r\n \tA\t \r\n##END#KEYWORDS##")
                                    << QStringLiteral("##BEGIN#KEYWORDS##\n\tA\t\n");
        // Only an apostrophe in the first column drops a line. Indented, the line is kept after
        // trimming.
        QTest::newRow("eingerueckter-apostroph") << QStringLiteral("##BEGIN#KEYWORDS##\r\n 'x\r\n##END#KEYWORDS##")
                                                 << QStringLiteral("##BEGIN#KEYWORDS##\n'x\n");
        QTest::newRow("leerer-abschnitt") << QStringLiteral("x\r\n##BEGIN#KEYWORDS##\r\n##END#KEYWORDS##\r\n")
                                          << QStringLiteral("##BEGIN#KEYWORDS##\n");
        // Without an end marker, the section runs to the end of the file.
        QTest::newRow("ohne-ende") << QStringLiteral("##BEGIN#KEYWORDS##\r\nA\r\nB")
                                   << QStringLiteral("##BEGIN#KEYWORDS##\nA\nB\n");
        // A second begin marker inside the section is an ordinary line, and the first end marker
        // closes the section.
        QTest::newRow("zweiter-beginn-ist-zeile")
            << QStringLiteral("##BEGIN#KEYWORDS##\r\n##BEGIN#KEYWORDS##\r\n##END#KEYWORDS##\r\n##BEGIN#KEYWORDS##\r\nZ")
            << QStringLiteral("##BEGIN#KEYWORDS##\n##BEGIN#KEYWORDS##\n");
        QTest::newRow("ohne-marken") << QStringLiteral("Nur Text\r\n") << QString();
    }
    void abschnitt_regeln()
    {
        QFETCH(QString, datei);
        QFETCH(QString, wert);
        testumgebung::Programmordner ordner(false);
        // Written as Latin-1 bytes, exactly as the row's text shows them.
        ordner.schreiben(QStringLiteral("syntax/t.snx"), datei.toLatin1());
        QCOMPARE(syntax_einlesen(QStringLiteral("syntax/t.snx"), kBeginn, kEnde), wert);
    }

    void fehlende_datei_gibt_leer()
    {
        testumgebung::Programmordner ordner(false);
        // A missing file gives a null string, as a file without markers does.
        QCOMPARE(syntax_einlesen(QStringLiteral("syntax/fehlt.snx"), kBeginn, kEnde), QString());
    }

    void datei_ohne_marken_registriert_leere_sprache()
    {
        testumgebung::Programmordner ordner(false);
        ordner.schreiben(QStringLiteral("syntax/leer.snx"), "nichts\r\n");
        CodeEditor ed;
        // The language is named after the file without its .snx extension.
        QVERIFY(benutzersyntax_laden(&ed, QStringLiteral("leer.snx")));
        SyntaxDefinition d;
        QVERIFY(EditorGlobals().RegisteredSyntax(QStringLiteral("leer"), &d));
        SyntaxDefinition erwartet;
        // The empty language equals a default definition with only LeadingSwitch set.
        erwartet.LeadingSwitch = true;
        QCOMPARE(d, erwartet);
        QCOMPARE(ed.SyntaxLanguage(), QStringLiteral("leer"));
        QCOMPARE(sprachmodus, QStringLiteral("leer"));
    }

    void liste_ohne_die_drei_eingebauten()
    {
        testumgebung::Programmordner ordner(false);
        // php.snx, purebasic.snx and rapidq.snx are left out case-sensitively, so PHP5.snx and
        // RapidQ.snx stay listed. a.txt is ignored because only .snx files count.
        for (const char *n : {"php.snx", "PHP5.snx", "x.snx", "purebasic.snx", "rapidq.snx", "a.txt", "RapidQ.snx"})
            ordner.schreiben(QStringLiteral("syntax/") + QLatin1String(n), "");
        QCOMPARE(syntax_dateien(), (QStringList{QStringLiteral("PHP5.snx"), QStringLiteral("RapidQ.snx"),
                                                QStringLiteral("x.snx")}));
        QComboBox cbo;
        cbo.setEditable(true);
        syntax_dateien_einlesen(&cbo);
        // The combo box is refilled, not appended to, so its count stays 3.
        syntax_dateien_einlesen(&cbo);  // a refresh does not list the files twice
        QCOMPARE(cbo.count(), 3);
    }

    void meldungen_ohne_wahl()
    {
        testumgebung::Programmordner ordner(false);
        // Records the messages instead of showing them, so their texts and icons can be checked.
        testumgebung::SkriptDialoge dialoge;
        ist_modus("HTML") = true;
        CodeEditor ed;
        QLabel lbl(QStringLiteral("HTML"));
        QPushButton btn;
        // Each call fails and adds one message, in the order listed below.
        QVERIFY(!benutzersyntax_auswaehlen(&ed, QString(), &lbl, &btn));
        QVERIFY(!benutzersyntax_wieder(&ed, &btn, &lbl));
        QVERIFY(!syntax_benutzerdefiniert(&ed, QString(), &lbl));
        QCOMPARE(dialoge.texte(), (QStringList{QStringLiteral("Keine Syntaxdatei gewählt!"),
                                               QStringLiteral("Keine benutzerdefinierte Syntax eingestellt !"),
                                               QStringLiteral("Keine gültige Syntaxdatei!")}));
        for (const auto &m : dialoge.meldungen())
            QCOMPARE(m.symbol, dialoge::Symbol::Ausruf);
        // The failures leave the mode flags, the user-syntax flag and the label as they were.
        QVERIFY(ist_modus("HTML"));
        QVERIFY(!ist_benutzersyntax);
        QCOMPARE(lbl.text(), QStringLiteral("HTML"));
    }

    void benutzersyntax_waehlen_setzt_alles()
    {
        testumgebung::Programmordner ordner(false);
        ordner.schreiben(QStringLiteral("syntax/meine.snx"),
                         "##BEGIN#KEYWORDS##\r\nfoo\r\n##END#KEYWORDS##\r\n");
        // All three flags are set so the test can show that choosing a user syntax clears them.
        ist_modus("HTML") = ist_modus("XSLT") = ist_ohne_syntax = true;
        CodeEditor ed;
        QLabel lbl;
        QPushButton btn;
        QVERIFY(benutzersyntax_auswaehlen(&ed, QStringLiteral("meine.snx"), &lbl, &btn));
        // The file name without .snx becomes the global name, the language mode, the label and
        // button texts, and the editor's language.
        QCOMPARE(benutzersyntax_datei, QStringLiteral("meine"));
        QCOMPARE(sprachmodus, QStringLiteral("meine"));
        QCOMPARE(lbl.text(), QStringLiteral("meine"));
        QCOMPARE(btn.text(), QStringLiteral("meine"));
        QCOMPARE(ed.SyntaxLanguage(), QStringLiteral("meine"));
        QVERIFY(ist_benutzersyntax);
        QVERIFY(!ist_modus("HTML") && !ist_modus("XSLT") && !ist_ohne_syntax);

        // The language is registered globally, so a second editor can switch to it by name.
        CodeEditor zweiter;  // registered once, usable in every control
        zweiter.SetSyntaxLanguage(QStringLiteral("meine"));
        QCOMPARE(zweiter.SyntaxLanguage(), QStringLiteral("meine"));
        zweiter.SetText(QStringLiteral("foo bar"));
        // Position 0 is the keyword foo and position 4 is bar, which is not a keyword, so the two
        // colours must differ.
        QVERIFY(vordergrund_bei(zweiter, 0) != vordergrund_bei(zweiter, 4));

        lbl.clear();
        // Reapplying to another editor restores the label from the stored name.
        QVERIFY(benutzersyntax_wieder(&zweiter, &btn, &lbl));
        QCOMPARE(lbl.text(), QStringLiteral("meine"));
    }

    void eingebaute_lassen_sprachmodus()
    {
        testumgebung::Programmordner ordner;
        sprachmodus = QStringLiteral("HTML");
        CodeEditor ed;
        syntax_php5_laden(&ed);
        syntax_purebasic_laden(&ed);
        syntax_rapidq_laden(&ed);
        // Each loader sets the editor's language, so the last one, Rapid-Q, remains. sprachmodus
        // is not changed.
        QCOMPARE(ed.SyntaxLanguage(), QStringLiteral("Rapid-Q"));
        QCOMPARE(sprachmodus, QStringLiteral("HTML"));
        SyntaxDefinition d;
        QVERIFY(EditorGlobals().RegisteredSyntax(QStringLiteral("PureBasic"), &d));
        QVERIFY(d.Keywords.startsWith(QStringLiteral("##BEGIN#KEYWORDS##\n")));
        // The PureBasic definition starts with the marker line and lists EndIf as a keyword or as
        // a closing bracket.
        QVERIFY(d.Keywords.contains(QStringLiteral("\nEndIf\n")) || d.CloseBracket.contains(QStringLiteral("\nEndIf\n")));
    }

    // Every mode name colours: keyword, comment and string of a small sample in three
    // colours, none of them the colour of plain text.
    void jeder_modus_faerbt_data()
    {
        // Columns are the mode name, a sample text, and the substrings of its keyword, comment and
        // string.
        QTest::addColumn<QString>("modus");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("wort");
        QTest::addColumn<QString>("kommentar");
        QTest::addColumn<QString>("zeichenkette");
        const QString html = QStringLiteral("<p>x</p><script>var x = \"s\"; // c\n</script>");
        const QString xml = QStringLiteral("<a b=\"s\"><!-- c --></a>");
        // The row's name is the mode name.
        auto zeile = [](const char *modus, const QString &text, const char *w, const char *k, const char *z) {
            QTest::newRow(modus) << QString::fromLatin1(modus) << text << QString::fromLatin1(w)
                                 << QString::fromLatin1(k) << QString::fromLatin1(z);
        };
        zeile("HTML", html, "var", "// c", "\"s\"");
        zeile("XHTML", html, "var", "// c", "\"s\"");
        zeile("CFML", QStringLiteral("<cfset a=1><script>var y = 's';</script><!-- c -->"), "var", "<!-- c", "'s'");
        for (const char *m : {"XML", "VoiceXML", "Web.Config", "WML", "XSD", "XSL", "XSLT"})
            zeile(m, xml, "a", "<!-- c", "\"s\"");
        zeile("Java", QStringLiteral("int x = \"s\"; // c"), "int", "// c", "\"s\"");
        zeile("C/C++", QStringLiteral("int x = \"s\"; // c"), "int", "// c", "\"s\"");
        zeile("C#", QStringLiteral("int x = \"s\"; // c"), "int", "// c", "\"s\"");
        zeile("JavaScript", QStringLiteral("var x = \"s\"; // c"), "var", "// c", "\"s\"");
        zeile("ActionScript", QStringLiteral("var x = \"s\"; // c"), "var", "// c", "\"s\"");
        zeile("Pascal", QStringLiteral("begin x := 'a'; { c } end"), "begin", "{ c }", "'a'");
        zeile("SQL", QStringLiteral("SELECT 'a' FROM t -- c"), "SELECT", "-- c", "'a'");
        zeile("PHP", QStringLiteral("<?php echo \"s\"; // c\n?>"), "echo", "// c", "\"s\"");
        zeile("PHP5", QStringLiteral("<?php echo \"s\"; // c\n?>"), "echo", "// c", "\"s\"");
        zeile("PureBasic", QStringLiteral("If x = \"s\" ; c\nEndIf"), "If", "; c", "\"s\"");
        zeile("Rapid-Q", QStringLiteral("DIM x AS STRING\nx = \"s\" ' c"), "DIM", "' c", "\"s\"");
        zeile("Basic", QStringLiteral("Dim x ' c\nx = \"s\""), "Dim", "' c", "\"s\"");
        zeile("VB.NET", QStringLiteral("Dim x As Integer ' c\nx = \"s\""), "Dim", "' c", "\"s\"");
        zeile("VBScript", QStringLiteral("Dim x ' c\nx = \"s\""), "Dim", "' c", "\"s\"");
        zeile("ASP", QStringLiteral("<% Dim x ' c\nx = \"s\" %>"), "Dim", "' c", "\"s\"");
        zeile("ASP.NET(VB.NET)", QStringLiteral("<% Dim x As Integer ' c\nx = \"s\" %>"), "Integer", "' c", "\"s\"");
        zeile("ASP.NET(C#)", QStringLiteral("<% int x = 1; // c\nstring s = \"s\"; %>"), "int", "// c", "\"s\"");
        zeile("JSP", QStringLiteral("<% int x = 1; // c\nString s = \"s\"; %>"), "int", "// c", "\"s\"");
        zeile("CSS", QStringLiteral("a { color: red; } /* c */ b { content: \"s\"; }"), "color", "/* c", "\"s\"");
        zeile("Perl", QStringLiteral("my $x = \"s\"; # c"), "my", "# c", "\"s\"");
        zeile("Debug_Log", QStringLiteral("ERROR \"s\" bei x\n# c"), "ERROR", "# c", "\"s\"");
        zeile("VRML", QStringLiteral("Transform { url \"s\" } # c"), "Transform", "# c", "\"s\"");
    }
    void jeder_modus_faerbt()
    {
        QFETCH(QString, modus);
        QFETCH(QString, text);
        QFETCH(QString, wort);
        QFETCH(QString, kommentar);
        QFETCH(QString, zeichenkette);
        testumgebung::Programmordner ordner;
        CodeEditor ed;
        syntax_php5_laden(&ed);
        syntax_purebasic_laden(&ed);
        syntax_rapidq_laden(&ed);
        ed.SetSyntaxLanguage(modus);
        QCOMPARE(ed.SyntaxLanguage(), modus);
        ed.SetText(text);
        // Colours are sampled one character into each token. In "int x = \"s\"; // c", the comment
        // starts at 13, so the sample is at 14.
        const QColor w = vordergrund_bei(ed, int(text.indexOf(wort)) + 1);
        const QColor k = vordergrund_bei(ed, int(text.indexOf(kommentar)) + 1);
        const QColor z = vordergrund_bei(ed, int(text.indexOf(zeichenkette)) + 1);
        const QColor normal(Qt::black);  // colour 4 of the control's own scheme
        // On failure the message prints the three colour names.
        QVERIFY2(w != k && k != z && w != z,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(w.name(), k.name(), z.name())));
        QVERIFY2(w != normal && k != normal && z != normal, qPrintable(QStringLiteral("%1 %2 %3").arg(w.name(), k.name(), z.name())));
    }

    // Cases the shipped files and the embedded languages must get right: the colour of one
    // token is the colour number of its category.
    void token_hat_seine_farbe_data()
    {
        // farbnummer indexes the editor's own colour table. The expected colour is unpacked with
        // red in the low byte, as in vordergrund_bei.
        QTest::addColumn<QString>("modus");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("farbnummer");
        QTest::newRow("php5-apostroph-string") << QStringLiteral("PHP5") << QStringLiteral("$a = 'Welt';")
                                               << QStringLiteral("'Welt'") << 16;
        QTest::newRow("rapidq-rem-klein") << QStringLiteral("Rapid-Q") << QStringLiteral("x = 1\nrem Notiz")
                                          << QStringLiteral("Notiz") << 14;
        QTest::newRow("rapidq-dword") << QStringLiteral("Rapid-Q") << QStringLiteral("DIM n AS DWORD")
                                      << QStringLiteral("DWORD") << 8;
        QTest::newRow("php-private") << QStringLiteral("PHP") << QStringLiteral("<?php private $x; ?>")
                                     << QStringLiteral("private") << 8;
        QTest::newRow("html-php-try") << QStringLiteral("HTML") << QStringLiteral("<p><?php try { } ?></p>")
                                      << QStringLiteral("try") << 8;
    }
    void token_hat_seine_farbe()
    {
        QFETCH(QString, modus);
        QFETCH(QString, text);
        QFETCH(QString, token);
        QFETCH(int, farbnummer);
        testumgebung::Programmordner ordner;
        CodeEditor ed;
        // PureBasic is not loaded here, because no row uses it.
        syntax_php5_laden(&ed);
        syntax_rapidq_laden(&ed);
        ed.SetSyntaxLanguage(modus);
        ed.SetText(text);
        const quint32 c = ed.GetColorAt(farbnummer);
        const QColor erwartet(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
        QCOMPARE(vordergrund_bei(ed, int(text.indexOf(token)) + 1), erwartet);
    }

    void dokumentanfang_ist_gefaerbt()
    {
        CodeEditor ed;
        ed.SetSyntaxLanguage(QStringLiteral("HTML"));
        ed.SetText(QStringLiteral("<html>\n<p>x</p>"));
        // Position 0 is the first '<' and position 8 lies inside the second tag. Equal colours
        // show that styling reaches the document's first character.
        QCOMPARE(vordergrund_bei(ed, 0), vordergrund_bei(ed, 8));
    }

    void die_33_namen_sind_bekannt()
    {
        testumgebung::Programmordner ordner;
        CodeEditor ed;
        syntax_php5_laden(&ed);
        syntax_purebasic_laden(&ed);
        syntax_rapidq_laden(&ed);
        QStringList namen = CodeEditor::BuiltInLanguages();
        namen << QStringLiteral("PHP5") << QStringLiteral("PureBasic") << QStringLiteral("Rapid-Q");
        // BuiltInLanguages gives 30 names, and the three loaded languages make 33.
        QCOMPARE(namen.size(), 33);
        for (const QString &n : std::as_const(namen)) {
            // Switching to Text first makes every switch a real change before the name is read
            // back.
            ed.SetSyntaxLanguage(QStringLiteral("Text"));
            ed.SetSyntaxLanguage(n);
            QCOMPARE(ed.SyntaxLanguage(), n);
        }
    }

    void text_und_leer_faerben_nichts_data()
    {
        QTest::addColumn<QString>("modus");
        QTest::newRow("Text") << QStringLiteral("Text");
        QTest::newRow("leer") << QString();
    }
    void text_und_leer_faerben_nichts()
    {
        QFETCH(QString, modus);
        CodeEditor ed;
        // Starting from HTML shows that switching away clears the colouring.
        ed.SetSyntaxLanguage(QStringLiteral("HTML"));
        ed.SetSyntaxLanguage(modus);
        const QString text = QStringLiteral("<p a=\"s\"><!-- c --></p> int // x");
        ed.SetText(text);
        const QColor erste = vordergrund_bei(ed, 0);
        // Every position must have the colour of the first one, including tags, the string, the
        // comment and int.
        for (int i = 0; i < text.size(); ++i)
            QCOMPARE(vordergrund_bei(ed, i), erste);
    }
};

KORVANE_TEST_MAIN(TstSyntaxdateien)
#include "tst_syntaxdateien.moc"
