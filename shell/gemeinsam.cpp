/*
 * Holds the program-wide editor state and the lookups over the window registry. fensternummer
 * matches a registry name exactly from slot 1 on and gives 0 when none matches; fenster_bei turns
 * that number into a window, and fenster_nach_name and aktives_editorfenster chain the two.
 */
#include "shell/gemeinsam.h"

#include "editor/frmhaupt.h"

QVector<QPointer<FrmHaupt>> fenster;
QVector<QString> fensternamen;
qint16 fensternamen_max = 0;
qint16 fenster_max = 0;
qint16 aktives_fenster = 0;

FrmHaupt *fenster_bei(int nummer)
{
    if (nummer < 0 || nummer >= fenster.size())
        return nullptr;
    // A QPointer reads as null once its window is deleted, so a closed window gives nullptr here.
    return fenster.at(nummer).data();
}

int fensternummer(const QString &registername)
{
    if (registername.isEmpty())
        return 0;
    for (int i = 1; i < fensternamen.size(); ++i)
        if (fensternamen.at(i) == registername)
            return i;
    return 0;
}

FrmHaupt *fenster_nach_name(const QString &registername)
{
    return fenster_bei(fensternummer(registername));
}

FrmHaupt *aktives_editorfenster()
{
    return fenster_bei(aktives_fenster);
}

QString sprachmodus;
QString benutzersyntax_datei;
bool ist_benutzersyntax = false;
bool ist_ohne_syntax = false;

qint32 makro_nummer = 0;
bool makro_neu = false;
bool makro_erster = false;

bool script_geaendert = false;
bool scriptkonsole_value = false;

QString plugin_pfad;
QString notizen_anzeigen;

QString taskleiste_oben, taskleiste_links, taskleiste_breite, taskleiste_hoehe, taskleiste_wert;
