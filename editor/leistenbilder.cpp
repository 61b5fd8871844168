/*
 * Draws the pictures for the toolbars and small icons with QPainter and hands each one out from a
 * cache that lasts the whole run. Each picture is painted on a pixmap filled with the mask grey
 * and then masked, so only what was drawn stays opaque. A toolbar key looks up its symbol and tile
 * colour in a fixed table. The close, browser and arrow pictures each have their own drawing
 * routine. Every public function draws through einmal, and bildliste keeps a second cache of icons
 * built from those pixmaps.
 */
#include "editor/leistenbilder.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>

namespace leistenbilder {

namespace {

constexpr int GROESSE = 18;
// Must equal the fill colour of every pixmap below. Only pixels of exactly this colour turn
// transparent.
const QColor MASKE(192, 192, 192);

// One table entry: the text drawn in white on the tile, and the colour of the tile.
struct Motiv {
    const char *zeichen;  // symbol drawn on the tile
    QRgb farbe;           // tile colour
};

// One motif per command: families share a colour (files blue, clipboard teal, search
// orange, run green, browser purple, panels brown, text commands grey-blue).
const QHash<QString, Motiv> &motive()
{
    // Built once, on the first call. A key missing from the table still gets a tile in kachel, but
    // a grey one with no symbol.
    static const QHash<QString, Motiv> m = {
        {QStringLiteral("ende"), {"\u2715", 0xb03030}},
        {QStringLiteral("explorer"), {"\u25a4", 0x2f5fa8}},
        {QStringLiteral("new"), {"+", 0x2f5fa8}},
        {QStringLiteral("save"), {"\u25bc", 0x2f5fa8}},
        {QStringLiteral("saveas"), {"\u25bd", 0x2f5fa8}},
        {QStringLiteral("print"), {"P", 0x2f5fa8}},
        {QStringLiteral("selectall"), {"\u25a3", 0x2a8a8a}},
        {QStringLiteral("cut"), {"\u2702", 0x2a8a8a}},
        {QStringLiteral("copy"), {"\u2750", 0x2a8a8a}},
        {QStringLiteral("paste"), {"\u25a5", 0x2a8a8a}},
        {QStringLiteral("undo"), {"\u21b6", 0x6a5acd}},
        {QStringLiteral("redo"), {"\u21b7", 0x6a5acd}},
        {QStringLiteral("indent"), {"\u21e5", 0x4f6f8f}},
        {QStringLiteral("unindent"), {"\u21e4", 0x4f6f8f}},
        {QStringLiteral("color"), {"\u25cf", 0xc06020}},
        {QStringLiteral("syntax"), {"S", 0x8b5a2b}},
        {QStringLiteral("code"), {"T", 0x8b5a2b}},
        {QStringLiteral("suchen_menu"), {"?", 0xd08000}},
        {QStringLiteral("weitersuchen"), {"\u00bb", 0xd08000}},
        {QStringLiteral("klammern_find"), {"{}", 0xd08000}},
        {QStringLiteral("functionbrowser"), {"f", 0x8b5a2b}},
        {QStringLiteral("codebrowser"), {"\u2261", 0x8b5a2b}},
        {QStringLiteral("editor_views"), {"\u25eb", 0x4f6f8f}},
        {QStringLiteral("run_benutzer"), {"\u25b7", 0x2e8b3a}},
        {QStringLiteral("run_fenster"), {"\u25b6", 0x1f6f2a}},
        {QStringLiteral("run"), {"\u25ba", 0x2e8b3a}},
        {QStringLiteral("vollbild_close"), {"\u2198", 0xb03030}},
        {QStringLiteral("liste_fenster"), {"\u2630", 0x2f5fa8}},
        {QStringLiteral("recent"), {"\u231a", 0x2f5fa8}},
        {QStringLiteral("pfad"), {"\u2302", 0x8b5a2b}},
        {QStringLiteral("pfadroot"), {"\u2912", 0x8b5a2b}},
        {QStringLiteral("refresh"), {"\u21bb", 0x2e8b3a}},
        {QStringLiteral("listin"), {"\u2193", 0x2f5fa8}},
        {QStringLiteral("zeilennummern"), {"#", 0x4f6f8f}},
        {QStringLiteral("whitespace"), {"\u00b6", 0x4f6f8f}},
        {QStringLiteral("indent_find"), {"\u2192", 0x4f6f8f}},
        {QStringLiteral("zeile_tauschen"), {"\u21c5", 0x4f6f8f}},
        {QStringLiteral("sort_all"), {"A\u2193", 0x4f6f8f}},
        {QStringLiteral("sort_all_desc"), {"Z\u2193", 0x4f6f8f}},
        {QStringLiteral("sort_select"), {"a\u2193", 0x2a8a8a}},
        {QStringLiteral("sort_select_desc"), {"z\u2193", 0x2a8a8a}},
        {QStringLiteral("optionen"), {"\u2699", 0x4f6f8f}},
        {QStringLiteral("pfad"), {"\u25a4", 0x8b5a2b}},
        {QStringLiteral("getcolor"), {"\u271a", 0xc06020}},
        {QStringLiteral("go"), {"\u25ba", 0x7b3fa0}},
        {QStringLiteral("stop"), {"\u25a0", 0xb03030}},
        {QStringLiteral("back"), {"\u2190", 0x7b3fa0}},
        {QStringLiteral("forward"), {"\u2192", 0x7b3fa0}},
        {QStringLiteral("refresh"), {"\u21bb", 0x7b3fa0}},
        {QStringLiteral("siterun"), {"W", 0x7b3fa0}},
        // The explorer's toolbars: toolbox starts green-teal, insertions teal, lists grey-blue.
        {QStringLiteral("toolbox"), {"\u2692", 0x2e7d6b}},
        {QStringLiteral("toolbox_code"), {"T\u2192", 0x2e7d6b}},
        {QStringLiteral("toolbox_datei"), {"D\u2192", 0x2e7d6b}},
        {QStringLiteral("script_editor"), {"\u21b5", 0x2a8a8a}},
        {QStringLiteral("toolbox_paste"), {"\u25a5", 0x2a8a8a}},
        {QStringLiteral("aktualisieren"), {"\u21bb", 0x4f6f8f}},
        // Scripts tab and script console (the list keys are shared with the toolbox).
        {QStringLiteral("open"), {"\u25b2", 0x2f5fa8}},
        {QStringLiteral("script_new"), {"JS", 0x8b5a2b}},
        {QStringLiteral("script_edit"), {"\u270e", 0x8b5a2b}},
        {QStringLiteral("script_konsole"), {"\u25b6", 0x1f6f2a}},
        {QStringLiteral("run_scriptkonsole"), {"\u25b6", 0x1f6f2a}},
        {QStringLiteral("run_editor"), {"\u25ba", 0x2e8b3a}},
        {QStringLiteral("run_allgemein"), {"\u25b7", 0x2e8b3a}},
    };
    return m;
}

QPixmap mit_maske(QPixmap p)
{
    // MaskInColor makes only the pixels that match MASKE exactly transparent. Antialiased edge
    // pixels are a blend with the grey, so they differ from it and stay visible.
    p.setMask(p.createMaskFromColor(MASKE, Qt::MaskInColor));
    return p;
}

// Every editor window shows the same pictures: each is drawn once per run.
template <class Zeichnen>
QPixmap einmal(const QString &schluessel, Zeichnen zeichnen)
{
    // The static belongs to each instantiation of the template. Every lambda has its own type, so
    // the callers bild, schliessen, browser and pfeil each keep a separate cache. Entries are
    // never removed.
    static QHash<QString, QPixmap> gezeichnet;
    auto it = gezeichnet.constFind(schluessel);
    if (it == gezeichnet.constEnd())
        it = gezeichnet.insert(schluessel, zeichnen());
    return it.value();
}

QPixmap kachel(const QString &schluessel)
{
    // The tile is square, GROESSE pixels on each side, and starts wholly in the mask colour.
    QPixmap p(GROESSE, GROESSE);
    p.fill(MASKE);
    QPainter maler(&p);
    maler.setRenderHint(QPainter::Antialiasing);
    const auto it = motive().constFind(schluessel);
    // An unknown key gets a mid grey tile.
    const QColor farbe = it == motive().constEnd() ? QColor(0x80, 0x80, 0x80) : QColor(it->farbe);
    maler.setPen(farbe.darker(140));
    maler.setBrush(farbe);
    // The rounded square is inset 1.5 pixels on each side (1.5 to 16.5) with a corner radius of 3,
    // so the outline stays inside the 18-pixel tile.
    maler.drawRoundedRect(QRectF(1.5, 1.5, GROESSE - 3, GROESSE - 3), 3, 3);
    if (it != motive().constEnd()) {
        const QString zeichen = QString::fromUtf8(it->zeichen);
        QFont schrift = maler.font();
        schrift.setBold(true);
        // Symbols of more than one UTF-16 unit get the smaller face. For example "{}" is drawn at
        // 9 pixels and "+" at 12.
        schrift.setPixelSize(zeichen.size() > 1 ? 9 : 12);
        maler.setFont(schrift);
        maler.setPen(Qt::white);
        maler.drawText(QRect(0, 0, GROESSE, GROESSE), Qt::AlignCenter, zeichen);
    }
    // The painter is finished before the pixmap is masked and returned.
    maler.end();
    return mit_maske(p);
}

QPixmap schliessen_zeichnen(bool gedrueckt)
{
    QPixmap p(GROESSE, GROESSE);
    p.fill(MASKE);
    QPainter maler(&p);
    maler.setRenderHint(QPainter::Antialiasing);
    // A pressed button is drawn one pixel down and to the right, and in a darker red.
    const int versatz = gedrueckt ? 1 : 0;
    maler.setPen(QPen(gedrueckt ? QColor(0x80, 0x20, 0x20) : QColor(0xb0, 0x30, 0x30), 2.2));
    // The cross runs from (5,5) to (13,13) and from (13,5) to (5,13). When pressed these become
    // (6,6) to (14,14) and (14,6) to (6,14).
    maler.drawLine(QPointF(5 + versatz, 5 + versatz), QPointF(13 + versatz, 13 + versatz));
    maler.drawLine(QPointF(13 + versatz, 5 + versatz), QPointF(5 + versatz, 13 + versatz));
    maler.end();
    return mit_maske(p);
}

QPixmap browser_zeichnen(bool gedrueckt)
{
    QPixmap p(GROESSE, GROESSE);
    p.fill(MASKE);
    QPainter maler(&p);
    maler.setRenderHint(QPainter::Antialiasing);
    // The same one-pixel shift as the close picture, applied to every coordinate below.
    const qreal v = gedrueckt ? 1 : 0;
    const QColor farbe = gedrueckt ? QColor(0x5a, 0x2a, 0x78) : QColor(0x7b, 0x3f, 0xa0);
    // A small page with a globe on it.
    maler.setPen(QPen(farbe, 1.2));
    maler.setBrush(Qt::white);
    // The page is 12 by 13 pixels, starting at 2.5, with a white fill.
    maler.drawRect(QRectF(2.5 + v, 2.5 + v, 12, 13));
    // The globe has radius 4 and sits at the page's centre. The line and the narrow ellipse below
    // form its equator and one meridian.
    maler.drawEllipse(QPointF(8.5 + v, 9 + v), 4, 4);
    maler.drawLine(QPointF(4.5 + v, 9 + v), QPointF(12.5 + v, 9 + v));
    maler.drawEllipse(QPointF(8.5 + v, 9 + v), 1.6, 4);
    maler.end();
    return mit_maske(p);
}

QPixmap pfeil_zeichnen(bool links)
{
    // Unlike the other pictures this one is 16 by 15 pixels.
    QPixmap p(16, 15);
    p.fill(MASKE);
    QPainter maler(&p);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(0x2f, 0x5f, 0xa8));
    QPainterPath pfad;
    if (links) {
        // The left arrow's tip is at (3, 7.5) and its base is the vertical edge at x = 12 from y =
        // 2 to 13. The right arrow mirrors it, with its tip at x = 13.
        pfad.moveTo(3, 7.5);
        pfad.lineTo(12, 2);
        pfad.lineTo(12, 13);
    } else {
        pfad.moveTo(13, 7.5);
        pfad.lineTo(4, 2);
        pfad.lineTo(4, 13);
    }
    // Closing the subpath makes a filled triangle. With NoPen there is no outline.
    pfad.closeSubpath();
    maler.drawPath(pfad);
    maler.end();
    return mit_maske(p);
}

}  // namespace

