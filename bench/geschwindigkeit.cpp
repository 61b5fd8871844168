// Speed of the code-editor control against stock QScintilla on the same 20 MB files:
//   (a) typing 1,000 characters one at a time at the end and in the middle of an HTML
//       document, colouring kept up to date after each key (limit: 1.25 times stock);
//   (b) colouring a whole file in a language from a syntax file against the stock C++
//       lexer on a C file of the same size (limit: 2 times);
//   (c) loading and colouring a whole HTML file: time and peak memory (limit: 1.25 times).
// Every measurement runs in a process of its own, so that peak memory is its own.
#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

#include "codetools/syntaxdateien.h"
#include "platform/codeeditor.h"
#include "platform/programmordner.h"

using S = QsciScintillaBase;

namespace {

constexpr qsizetype kGroesse = 20 * 1024 * 1024;

QByteArray html_datei()
{
    const QByteArray block =
        "<div class=\"eintrag\" id=\"e1\">\n  <h2>Titel &amp; Untertitel</h2>\n"
        "  <p align=\"left\">Ein Absatz mit <b>fettem</b> Text und einem <a href=\"seite.html\">Verweis</a>.</p>\n"
        "  <!-- ein Kommentar -->\n  <img src=\"bild.png\" alt=\"Bild\" width=\"100\" height=\"80\">\n</div>\n"
        "<script type=\"text/javascript\">\n// Zaehler\nfunction zaehle(n) {\n  var s = \"x\";\n"
        "  for (var i = 0; i < n; i++) { s += 'y'; }\n  return s.length;\n}\n</script>\n";
    QByteArray b = "<!DOCTYPE html>\n<html>\n<head><title>Test</title></head>\n<body>\n";
    while (b.size() < kGroesse)
        b += block;
    return b + "</body>\n</html>\n";
}

QByteArray c_datei()
{
    const QByteArray block =
        "/* Summe zweier Zahlen */\nstatic int summe(int a, int b)\n{\n    // addieren\n    int s = a + b;\n"
        "    if (s > 100) {\n        printf(\"gross: %d\\n\", s);\n    }\n    return s;\n}\n\n";
    QByteArray b = "#include <stdio.h>\n\n";
    while (b.size() < kGroesse)
        b += block;
    return b;
}

QByteArray purebasic_datei()
{
    const QByteArray block =
        "; Summe zweier Zahlen\nProcedure.i Summe(a.i, b.i)\n  Protected s.i = a + b\n"
        "  If s > 100\n    Debug \"gross: \" + Str(s)\n  EndIf\n  ProcedureReturn s\nEndProcedure\n\n";
    QByteArray b;
    while (b.size() < kGroesse)
        b += block;
    return b;
}

void schreiben(const QString &pfad, const QByteArray &b)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size()) {
        fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
        exit(2);
    }
}

long spitzenspeicher_kb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &z : f.readAll().split('\n'))
        if (z.startsWith("VmHWM:"))
            return z.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// Types n characters at a position, as key presses; after each one the text from the
// line of the change to a screen beyond it is coloured, as painting would ask.
double tippen(QsciScintilla *sci, long pos, int n)
{
    sci->SendScintilla(S::SCI_GOTOPOS, pos);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < n; ++i) {
        const QChar c = QLatin1Char(qEnvironmentVariableIsSet("BENCH_NUR_A") ? "a"[0] : "abcdefghij <>\"="[i % 15]);
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(sci, &druck);
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(sci, &los);
        const long caret = sci->SendScintilla(S::SCI_GETCURRENTPOS);
        const long zeile = sci->SendScintilla(S::SCI_LINEFROMPOSITION, caret);
        const long anfang = sci->SendScintilla(S::SCI_POSITIONFROMLINE, zeile);
        const long ende = qMin(caret + 4000, long(sci->SendScintilla(S::SCI_GETLENGTH)));
        if (!qEnvironmentVariableIsSet("BENCH_OHNE_FARBE"))
            sci->SendScintilla(S::SCI_COLOURISE, anfang, ende);
    }
    return t.nsecsElapsed() / 1e6;
}

