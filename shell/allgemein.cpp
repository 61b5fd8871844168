/*
 * Shared helpers called from many windows: list-box horizontal extents kept as a widget property,
 * pieces of paths, taskbar measures copied into shared strings, the version text, and tests of
 * prefixes, extensions and leading numbers in text. Praefixliste splits a separator list once so
 * that many subjects can be tested against it; praefix_in_liste builds one for a single test.
 */
#include "shell/allgemein.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QStyle>

#include "platform/dialogdienst.h"
#include "platform/programmordner.h"
#include "platform/taskleiste.h"
#include "shell/gemeinsam.h"

// The last version text built by programm_info; it stays empty until that runs with the key
// "version".
QString info_text;

namespace {
const char *const kListbreite = "korvane_listbreite";
}

void listbox_hscroll(QListWidget *liste, int breite)
{
    if (!liste)
        return;
    // The extent is stored as a dynamic property so that listbreite can read it back later.
    liste->setProperty(kListbreite, breite);
    // The view measures its entries itself; an extent of 0 means no horizontal scrolling.
    liste->setHorizontalScrollBarPolicy(breite > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void listbreite_setzen(QWidget *form, QListWidget *liste, bool ohne_scrollbalken)
{
    if (!liste)
        return;
    int breite = 0;
    if (!ohne_scrollbalken) {
        const int balken = liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, liste);
        // Example: a widest entry of 180 pixels and a 17-pixel scroll bar give an extent of 197.
        breite = listbreite_ermitteln(form, liste, balken);
    }
    listbox_hscroll(liste, breite);
}

int listbreite_ermitteln(QWidget *form, QListWidget *liste, int extra)
{
    Q_UNUSED(form);  // measured in the list's own font, which the form borrowed before
    if (!liste)
        return extra;
    const QFontMetrics fm(liste->font());
    int breitester = 0;
    for (int i = 0; i < liste->count(); ++i)
        breitester = qMax(breitester, fm.horizontalAdvance(liste->item(i)->text()));
    return breitester + extra;
}

int listbreite(const QListWidget *liste)
{
    // A list whose extent was never set has no such property, and that reads as 0.
    return liste ? liste->property(kListbreite).toInt() : 0;
}

QString dateiname_aus_pfad(const QString &pfad)
{
    const int pos = pfad.lastIndexOf(programmordner::trenner());
    if (pfad.isEmpty() || pos < 0) {
        dialoge::hinweis(QStringLiteral("Datei konnte nicht extrahiert werden !"));
        return QString();
    }
    // Only the last separator counts, so every folder part in front of the name is dropped.
    return pfad.mid(pos + 1);
}

namespace {
QString anhaengen(const QString &text, const QString &zeichen)
{
    // An empty text gets just the appended characters: "" becomes "/" in slash_anhaengen.
    return text.endsWith(zeichen) ? text : text + zeichen;
}
}  // namespace

QString slash_anhaengen(const QString &text)
{
    return anhaengen(text, QStringLiteral("/"));
}

QString backslash_anhaengen(const QString &text)
{
    return anhaengen(text, programmordner::trenner());
}

bool taskleiste_status()
{
    return taskleiste::aktuell().dauerhaft;
}

qint32 taskleiste_position(const QString &schluessel)
{
    // " left " and "Left" both become "LEFT"; any other key leaves wert at 0.
    const QString s = schluessel.trimmed().toUpper();
    if (s.isEmpty())
        return 0;
    const taskleiste::Rechteck r = taskleiste::aktuell().rechteck;
    qint32 wert = 0;
    if (s == QLatin1String("TOP"))
        wert = r.oben;
    else if (s == QLatin1String("LEFT"))
        wert = r.links;
    else if (s == QLatin1String("HEIGHT"))
        wert = r.unten - r.oben;
    else if (s == QLatin1String("WIDTH"))
        wert = r.rechts - r.links;
    else if (s == QLatin1String("ALIGN"))
        wert = taskleiste::kante(r);
    // An unknown non-empty key still refreshes these shared strings and stores a value of 0.
    taskleiste_oben = QString::number(pixel_in_twips_y(r.oben));
    taskleiste_links = QString::number(pixel_in_twips_x(r.links));
    taskleiste_breite = QString::number(pixel_in_twips_x(r.rechts - r.links));
    taskleiste_hoehe = QString::number(pixel_in_twips_y(r.unten - r.oben));
    taskleiste_wert = QString::number(wert);
    return wert;
}

QString versionstext(const QString &vorspann, int major, int minor, int revision)
{
    return vorspann + QLatin1Char(' ') + QString::number(major) + QLatin1Char('.') + QString::number(minor)
        + QStringLiteral(" Build ") + QString::number(revision);
}

QString programm_info(const QString &schluessel, const QString &vorspann)
{
    if (schluessel != QLatin1String("version"))
        return QString();
    const QStringList teile = QStringLiteral(KORVANE_VERSION).split(QLatin1Char('.'));
    // Missing pieces count as 0: a version "2.5" with the leading text "V" gives "V 2.5 Build 0".
    auto teil = [&](int i) { return i < teile.size() ? teile.at(i).toInt() : 0; };
    info_text = versionstext(vorspann, teil(0), teil(1), teil(2));
    return info_text;
}

bool praefix_in_liste(const QString &subjekt, const QString &trenner, const QString &liste)
{
    return Praefixliste(trenner, liste).passt(subjekt);
}

Praefixliste::Praefixliste(const QString &trenner, const QString &liste)
{
    if (liste.isEmpty())
        return;
    if (trenner.isEmpty() || !liste.contains(trenner)) {
        m_alle = true;
        return;
    }
    // Example: separator "," and list "ab,,cde" keep "ab" and "cde", so "cdef" matches and "c"
    // does not; an entry longer than 12 characters is dropped and can never match.
    for (const QString &eintrag : liste.split(trenner))
        if (!eintrag.isEmpty() && eintrag.size() <= 12)
            m_eintraege.append(eintrag);
}

bool Praefixliste::passt(QStringView subjekt) const
{
    if (m_alle)
        return true;
    for (const QString &eintrag : m_eintraege)
        if (subjekt.startsWith(eintrag))
            return true;
    return false;
}

long long zahlenwert(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    bool negativ = false;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negativ = text.at(i) == QLatin1Char('-');
        ++i;
    }
    long long wert = 0;
    // Digits of other scripts end the number just as a letter does; " -42x" gives -42.
    for (; i < n && text.at(i).isDigit() && text.at(i).unicode() < 128; ++i) {
        // Once the value passes 10^12 the reading stops, so the next multiply cannot overflow long
        // long; the digits after that are ignored.
        if (wert > 1'000'000'000'000LL)
            break;  // far beyond any count a list can hold
        wert = wert * 10 + (text.at(i).unicode() - '0');
    }
    return negativ ? -wert : wert;
}

QString text_vor_trenner(const QString &value, const QString &separator)
{
    if (value.isEmpty() || separator.isEmpty())
        return QString();
    // Only the last occurrence counts: "a b  |c" with "|" gives "a b".
    const int pos = value.lastIndexOf(separator);
    if (pos < 0)
        return QString();
    QString vorne = value.left(pos);
    while (vorne.endsWith(QLatin1Char(' ')))
        vorne.chop(1);
    return vorne;
}

bool endung_in_liste(const QString &file, const QString &separator, const QString &list)
{
    if (list.isEmpty())
        return false;
    QString einheitlich = list;
    // ';', '|' and the given separator all divide the entries alike.
    einheitlich.replace(QLatin1Char(';'), QLatin1Char('|'));
    if (!separator.isEmpty())
        einheitlich.replace(separator, QStringLiteral("|"));
    const QStringList eintraege = einheitlich.split(QLatin1Char('|'));
    // A list with no divider at all accepts every file, whatever its single entry is.
    if (eintraege.size() == 1)
        return true;
    for (const QString &e : eintraege)
        if (e.size() >= 2 && e.size() <= 6 && file.endsWith(e, Qt::CaseSensitive))
            return true;
    return false;
}