QPixmap bild(const QString &schluessel)
{
    // The lambda captures by reference. That holds because einmal calls it at once, while
    // schluessel is still alive.
    return einmal(schluessel, [&] { return kachel(schluessel); });
}

QHash<QString, QIcon> bildliste(const QStringList &schluessel)
{
    // A second cache, of icons, so that each QIcon is built only once from the pixmap cached by
    // bild.
    static QHash<QString, QIcon> bilder;
    QHash<QString, QIcon> liste;
    for (const QString &s : schluessel) {
        auto it = bilder.constFind(s);
        if (it == bilder.constEnd())
            it = bilder.insert(s, QIcon(bild(s)));
        // The result holds only the requested keys. A key listed twice gives a single entry.
        liste.insert(s, it.value());
    }
    return liste;
}

QPixmap schliessen(bool gedrueckt)
{
    // Pressed and released states use separate keys, so both pixmaps are cached side by side.
    return einmal(gedrueckt ? QStringLiteral(" schliessen+") : QStringLiteral(" schliessen"),
                  [=] { return schliessen_zeichnen(gedrueckt); });
}

QPixmap browser(bool gedrueckt)
{
    return einmal(gedrueckt ? QStringLiteral(" browser+") : QStringLiteral(" browser"),
                  [=] { return browser_zeichnen(gedrueckt); });
}

QPixmap pfeil(bool links)
{
    // Each direction has its own key and cached pixmap.
    return einmal(links ? QStringLiteral(" pfeil<") : QStringLiteral(" pfeil>"), [=] { return pfeil_zeichnen(links); });
}

}  // namespace leistenbilder
