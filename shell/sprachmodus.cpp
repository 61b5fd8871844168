/*
 * Keeps the language mode as a name in `sprachmodus` plus one flag per kSprachen row, with the
 * user-syntax and no-colouring flags kept outside the table. The setters find a row by its exact
 * name, write that name and leave its flag as the only one set among all flags. The list helpers
 * build the editor's list by each row's listenplatz and the explorer's sorted list from the same
 * table. Nothing reaches a window until modus_anwenden copies the name into the active editor and
 * its language label.
 */
#include "shell/sprachmodus.h"

#include <QLabel>
#include <algorithm>

#include "editor/frmhaupt.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/codeeditor/lexer/sprachen.h"
#include "shell/gemeinsam.h"

bool ist_sprache[kSprachenAnzahl] = {};

int sprache_nummer(const QString &name)
{
    for (int i = 0; i < kSprachenAnzahl; ++i)
        if (name == QLatin1String(kSprachen[i].name))
            return i;
    return -1;
}

bool &ist_modus(const QString &name)
{
    // Being static, the returned reference stays valid after return, and a write through it
    // persists for every later unknown name, since alle_modusflags never includes it.
    static bool keiner = false;
    const int n = sprache_nummer(name);
    return n < 0 ? keiner : ist_sprache[n];
}

void modus_setzen(int nummer)
{
    if (nummer < 0 || nummer >= kSprachenAnzahl)
        return;
    sprachmodus = QString::fromLatin1(kSprachen[nummer].name);
    modusflags_setzen(&ist_sprache[nummer]);
}

bool modus_setzen(const QString &name)
{
    const int n = sprache_nummer(name);
    modus_setzen(n);
    return n >= 0;
}

QVector<bool *> alle_modusflags()
{
    QVector<bool *> flags;
    for (bool &f : ist_sprache)
        flags << &f;
    // The two extra flags come after the 33 table flags, giving 35 pointers.
    flags << &ist_benutzersyntax << &ist_ohne_syntax;
    return flags;
}

void modusflags_setzen(bool *gesetzt)
{
    for (bool *f : alle_modusflags())
        *f = false;
    if (gesetzt)
        *gesetzt = true;
}

void modus_anwenden()
{
    FrmHaupt *f = aktives_editorfenster();
    if (!f)
        return;
    f->txtEdit->SetSyntaxLanguage(sprachmodus);
    f->lblSprache->setText(sprachmodus);
}

QStringList sprachliste()
{
    // The list starts as 35 empty strings, and each row writes at its listenplatz rather than its
    // row: "Basic", row 3, lands at place 13. Places 11 and 12 take the two entries that choose no
    // mode.
    QStringList liste(kSprachenAnzahl + 2);
    for (const Sprache &s : kSprachen)
        liste[s.listenplatz] = QString::fromLatin1(s.eintrag);
    liste[kPlatzBenutzersyntax] = QString::fromLatin1(SPRACHLISTE_BENUTZERSYNTAX);
    liste[kPlatzKeine] = QString::fromLatin1(SPRACHLISTE_KEINE);
    return liste;
}

int sprachliste_nummer(const QString &eintrag)
{
    // Compares against the list spelling, not the mode name: "RapidQ" finds row 10, while
    // sprache_nummer needs "Rapid-Q". The result is a row in kSprachen, not a list place.
    for (int i = 0; i < kSprachenAnzahl; ++i)
        if (eintrag == QLatin1String(kSprachen[i].eintrag))
            return i;
    return -1;
}

QStringList standardsprachen()
{
    QStringList namen;
    for (const Sprache &s : kSprachen)
        namen << QString::fromLatin1(s.name);
    std::sort(namen.begin(), namen.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    namen.prepend(QString::fromLatin1(SPRACHLISTE_KEINE));
    return namen;
}

QString fenstersprache(const QString &standard)
{
    const QString bekannt = standard == QLatin1String(SPRACHLISTE_KEINE) ? QString()
                                                                          : editorsprachen::kanonischer_name(standard);
    return bekannt.isEmpty() ? QStringLiteral("Text") : bekannt;
}
