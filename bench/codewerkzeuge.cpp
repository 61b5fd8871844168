// The code tools on big documents, in an editor window of the main window (run through
// bench/codewerkzeuge.sh, which hands over the 20 MB page of the side-by-side benchmark):
//   (a) code browser (the shipped search words, and a word that lists every line),
//       function browser and bracket checker on the page and on its first quarter, each
//       from the call to its list painted: under one second on the whole page, and linear
//       (the page four times as big at most six times as long: its lists no longer fit the
//       processor's caches). The checker's first run sends the caret to the end of a page
//       that the editor has not coloured that far; it is shown beside the caret sent alone
//       to the end of the freshly opened page, which costs the same;
//   (b) one code-browser rebuild of a 1 MB source file of about 30,000 lines, list
//       painted (limit: median under 50 ms), and keys typed at its end with the code
//       browser shown (it follows once typing rests, after these keys).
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
#include "platform/codeeditor/codeeditor.h"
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
        b += "// Abschnitt " + n + ": Summen und Teile, hier berechnet und gegen die Grenze geprueft\n"
             "class Teil" + n + " extends Basis {\n"
             "  constructor(wert, name) { super(name); this.wert = wert; this.name = name; }\n}\n"
             "function summe" + n + "(erster, zweiter, dritter) {\n"
             "  const s = erster + zweiter + dritter; // die Summe aller drei\n"
             "  if (s > 100) {\n    return s - 100; // oberhalb von hundert gekappt\n  }\n  return s;\n}\n\n";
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

// Milliseconds from the call to the end of the repaint it caused; the best of three, so
// that a busy machine does not decide.
template <class F>
double zeit(F &&f, int laeufe = 3)
{
    double best = 0;
    for (int i = 0; i < laeufe; ++i) {
        tastenmessung::ruhe(100);  // what earlier steps left to do is not counted
        QElapsedTimer t;
        t.start();
        f();
        QApplication::processEvents();
        QApplication::processEvents();
        const double ms = t.nsecsElapsed() / 1e6;
        if (i == 0 || ms < best)
            best = ms;
    }
    return best;
}

struct Messung {
    double cb_worte = 0, cb_alle = 0, fb = 0, kd = 0, kd_erst = 0, ende = 0;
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

    // Opened and closed again each time: opening reads the tree.
    m.fb = zeit([&] {
        if (!f->picFunktionsbrowser->isHidden())
            f->FunktionsBrowser();
        f->FunktionsBrowser();
    });
    m.n_fb = f->trvCode->topLevelItemCount();
    f->FunktionsBrowser();

    FrmDebug *d = frmDebug();
    d->show();
    tastenmessung::ruhe(200);
    // The first run puts the caret at the end of a page never shown there: the editor then
    // colours the whole page once to paint its end. The second run is the checker's own.
    m.kd_erst = zeit([&] { d->mnuStart_Click(); }, 1);
    tastenmessung::ruhe(200);
    m.kd = zeit([&] { d->mnuStart_Click(); });
    m.n_kd = d->debugModell->rowCount();
    frmDebug_entladen();
    schliessen(f);

    // For comparison: the caret alone sent to the end of the same page, freshly opened.
    f = oeffnen(pfad);
    m.ende = zeit([&] { f->txtEdit->SetSelStart(f->txtEdit->Text().size()); }, 1);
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
        const bool ok = ms1 < 1000 && v <= 6;
        gut = gut && ok;
        out << QString::asprintf("%-34s %8.1f ms (%8d rows)  %8.1f ms (%8d rows)  ratio %4.2f  %s\n", was, ms4, n4, ms1,
                                 n1, v, ok ? "ok" : "TOO SLOW");
        out.flush();
    };
    zeile("code browser, shipped words", a.cb_worte, b.cb_worte, a.n_worte, b.n_worte);
    zeile("code browser, every line", a.cb_alle, b.cb_alle, a.n_alle, b.n_alle);
    zeile("function browser", a.fb, b.fb, a.n_fb, b.n_fb);
    zeile("bracket checker", a.kd, b.kd, a.n_kd, b.n_kd);
    out << QString::asprintf("%-34s %8.1f ms                   %8.1f ms  (the editor colours the page to its end)\n",
                             "bracket checker, first run", a.kd_erst, b.kd_erst);
    out << QString::asprintf("%-34s %8.1f ms                   %8.1f ms\n", "(the caret alone to the page's end)",
                             a.ende, b.ende);

    // (b) The whole rebuild of a source file, as switching the browser on causes it; then
    // keys typed with the browser shown, which refill it only once typing rests.
    FrmHaupt *f = oeffnen(code);
    frmProjekt()->txtCodeBrowser->setText(kSuchbegriffe);
    f->btnCodeBrowser_Click();
    tastenmessung::ruhe(200);
    QList<double> ms;
    for (int i = 0; i < 30; ++i)
        ms << zeit([&] { f->codebrowser_einlesen(); }, 1);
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
