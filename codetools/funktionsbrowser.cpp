/*
 * Turns a document's lines into the function browser's nodes. Each line whose start, with blanks
 * removed, matches a definition word becomes a node. The node's text depends on the parameter
 * setting, and its key carries the line index, which zeile_aus_schluessel reads back. symbolbild
 * paints the one icon the nodes share.
 */
#include "codetools/funktionsbrowser.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include "codetools/codebrowser.h"

namespace funktionsbrowser {

namespace {

bool ist_definition(QStringView t)
{
    // Case counts and only the line's start is compared; "FUNCTION" alone has no trailing blank,
    // so any line beginning with those letters counts.
    static const char16_t *const woerter[] = {u"Function ", u"function ",     u"FUNCTION",   u"Procedure ",
                                              u"ProcedureDLL ", u"Procedure.", u"Structure ", u"Sub ",
                                              u"sub ",      u"proc ",          u"Class ",     u"class ",
                                              u"def "};
    for (const char16_t *w : woerter)
        if (t.startsWith(QStringView(w)))
            return true;
    return false;
}

// A class or structure line names only itself, with or without a parameter list.
bool ist_klasse(QStringView t)
{
    // Only these two spellings: a line starting "Class " takes the ordinary cases below.
    return t.startsWith(u"class ") || t.startsWith(u"Structure ");
}

}  // namespace

QVector<Knoten> knoten(const QStringList &zeilen, bool mit_parameter)
{
    QVector<Knoten> aus;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString &zeile = zeilen.at(i);
        if (zeile.isEmpty())
            continue;
        // No definition word holds a "(", so the line's start decides before it is split.
        if (!ist_definition(ohne_fuehrende_blanks(zeile)))
            continue;
        const qsizetype erste = zeile.indexOf(u'(');
        // p0 keeps the leading blanks, and they stay in the node's text; t is used only for the
        // class test.
        const QStringView p0 = QStringView(zeile).left(erste < 0 ? zeile.size() : erste);
        const QStringView t = ohne_fuehrende_blanks(p0);
        Knoten k;
        if (ist_klasse(t) || (mit_parameter && erste < 0)) {
            k.text = p0.toString();
        } else if (!mit_parameter) {
            k.text = p0.toString() + QStringLiteral("()");
        } else {
            // Up to the second "(": what follows it is dropped.
            const qsizetype zweite = zeile.indexOf(u'(', erste + 1);
            // For "Function f(a, g(b))" erste is 10 and zweite 15, giving "Function f(a, g";
            // without parameters the same line gives "Function f()".
            k.text = zeile.left(zweite < 0 ? zeile.size() : zweite);
        }
        // The line index keeps keys apart even when two lines have the same text.
        k.schluessel = k.text + u'@' + QString::number(i);
        aus.append(std::move(k));
    }
    return aus;
}

int zeile_aus_schluessel(const QString &schluessel)
{
    // The last "@" is taken, so a text holding "@" itself still yields the index.
    const qsizetype at = schluessel.lastIndexOf(u'@');
    if (at < 0)
        return -1;
    bool ok = false;
    const int zeile = QStringView(schluessel).mid(at + 1).toInt(&ok);
    // A non-numeric or negative tail also gives -1.
    return ok && zeile >= 0 ? zeile : -1;
}

QIcon symbolbild()
{
    // A small cube, three faces in shades of violet: a definition in the tree.
    static const QIcon bild = [] {
        QPixmap p(16, 16);
        p.fill(Qt::transparent);
        QPainter m(&p);
        m.setRenderHint(QPainter::Antialiasing);
        m.setPen(QPen(QColor(72, 32, 112), 1));
        const QPolygonF oben({{8, 1.5}, {14.5, 4.5}, {8, 7.5}, {1.5, 4.5}});
        const QPolygonF links({{1.5, 4.5}, {8, 7.5}, {8, 14.5}, {1.5, 11.5}});
        const QPolygonF rechts({{8, 7.5}, {14.5, 4.5}, {14.5, 11.5}, {8, 14.5}});
        m.setBrush(QColor(200, 170, 235));
        m.drawPolygon(oben);
        m.setBrush(QColor(150, 100, 200));
        m.drawPolygon(links);
        m.setBrush(QColor(110, 60, 165));
        m.drawPolygon(rechts);
        return QIcon(p);
    }();
    return bild;
}

}  // namespace funktionsbrowser
