#include "testumgebung.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QFontMetricsF>

#include <Qsci/qsciscintilla.h>

#include "platform/codeeditor/codeeditor.h"
#include "platform/codeeditor/lexer/stilbloecke.h"
#include "kontextmenue.h"
#include "stilfarben.h"

namespace {

// A file of these bytes in the folder; its path.
QString datei(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString pfad = dir.filePath(name);
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return pfad;
}

QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using S = QsciScintillaBase;

using stilfarben::bytes;
using stilfarben::farben;

// The style-block colours of the bytes, coloured whole and afresh in an editor of its own.
QByteArray frisch_gefaerbt(const QByteArray &text)
{
    CodeEditor frisch;
    frisch.SetSyntaxLanguage(QStringLiteral("HTML"));
    frisch.scintilla()->SendScintilla(S::SCI_SETTEXT, text.constData());
    frisch.ColourPending();
    return farben(frisch.scintilla(), 0, long(frisch.scintilla()->SendScintilla(S::SCI_GETLENGTH)));
}

// Where two colourings first part, and the text there, so that a failure reads.
QString erster_unterschied(const QByteArray &ist, const QByteArray &soll, const QByteArray &text, long ab)
{
    qsizetype i = 0;
    while (i < ist.size() && i < soll.size() && ist[i] == soll[i])
        ++i;
    if (i == ist.size() && i == soll.size())
        return QString();
    return QStringLiteral("from byte %1 on: %2, afresh %3, at \"%4\"")
        .arg(ab + i)
        .arg(i < ist.size() ? int(ist[i]) : -1)
        .arg(i < soll.size() ? int(soll[i]) : -1)
        .arg(QString::fromUtf8(text.mid(ab + i, 40)));
}

}  // namespace

class TstCodeEditor : public QObject {
    Q_OBJECT
private slots:
    void text_bleibt_wie_er_ist()
    {
        CodeEditor ed;
        const QString text = QStringLiteral("a\r\nb\nc\rä\u20AC\r\n");
        ed.SetText(text);
        QCOMPARE(ed.Text(), text);
        QCOMPARE(ed.LineTotal(), 5);
    }

    void seltext_ersetzt_oder_fuegt_ein()
    {
        CodeEditor ed;
        ed.SetText(QStringLiteral("Hallo Welt"));
        ed.SetSelStart(5);
        ed.SetSelText(QStringLiteral(","));
        QCOMPARE(ed.Text(), QStringLiteral("Hallo, Welt"));
        QCOMPARE(ed.SelStart(), 6);
        ed.SetSelectionRange({0, 7, 0, 11});
        QCOMPARE(ed.SelText(), QStringLiteral("Welt"));
        ed.SetSelText(QStringLiteral("Äther"));
        QCOMPARE(ed.Text(), QStringLiteral("Hallo, Äther"));
        QCOMPARE(ed.SelText(), QString());
    }

