#include "codetools/codebrowser.h"

#include "shell/allgemein.h"

QStringView ohne_fuehrende_blanks(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == u' ')
        ++i;
    return s.mid(i);
}

namespace {

// Colour and weight by how the line itself begins; an indented line is no definition.
void faerben(CodebrowserEintrag &e, const QString &zeile)
{
    struct Art {
        const char *anfang;
        QColor farbe;
        bool fett;
    };
    static const Art arten[] = {
        {"function", QColor(255, 0, 0), false},  {"Function", QColor(255, 0, 0), false},
        {"FUNCTION", QColor(255, 0, 0), false},  {"class", QColor(128, 0, 0), true},
        {"Class", QColor(128, 0, 0), true},      {"CLASS", QColor(128, 0, 0), true},
        {"def ", QColor(255, 0, 0), true},       {"Sub", QColor(255, 0, 0), true},
        {"proc ", QColor(255, 0, 0), true},      {"Procedure ", QColor(255, 0, 0), true},
        {"ProcedureDLL", QColor(255, 0, 0), true}, {"Procedure.", QColor(255, 0, 0), true},
        {"Structure", QColor(255, 0, 0), true},
    };
    for (const Art &a : arten)
        if (zeile.startsWith(QLatin1String(a.anfang))) {
            e.farbe = a.farbe;
            e.fett = a.fett;
            return;
        }
    e.farbe = QColor(0, 0, 255);
    e.fett = false;
}

}  // namespace

QString CodebrowserEintrag::text() const
{
    QString nummer = QString::number(zeile);
    if (nummer.size() < 4)
        nummer.prepend(QString(4 - nummer.size(), u'0'));
    QString t;
    t.reserve(nummer.size() + 2 + zeilentext.size());
    return t.append(nummer).append(u": ").append(zeilentext);
}

QVector<CodebrowserEintrag> codebrowser_eintraege(const QStringList &zeilen, const QString &suchbegriffe, int erste)
{
    QVector<CodebrowserEintrag> eintraege;
    const Praefixliste woerter(QStringLiteral("|"), suchbegriffe);
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString &zeile = zeilen.at(i);
        if (!woerter.passt(ohne_fuehrende_blanks(zeile)))
            continue;
        CodebrowserEintrag e;
        e.zeile = erste + int(i + 1);
        // A copy of its own: sharing the line's buffer would keep one block in every few
        // of the lines read alive, and the freed lines around it would break the heap
        // into thousands of holes that every later allocation has to look through.
        e.zeilentext = QString(zeile.constData(), zeile.size());
        faerben(e, zeile);
        eintraege.append(std::move(e));
    }
    return eintraege;
}

void GeaenderteZeilen::aenderung(int zeile, int hinzu)
{
    // Before the edit lines anfang to ende_vorher were touched, after it anfang to
    // ende_nachher; the lines behind them moved by hinzu.
    const int anfang = qMax(0, zeile - 1);
    const int ende_vorher = zeile + qMax(0, -hinzu) + 1;
    const int ende_nachher = zeile + qMax(0, hinzu) + 1;
    if (m_leer) {
        m_leer = false;
        m_von = anfang;
        m_bis = ende_nachher;
        m_verschiebung = hinzu;
        return;
    }
    const int bis = m_bis < anfang ? m_bis : m_bis > ende_vorher ? m_bis + hinzu : ende_nachher;
    m_von = qMin(m_von, anfang);
    m_bis = qMax(bis, ende_nachher);
    m_verschiebung += hinzu;
}
