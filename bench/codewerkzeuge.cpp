// The code tools on big documents, in an editor window of the main window (run through
// bench/codewerkzeuge.sh, which hands over the 20 MB page of the side-by-side benchmark):
//   (a) code browser (the shipped search words, and a word that lists every line),
//       function browser and bracket checker on the page and on its first quarter: each
//       run from the call to its list painted, under one second on the whole page and
//       growing with the size, not faster (limit: 20 MB at most 5 times 5 MB);
//   (b) one code-browser rebuild of a 1 MB source file of about 30,000 lines, list
//       painted (limit: median under 50 ms), and keys typed at its end with the code
//       browser shown (rebuild on every key, as a user types).
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeView>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>

#include "benchordner.h"
#include "codetools/frmdebug.h"
#include "editor/frmhaupt.h"
#include "explorer/frmprojekt.h"
#include "platform/codeeditor.h"
#include "shell/frmmdimain.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"
#include "tastenmessung.h"

namespace {

const QString kSuchbegriffe = QStringLiteral("function|sub|procedure|class|Function|Sub|Procedure|Class");

void schreiben(const QString &pfad, const QByteArray &b)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size()) {
        fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
        exit(2);
    }
}

// A script source of about 1 MB: functions, classes and their bodies.
QByteArray quelltext()
{
    QByteArray b;
    for (int i = 0; b.size() < 1024 * 1024; ++i) {
        const QByteArray n = QByteArray::number(i);
        b += "// Abschnitt " + n + "\nclass Teil" + n + " {\n  constructor(wert) { this.wert = wert; }\n}\n"
             "function summe" + n + "(a, b) {\n  const s = a + b;\n  if (s > 100) {\n    return s - 100;\n  }\n"
             "  return s;\n}\n\n";
    }
    return b;
}

// The first quarter of a page, cut after a line.
QByteArray viertel(const QByteArray &seite)
{
    const qsizetype ende = seite.indexOf('\n', seite.size() / 4);
    return ende < 0 ? seite : seite.left(ende + 1);
}

FrmHaupt *oeffnen(const QString &pfad)
{
    if (!dokument_oeffnen(pfad)) {
        fprintf(stderr, "cannot open %s\n", qPrintable(pfad));
        exit(2);
    }
    tastenmessung::ruhe(300);
    FrmHaupt *f = aktives_editorfenster();
    if (!f) {
        fprintf(stderr, "no editor window for %s\n", qPrintable(pfad));
        exit(2);
    }
    return f;
}

