#include "codetools/codebrowser.h"

#include "shell/allgemein.h"

QStringList dokumentzeilen(const QString &text)
{
    QStringList zeilen;
    const qsizetype n = text.size();
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r')
            continue;
        zeilen.append(text.mid(anfang, i - anfang));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        anfang = i + 1;
    }
    zeilen.append(text.mid(anfang));
    return zeilen;
}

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

QVector<CodebrowserEintrag> codebrowser_eintraege(const QStringList &zeilen, const QString &suchbegriffe)
{
    QVector<CodebrowserEintrag> eintraege;
    const Praefixliste woerter(QStringLiteral("|"), suchbegriffe);
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString &zeile = zeilen.at(i);
        if (!woerter.passt(ohne_fuehrende_blanks(zeile)))
            continue;
        CodebrowserEintrag e;
        e.zeile = int(i + 1);
        QString nummer = QString::number(e.zeile);
        if (nummer.size() < 4)
            nummer.prepend(QString(4 - nummer.size(), u'0'));
        e.text.reserve(nummer.size() + 2 + zeile.size());
        e.text.append(nummer).append(u": ").append(zeile);
        faerben(e, zeile);
        eintraege.append(std::move(e));
    }
    return eintraege;
}
