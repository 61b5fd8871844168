#pragma once
// Keystroke latency as a user feels it: a real key event through the window (focus,
// shortcuts, the control's own key handling, every handler connected to its changes),
// then the repaint it causes, colouring done as painting asks for it. Shared by the
// measurement of the editor window and by the one of a bare QScintilla, which is a
// program of its own so that nothing of ours runs in it.
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdio>

namespace tastenmessung {

// The document: about 20 MB of HTML with scripts, comments and umlauts.
inline QByteArray html_datei()
{
    const QByteArray block =
        "<div class=\"eintrag\" id=\"e1\">\n  <h2>Titel &amp; Untertitel f\xc3\xbcr M\xc3\xa4rz</h2>\n"
        "  <p align=\"left\">Ein Absatz mit <b>fettem</b> Text und einem <a href=\"seite.html\">Verweis</a>.</p>\n"
        "  <!-- ein Kommentar -->\n  <img src=\"bild.png\" alt=\"Bild\" width=\"100\" height=\"80\">\n</div>\n"
        "<script type=\"text/javascript\">\n// Zaehler\nfunction zaehle(n) {\n  var s = \"x\";\n"
        "  for (var i = 0; i < n; i++) { s += 'y'; }\n  return s.length;\n}\n</script>\n";
    QByteArray b = "<!DOCTYPE html>\n<html>\n<head><title>Test</title></head>\n<body>\n";
    while (b.size() < 20 * 1024 * 1024)
        b += block;
    return b + "</body>\n</html>\n";
}

// Counts the paints of the text area, so that a key without a repaint shows.
class Malzaehler : public QObject {
public:
    int anzahl = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++anzahl;
        return false;
    }
};

struct Reihe {
    QList<double> ms;  // per key, sorted
    int ohne_malen = 0;
    double median() const { return anteil(50); }
    double p99() const { return anteil(99); }
    // nearest rank
    double anteil(double p) const
    {
        if (ms.isEmpty())
            return -1;
        const qsizetype r = std::clamp<qsizetype>(qsizetype(p / 100.0 * ms.size() + 0.999999), 1, ms.size());
        return ms.at(r - 1);
    }
};

inline void ruhe(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// n keys typed at pos (the caret placed there first, the view scrolled to it and let
// settle), each timed from the key press to the end of the repaint it caused.
inline Reihe tippen(QsciScintilla *sci, long pos, int n)
{
    using S = QsciScintillaBase;
    sci->SendScintilla(S::SCI_GOTOPOS, pos);
    sci->SendScintilla(S::SCI_SCROLLCARET);
    ruhe(300);
    Malzaehler zaehler;
    sci->viewport()->installEventFilter(&zaehler);
    QWindow *fenster = sci->window()->windowHandle();
    Reihe r;
    static const char kText[] = "abcdefghij klmnopqrstu vwxyz <>=\"";
    for (int i = 0; i < n; ++i) {
        const char c = kText[i % (sizeof kText - 1)];
        const int vorher = zaehler.anzahl;
        QElapsedTimer t;
        t.start();
        QTest::keyClick(fenster, c);
        QApplication::processEvents();
        QApplication::processEvents();
        r.ms << t.nsecsElapsed() / 1e6;
        if (zaehler.anzahl == vorher)
            ++r.ohne_malen;
    }
    sci->viewport()->removeEventFilter(&zaehler);
    std::sort(r.ms.begin(), r.ms.end());
    return r;
}

// The keys at the end, then in the middle; one line "END_MEDIAN END_P99 MID_MEDIAN MID_P99
// KEYS_WITHOUT_PAINT" on stdout.
inline int messen_und_ausgeben(QsciScintilla *sci, int n)
{
    sci->setFocus();
    ruhe(300);
    const long laenge = sci->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const Reihe ende = tippen(sci, laenge, n);
    const Reihe mitte = tippen(sci, laenge / 2, n);
    std::printf("%.3f %.3f %.3f %.3f %d\n", ende.median(), ende.p99(), mitte.median(), mitte.p99(),
                ende.ohne_malen + mitte.ohne_malen);
    return 0;
}

}  // namespace tastenmessung