void schliessen(FrmHaupt *f)
{
    f->geaendert = false;
    f->schliessen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Milliseconds from the call to the end of the repaint it caused.
template <class F>
double zeit(F &&f)
{
    QElapsedTimer t;
    t.start();
    f();
    QApplication::processEvents();
    QApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
}

struct Messung {
    double cb_worte = 0, cb_alle = 0, fb = 0, kd = 0;
    int n_worte = 0, n_alle = 0, n_fb = 0, n_kd = 0;
};

Messung messen(const QString &pfad)
{
    Messung m;
    FrmHaupt *f = oeffnen(pfad);
    frmProjekt()->txtCodeBrowser->setText(kSuchbegriffe);
    f->btnCodeBrowser_Click();
    tastenmessung::ruhe(200);
    m.cb_worte = zeit([&] { f->codebrowser_einlesen(); });
    m.n_worte = f->lstvCodeBrowser->topLevelItemCount();
    // One word and no "|": every line is listed.
    frmProjekt()->txtCodeBrowser->setText(QStringLiteral("x"));
    m.cb_alle = zeit([&] { f->codebrowser_einlesen(); });
    m.n_alle = f->lstvCodeBrowser->topLevelItemCount();
    frmProjekt()->txtCodeBrowser->setText(kSuchbegriffe);
    f->btnCodeBrowser_Click();

    m.fb = zeit([&] { f->FunktionsBrowser(); });
    m.n_fb = f->trvCode->topLevelItemCount();
    f->FunktionsBrowser();

    FrmDebug *d = frmDebug();
    d->show();
    tastenmessung::ruhe(200);
    m.kd = zeit([&] { d->mnuStart_Click(); });
    m.n_kd = d->debugModell->rowCount();
    frmDebug_entladen();
    schliessen(f);
    return m;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        fprintf(stderr, "usage: %s BIG.html  (bench/codewerkzeuge.sh makes it)\n", argv[0]);
        return 2;
    }
    QFile quelle(QString::fromLocal8Bit(argv[1]));
    if (!quelle.open(QIODevice::ReadOnly)) {
        fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    const QByteArray seite = quelle.readAll();

    QTemporaryDir arbeit;
    benchordner::einrichten(QStringLiteral(KORVANE_PROGRAMM_ORDNER), arbeit.path());
    frmMDIMain()->resize(1200, 850);
    frmMDIMain()->show();
    const QString ganz = arbeit.filePath(QStringLiteral("seite.html"));
    const QString klein = arbeit.filePath(QStringLiteral("viertel.html"));
    const QString code = arbeit.filePath(QStringLiteral("quelle.js"));
    schreiben(ganz, seite);
    schreiben(klein, viertel(seite));
    schreiben(code, quelltext());

    QTextStream out(stdout);
    bool gut = true;
    const Messung a = messen(klein), b = messen(ganz);
    out << QString::asprintf("(a) %.1f MB and %.1f MB page\n", viertel(seite).size() / 1048576.0, seite.size() / 1048576.0);
    auto zeile = [&](const char *was, double ms4, double ms1, int n4, int n1) {
        const double v = ms4 > 0 ? ms1 / ms4 : 0;
        const bool ok = ms1 < 1000 && v <= 5;
        gut = gut && ok;
        out << QString::asprintf("%-34s %8.1f ms (%8d rows)  %8.1f ms (%8d rows)  ratio %4.2f  %s\n", was, ms4, n4, ms1,
                                 n1, v, ok ? "ok" : "TOO SLOW");
        out.flush();
    };
    zeile("code browser, shipped words", a.cb_worte, b.cb_worte, a.n_worte, b.n_worte);
    zeile("code browser, every line", a.cb_alle, b.cb_alle, a.n_alle, b.n_alle);
    zeile("function browser", a.fb, b.fb, a.n_fb, b.n_fb);
    zeile("bracket checker", a.kd, b.kd, a.n_kd, b.n_kd);

    // (b) The rebuild of a source file, as every key with the browser shown causes it.
    FrmHaupt *f = oeffnen(code);
    frmProjekt()->txtCodeBrowser->setText(kSuchbegriffe);
    f->btnCodeBrowser_Click();
    tastenmessung::ruhe(200);
    QList<double> ms;
    for (int i = 0; i < 30; ++i)
        ms << zeit([&] { f->codebrowser_einlesen(); });
    std::sort(ms.begin(), ms.end());
    const bool ok = ms.at(ms.size() / 2) < 50;
    gut = gut && ok;
    out << QString::asprintf("(b) rebuild, %d lines, %d rows: median %.1f ms, max %.1f ms (limit 50)  %s\n",
                             f->txtEdit->LineTotal(), f->lstvCodeBrowser->topLevelItemCount(), ms.at(ms.size() / 2),
                             ms.last(), ok ? "ok" : "TOO SLOW");
    QsciScintilla *sci = f->txtEdit->scintilla();
    sci->setFocus();
    tastenmessung::ruhe(200);
    const tastenmessung::Reihe r =
        tastenmessung::tippen(sci, sci->SendScintilla(QsciScintillaBase::SCI_GETLENGTH), 200);
    out << QString::asprintf("    typing with the browser shown: median %.1f ms, 99th percentile %.1f ms\n", r.median(),
                             r.p99());
    schliessen(f);
    return gut ? 0 : 1;
}