    void selstart_zaehlt_zeichen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("rest");
        QTest::newRow("umlaut-und-crlf") << QStringLiteral("äb\r\nc") << 4 << QStringLiteral("c");
        QTest::newRow("euro") << QStringLiteral("€€x") << 2 << QStringLiteral("x");
        QTest::newRow("am-ende") << QStringLiteral("ab") << 2 << QString();
        QTest::newRow("hinter-dem-ende") << QStringLiteral("ab") << 99 << QString();
        QTest::newRow("zweite-zeile") << QStringLiteral("öö\nüü\nxy") << 7 << QStringLiteral("y");
    }
    void selstart_zaehlt_zeichen()
    {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(QString, rest);
        CodeEditor ed;
        ed.SetText(text);
        ed.SetSelStart(offset);
        QCOMPARE(ed.SelStart(), qMin(offset, int(text.size())));
        QCOMPARE(ed.Text().mid(ed.SelStart()), rest);
    }

    void zeilenpuffer_liest_zeilen()
    {
        CodeEditor ed;
        ed.SetText(QStringLiteral("a\r\nb\r\n"));
        QCOMPARE(ed.LineTotal(), 3);
        ed.RunEditorCommand(cmdGoToLine, 1);
        ed.RunEditorCommand(cmdSelectLine);
        QCOMPARE(ed.SelText(), QStringLiteral("b"));
        ed.RunEditorCommand(cmdGoToLine, 2);
        ed.RunEditorCommand(cmdSelectLine);
        QCOMPARE(ed.SelText(), QString());
        // Several at once, the same; lines past either end left out.
        ed.SetText(QStringLiteral("a\r\nb\rc\n\n\u00E4"));
        QCOMPARE(ed.Lines(0, 9), (QStringList{"a", "b", "c", "", "\u00E4"}));
        QCOMPARE(ed.Lines(1, 2), (QStringList{"b", "c"}));
        QCOMPARE(ed.Lines(-3, 0), QStringList{"a"});
    }

    void laden_ist_keine_aenderung()
    {
        QTemporaryDir dir;
        const QString pfad = datei(dir, QStringLiteral("a.txt"), "eins\r\nzwei");
        CodeEditor ed;
        QSignalSpy change(&ed, &CodeEditor::Change);
        QVERIFY(ed.LoadFromFile(pfad));
        QCOMPARE(change.count(), 0);
        QVERIFY(!ed.IsModified());
        QVERIFY(!ed.CanUndo());
        // Edits after the load are kept for undo again, back to the loaded text.
        ed.SetSelStart(4);
        ed.SetSelText(QStringLiteral("!"));
        QVERIFY(ed.CanUndo());
        ed.UndoEdit();
        QCOMPARE(ed.Text(), QStringLiteral("eins\r\nzwei"));
        QVERIFY(!ed.CanUndo());
        ed.SetText(QStringLiteral("x"));
        QVERIFY(change.count() > 0);
        QVERIFY(!ed.LoadFromFile(dir.filePath(QStringLiteral("fehlt.txt"))));
        QCOMPARE(ed.Text(), QStringLiteral("x"));
        // A file loaded into a control scrolled down shows from its first line.
        ed.resize(400, 300);
        ed.show();
        ed.SetText(QString(500, u'\n'));
        ed.scintilla()->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, 300L);
        QCOMPARE(ed.scintilla()->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE), 300L);
        QVERIFY(ed.LoadFromFile(datei(dir, QStringLiteral("lang.txt"), QByteArray(600, '\n'))));
        QCOMPARE(ed.scintilla()->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE), 0L);
    }

    // The control loads regular files only: a FIFO (which would hold the load until some
    // writer came) and a device behind a link are refused at once, the text left as it was.
    void laedt_nur_regulaere_dateien_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to /dev/null") << "null";
    }
    void laedt_nur_regulaere_dateien()
    {
        QFETCH(QString, art);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("x.html"));
        if (art == QLatin1String("fifo"))
            QVERIFY(::mkfifo(QFile::encodeName(pfad).constData(), 0600) == 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), pfad));
        // A load that waits on the FIFO is let go by opening its other end, so that the
        // fault fails the test instead of holding it.
        std::atomic<bool> fertig = false;
        std::thread loslassen([&] {
            for (int i = 0; i < 200 && !fertig; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            while (!fertig) {
                const int schreiber = ::open(QFile::encodeName(pfad).constData(), O_WRONLY | O_NONBLOCK);
                if (schreiber >= 0)
                    ::close(schreiber);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
        CodeEditor ed;
        ed.SetText(QStringLiteral("bleibt"));
        const bool geladen = ed.LoadFromFile(pfad);
        fertig = true;
        loslassen.join();
        QVERIFY(!geladen);
        QCOMPARE(ed.Text(), QStringLiteral("bleibt"));
    }

    // A new line takes the line end the file begins with; one without any takes CR LF.
    void neue_zeile_wie_in_der_datei_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("ende");
        QTest::newRow("lf") << QByteArray("a\nb") << QStringLiteral("\n");
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringLiteral("\r\n");
        QTest::newRow("cr") << QByteArray("a\rb") << QStringLiteral("\r");
        QTest::newRow("ohne") << QByteArray("ab") << QStringLiteral("\r\n");
        QTest::newRow("lf-dann-cr") << QByteArray("a\nb\rc\r\n") << QStringLiteral("\n");
        QTest::newRow("cr-dann-crlf") << QByteArray("a\rb\r\n") << QStringLiteral("\r");
        QTest::newRow("nur-cr-am-ende") << QByteArray("ab\r") << QStringLiteral("\r");
    }
    void neue_zeile_wie_in_der_datei()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, ende);
        QTemporaryDir dir;
        CodeEditor ed;
        QVERIFY(ed.LoadFromFile(datei(dir, QStringLiteral("z.txt"), bytes)));
        ed.scintilla()->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
        ed.scintilla()->SendScintilla(QsciScintillaBase::SCI_NEWLINE);
        QVERIFY2(ed.Text().endsWith(ende), qPrintable(ed.Text().toUtf8().toHex()));
        QCOMPARE(ed.Text().size(), textdatei::dekodieren(bytes).size() + ende.size());
    }

    void speichern_byte_genau_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("cp1252") << QByteArray("\xE4\x80\x81\r\nZeile \x9D\xFF");
        QTest::newRow("utf8") << QByteArray("Gr\xC3\xBC\xC3\x9F" "e\nx\xE2\x82\xAC");
        QTest::newRow("utf8-bom") << QByteArray("\xEF\xBB\xBF" "a\r\n");
        QTest::newRow("zwei-bom") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "a\r\n");
        QTest::newRow("bom-als-text") << QByteArray("\xEF\xBB\xBF" "a");
        QTest::newRow("bom-mitten") << QByteArray("a\xEF\xBB\xBF");
        QTest::newRow("drei-bom") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF");
        QTest::newRow("nul") << QByteArray("a\0b", 3);
        QTest::newRow("vier-byte-utf8") << QByteArray("x\xF0\x9F\x98\x80y");
        QTest::newRow("ueberlang") << QByteArray("\xC0\xAF");
        QTest::newRow("surrogat") << QByteArray("\xED\xA0\x80");
        QTest::newRow("abgeschnitten") << QByteArray("ab\xE2\x82");
        QTest::newRow("jenseits-10ffff") << QByteArray("\xF4\x90\x80\x80");
        QTest::newRow("leer") << QByteArray();
        QTest::newRow("ein-byte") << QByteArray("\xE4");
        QTest::newRow("halbe-bom") << QByteArray("\xEF\xBB");
        // A file is read in blocks: sequences of three and four bytes cut at every offset
        // of a block size that is a power of two (the patterns are five bytes long).
        QByteArray euro, lachen;
        while (euro.size() < 700 * 1024) {
            euro += "ab\xE2\x82\xAC";
            lachen += "x\xF0\x9F\x98\x80";
        }
        QTest::newRow("utf8-ueber-blockgrenzen") << euro;
        QTest::newRow("utf8-ueber-blockgrenzen-bom") << "\xEF\xBB\xBF" + lachen;
        QTest::newRow("vier-byte-ueber-blockgrenzen") << lachen;
        // Not UTF-8 only far behind the first block, after many umlauts.
        QTest::newRow("cp1252-nach-langem-utf8") << euro + "\xE4\r\n" + euro;
        QTest::newRow("abgeschnitten-nach-langem-utf8") << euro + "\xF0\x9F\x98";
    }
    void speichern_byte_genau()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString pfad = datei(dir, QStringLiteral("d.txt"), bytes);
        CodeEditor ed;
        QVERIFY(ed.LoadFromFile(pfad));
        textdatei::Kodierung erwartet;
        QCOMPARE(ed.Text(), textdatei::dekodieren(bytes, &erwartet));
        QCOMPARE(int(ed.Encoding()), int(erwartet));
        const QString ziel = dir.filePath(QStringLiteral("e.txt"));
        QVERIFY(ed.SaveToFile(ziel));
        QCOMPARE(inhalt(ziel), bytes);
    }

    // A file loaded into a control with a language is coloured as the same text set into
    // it: the lexer's word lists and settings, which the editing core keeps with the text,
    // come along to the loaded text.
    void geladen_gefaerbt_wie_gesetzt_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("html") << QStringLiteral("HTML")
                              << QByteArray("<html>\n<body class=\"a\">\n<p>Text &amp; mehr</p>\n<erfunden>x</erfunden>\n"
                                            "<style>\nbody { color: red; width: 1px; } /* k */\n</style>\n"
                                            "<script>\nvar x = 1; // k\n</script>\n<?php echo \"a\"; ?>\n</body>\n</html>\n");
        QTest::newRow("c") << QStringLiteral("C/C++")
                           << QByteArray("#include <stdio.h>\nint main(void)\n{\n    /* k */ return printf(\"%d\\n\", 42);\n}\n");
        QTest::newRow("definitionen") << QStringLiteral("VRML")
                                      << QByteArray("#VRML V2.0 utf8\nTransform {\n  children [ Shape { geometry Box "
                                                    "{ size 1 2 3 } } ] # k\n  \"text\"\n}\n");
    }
    void geladen_gefaerbt_wie_gesetzt()
    {
        QFETCH(QString, sprache);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString pfad = datei(dir, QStringLiteral("f.txt"), bytes);
        CodeEditor geladen, gesetzt;
        for (CodeEditor *ed : {&geladen, &gesetzt}) {
            ed->SetSyntaxLanguage(sprache);
            ed->SetText(QStringLiteral("vorher <b>int</b>\n"));
            ed->ColourPending();
        }
        QVERIFY(geladen.LoadFromFile(pfad));
        gesetzt.SetText(QString::fromUtf8(bytes));
        QCOMPARE(geladen.Text(), gesetzt.Text());
        auto faerbung = [](CodeEditor &ed) {
            ed.ColourPending();
            QList<long> f;
            const long n = ed.scintilla()->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
            for (long i = 0; i < n; ++i)
                f << ed.scintilla()->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, i)
                         + 256 * ed.scintilla()->SendScintilla(QsciScintillaBase::SCI_INDICATORALLONFOR, i);
            return f;
        };
        const QList<long> erwartet = faerbung(gesetzt);
        QCOMPARE(faerbung(geladen), erwartet);
        QVERIFY(QSet<long>(erwartet.begin(), erwartet.end()).size() >= 4);
    }

    // The lines of a loaded file start where its line ends say, whatever the ends are and
    // wherever the file's blocks of 256 KB or the core's batches of line starts cut them.
    void zeilen_wie_in_der_datei_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const auto zeilen = [](const QByteArray &ende) {
            QByteArray b;
            for (int i = 0; b.size() < 700 * 1024; ++i)
                b += QByteArray(i % 97, char('a' + i % 26)) + (i % 13 == 0 ? "\xC3\xA4" : "") + ende;
            return b;
        };
        QTest::newRow("lf") << zeilen("\n");
        QTest::newRow("crlf") << zeilen("\r\n");
        QTest::newRow("cr") << zeilen("\r");
        QTest::newRow("leerzeilen") << QByteArray(300 * 1024, '\n') + QByteArray(300 * 1024, '\r') + "x";
        QByteArray gemischt;
        quint32 zufall = 12345;
        const char *const enden[] = {"\n", "\r", "\r\n", "\n\r", "\r\r\n", ""};
        while (gemischt.size() < 600 * 1024) {
            zufall = zufall * 1103515245u + 12345u;
            gemischt += QByteArray(int(zufall >> 24) % 40, 'x') + enden[(zufall >> 8) % 6];
        }
        QTest::newRow("gemischt") << gemischt;
        // A line end at the edge of the first block of 256 KB (after a byte-order mark the
        // first block holds three bytes less).
        const auto am_rand = [](qsizetype vor, const QByteArray &ende, const QByteArray &danach) {
            QByteArray b(vor, 'x');
            for (qsizetype i = 50; i < vor; i += 61)
                b[i] = '\n';
            return b + ende + danach + "\nEnde";
        };
        constexpr qsizetype kBlock = 256 * 1024;
        QTest::newRow("crlf-ueber-blockgrenze") << am_rand(kBlock - 1, "\r\n", "y");
        QTest::newRow("cr-am-blockende") << am_rand(kBlock - 1, "\r", "y");
        QTest::newRow("lf-am-blockanfang") << am_rand(kBlock, "\n", "y");
        QTest::newRow("cr-dann-lf-am-blockanfang") << am_rand(kBlock - 1, "\r", "\n\n");
        QTest::newRow("bom-crlf-ueber-blockgrenze") << "\xEF\xBB\xBF" + am_rand(kBlock - 4, "\r\n", "y");
        QTest::newRow("cr-am-ende") << zeilen("\n") + "\r";
        QTest::newRow("crlf-am-ende") << zeilen("\n") + "\r\n";
    }
    void zeilen_wie_in_der_datei()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        CodeEditor ed;
        QVERIFY(ed.LoadFromFile(datei(dir, QStringLiteral("z.txt"), bytes)));
        const QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
        QList<long> anfaenge{0};
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
                anfaenge << long(i + 1);
        }
        auto *sci = ed.scintilla();
        QCOMPARE(qsizetype(ed.LineTotal()), anfaenge.size());
        for (long z = 0; z < long(anfaenge.size()); ++z) {
            const long anfang = sci->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, z);
            if (anfang != anfaenge[z])
                QFAIL(qPrintable(QStringLiteral("line %1 starts at %2, not at %3").arg(z).arg(anfang).arg(anfaenge[z])));
        }
        QCOMPARE(sci->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, long(text.size())),
                 long(anfaenge.size() - 1));
    }

    // What the core keeps beside a line (a marker, a line's state, an annotation) stays with
    // its line when hundreds of lines go in before it, and where a line grows in its middle.
    void zeilendaten_bleiben_bei_ihrer_zeile()
    {
        CodeEditor ed;
        ed.SetText(QStringLiteral("0\n1\n2\n3\n4\n5\n6\n7\n8\n9"));
        auto *sci = ed.scintilla();
        using S = QsciScintillaBase;
        sci->SendScintilla(S::SCI_MARKERADD, 5, 1);
        sci->SendScintilla(S::SCI_SETLINESTATE, 6, 42);
        sci->SendScintilla(S::SCI_ANNOTATIONSETTEXT, 7, "Notiz");
        const auto pruefen = [&](long verschoben) {
            QCOMPARE(sci->SendScintilla(S::SCI_MARKERNEXT, 0L, 2L), 5 + verschoben);
            QCOMPARE(sci->SendScintilla(S::SCI_GETLINESTATE, 6 + verschoben), 42L);
            QCOMPARE(sci->SendScintilla(S::SCI_GETLINESTATE, 5 + verschoben), 0L);
            QCOMPARE(sci->SendScintilla(S::SCI_ANNOTATIONGETTEXT, 7 + verschoben, static_cast<void *>(nullptr)), 5L);
            QCOMPARE(sci->SendScintilla(S::SCI_ANNOTATIONGETTEXT, 6 + verschoben, static_cast<void *>(nullptr)), 0L);
        };
        pruefen(0);
        QVERIFY(!QTest::currentTestFailed());
        // At the start of line 3, of the first line, and in the middle of line 2 (now 302);
        // CR LF, LF, CR.
        QByteArray zeilen;
        for (int i = 0; i < 600; ++i)
            zeilen += "neu\r\n";
        sci->SendScintilla(S::SCI_INSERTTEXT, static_cast<unsigned long>(sci->SendScintilla(S::SCI_POSITIONFROMLINE, 3L)),
                           zeilen.constData());
        pruefen(600);
        QVERIFY(!QTest::currentTestFailed());
        sci->SendScintilla(S::SCI_INSERTTEXT, 0UL, QByteArray(300, '\n').constData());
        pruefen(900);
        QVERIFY(!QTest::currentTestFailed());
        sci->SendScintilla(S::SCI_INSERTTEXT, static_cast<unsigned long>(sci->SendScintilla(S::SCI_POSITIONFROMLINE, 302L) + 1),
                           ("a" + QByteArray(257, '\r') + "b").constData());
        QCOMPARE(ed.Lines(302, 302 + 257), QStringList{"2a"} + QStringList(256, QString()) + QStringList{"b"});
        pruefen(1157);
        QCOMPARE(ed.LineTotal(), 1167);
    }

    // Text and colours stay right through inserts, deletions and colouring anywhere in a
    // loaded document, where new text starts without colour (style 0) whatever the place
    // held before.
    void text_und_stile_bleiben_bei_aenderungen()
    {
        QTemporaryDir dir;
        QByteArray text;
        while (text.size() < 300 * 1024)
            text += "<p>Zeile " + QByteArray::number(text.size()) + "</p>\r\n";
        CodeEditor ed;
        QVERIFY(ed.LoadFromFile(datei(dir, QStringLiteral("s.html"), text)));
        auto *sci = ed.scintilla();
        using S = QsciScintillaBase;
        QByteArray stile(text.size(), '\0');
        quint32 zufall = 4711;
        const auto naechste = [&](quint32 grenze) {
            zufall = zufall * 1103515245u + 12345u;
            return grenze ? (zufall >> 8) % grenze : 0u;
        };
        const auto vergleichen = [&] {
            QCOMPARE(sci->SendScintilla(S::SCI_GETLENGTH), long(text.size()));
            QByteArray ist(text.size() + 1, '\0');
            sci->SendScintilla(S::SCI_GETTEXT, static_cast<unsigned long>(ist.size()), ist.data());
            ist.chop(1);
            QVERIFY(ist == text);
            for (qsizetype i = 0; i < stile.size(); ++i) {
                if (sci->SendScintilla(S::SCI_GETSTYLEAT, long(i)) != stile[i])
                    QFAIL(qPrintable(QStringLiteral("style at %1").arg(i)));
            }
        };
        for (int schritt = 0; schritt < 300; ++schritt) {
            const long pos = long(naechste(quint32(text.size()) + 1));
            switch (naechste(4)) {
            case 0: {  // colour a stretch
                const long n = qMin(long(naechste(20000)), long(text.size()) - pos);
                const int stil = 1 + int(naechste(30));
                sci->SendScintilla(S::SCI_STARTSTYLING, pos, 0L);
                sci->SendScintilla(S::SCI_SETSTYLING, n, long(stil));
                stile.replace(pos, n, QByteArray(n, char(stil)));
                break;
            }
            case 1: {  // delete a stretch, now and then a long one
                const long n = qMin(long(naechste(schritt % 10 == 0 ? 200000 : 3000)), long(text.size()) - pos);
                sci->SendScintilla(S::SCI_DELETERANGE, pos, n);
                text.remove(pos, n);
                stile.remove(pos, n);
                break;
            }
            default: {  // insert, now and then more than the room left
                const int n = 1 + int(naechste(schritt % 10 == 5 ? 400000 : 2000));
                QByteArray neu(n, 'a');
                for (int i = 0; i < n; i += 37)
                    neu[i] = "\n\rxyz"[naechste(5)];
                sci->SendScintilla(S::SCI_INSERTTEXT, static_cast<unsigned long>(pos), neu.constData());
                text.insert(pos, neu);
                stile.insert(pos, QByteArray(n, '\0'));
                break;
            }
            }
            if (schritt % 50 == 0) {
                vergleichen();
                QVERIFY2(!QTest::currentTestFailed(), qPrintable(QStringLiteral("after step %1").arg(schritt)));
            }
        }
        vergleichen();
    }

    void speichern_verliert_kein_zeichen()
    {
        QTemporaryDir dir;
        const QString pfad = datei(dir, QStringLiteral("d.txt"), "\xE4");
        CodeEditor ed;
        QVERIFY(ed.LoadFromFile(pfad));
        ed.SetSelStart(1);
        ed.SetSelText(QStringLiteral("\u4E2D"));
        QVERIFY(ed.SaveToFile(pfad));
        QCOMPARE(QString::fromUtf8(inhalt(pfad)), QStringLiteral("ä\u4E2D"));
    }

    void farben_rundreise()
    {
        CodeEditor ed;
        for (int i = 0; i < CodeEditor::ColorCount; ++i)
            ed.SetColorAt(i, i % 3 == 0 ? 0xFFFFFFFFu : quint32(0x010203 * i));
        for (int i = 0; i < CodeEditor::ColorCount; ++i)
            QCOMPARE(ed.GetColorAt(i), i % 3 == 0 ? 0xFFFFFFFFu : quint32(0x010203 * i));
    }

    // The style sheet of a style block is coloured by category, the markup around it not.
    void stilblock_wird_gefaerbt()
    {
        CodeEditor ed;
        ed.SetSyntaxLanguage(QStringLiteral("HTML"));
        const QString text = QStringLiteral(
            "<p>color: x</p>\n<style type=\"text/css\">\nbody { color: red; width: 10px; } /* c */\n"
            "a:after { content: \"s\"; }\n</STYLE>\n<p>body { color }</p>");
        ed.SetText(text);
        ed.ColourPending();
        auto *sci = ed.scintilla();
        auto indikatoren = [&](const QString &stueck, int ab = 0) {
            const long pos = text.indexOf(stueck, ab) + 1;
            return sci->SendScintilla(QsciScintillaBase::SCI_INDICATORALLONFOR, pos);
        };
        const int block = int(text.indexOf(QStringLiteral("body")));
        const long eigenschaft = indikatoren(QStringLiteral("color"), block);
        const long kommentar = indikatoren(QStringLiteral("/* c"));
        const long zeichen = indikatoren(QStringLiteral("\"s\""));
        const long zahl = indikatoren(QStringLiteral("10px"));
        const long selektor = indikatoren(QStringLiteral("body"));
        for (long m : {eigenschaft, kommentar, zeichen, zahl, selektor})
            QVERIFY(m != 0);
        QCOMPARE(QSet<long>({eigenschaft, kommentar, zeichen, zahl, selektor}).size(), 5);
        QCOMPARE(indikatoren(QStringLiteral("color")), 0L);           // before the block
        QCOMPARE(indikatoren(QStringLiteral("body"), block + 10), 0L);  // after it

        // Typing away the block's start takes its colours away.
        ed.SetSelectionRange({1, 0, 1, 1});
        ed.SetSelText(QStringLiteral("x"));
        ed.ColourPending();
        QCOMPARE(sci->SendScintilla(QsciScintillaBase::SCI_INDICATORALLONFOR, long(text.indexOf(QStringLiteral("/* c")) + 1)), 0L);
        // Under another language no style-block colour is left: the number, which still
        // carried its block colour above, carries none now.
        ed.SetSelectionRange({1, 0, 1, 1});
        ed.SetSelText(QStringLiteral("<"));
        ed.ColourPending();
        QCOMPARE(indikatoren(QStringLiteral("10px")), zahl);
        ed.SetSyntaxLanguage(QStringLiteral("CSS"));
        ed.ColourPending();
        for (const QString &stueck : {QStringLiteral("10px"), QStringLiteral("/* c"), QStringLiteral("\"s\"")})
            QCOMPARE(indikatoren(stueck), 0L);
    }

    // Where a block starts and ends, in any case, and after an edit inside it.
    void stilblock_grenzen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("alt");  // replaced by "neu" before looking, when given
        QTest::addColumn<QString>("neu");
        QTest::addColumn<QString>("stueck");
        QTest::addColumn<bool>("gefaerbt");
        QTest::newRow("start in upper case")
            << QStringLiteral("<p>x</p><STYLE>\np { width: 10px }\n</Style>") << QString() << QString()
            << QStringLiteral("10px") << true;
        QTest::newRow("after the block")
            << QStringLiteral("<style>p { }</style>\n<p>b { width: 10px }</p>") << QString() << QString()
            << QStringLiteral("10px") << false;
        QTest::newRow("block without end")
            << QStringLiteral("<p>x</p>\n<style>\np { width: 10px }") << QString() << QString()
            << QStringLiteral("10px") << true;
        QTest::newRow("block without end, its last rule far after its start")
            << QStringLiteral("<p>x</p>\n<style>\n%1p { width: 10px }").arg(QStringLiteral("a { b: c }\n").repeated(10000))
            << QString() << QString() << QStringLiteral("10px") << true;
        QTest::newRow("the word in text")
            << QStringLiteral("<p>a stylesheet: b { width: 10px }</p>") << QString() << QString()
            << QStringLiteral("10px") << false;
        QTest::newRow("edit deep inside a block")
            << QStringLiteral("<style>\n%1p { width: 10px }\n</style>").arg(QString(3000, QLatin1Char(' ')))
            << QStringLiteral("10px") << QStringLiteral("20px") << QStringLiteral("20px") << true;
        QTest::newRow("block end typed before")
            << QStringLiteral("<style>\na { }\nb { width: 10px }\n</style>")
            << QStringLiteral("a { }") << QStringLiteral("</style>") << QStringLiteral("10px") << false;
        // With no block end after the edit, what follows it belongs to the edit's block.
        QTest::newRow("block start pasted, no end after")
            << QStringLiteral("<p>x</p>\n<p>p { width: 10px }\n") << QStringLiteral("<p>x</p>")
            << QStringLiteral("<style>") << QStringLiteral("10px") << true;
        QTest::newRow("end of the last block deleted")
            << QStringLiteral("<style>\na { }\n</style>\n<p>b { width: 10px }</p>") << QStringLiteral("</style>")
            << QString() << QStringLiteral("10px") << true;
        QTest::newRow("block end typed into the last block")
            << QStringLiteral("<style>\na { }\nb { width: 10px }") << QStringLiteral("a { }")
            << QStringLiteral("</style>") << QStringLiteral("10px") << false;
        // A block that begins at the edit, or a tag that the edit completes before it.
        QTest::newRow("typed right after the start tag")
            << QStringLiteral("<style>\na { width: 10px }\n</style>") << QStringLiteral("\na {")
            << QStringLiteral("x\na {") << QStringLiteral("10px") << true;
        QTest::newRow("start tag closed by the edit")
            << QStringLiteral("<style type=\"x\"\np { width: 10px }\n</style>") << QStringLiteral("\"\np")
            << QStringLiteral("\">\np") << QStringLiteral("10px") << true;
        QTest::newRow("end tag completed before the edit")
            << QStringLiteral("<style>\na { }\n</stXyle>\nb { width: 10px }\n</style>") << QStringLiteral("Xyle")
            << QStringLiteral("yle") << QStringLiteral("/style>\nb") << false;
    }

    void stilblock_grenzen()
    {
        QFETCH(QString, text);
        QFETCH(QString, alt);
        QFETCH(QString, neu);
        QFETCH(QString, stueck);
        QFETCH(bool, gefaerbt);
        CodeEditor ed;
        ed.SetSyntaxLanguage(QStringLiteral("HTML"));
        ed.SetText(text);
        ed.ColourPending();
        auto *sci = ed.scintilla();
        if (!alt.isEmpty()) {
            const long pos = text.indexOf(alt);
            sci->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, pos, pos + alt.size());
            const QByteArray b = neu.toUtf8();
            sci->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, uintptr_t(b.size()), b.constData());
            ed.ColourPending();
            text = ed.Text();
        }
        const long pos = text.indexOf(stueck);
        QVERIFY(pos >= 0);
        QCOMPARE(sci->SendScintilla(QsciScintillaBase::SCI_INDICATORALLONFOR, pos + 1) != 0, gefaerbt);
    }

    // Edits that come one after the other before the colouring: what the first asked for
    // moves with the text that the second inserts or deletes before it.
    void stilblock_nach_zwei_aenderungen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("alt");  // replaced by "neu" first
        QTest::addColumn<QString>("neu");
        QTest::addColumn<QString>("vorne");  // then inserted at the start; "-" deletes the first byte
        QTest::addColumn<QString>("stueck");
        QTest::addColumn<bool>("gefaerbt");
        const QString block = QStringLiteral("<p>Seite</p>\n<style>\na { }\nb { width: 10px }\n</style>");
        QTest::newRow("block end typed, then text before")
            << block << QStringLiteral("b {") << QStringLiteral("</style>b {")
            << QStringLiteral("<p>Ein Absatz davor</p>\n") << QStringLiteral("10px") << false;
        QTest::newRow("block end typed, then a byte deleted before")
            << block << QStringLiteral("b {") << QStringLiteral("</style>b {") << QStringLiteral("-")
            << QStringLiteral("10px") << false;
        // The lexer sees no change after the deletion here: only the moved mark clears the rest.
        QTest::newRow("end tag typed into an end tag taken back, then text before")
            << QStringLiteral("<style><style></st</styleyle") << QStringLiteral("</style") << QString()
            << QStringLiteral("<p>x</p>") << QStringLiteral("/style") << false;
        QTest::newRow("block end deleted, then text before")
            << QStringLiteral("<style>\na { }\n</style>\nb { width: 10px }\n</style>") << QStringLiteral("</style>\nb")
            << QStringLiteral("\nb") << QStringLiteral("<p>Ein Absatz davor, etwas laenger</p>\n")
            << QStringLiteral("10px") << true;
    }
    void stilblock_nach_zwei_aenderungen()
    {
        QFETCH(QString, text);
        QFETCH(QString, alt);
        QFETCH(QString, neu);
        QFETCH(QString, vorne);
        QFETCH(QString, stueck);
        QFETCH(bool, gefaerbt);
        CodeEditor ed;
        ed.SetSyntaxLanguage(QStringLiteral("HTML"));
        ed.SetText(text);
        ed.ColourPending();
        auto *sci = ed.scintilla();
        const long pos = text.indexOf(alt);
        sci->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, pos, pos + alt.size());
        const QByteArray b = neu.toUtf8();
        sci->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, uintptr_t(b.size()), b.constData());
        if (vorne == QLatin1String("-"))
            sci->SendScintilla(QsciScintillaBase::SCI_DELETERANGE, 0L, 1L);
        else
            sci->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 0UL, vorne.toUtf8().constData());
        ed.ColourPending();
        const QString neuer_text = ed.Text();
        const long stelle = neuer_text.indexOf(stueck);
        QVERIFY(stelle >= 0);
        QCOMPARE(sci->SendScintilla(QsciScintillaBase::SCI_INDICATORALLONFOR, stelle + 1) != 0, gefaerbt);
    }

    // Edits, undo and colouring in pieces, as the view asks for more of the page when it
    // pages down, give the colours of the same text coloured whole and afresh, as far as
    // the pieces reach and, once all is coloured, everywhere. Steps: "i POS TEXT" inserts,
    // "d POS N" deletes N bytes, "u" undoes, "f POS" colours up to byte POS, "f" colours all.
    void stilblock_wie_frisch_nach_schritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("schritte");
        const QString ersatz = QString(QChar(0xFFFD));
        // Edits cut a block's end tag and leave it unfinished, and a start tag put before
        // everything makes all that follows one block; nothing is coloured in between. The
        // second deletion cuts U+7FFFF, which the control reads as four single bytes (it is a
        // noncharacter), so the text holds bytes that are no UTF-8 from there on: compared
        // with the same bytes coloured afresh, not with the text read back as a string.
        QTest::newRow("found by fuzzing: edits, then a start tag before all")
            << QStringLiteral("<?p>x</p>\n<style> ") + ersatz.repeated(14) + QStringLiteral("\U0007FFFF")
                   + ersatz.repeated(9) + QStringLiteral("\n</st") + ersatz.repeated(15)
                   + QStringLiteral("///////////") + ersatz
            << QStringList{QStringLiteral("d 102 48"), QStringLiteral("d 54 8"), QStringLiteral("i 54 </p>"),
                           QStringLiteral("d 91 12"), QStringLiteral("i 60 a"), QStringLiteral("i 0 <style>"),
                           QStringLiteral("f")};
        // A block without end, far longer than a page, paged through.
        QString ohne_ende = QStringLiteral("<p>x</p>\n<style>\np { a: 1 }\n</head>\n<body>\n");
        for (int i = 0; ohne_ende.size() < 100000; ++i)
            ohne_ende += QStringLiteral("<p class=\"k%1\">Absatz %1: <b>Text</b>, 10px.</p>\n").arg(i);
        QTest::newRow("block without end paged through")
            << ohne_ende
            << QStringList{QStringLiteral("f 3000"), QStringLiteral("f 40000"), QStringLiteral("f 70000"),
                           QStringLiteral("f 99000"), QStringLiteral("f")};
        // What a piece's end cuts through goes on in the next piece.
        const QString kopf = QStringLiteral("<p>x</p>\n<style>\np { a: 1 } ");
        QTest::newRow("comment opened across a piece's end")
            << kopf + QStringLiteral("/* c */ q { width: 10px }")
            << QStringList{QStringLiteral("f %1").arg(kopf.size() + 1), QStringLiteral("f")};
        QTest::newRow("escaped quote across a piece's end")
            << kopf + QStringLiteral("a { content: \"x\\\" y\"; width: 10px }")
            << QStringList{QStringLiteral("f %1").arg(kopf.size() + 17), QStringLiteral("f")};
        QTest::newRow("word across a piece's end")
            << kopf + QStringLiteral("b { width: 10px }")
            << QStringList{QStringLiteral("f %1").arg(kopf.size() + 7), QStringLiteral("f")};
        // An edit after a piece's end decides what lies before it: the start tag's ">" or
        // the end tag's last letters typed there.
        const QString titel = QStringLiteral("<p>x</p>\n<style title=\"") + QString(600, QLatin1Char('t'));
        QTest::newRow("start tag closed after a piece's end")
            << titel + QStringLiteral("\"\np { width: 10px }\n")
            << QStringList{QStringLiteral("f 300"), QStringLiteral("i %1 >").arg(titel.size() + 1),
                           QStringLiteral("f")};
        const QString anfang = QStringLiteral("<style>\np { width: 10px }\n</sty");
        QTest::newRow("end tag finished after a piece's end")
            << anfang + QStringLiteral("\nq { width: 20px }\n")
            << QStringList{QStringLiteral("f %1").arg(anfang.size() - 2),
                           QStringLiteral("i %1 le>").arg(anfang.size()), QStringLiteral("f")};
        QTest::newRow("end tag deleted and the deletion undone")
            << QStringLiteral("<style>\na { }\n</style>\n<p>b { width: 10px }</p>")
            << QStringList{QStringLiteral("f"), QStringLiteral("d 14 8"), QStringLiteral("f"), QStringLiteral("u"),
                           QStringLiteral("f 20"), QStringLiteral("f")};
    }
    void stilblock_wie_frisch_nach_schritten()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, schritte);
        CodeEditor ed;
        ed.SetSyntaxLanguage(QStringLiteral("HTML"));
        ed.SetText(text);
        auto *sci = ed.scintilla();
        sci->SendScintilla(S::SCI_EMPTYUNDOBUFFER);
        for (const QString &schritt : schritte) {
            const QStringList teile = schritt.split(QLatin1Char(' '));
            const QString art = teile.value(0);
            const long pos = teile.value(1).toLong();
            if (art == QLatin1String("i")) {
                sci->SendScintilla(S::SCI_INSERTTEXT, pos, schritt.section(QLatin1Char(' '), 2).toUtf8().constData());
            } else if (art == QLatin1String("d")) {
                sci->SendScintilla(S::SCI_DELETERANGE, pos, teile.value(2).toLong());
            } else if (art == QLatin1String("u")) {
                sci->SendScintilla(S::SCI_UNDO);
            } else {
                const long n = sci->SendScintilla(S::SCI_GETLENGTH);
                const long bis = teile.size() > 1 ? pos : n;
                ed.ColourPending(teile.size() > 1 ? int(pos) : -1);
                const QByteArray soll = frisch_gefaerbt(bytes(sci)).left(bis);
                const QString unterschied = erster_unterschied(farben(sci, 0, bis), soll, bytes(sci), 0);
                QVERIFY2(unterschied.isEmpty(), qPrintable(QStringLiteral("after \"%1\": %2").arg(schritt, unterschied)));
            }
        }
    }

    // The view shows the colours of the text coloured afresh, however it got there: in a
    // page freshly opened into an editor that showed another, after deleting a block's end
    // tag, jumping to the end and undoing, and when a block that never ends is paged
    // through with Page Down or jumped over. Keys: "Entf" deletes the first "</style>",
    // "Ende" and "Anfang" are Ctrl+End and Ctrl+Home, "Zurueck" is Ctrl+Z, "Blaettern"
    // pages down to the end.
    void stilblock_wie_frisch_auf_der_seite_data()
    {
        QTest::addColumn<QByteArray>("seite");
        QTest::addColumn<QStringList>("tasten");
        QByteArray kopf = "<!DOCTYPE html>\n<html>\n<head>\n<title>Seite</title>\n<style type=\"text/css\">\n";
        for (int i = 0; i < 40; ++i)
            kopf += ".k" + QByteArray::number(i) + " { margin: " + QByteArray::number(i) + "px; color: #a0b0c0 }\n";
        kopf += "</style>\n</head>\n<body>\n";
        QByteArray seite = kopf;
        for (int i = 0; seite.size() < 547 * 1024; ++i)
            seite += "<p class=\"k" + QByteArray::number(i % 40) + "\">Absatz " + QByteArray::number(i)
                     + " mit <a href=\"s" + QByteArray::number(i) + ".html\">Verweis</a>: Text, Zahl 10px.</p>\n";
        seite += "</body>\n</html>\n";
        QTest::newRow("block end deleted, end, undone")
            << seite << QStringList{QStringLiteral("Entf"), QStringLiteral("Ende"), QStringLiteral("Zurueck"),
                                    QStringLiteral("Ende")};
        // The block's end tag was forgotten: all the page after its start tag is style sheet.
        QByteArray ohne_ende = kopf;
        ohne_ende.replace("</style>\n", "");
        for (int i = 0; ohne_ende.size() < 200 * 1024; ++i)
            ohne_ende += "<p class=\"k" + QByteArray::number(i % 40) + "\">Absatz " + QByteArray::number(i)
                         + " mit <a href=\"s" + QByteArray::number(i) + ".html\">Verweis</a>: Text, Zahl 10px.</p>\n";
        ohne_ende += "</body>\n</html>\n";
        QTest::newRow("block without end paged down, then jumped over")
            << ohne_ende << QStringList{QStringLiteral("Blaettern"), QStringLiteral("Anfang"), QStringLiteral("Ende")};
    }
    void stilblock_wie_frisch_auf_der_seite()
    {
        QFETCH(QByteArray, seite);
        QFETCH(QStringList, tasten);
        QTemporaryDir dir;
        CodeEditor ed;
        ed.resize(800, 600);
        ed.SetSyntaxLanguage(QStringLiteral("HTML"));
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        auto *sci = ed.scintilla();
        // Shown before: another page whose block runs on to its end.
        ed.SetText(QStringLiteral("<style>\n") + QString(20000, QLatin1Char('a')) + QStringLiteral("\nb { c: d }\n"));
        ed.ColourPending();
        QVERIFY(ed.LoadFromFile(datei(dir, QStringLiteral("seite.html"), seite)));
        sci->setFocus();

        QByteArray text;
        QByteArray soll;
        int ansichten = 0;
        const auto pruefen = [&](const QString &wo) {
            // The view repaints, then what the paint left for idle time is done.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            if (text.isEmpty() || bytes(sci) != text) {
                text = bytes(sci);
                soll = frisch_gefaerbt(text);
            }
            const long oben = sci->SendScintilla(S::SCI_DOCLINEFROMVISIBLE, sci->SendScintilla(S::SCI_GETFIRSTVISIBLELINE));
            const long unten = sci->SendScintilla(S::SCI_DOCLINEFROMVISIBLE,
                                                  sci->SendScintilla(S::SCI_GETFIRSTVISIBLELINE)
                                                      + sci->SendScintilla(S::SCI_LINESONSCREEN) - 1);
            const long von = sci->SendScintilla(S::SCI_POSITIONFROMLINE, oben);
            const long bis = sci->SendScintilla(S::SCI_GETLINEENDPOSITION, unten);
            ++ansichten;
            const QString unterschied = erster_unterschied(farben(sci, von, bis), soll.mid(von, bis - von), text, von);
            QVERIFY2(unterschied.isEmpty(), qPrintable(QStringLiteral("%1, lines %2 to %3: %4").arg(wo).arg(oben).arg(unten).arg(unterschied)));
        };
        pruefen(QStringLiteral("opened"));
        if (QTest::currentTestFailed())
            return;
        for (const QString &taste : tasten) {
            if (taste == QLatin1String("Entf")) {
                const long pos = seite.indexOf("</style>");
                sci->SendScintilla(S::SCI_SETSEL, pos, pos + 8);
                QTest::keyClick(sci, Qt::Key_Delete);
            } else if (taste == QLatin1String("Ende") || taste == QLatin1String("Anfang")) {
                QTest::keyClick(sci, taste == QLatin1String("Ende") ? Qt::Key_End : Qt::Key_Home, Qt::ControlModifier);
            } else if (taste == QLatin1String("Zurueck")) {
                QTest::keyClick(sci, Qt::Key_Z, Qt::ControlModifier);
            } else {
                const long letzte = sci->SendScintilla(S::SCI_GETLINECOUNT) - 1;
                while (sci->SendScintilla(S::SCI_LINEFROMPOSITION, sci->SendScintilla(S::SCI_GETCURRENTPOS)) < letzte) {
                    QTest::keyClick(sci, Qt::Key_PageDown);
                    pruefen(taste);
                    if (QTest::currentTestFailed())
                        return;
                }
            }
            pruefen(taste);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(ansichten > tasten.size());
        // Coloured all through, the page is coloured as afresh everywhere.
        ed.ColourPending();
        const long n = sci->SendScintilla(S::SCI_GETLENGTH);
        const QString unterschied = erster_unterschied(farben(sci, 0, n), frisch_gefaerbt(bytes(sci)), bytes(sci), 0);
        QVERIFY2(unterschied.isEmpty(), qPrintable(unterschied));
    }

    // Every character of a run stands where the toolkit's own text layout puts it, in a
    // font that kerns and one that doesn't, for plain and for marked, right-to-left and
    // wide characters (the control measures simple runs from a table of advances).
    void breiten_wie_das_textlayout_data()
    {
        QTest::addColumn<QString>("familie");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kernt");  // the fixture: its summed advances differ from the layout
        const QString mono = QStringLiteral("DejaVu Sans Mono");
        const QString prop = QStringLiteral("DejaVu Sans");
        QTest::newRow("mono code") << mono << QStringLiteral("if (a->b != c) { x = \"AVAW\"; } // ~`|") << false;
        QTest::newRow("mono umlauts") << mono << QStringLiteral("Grüße aus Köln: ÄÖÜ äöü ß é ñ") << false;
        QTest::newRow("mono mixed") << mono
                                    << QStringLiteral("e\u0301 a\u0308 \u05E9\u05DC\u05D5\u05DD x \u4E2D\u6587 \U0001F600 y")
                                    << false;
        QTest::newRow("kerning pairs") << prop << QStringLiteral("AVAVAVAVAV To Ta Ty Yo LT WAVE AVAVAVAV") << true;
        QTest::newRow("kerning umlauts") << prop << QStringLiteral("Tä Tö Tü VÄ AV Wä Yö AVAVAV") << true;
    }

    void breiten_wie_das_textlayout()
    {
        QFETCH(QString, familie);
        QFETCH(QString, text);
        QFETCH(bool, kernt);
        QsciScintilla sci;
        sci.resize(1600, 200);
        sci.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sci));
        const QByteArray name = familie.toUtf8();
        sci.SendScintilla(QsciScintillaBase::SCI_STYLESETFONT, QsciScintillaBase::STYLE_DEFAULT, name.constData());
        sci.SendScintilla(QsciScintillaBase::SCI_STYLESETSIZE, QsciScintillaBase::STYLE_DEFAULT, 20L);
        sci.SendScintilla(QsciScintillaBase::SCI_STYLECLEARALL);
        const QByteArray utf8 = text.toUtf8();
        sci.SendScintilla(QsciScintillaBase::SCI_SETTEXT, utf8.constData());

        QFont schrift;
        schrift.setFamily(familie);
        schrift.setPointSizeF(20);
        QTextLayout layout(text, schrift, sci.viewport());
        layout.beginLayout();
        const QTextLine zeile = layout.createLine();
        layout.endLayout();

        qreal summe = 0;
        for (QChar c : text)
            summe += QFontMetricsF(schrift, sci.viewport()).horizontalAdvance(c);
        if (kernt)
            QVERIFY(qAbs(summe - zeile.naturalTextWidth()) > 3);

        const long x0 = sci.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, 0L);
        for (int i = 1; i <= text.size(); ++i) {
            if (i < text.size() && text.at(i).isLowSurrogate())
                continue;
            const long byte = text.left(i).toUtf8().size();
            const long x = sci.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, byte) - x0;
            QVERIFY2(qAbs(x - zeile.cursorToX(i)) <= 1.0,
                     qPrintable(QStringLiteral("at %1: %2 against %3").arg(i).arg(x).arg(zeile.cursorToX(i))));
        }
    }

    // Indicators on a long line are drawn where they reach into view, whether they start
    // there or far before it, and not where they lie wholly outside it.
    void indikatoren_auf_langer_zeile_data()
    {
        QTest::addColumn<bool>("am_ende");  // the caret and the view at the line's end
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("bis");
        QTest::addColumn<bool>("sichtbar");
        QTest::newRow("from far before into view") << true << 100 << 19990 << true;
        QTest::newRow("wholly in view") << true << 19950 << 19960 << true;
        QTest::newRow("ending before the view") << true << 100 << 200 << false;
        QTest::newRow("starting after the view") << false << 19000 << 19100 << false;
        QTest::newRow("at the start, unscrolled") << false << 0 << 10 << true;
    }

    void indikatoren_auf_langer_zeile()
    {
        QFETCH(bool, am_ende);
        QFETCH(int, von);
        QFETCH(int, bis);
        QFETCH(bool, sichtbar);
        using S = QsciScintillaBase;
        QsciScintilla sci;
        sci.resize(800, 200);
        sci.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sci));
        sci.SendScintilla(S::SCI_SETCARETPERIOD, 0L);
        sci.setText(QString(20000, QLatin1Char('x')));
        const int ind = 20;
        sci.SendScintilla(S::SCI_INDICSETSTYLE, ind, long(S::INDIC_FULLBOX));
        sci.SendScintilla(S::SCI_INDICSETFORE, ind, QColor(255, 0, 0));
        sci.SendScintilla(S::SCI_INDICSETALPHA, ind, 255L);
        sci.SendScintilla(S::SCI_INDICSETOUTLINEALPHA, ind, 255L);
        sci.SendScintilla(S::SCI_SETINDICATORCURRENT, ind);
        sci.SendScintilla(S::SCI_INDICATORFILLRANGE, von, bis - von);
        sci.SendScintilla(am_ende ? S::SCI_DOCUMENTEND : S::SCI_DOCUMENTSTART);
        const QImage bild = sci.viewport()->grab().toImage();
        int rot = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                rot += bild.pixelColor(x, y) == QColor(255, 0, 0);
        QCOMPARE(rot > 20, sichtbar);
    }

    // The column on a long line is counted as the control counts it, also where the text
    // holds what it steps over byte by byte.
    void spalte_auf_langer_zeile_data()
    {
        QTest::addColumn<QByteArray>("stueck");  // repeated to a line of some 10,000 bytes
        QTest::newRow("ASCII") << QByteArray("<p class=\"x\">abc</p>");
        QTest::newRow("umlauts") << QByteArray("Gr\xc3\xbc\xc3\x9f""e ");
        QTest::newRow("CJK and emoji") << QByteArray("a\xe4\xb8\xad\xf0\x9f\x98\x80 ");
        QTest::newRow("an invalid byte") << QByteArray("ab\xff cd ");
        QTest::newRow("U+FFFF") << QByteArray("ab\xef\xbf\xbf cd ");
    }

    void spalte_auf_langer_zeile()
    {
        QFETCH(QByteArray, stueck);
        CodeEditor ed;
        auto *sci = ed.scintilla();
        QByteArray zeile;
        while (zeile.size() < 10000)
            zeile += stueck;
        sci->SendScintilla(QsciScintillaBase::SCI_SETTEXT, zeile.constData());
        const long ende = sci->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
        const long erwartet = sci->SendScintilla(QsciScintillaBase::SCI_COUNTCODEUNITS, 0L, ende);
        sci->SendScintilla(QsciScintillaBase::SCI_SETSEL, 0L, ende);
        const EditorRange r = ed.GetSelectionRange(false);
        QCOMPARE(r.StartColumn, 0);
        QCOMPARE(long(r.EndColumn), erwartet);
        sci->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, ende);
        QCOMPARE(long(ed.GetSelectionRange(false).StartColumn), erwartet);
        QCOMPARE(long(ed.SelStart()), erwartet);
    }

    // Each entry of the right-click menu does its job on "zwei" marked in "eins zwei!", and
    // the key the entry names does the same in the text (the named key is the desktop's,
    // as in Qt's own text boxes).
    void kontextmenue_eintraege_und_tasten_data()
    {
        QTest::addColumn<QString>("eintrag");  // without its access key
        QTest::addColumn<bool>("zurueckgenommen");  // the "!" typed taken back first
        QTest::addColumn<bool>("mitTaste");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("auswahl");
        QTest::addColumn<QString>("ablage");
        QTest::newRow("Rückgängig") << "Rückgängig" << false << true << "eins zwei" << "" << "k";
        QTest::newRow("Wiederherstellen") << "Wiederherstellen" << true << true << "eins zwei!" << "" << "k";
        QTest::newRow("Ausschneiden") << "Ausschneiden" << false << true << "eins !" << "" << "zwei";
        QTest::newRow("Kopieren") << "Kopieren" << false << true << "eins zwei!" << "zwei" << "zwei";
        QTest::newRow("Einfügen") << "Einfügen" << false << true << "eins k!" << "" << "k";
        QTest::newRow("Löschen") << "Löschen" << false << false << "eins !" << "" << "k";
        QTest::newRow("Alles auswählen") << "Alles auswählen" << false << true << "eins zwei!" << "eins zwei!" << "k";
    }

    void kontextmenue_eintraege_und_tasten()
    {
        QFETCH(QString, eintrag);
        QFETCH(bool, zurueckgenommen);
        QFETCH(bool, mitTaste);
        QFETCH(QString, text);
        QFETCH(QString, auswahl);
        QFETCH(QString, ablage);
        CodeEditor ed;
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        const auto vorbereiten = [&] {
            ed.SetText(QStringLiteral("eins zwei"));
            ed.scintilla()->SendScintilla(S::SCI_EMPTYUNDOBUFFER);
            ed.SetSelStart(9);
            ed.SetSelText(QStringLiteral("!"));
            if (zurueckgenommen)
                ed.UndoEdit();
            ed.SetSelectionRange({0, 5, 0, 9});
            QGuiApplication::clipboard()->setText(QStringLiteral("k"));
        };
        const auto pruefen = [&](const char *wie) {
            QCOMPARE(ed.Text(), text);
            if (!auswahl.isEmpty())
                QCOMPARE(ed.SelText(), auswahl);
            QVERIFY2(QGuiApplication::clipboard()->text() == ablage, wie);
        };

        vorbereiten();
        const std::unique_ptr<QMenu> menu(ed.Kontextmenue());
        QAction *aktion = nullptr;
        for (QAction *a : menu->actions())
            if (a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == eintrag)
                aktion = a;
        QVERIFY2(aktion, qPrintable(kontextmenue::zeilen(menu.get()).join(QLatin1String(" | "))));
        QVERIFY(aktion->isEnabled());
        const QString taste = aktion->text().section(QLatin1Char('\t'), 1);
        aktion->trigger();
        pruefen("entry");
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(!taste.isEmpty(), mitTaste);
        if (!mitTaste)
            return;
        vorbereiten();
        const QKeySequence folge = QKeySequence::fromString(taste, QKeySequence::NativeText);
        QCOMPARE(folge.count(), 1);
        QTest::keySequence(ed.scintilla(), folge);
        pruefen(qPrintable(QStringLiteral("key ") + taste));
    }

    void unbekannte_sprache_bleibt()
    {
        CodeEditor ed;
        ed.SetSyntaxLanguage(QStringLiteral("html"));
        QCOMPARE(ed.SyntaxLanguage(), QStringLiteral("HTML"));
        ed.SetSyntaxLanguage(QStringLiteral("Klingonisch"));
        QCOMPARE(ed.SyntaxLanguage(), QStringLiteral("HTML"));
        ed.SetSyntaxLanguage(QString());
        QCOMPARE(ed.SyntaxLanguage(), QString());
    }
};

KORVANE_TEST_MAIN(TstCodeEditor)
#include "tst_codeeditor.moc"
