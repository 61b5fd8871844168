/*
 * Draws an HTML, a PHP and a PureBasic sample side by side in three code editors, then checks that
 * the grabbed window holds pixels near the colours each editor's own colour table gives for
 * several kinds of text. Every editor is set up the same way, with the settings and all three
 * syntax files, and differs only in its language and text. After the window is exposed and
 * colouring is forced, the whole window is grabbed once for the shared checks. Each editor is then
 * grabbed alone, so a colour missing from one language alone is still caught.
 */
#include "testumgebung.h"

#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QScreen>

#include "codetools/codeeinstellungen.h"
#include "codetools/syntaxdateien.h"
#include "platform/codeeditor/codeeditor.h"

// Three documents on screen with the shipped settings: the picture must show keywords,
// strings, comments and tags in their own colours. The picture is kept as
// codeeditor_farben.png in the temporary folder, to look at.
namespace {

// Unpacks a colour with red in the lowest byte, green in the next and blue in the third, as
// GetColorAt returns it; for example 0x0080FF gives red 255, green 128 and blue 0.
QColor rgb(quint32 bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

// Pixels close to the colour (text is drawn smoothed, so its core pixels only come near).
int pixel_nahe(const QImage &bild, const QColor &farbe)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) {
        // Reading each row as QRgb needs a 32-bit format, which is why both callers convert to
        // Format_RGB32 before counting.
        const auto *zeile = reinterpret_cast<const QRgb *>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = zeile[x];
            // A pixel counts when the summed absolute difference of its three channels stays below
            // 60; for example (200, 10, 10) against (220, 0, 0) gives 20 + 10 + 10 = 40, so it
            // counts.
            if (qAbs(qRed(p) - farbe.red()) + qAbs(qGreen(p) - farbe.green()) + qAbs(qBlue(p) - farbe.blue()) < 60)
                ++n;
        }
    }
    return n;
}

}  // namespace

class TstFarbbild : public QObject {
    Q_OBJECT
private slots:
    void drei_dokumente_in_farbe()
    {
        testumgebung::Programmordner ordner;
        QWidget fenster;
        auto *layout = new QHBoxLayout(&fenster);
        const QString html = QStringLiteral(
            "<!DOCTYPE html>\n<html>\n<head>\n<title>Test &amp; Probe</title>\n"
            "<style>\nbody { color: red; }\n</style>\n"
            "<script type=\"text/javascript\">\n// Kommentar im Skript\nfunction gruss(name) {\n"
            "  var text = \"Hallo \" + name;\n  return text;\n}\n</script>\n</head>\n"
            "<body class=\"haupt\">\n<!-- ein Kommentar -->\n<p align=\"center\">Absatz</p>\n</body>\n</html>\n");
        const QString php = QStringLiteral(
            "<html>\n<body>\n<?php\n// Zeilenkommentar\n/* Block\n   Kommentar */\n"
            "function summe($a, $b) {\n  return $a + $b;\n}\n"
            "echo \"Summe: \" . summe(1, 2);\nif (isset($_GET['x'])) {\n  print 'ja';\n}\n?>\n</body>\n</html>\n");
        const QString purebasic = QStringLiteral(
            "; PureBasic-Beispiel\nProcedure.i Summe(a.i, b.i)\n  ProcedureReturn a + b\nEndProcedure\n\n"
            "If OpenWindow(0, 100, 100, 200, 80, \"Fenster\", #PB_Window_SystemMenu)\n"
            "  Repeat\n  Until WaitWindowEvent() = #PB_Event_CloseWindow\nEndIf\n"
            "Debug Str(Summe(1, 2)) ; Ausgabe\n");
        QList<CodeEditor *> editoren;
        for (const auto &[sprache, text] : {std::pair{QStringLiteral("HTML"), html}, std::pair{QStringLiteral("PHP"), php},
                                           std::pair{QStringLiteral("PureBasic"), purebasic}}) {
            auto *ed = new CodeEditor(&fenster);
            // Every editor loads all three syntax files, so SetSyntaxLanguage can pick any of the
            // three names; the compare below proves the name was taken.
            codeeinstellungen::code_einstellungen_setzen(ed);
            syntaxdateien::syntax_php5_laden(ed);
            syntaxdateien::syntax_purebasic_laden(ed);
            syntaxdateien::syntax_rapidq_laden(ed);
            ed->SetSyntaxLanguage(sprache);
            QCOMPARE(ed->SyntaxLanguage(), sprache);
            ed->SetText(text);
            layout->addWidget(ed);
            editoren << ed;
        }
        fenster.resize(1500, 520);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        // Coloured now rather than when painting gets round to it.
        for (CodeEditor *ed : editoren)
            ed->ColourPending();
        const QImage bild = fenster.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString pfad = QDir::temp().filePath(QStringLiteral("codeeditor_farben.png"));
        bild.save(pfad);
        qInfo("Bild: %s", qPrintable(pfad));

        // The colours come from the first editor's table but are counted over the whole picture,
        // so each one needs more than 20 near pixels anywhere across the three documents.
        const CodeEditor *ed = editoren.first();
        struct Pruefung {
            const char *was;
            int farbnummer;
        };
        for (const Pruefung &p : {Pruefung{"Schlüsselwort", 8}, Pruefung{"Zeichenkette", 16}, Pruefung{"Kommentar", 14},
                                  Pruefung{"Tag-Name", 22}, Pruefung{"Attribut", 24}, Pruefung{"Zeilennummer", 26}}) {
            const QColor farbe = rgb(ed->GetColorAt(p.farbnummer));
            QVERIFY2(pixel_nahe(bild, farbe) > 20, p.was);
        }
        // Each document on its own shows keywords, strings and comments in their colours.
        for (CodeEditor *e : std::as_const(editoren)) {
            const QImage teil = e->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // 8, 14 and 16 are the slots checked above as keyword, comment and string; each editor
            // on its own needs more than 10 near pixels of each.
            for (int nummer : {8, 14, 16})
                QVERIFY2(pixel_nahe(teil, rgb(e->GetColorAt(nummer))) > 10,
                         qPrintable(e->SyntaxLanguage() + QStringLiteral(" %1").arg(nummer)));
        }
    }
};

KORVANE_TEST_MAIN(TstFarbbild)
#include "tst_farbbild.moc"
