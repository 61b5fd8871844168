/*
 * Reads and writes the project file as triplets of lines, plus its companion notes file, through
 * the textdatei helpers. lesen checks each node as it reads, so a parent always comes before its
 * children and the result can be fed to the tree in order.
 */
#include "explorer/projektdatei.h"

#include <QSet>

#include "platform/textdatei.h"

namespace projektdatei {

Inhalt lesen(const QString &pfad)
{
    Inhalt inhalt;
    bool gelesen = false;
    const QStringList zeilen = textdatei::zeilen_lesen(pfad, &gelesen, &inhalt.grund);
    if (!gelesen) {
        inhalt.fehler = QStringLiteral("nicht lesbar");
        return inhalt;
    }
    QSet<QString> schluessel;
    // Each node takes three lines, so a third of the line count sizes both containers.
    schluessel.reserve(zeilen.size() / 3);
    inhalt.knoten.reserve(zeilen.size() / 3);
    for (qsizetype i = 0; i < zeilen.size(); i += 3) {
        // With 7 lines, i = 0 and 3 give two nodes; at i = 6, 8 >= 7 ends the read with
        // "abgeschnitten nach Zeile 7", and the two nodes stay in knoten.
        if (i + 2 >= zeilen.size()) {
            inhalt.fehler = QStringLiteral("abgeschnitten nach Zeile %1").arg(zeilen.size());
            return inhalt;
        }
        Knoten k{zeilen.at(i), zeilen.at(i + 1), zeilen.at(i + 2)};
        // A node without a key is allowed (it cannot be a parent); a key appears once.
        if (schluessel.contains(k.schluessel)) {
            // The key is line i + 2 when counted from 1: the node at i = 3 reports "Zeile 5".
            inhalt.fehler = QStringLiteral("Schlüssel \"%1\" in Zeile %2").arg(k.schluessel).arg(i + 2);
            return inhalt;
        }
        // The parent must have been read earlier; a node that names its own key as parent fails as
        // well, since that key is only added below.
        if (!k.eltern.isEmpty() && !schluessel.contains(k.eltern)) {
            inhalt.fehler = QStringLiteral("Elternknoten \"%1\" in Zeile %2 fehlt").arg(k.eltern).arg(i + 3);
            return inhalt;
        }
        // Empty keys are not recorded, so any number of keyless nodes pass the duplicate check.
        if (!k.schluessel.isEmpty())
            schluessel.insert(k.schluessel);
        inhalt.knoten << k;
    }
    inhalt.ok = true;
    return inhalt;
}

QByteArray bytes(const QList<Knoten> &knoten)
{
    QString text;
    text.reserve(knoten.size() * 64);
    const QString ende = QStringLiteral("\r\n");
    for (const Knoten &k : knoten)
        text += k.text + ende + k.schluessel + ende + k.eltern + ende;
    return textdatei::kodieren(text, textdatei::Kodierung::Utf8);
}

bool schreiben(const QString &pfad, const QList<Knoten> &knoten)
{
    return textdatei::bytes_schreiben(pfad, bytes(knoten));
}

QString notizen_lesen(const QString &pfad, bool *ok)
{
    bool gelesen = false;
    const QStringList zeilen = textdatei::zeilen_lesen(pfad, &gelesen);
    if (ok)
        *ok = gelesen;
    return zeilen.join(QLatin1Char('\n'));
}

bool notizen_schreiben(const QString &pfad, const QString &text)
{
    // The text's line breaks become CR LF, and one more CR LF follows the last line.
    return textdatei::bytes_schreiben(pfad, textdatei::kodieren(textdatei::mit_crlf(text) + QStringLiteral("\r\n"), textdatei::Kodierung::Utf8));
}

QString notizen_pfad(const QString &projektpfad)
{
    // "C:\p\x.hpj" gives "C:\p\x.ntz"; struktur_pfad below cuts the same way.
    return projektpfad.left(projektpfad.size() - 4) + QStringLiteral(".ntz");
}

QString struktur_pfad(const QString &projektpfad)
{
    return projektpfad.left(projektpfad.size() - 4) + QStringLiteral(".str");
}

}  // namespace projektdatei
