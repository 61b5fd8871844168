/*
 * Works out where the editor window's controls sit and how large they are, on a map from control
 * name to rectangle and visibility. entwurf gives the starting map, and form_resize rewrites it
 * for the window's current area in either the normal or the full-screen arrangement.
 * splitter_druecken records a press in a Zug; while that flag is set, the drag functions move a
 * splitter and the panes beside it. Release clears the flag and snaps a splitter pushed against an
 * edge.
 */
#include "editor/layout.h"

namespace fensterlayout {

namespace {

// One property of a control. A size below zero is refused, so that step is skipped and the
// control keeps its size: a window smaller than its fixed parts still lays out the rest.
void L(Steuerelemente &s, const char *n, int wert) { s[QLatin1String(n)].L = wert; }
void T(Steuerelemente &s, const char *n, int wert) { s[QLatin1String(n)].T = wert; }
void W(Steuerelemente &s, const char *n, int wert)
{
    if (wert >= 0)
        s[QLatin1String(n)].W = wert;
}
void H(Steuerelemente &s, const char *n, int wert)
{
    if (wert >= 0)
        s[QLatin1String(n)].H = wert;
}
// Reads go through constFind, so asking for a name that is not in the map adds nothing and returns
// one shared default-made rectangle.
const Rechteck &r(const Steuerelemente &s, const char *n)
{
    static const Rechteck leer;
    const auto it = s.constFind(QLatin1String(n));
    return it == s.constEnd() ? leer : *it;
}
bool sichtbar(const Steuerelemente &s, const char *n) { return r(s, n).sichtbar; }

// The splitter and the output pane are stacked against the bottom. With ScaleHeight 6000, a pane
// 1000 high and a splitter 45 high, the splitter's top becomes 4955 and the pane's top 5000.
void debugger_platzieren(const Fenster &f, Steuerelemente &s, int splitter_links)
{
    L(s, "picSplitterDebug", splitter_links);
    W(s, "picSplitterDebug", f.ScaleWidth);
    T(s, "picSplitterDebug", f.ScaleHeight - r(s, "picDebugger").H - r(s, "picSplitterDebug").H);
    L(s, "picDebugger", f.ScaleLeft);
    W(s, "picDebugger", f.ScaleWidth);
    T(s, "picDebugger", f.ScaleHeight - r(s, "picDebugger").H);
    ausgabetext_platzieren(s);
}

// The three panes that end at the output splitter share one height.
void hoehe_bis_ausgabe(Steuerelemente &s, int hoehe)
{
    H(s, "txtEdit", hoehe);
    H(s, "lstvCodeBrowser", hoehe);
    H(s, "picSplitterCode", hoehe);
}

// The editor ends where the splitter begins. With ScaleWidth 12000, a browser 3000 wide and a
// splitter 45 wide, the editor is 8955 wide; a hidden browser leaves it the whole width.
int editorbreite(const Fenster &f, const Steuerelemente &s)
{
    if (sichtbar(s, "lstvCodeBrowser"))
        return f.ScaleWidth - r(s, "lstvCodeBrowser").W - r(s, "picSplitterCode").W;
    return f.ScaleWidth;
}

// Everything below the tab strip starts at ScaleTop plus the strip's height. The browser is pinned
// to the right edge, the output pane to the bottom, and the editor takes the rest.
void normal(const Fenster &f, Steuerelemente &s)
{
    const int H_tab = r(s, "TabStrip").H;
    T(s, "TabStrip", f.ScaleTop);
    L(s, "TabStrip", f.ScaleLeft);
    W(s, "TabStrip", f.ScaleWidth);

    T(s, "picNavigate", 60);
    H(s, "picNavigate", 240);
    L(s, "picNavigate", 3900);
    T(s, "icoPfeilLinks", 5);
    T(s, "icoPfeilRechts", 5);

    T(s, "cboFenster", 0);
    // The combo box runs from the anchor label's right edge to the window's right edge. If the
    // label already ends past that edge, the negative width is refused and the old width stays.
    L(s, "cboFenster", r(s, "lblAnker").L + r(s, "lblAnker").W);
    W(s, "cboFenster", f.ScaleWidth - r(s, "cboFenster").L);

    if (sichtbar(s, "lstvCodeBrowser")) {
        L(s, "lstvCodeBrowser", f.ScaleWidth - r(s, "lstvCodeBrowser").W);
        L(s, "picSplitterCode", f.ScaleWidth - r(s, "lstvCodeBrowser").W - r(s, "picSplitterCode").W);
        T(s, "lstvCodeBrowser", f.ScaleTop + H_tab);
        T(s, "picSplitterCode", f.ScaleTop + H_tab);
    }
    if (sichtbar(s, "picDebugger"))
        debugger_platzieren(f, s, 0);

    L(s, "txtEdit", f.ScaleLeft);
    T(s, "txtEdit", f.ScaleTop + H_tab);
    W(s, "txtEdit", editorbreite(f, s));
    if (sichtbar(s, "picDebugger"))
        hoehe_bis_ausgabe(s, f.ScaleHeight - H_tab - r(s, "picDebugger").H - r(s, "picSplitterDebug").H);
    else
        hoehe_bis_ausgabe(s, f.ScaleHeight - H_tab);

    for (const char *n : {"WebBrowser", "InternetBrowser", "Viewer"}) {
        L(s, n, f.ScaleLeft);
        T(s, n, f.ScaleTop + H_tab);
        W(s, n, f.ScaleWidth);
        H(s, n, f.ScaleHeight - H_tab);
    }

    // These controls are placed inside the viewer, from its own origin, and sized from the
    // viewer's size. The loop above must therefore set the viewer first.
    L(s, "FileManager", 0);
    T(s, "FileManager", 0);
    W(s, "FileManager", FILEMANAGER_BREITE);
    H(s, "FileManager", r(s, "Viewer").H);

    const Rechteck &fm = r(s, "FileManager");
    L(s, "picViewer", fm.L + fm.W);
    T(s, "picViewer", 0);
    W(s, "picViewer", r(s, "Viewer").W - fm.W);
    H(s, "picViewer", r(s, "Viewer").H);

    L(s, "verScroll", r(s, "Viewer").L + r(s, "Viewer").W - r(s, "verScroll").W);
    T(s, "verScroll", 0);
    H(s, "verScroll", r(s, "Viewer").H - r(s, "horScroll").H);
    L(s, "horScroll", fm.L + fm.W);
    T(s, "horScroll", r(s, "Viewer").H - r(s, "horScroll").H);
    W(s, "horScroll", r(s, "Viewer").W - fm.W - r(s, "verScroll").W);

    L(s, "picScrolleck", f.ScaleWidth - r(s, "picScrolleck").W);
    T(s, "picScrolleck", f.ScaleHeight - r(s, "picScrolleck").H);
}

void vollbild(const Fenster &f, Steuerelemente &s)
{
    // This is marked visible first so that oberkante_editor, read during a later splitter drag,
    // takes the editor's top as 0. It is hidden again below when a viewer, internet or starter
    // view is on.
    s[QStringLiteral("picVollbild")].sichtbar = true;
    if (sichtbar(s, "lstvCodeBrowser")) {
        L(s, "lstvCodeBrowser", f.ScaleWidth - r(s, "lstvCodeBrowser").W);
        L(s, "picSplitterCode", f.ScaleWidth - r(s, "lstvCodeBrowser").W - r(s, "picSplitterCode").W);
        T(s, "lstvCodeBrowser", f.ScaleTop);
        T(s, "picSplitterCode", f.ScaleTop);
    }
    if (sichtbar(s, "picDebugger"))
        debugger_platzieren(f, s, f.ScaleLeft);
    L(s, "txtEdit", f.ScaleLeft);
    T(s, "txtEdit", f.ScaleTop);
    if (sichtbar(s, "picDebugger"))
        hoehe_bis_ausgabe(s, f.ScaleHeight - r(s, "picDebugger").H - r(s, "picSplitterDebug").H);
    else
        hoehe_bis_ausgabe(s, f.ScaleHeight);
    // editorbreite reads only the browser's and splitter's widths, which this arrangement leaves
    // unchanged, so the heights above do not affect this width.
    W(s, "txtEdit", editorbreite(f, s));
    L(s, "WebBrowser", f.ScaleLeft);
    T(s, "WebBrowser", f.ScaleTop);
    W(s, "WebBrowser", f.ScaleWidth);
    H(s, "WebBrowser", f.ScaleHeight);
    if (f.ansicht_viewer || f.ansicht_internet || f.ansicht_starter)
        s[QStringLiteral("picVollbild")].sichtbar = false;
}

// Follow steps of the output splitter: the pane below it and the panes above it.
void debug_folgen(const Fenster &f, Steuerelemente &s, int T_splitter, int E, bool code_mitnehmen)
{
    const int S = r(s, "picSplitterDebug").H;
    L(s, "picDebugger", f.ScaleLeft);
    T(s, "picDebugger", T_splitter + S);
    H(s, "picDebugger", f.ScaleHeight - r(s, "picDebugger").T);
    ausgabetext_platzieren(s);
    H(s, "txtEdit", T_splitter - E);
    if (code_mitnehmen) {
        H(s, "lstvCodeBrowser", T_splitter - E);
        H(s, "picSplitterCode", T_splitter - E);
    }
}

int oberkante_editor(const Steuerelemente &s)
{
    // In full screen there is no tab strip above the editor, so its top counts as 0.
    return sichtbar(s, "picVollbild") ? 0 : r(s, "TabStrip").H;
}

}  // namespace

void ausgabetext_platzieren(Steuerelemente &s)
{
    L(s, "txtDebugger", DEBUGGER_RAND);
    T(s, "txtDebugger", 0);
    H(s, "txtDebugger", r(s, "picDebugger").H);
    W(s, "txtDebugger", r(s, "picDebugger").W - DEBUGGER_RAND);
}

Steuerelemente entwurf()
{
    // The browser, both splitters, the output pane, the three views, the scroll corner and the
    // full-screen strip start hidden; all the others start visible.
    Steuerelemente s;
    auto setze = [&s](const char *n, int l, int t, int w, int h, bool sichtbar = true) {
        s.insert(QLatin1String(n), Rechteck{l, t, w, h, sichtbar});
    };
    setze("TabStrip", 0, 0, 12000, TABSTRIP_HOEHE);
    setze("picNavigate", 3900, 60, 1800, 240);
    setze("icoPfeilLinks", 150, 5, 240, 225);
    setze("icoPfeilRechts", 420, 5, 240, 225);
    setze("lblAnker", 5700, 60, 60, 240);
    setze("cboFenster", 5760, 0, 6240, 315);
    setze("txtEdit", 0, TABSTRIP_HOEHE, 12000, 6000);
    setze("lstvCodeBrowser", 9000, TABSTRIP_HOEHE, CODEBROWSER_BREITE, 6000, false);
    setze("picSplitterCode", 8955, TABSTRIP_HOEHE, SPLITTER_DICKE, 6000, false);
    setze("picDebugger", 0, 5000, 12000, DEBUGGER_HOEHE, false);
    setze("txtDebugger", DEBUGGER_RAND, 0, 12000 - DEBUGGER_RAND, DEBUGGER_HOEHE);
    setze("picSplitterDebug", 0, 4955, 12000, SPLITTER_DICKE, false);
    setze("WebBrowser", 0, TABSTRIP_HOEHE, 12000, 6000, false);
    setze("InternetBrowser", 0, TABSTRIP_HOEHE, 12000, 6000, false);
    setze("Viewer", 0, TABSTRIP_HOEHE, 12000, 6000, false);
    setze("FileManager", 0, 0, FILEMANAGER_BREITE, 6000);
    setze("picViewer", FILEMANAGER_BREITE, 0, 8325, 6000);
    setze("verScroll", 11745, 0, 255, 5745);
    setze("horScroll", FILEMANAGER_BREITE, 5745, 8070, 255);
    setze("picScrolleck", 11745, 6525, 255, 255, false);
    setze("picVollbild", 0, 0, 775, 1680, false);
    return s;
}

void form_resize(const Fenster &f, Steuerelemente &s)
{
    if (f.ist_vollbild)
        vollbild(f, s);
    else
        normal(f, s);
}

void splitter_druecken(Zug &z, int x, int y)
{
    z.splitter_zieht = true;
    z.splitter_start_x = x;
    z.splitter_start_y = y;
}

void code_splitter_ziehen(const Fenster &f, Steuerelemente &s, const Zug &z, int x)
{
    if (!z.splitter_zieht)
        return;
    // The splitter moves by the pointer's offset from the press point, and the browser and editor
    // follow it. For example, a splitter at 8955, pressed at x 20 and dragged to 120, moves to
    // 9055; the browser then starts at 9100 and the editor is 9055 wide.
    L(s, "picSplitterCode", r(s, "picSplitterCode").L + x - z.splitter_start_x);
    L(s, "lstvCodeBrowser", r(s, "picSplitterCode").L + r(s, "picSplitterCode").W);
    W(s, "lstvCodeBrowser", f.ScaleWidth - r(s, "lstvCodeBrowser").L);
    W(s, "txtEdit", r(s, "picSplitterCode").L);
}

void code_splitter_loslassen(const Fenster &f, Steuerelemente &s, Zug &z)
{
    z.splitter_zieht = false;
    const int breite = r(s, "picSplitterCode").W;
    // A splitter released within its own width of an edge snaps to that edge. With ScaleWidth
    // 12000 and a width of 45, a browser starting at 11980 puts the splitter at 11955 and leaves
    // the browser 0 wide.
    if (f.ScaleWidth - breite <= r(s, "lstvCodeBrowser").L) {
        L(s, "picSplitterCode", f.ScaleWidth - breite);
        L(s, "lstvCodeBrowser", r(s, "picSplitterCode").L + breite);
    }
    // This test runs after the right-edge test, so in a window narrower than two splitter widths
    // the left snap wins.
    if (f.ScaleLeft + breite >= r(s, "lstvCodeBrowser").L) {
        L(s, "picSplitterCode", f.ScaleLeft);
        L(s, "lstvCodeBrowser", r(s, "picSplitterCode").L + breite);
    }
    W(s, "lstvCodeBrowser", f.ScaleWidth - r(s, "lstvCodeBrowser").L);
    W(s, "txtEdit", r(s, "picSplitterCode").L);
}

void debug_splitter_ziehen(const Fenster &f, Steuerelemente &s, const Zug &z, int y)
{
    if (!z.splitter_zieht)
        return;
    const int T_neu = r(s, "picSplitterDebug").T + y - z.splitter_start_y;
    T(s, "picSplitterDebug", T_neu);
    debug_folgen(f, s, T_neu, oberkante_editor(s), sichtbar(s, "lstvCodeBrowser"));
    // Dragged below the bottom the height was refused: the pane goes back to the bottom.
    T(s, "picDebugger", f.ScaleHeight - r(s, "picDebugger").H);
}

void debug_splitter_loslassen(const Fenster &f, Steuerelemente &s, Zug &z)
{
    z.splitter_zieht = false;
    const int S = r(s, "picSplitterDebug").H;
    const int E = oberkante_editor(s);
    // Released at or below the bottom: tested at the pane, and at the splitter too, since the
    // pane could not follow a move past the bottom (its height would have been negative).
    if (f.ScaleHeight - S <= r(s, "picDebugger").T || f.ScaleHeight - S <= r(s, "picSplitterDebug").T) {
        // At the bottom, debug_folgen leaves the output pane 0 high.
        T(s, "picSplitterDebug", f.ScaleHeight - S);
        debug_folgen(f, s, f.ScaleHeight - S, E, true);
    }
    // This test runs after the bottom test, so in a window too short for both the top wins. The
    // editor's height then becomes ScaleTop, which is 0 when the area starts at 0.
    if (f.ScaleTop + E >= r(s, "picSplitterDebug").T) {
        T(s, "picSplitterDebug", f.ScaleTop + E);
        debug_folgen(f, s, f.ScaleTop + E, E, true);
    }
}

}  // namespace fensterlayout
