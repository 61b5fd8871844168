// Speed of the code-editor control against stock QScintilla on the same 20 MB files:
//   (a) keystroke latency: 1,000 real key events at the end and in the middle of an HTML
//       document in a whole editor window (all its handlers), each followed by the repaint
//       it causes, beside a bare QsciScintilla with QsciLexerHTML in a program of its own;
//       median and 99th percentile per key (limits: 99th percentile under 16 ms and at
//       most 1.25 times stock);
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
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

#include "benchordner.h"
#include "codetools/syntaxdateien.h"
#include "editor/frmhaupt.h"
#include "shell/frmmdimain.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"
#include "tastenmessung.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/programmordner.h"

using S = QsciScintillaBase;

namespace {

constexpr qsizetype kGroesse = 20 * 1024 * 1024;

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

int tastenzahl()
{
    const int n = qEnvironmentVariableIntValue("BENCH_ZEICHEN");
    return n > 0 ? n : 1000;
}

// The document opened as a user opens it, in an editor window of the main window, on a
// copy of the built program folder; the keys go to that window.
int tippen_im_editorfenster(const QString &datei)
{
    QTemporaryDir arbeit;
    const QString ordner = arbeit.filePath(QStringLiteral("programm"));
    benchordner::kopieren(QStringLiteral(KORVANE_PROGRAMM_ORDNER), ordner);
    programmordner::setzen(ordner);
    qputenv("DRELKAM_MELDUNGEN", QFile::encodeName(arbeit.filePath(QStringLiteral("meldungen.txt"))));
    frmMDIMain()->resize(1200, 850);
    frmMDIMain()->show();
    dokument_oeffnen(datei);
    tastenmessung::ruhe(500);
    FrmHaupt *f = aktives_editorfenster();
    if (!f) {
        fprintf(stderr, "no editor window for %s\n", qPrintable(datei));
        return 2;
    }
    return tastenmessung::messen_und_ausgeben(f->txtEdit->scintilla(), tastenzahl());
}

// One measurement in this process; prints "milliseconds peak-kB".
int messen(const QString &art, const QString &datei)
{
    QElapsedTimer t;
    double ms = 0;
    if (art == QLatin1String("tippen")) {
        return tippen_im_editorfenster(datei);
    }
    if (art == QLatin1String("laden-eigen")) {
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

// One typing measurement in a process of its own: its five figures (see tastenmessung.h).
QList<double> tastenlauf(const QString &programm, const QStringList &argumente)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(programm, argumente);
    p.waitForFinished(-1);
    QList<double> werte;
    for (const QByteArray &t : p.readAllStandardOutput().trimmed().split(' '))
        werte << t.toDouble();
    return werte;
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
    schreiben(html, tastenmessung::html_datei());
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
    // (a) Rounds of stock and ours in turn; per figure the median over the rounds.
    const int runden = qEnvironmentVariableIntValue("BENCH_RUNDEN") > 0 ? qEnvironmentVariableIntValue("BENCH_RUNDEN") : 3;
    QList<QList<double>> stock(4), eigen(4);
    int ohne_malen = 0;
    for (int r = 0; r < runden; ++r) {
        for (const bool ist_stock : {true, false}) {
            const QList<double> w = ist_stock
                ? tastenlauf(QStringLiteral(KORVANE_TIPPEN_STOCK), {html, QString::number(tastenzahl())})
                : tastenlauf(QCoreApplication::applicationFilePath(), {QStringLiteral("--messen"), QStringLiteral("tippen"), html});
            if (w.size() != 5) {
                out << "(a) typing: a measurement failed\n";
                return 2;
            }
            for (int i = 0; i < 4; ++i)
                (ist_stock ? stock : eigen)[i] << w.at(i);
            if (!ist_stock)
                ohne_malen += int(w.at(4));
        }
    }
    const auto median = [](QList<double> v) {
        std::sort(v.begin(), v.end());
        return v.at(v.size() / 2);
    };
    for (int stelle = 0; stelle < 2; ++stelle) {
        const double em = median(eigen[2 * stelle]), ep = median(eigen[2 * stelle + 1]);
        const double sm = median(stock[2 * stelle]), sp = median(stock[2 * stelle + 1]);
        const double v = sp > 0 ? ep / sp : 0;
        const bool ok = ep < 16.0 && v <= 1.25;
        gut = gut && ok;
        out << QString::asprintf("(a) typing at the %-6s per key: median %6.2f ms  p99 %6.2f ms   stock median %6.2f ms  "
                                 "p99 %6.2f ms   p99 ratio %5.2f  (limits: p99 < 16 ms, ratio 1.25) %s\n",
                                 stelle == 0 ? "end," : "middle,", em, ep, sm, sp, v, ok ? "ok" : "TOO SLOW");
    }
    if (ohne_malen > 0)
        out << "(a) keys without a repaint in the editor window: " << ohne_malen << "\n";
    out.flush();
    const Ergebnis se = bester(QStringLiteral("snx-eigen"), pb);
    const Ergebnis cs = bester(QStringLiteral("cpp-stock"), c);
    zeile("(b) .snx colouring 20 MB vs C++ lexer", se.ms, cs.ms, 2.0, "ms");
    const Ergebnis le = bester(QStringLiteral("laden-eigen"), html);
    const Ergebnis ls = bester(QStringLiteral("laden-stock"), html);
    zeile("(c) load + colour 20 MB HTML, time", le.ms, ls.ms, 1.25, "ms");
    zeile("(c) load + colour 20 MB HTML, peak memory", le.kb / 1024.0, ls.kb / 1024.0, 1.25, "MB");
    return gut ? 0 : 1;
}
