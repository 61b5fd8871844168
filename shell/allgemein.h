#pragma once
#include <QString>
#include <QStringList>

#include "platform/masse.h"

class QListWidget;
class QWidget;

// Small helpers of the shared services that many windows call: list-box extents, parts
// of paths, the taskbar, the version text and the prefix test.

// --- List boxes -----------------------------------------------------------------------
// Gives the list a horizontal scroll bar of that extent in pixels (0 removes it).
void listbox_hscroll(QListWidget *liste, int breite);
// Sets the list's horizontal extent from its widest entry plus a vertical scroll bar's
// width, or to 0 when `ohne_scrollbalken` is set.
void listbreite_setzen(QWidget *form, QListWidget *liste, bool ohne_scrollbalken);
// Width of the widest entry in pixels, in the list's font, plus the extra pixels.
int listbreite_ermitteln(QWidget *form, QListWidget *liste, int extra);
// The horizontal extent last set on the list (pixels).
int listbreite(const QListWidget *liste);

// --- Paths ----------------------------------------------------------------------------
// The part after the last separator; "" when the path ends in one. An empty path or one
// without any separator shows "Datei konnte nicht extrahiert werden !" and gives "".
QString dateiname_aus_pfad(const QString &pfad);
QString slash_anhaengen(const QString &text);
// Appends the platform's path separator unless the text already ends in it.
QString backslash_anhaengen(const QString &text);

// --- Pixels and twips ------------------------------------------------------------------
using masse::pixel_in_twips_x;
using masse::pixel_in_twips_y;

// --- Taskbar ----------------------------------------------------------------------------
// True when the panel is always shown (not hidden automatically).
bool taskleiste_status();
// "TOP", "LEFT", "HEIGHT", "WIDTH" (pixels) or "ALIGN" (edge 1 left, 2 right, 3 top,
// 4 bottom, 0 none); trimmed and case-blind. A non-empty key also stores the taskbar's
// measures in twips in taskleiste_oben/_links/_breite/_hoehe and the result in
// taskleiste_wert; an empty key gives 0 and stores nothing.
qint32 taskleiste_position(const QString &schluessel);

// --- Version ------------------------------------------------------------------------------
// For "version": the leading text, a blank, major "." minor " Build " revision; kept in
// info_text. Other keys give "".
QString programm_info(const QString &schluessel, const QString &vorspann);
QString versionstext(const QString &vorspann, int major, int minor, int revision);
extern QString info_text;

// --- Prefix test ----------------------------------------------------------------------------
// True when the subject begins with an entry (1 to 12 characters, exact case) of the list
// split at the separator; a list without the separator accepts every subject, an empty
// list none.
bool praefix_in_liste(const QString &subjekt, const QString &trenner, const QString &liste);
// The same test, the list split once, for many subjects.
class Praefixliste {
public:
    Praefixliste(const QString &trenner, const QString &liste);
    bool passt(QStringView subjekt) const;

private:
    bool m_alle = false;
    QStringList m_eintraege;  // only those that can match
};

// --- Lists of names ------------------------------------------------------------------------
// The text in front of the last occurrence of separator, trailing blanks removed; "" when
// the separator does not occur.
QString text_vor_trenner(const QString &value, const QString &separator);
// Does the file's name end with one of the list's extensions (entries of 2 to 6
// characters, exact case)? The list is split at "|" and ";" alike (and at the separator
// given); a list with one entry accepts every file, an empty list none.
bool endung_in_liste(const QString &file, const QString &separator, const QString &list);

// --- Numbers typed into settings fields ---------------------------------------------------
// The numeric value at the start of a text: leading blanks skipped, an optional sign and
// digits; 0 when the text does not start with a number ("12abc" gives 12).
long long zahlenwert(const QString &text);
