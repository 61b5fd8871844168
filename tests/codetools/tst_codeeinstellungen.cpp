/*
 * Tests for writing a code editor's settings to code.cfg in a temporary program folder and for
 * reading them back. The file holds 44 lines, each ended by CR LF: the colours in a fixed order,
 * then the flags and numbers, the font and the language. The tests cover a full round trip, a
 * missing file, a short file, lines that cannot be read, a comma decimal and truth words, and
 * writes that fail without touching the old file.
 */
#include "testumgebung.h"

#include <QFile>

#include "codetools/codeeinstellungen.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/programmordner.h"

using namespace codeeinstellungen;

namespace {

QStringList zeilen_der_datei(const testumgebung::Programmordner &o)
{
    const QByteArray b = o.lesen(QStringLiteral("code.cfg"));
    // The split at CR LF leaves an empty piece after the final break; dropping it turns 44 ended
    // lines into 44 entries.
    QStringList z = QString::fromUtf8(b).split(QStringLiteral("\r\n"));
    if (!z.isEmpty() && z.last().isEmpty())
        z.removeLast();
    return z;
}

}  // namespace

class TstCodeeinstellungen : public QObject {
    Q_OBJECT
private slots:
    void rundreise_aller_44_werte()
    {
        testumgebung::Programmordner o(false);
        CodeEditor a;
        for (int i = 0; i < CodeEditor::ColorCount; ++i)
            a.SetColorAt(i, i == 7 ? 0xFFFFFFFFu : quint32(0x030201 * (i + 1)));
        a.SetSelBounds(false);
        a.SetLineNumbering(true);
        a.SetLineToolTips(true);
        a.SetLineNumberStyle(16);
        a.SetLineNumberStart(5);
        a.SetDisplayLeftMargin(true);
        EditorFont f;
        f.Name = QStringLiteral("DejaVu Sans Mono");
        f.Size = 11.5;
        f.Bold = f.Italic = f.Strikethrough = f.Underline = true;
        a.SetFont(f);
        a.SetSyntaxLanguage(QStringLiteral("Perl"));
        QVERIFY(code_einstellungen_speichern(&a));

        const QByteArray bytes = o.lesen(QStringLiteral("code.cfg"));
        QCOMPARE(bytes.count("\r\n"), 44);
        QVERIFY(bytes.endsWith("\r\n"));
        const QStringList z = zeilen_der_datei(o);
        QCOMPARE(z.size(), 44);
        QCOMPARE(z.at(0), QString::number(0x030201 * 15));  // line 1 is colour 14
        QCOMPARE(z.at(30), QString::number(0x030201));        // line 31 is colour 0
        QCOMPARE(z.at(12), QStringLiteral("-1"));              // line 13 is colour 7
        QCOMPARE(z.mid(31, 6), (QStringList{"False", "True", "True", "16", "5", "True"}));
        QCOMPARE(z.at(39), QStringLiteral("11.5"));
        QCOMPARE(z.at(42), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(z.at(43), QStringLiteral("Perl"));

        CodeEditor b;
        // A second editor filled from the file must match the first in every value, the colour
        // 0xFFFFFFFF included.
        code_einstellungen_setzen(&b);
        for (int i = 0; i < CodeEditor::ColorCount; ++i)
            QCOMPARE(b.GetColorAt(i), a.GetColorAt(i));
        QCOMPARE(b.SelBounds(), false);
        QCOMPARE(b.LineNumbering(), true);
        QCOMPARE(b.LineToolTips(), true);
        QCOMPARE(b.LineNumberStyle(), 16L);
        QCOMPARE(b.LineNumberStart(), 5L);
        QCOMPARE(b.DisplayLeftMargin(), true);
        QCOMPARE(b.Font(), f);
        QCOMPARE(b.SyntaxLanguage(), QStringLiteral("Perl"));
    }

    void ohne_datei_wird_alles_null()
    {
        testumgebung::Programmordner o(false);
        CodeEditor ed;
        ed.SetLineNumbering(true);
        ed.SetSyntaxLanguage(QStringLiteral("HTML"));
        const EditorFont vorher = ed.Font();
        // Without code.cfg every line reads as empty. Colours and flags become 0 and false, and
        // the language empty. A value that empty cannot express keeps what the editor had: the
        // style stays 10, and the font name and size stay unchanged.
        code_einstellungen_setzen(&ed);
        for (int i = 0; i < CodeEditor::ColorCount; ++i)
            QCOMPARE(ed.GetColorAt(i), 0u);
        QVERIFY(!ed.LineNumbering() && !ed.SelBounds() && !ed.LineToolTips() && !ed.DisplayLeftMargin());
        QCOMPARE(ed.LineNumberStyle(), 10L);  // 0 is no number base: refused
        QCOMPARE(ed.LineNumberStart(), 0L);
        QCOMPARE(ed.Font().Name, vorher.Name);  // "" refused
        QCOMPARE(ed.Font().Size, vorher.Size);  // empty size refused
        QVERIFY(!ed.Font().Bold);
        QCOMPARE(ed.SyntaxLanguage(), QString());
        // Saving afterwards still writes all 44 lines, now "0" for the colours and "False" for the
        // flags.
        QVERIFY(code_einstellungen_speichern(&ed));
        const QStringList z = zeilen_der_datei(o);
        QCOMPARE(z.size(), 44);
        QCOMPARE(z.at(0), QStringLiteral("0"));
        QCOMPARE(z.at(31), QStringLiteral("False"));
    }

    void kurze_datei_und_unlesbare_zeilen()
    {
        testumgebung::Programmordner o(false);
        QByteArray zehn;
        for (int i = 1; i <= 10; ++i)
            zehn += (i == 1 ? QByteArray(" 255 ") : QByteArray::number(i)) + "\r\n";
        o.schreiben(QStringLiteral("code.cfg"), zehn);
        CodeEditor ed;
        ed.SetColorAt(6, 12345);
        code_einstellungen_setzen(&ed);
        const int reihe[10] = {14, 2, 3, 15, 28, 30, 8, 9, 1, 26};
        QCOMPARE(ed.GetColorAt(14), 255u);
        for (int i = 1; i < 10; ++i)
            QCOMPARE(ed.GetColorAt(reihe[i]), quint32(i + 1));
        QCOMPARE(ed.GetColorAt(6), 0u);  // line 12 missing: empty, so 0
        QVERIFY(code_einstellungen_speichern(&ed));
        QCOMPARE(zeilen_der_datei(o).at(0), QStringLiteral("255"));

        // A word in a colour line leaves that colour as it was.
        QStringList z = codeeinstellungen::zeilen(&ed);
        z[1] = QStringLiteral("rot");
        z[31] = QStringLiteral("vielleicht");
        ed.SetColorAt(2, 77);
        ed.SetSelBounds(true);
        codeeinstellungen::anwenden(&ed, z);
        QCOMPARE(ed.GetColorAt(2), 77u);
        QVERIFY(ed.SelBounds());
    }

    void schriftgroesse_mit_komma_und_wahrheitswoerter()
    {
        CodeEditor ed;
        QStringList z = codeeinstellungen::zeilen(&ed);
        // Index 39 is the size, 37 bold and 38 italic; "10,5" with a comma, "true" and "Wahr" are
        // all accepted.
        z[39] = QStringLiteral("10,5");
        z[37] = QStringLiteral("true");
        z[38] = QStringLiteral("Wahr");
        codeeinstellungen::anwenden(&ed, z);
        QCOMPARE(ed.Font().Size, 10.5);
        QVERIFY(ed.Font().Bold && ed.Font().Italic);
    }

    void fehlgeschlagenes_schreiben_laesst_alte_datei()
    {
        testumgebung::Programmordner o(false);
        o.schreiben(QStringLiteral("code.cfg/sperre"), "x");  // code.cfg is a folder: no write
        CodeEditor ed;
        QVERIFY(!code_einstellungen_speichern(&ed));
    }

    // code.cfg on a full disk: the save fails and the old file keeps its bytes.
    void voller_datentraeger_laesst_alte_datei()
    {
        // KleinesDateisystem gives a small file system that fuellen fills up; where it cannot be
        // set up the test is skipped with its reason.
        testumgebung::KleinesDateisystem fs;
        if (!fs.bereit())
            QSKIP(qPrintable(fs.grund()));
        testumgebung::Programmordner o(false);
        programmordner::setzen(fs.ordner());
        CodeEditor ed;
        // The first save into the small file system must succeed, so that there are old bytes to
        // protect.
        QVERIFY(code_einstellungen_speichern(&ed));
        QFile f(fs.pfad(QStringLiteral("code.cfg")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray alt = f.readAll();
        f.close();
        fs.fuellen();
        EditorFont schrift = ed.Font();
        schrift.Name = QStringLiteral("Eine andere Schrift");
        ed.SetFont(schrift);
        const bool gespeichert = code_einstellungen_speichern(&ed);
        // The program folder is set back before the checks, so that a failing QVERIFY does not
        // leave it pointing into the small file system.
        programmordner::setzen(o.ordner());
        QVERIFY(!gespeichert);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), alt);
    }
};

KORVANE_TEST_MAIN(TstCodeeinstellungen)
#include "tst_codeeinstellungen.moc"