// One measurement in this process; prints "milliseconds peak-kB".
int messen(const QString &art, const QString &datei)
{
    QElapsedTimer t;
    double ms = 0;
    if (art == QLatin1String("tippen-eigen") || art == QLatin1String("tippen-stock")) {
        CodeEditor ed;
        QsciScintilla stock;
        QsciScintilla *sci = nullptr;
        if (art.endsWith(QLatin1String("eigen"))) {
            ed.LoadFromFile(datei);
            ed.SetSyntaxLanguage(QStringLiteral("HTML"));
            sci = ed.scintilla();
        } else {
            QFile f(datei);
            f.open(QIODevice::ReadOnly);
            stock.setUtf8(true);
            stock.setLexer(new QsciLexerHTML(&stock));
            stock.setText(QString::fromUtf8(f.readAll()));
            sci = &stock;
        }
        QWidget *fenster = art.endsWith(QLatin1String("eigen")) ? static_cast<QWidget *>(&ed) : &stock;
        fenster->resize(800, 600);
        fenster->show();
        QApplication::processEvents();
        const long laenge = sci->SendScintilla(S::SCI_GETLENGTH);
        const int n = qEnvironmentVariableIntValue("BENCH_ZEICHEN") > 0 ? qEnvironmentVariableIntValue("BENCH_ZEICHEN") : 1000;
        const double ende = tippen(sci, laenge, n);
        const double mitte = tippen(sci, laenge / 2, n);
        fprintf(stderr, "%s: end %.1f ms, middle %.1f ms\n", qPrintable(art), ende, mitte);
        ms = ende + mitte;
    } else if (art == QLatin1String("laden-eigen")) {
        t.start();
        CodeEditor ed;
        ed.LoadFromFile(datei);
        const double geladen = t.nsecsElapsed() / 1e6;
        ed.SetSyntaxLanguage(QStringLiteral("HTML"));
        const double sprache = t.nsecsElapsed() / 1e6;
        ed.scintilla()->SendScintilla(S::SCI_COLOURISE, 0, -1L);
        ms = t.nsecsElapsed() / 1e6;
        fprintf(stderr, "load %.0f, language %.0f, colour %.0f ms\n", geladen, sprache - geladen, ms - sprache);
    } else if (art == QLatin1String("laden-stock")) {
        t.start();
        QsciScintilla stock;
        QFile f(datei);
        f.open(QIODevice::ReadOnly);
        stock.setUtf8(true);
        stock.setLexer(new QsciLexerHTML(&stock));
        stock.setText(QString::fromUtf8(f.readAll()));
        stock.SendScintilla(S::SCI_COLOURISE, 0, -1L);
        ms = t.nsecsElapsed() / 1e6;
    } else if (art == QLatin1String("snx-eigen")) {
        programmordner::setzen(QStringLiteral(KORVANE_DATEN_QUELLE));
        CodeEditor ed;
        syntaxdateien::syntax_purebasic_laden(&ed);
        ed.LoadFromFile(datei);
        t.start();
        ed.scintilla()->SendScintilla(S::SCI_COLOURISE, 0, -1L);
        ms = t.nsecsElapsed() / 1e6;
    } else if (art == QLatin1String("cpp-stock")) {
        QsciScintilla stock;
        QFile f(datei);
        f.open(QIODevice::ReadOnly);
        stock.setUtf8(true);
        stock.setLexer(new QsciLexerCPP(&stock));
        stock.setText(QString::fromUtf8(f.readAll()));
        t.start();
        stock.SendScintilla(S::SCI_COLOURISE, 0, -1L);
        ms = t.nsecsElapsed() / 1e6;
    } else {
        return 2;
    }
    printf("%.1f %ld\n", ms, spitzenspeicher_kb());
    return 0;
}

struct Ergebnis {
    double ms = 0;
    long kb = 0;
};

Ergebnis lauf(const QString &art, const QString &datei)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--messen"), art, datei});
    p.waitForFinished(-1);
    const QList<QByteArray> teile = p.readAllStandardOutput().trimmed().split(' ');
    Ergebnis e;
    if (teile.size() == 2) {
        e.ms = teile[0].toDouble();
        e.kb = teile[1].toLong();
    }
    return e;
}

// The best of three runs, so that a busy machine does not decide.
Ergebnis bester(const QString &art, const QString &datei, int laeufe = 3)
{
    Ergebnis best;
    for (int i = 0; i < laeufe; ++i) {
        const Ergebnis e = lauf(art, datei);
        if (i == 0 || e.ms < best.ms)
            best.ms = e.ms;
        if (i == 0 || e.kb < best.kb)
            best.kb = e.kb;
    }
    return best;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--messen"))
        return messen(args.at(2), args.at(3));

    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("dokument.html"));
    const QString c = dir.filePath(QStringLiteral("quelle.c"));
    const QString pb = dir.filePath(QStringLiteral("quelle.pb"));
    schreiben(html, html_datei());
    schreiben(c, c_datei());
    schreiben(pb, purebasic_datei());

    QTextStream out(stdout);
    bool gut = true;
    auto zeile = [&](const char *was, double eigen, double stock, double grenze, const char *einheit) {
        const double v = stock > 0 ? eigen / stock : 0;
        const bool ok = v <= grenze;
        gut = gut && ok;
        out << QString::asprintf("%-44s %10.1f %s  stock %10.1f %s  ratio %5.2f  (limit %.2f) %s\n", was, eigen,
                                 einheit, stock, einheit, v, grenze, ok ? "ok" : "TOO SLOW");
        out.flush();
    };
    // Typing takes minutes (every key costs the editor core time in proportion to the
    // caret's place in the document, stock and ours alike): one run each.
    const Ergebnis ts = bester(QStringLiteral("tippen-stock"), html, 1);
    const Ergebnis ta = bester(QStringLiteral("tippen-eigen"), html, 1);
    zeile("(a) typing 2x1000 chars in 20 MB HTML", ta.ms, ts.ms, 1.25, "ms");
    const Ergebnis se = bester(QStringLiteral("snx-eigen"), pb);
    const Ergebnis cs = bester(QStringLiteral("cpp-stock"), c);
    zeile("(b) .snx colouring 20 MB vs C++ lexer", se.ms, cs.ms, 2.0, "ms");
    const Ergebnis le = bester(QStringLiteral("laden-eigen"), html);
    const Ergebnis ls = bester(QStringLiteral("laden-stock"), html);
    zeile("(c) load + colour 20 MB HTML, time", le.ms, ls.ms, 1.25, "ms");
    zeile("(c) load + colour 20 MB HTML, peak memory", le.kb / 1024.0, ls.kb / 1024.0, 1.25, "MB");
    return gut ? 0 : 1;
}
