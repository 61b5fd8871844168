// code.cfg: any file applies to a control without harm, and what the control then holds
// is written, read and written again to the same lines. The values read are those the file
// gave: a colour line or a flag line in its written form comes back as it stands, and a
// missing or empty one as 0 or False.
#include "fuzzumgebung.h"

#include "codetools/codeeinstellungen.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/textdatei.h"

namespace {

// Lines 32-34, 37 (options) and 38, 39, 41, 42 (font flags), counted from 0.
bool flaggenzeile(int i)
{
    return (i >= 31 && i <= 33) || i == 36 || i == 37 || i == 38 || i == 40 || i == 41;
}

// What the control must hold after reading `wert` in line i; empty when the line's text
// has no one form to compare with (the reader is free in how it takes it).
QString erwartet(int i, const QString &wert)
{
    if (i < 31) {
        if (wert.isEmpty())
            return QStringLiteral("0");
        bool ok = false;
        const qint32 n = wert.toInt(&ok);
        return ok && QString::number(n) == wert ? wert : QString();
    }
    if (flaggenzeile(i)) {
        if (wert.isEmpty())
            return QStringLiteral("False");
        return wert == QLatin1String("True") || wert == QLatin1String("False") ? wert : QString();
    }
    return QString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    auto &o = fuzzumgebung::ordner();
    fuzzumgebung::dialoge();
    static CodeEditor *a = new CodeEditor;
    static CodeEditor *b = new CodeEditor;
    o.schreiben(QStringLiteral("code.cfg"), fuzzumgebung::bytes(daten, groesse));
    bool gelesen = false;
    const QStringList eingabe = textdatei::zeilen_lesen(o.pfad(QStringLiteral("code.cfg")), &gelesen);
    codeeinstellungen::code_einstellungen_setzen(a);
    const QStringList werte = codeeinstellungen::zeilen(a);
    FUZZ_PRUEFEN(werte.size() == 44);
    for (int i = 0; i < 44; ++i) {
        const QString soll = erwartet(i, gelesen && i < eingabe.size() ? eingabe.at(i) : QString());
        if (!soll.isEmpty() && werte.at(i) != soll) {
            std::fprintf(stderr, "line %d: read \"%s\", holds \"%s\"\n", i + 1, qPrintable(soll), qPrintable(werte.at(i)));
            FUZZ_PRUEFEN(werte.at(i) == soll);
        }
    }
    FUZZ_PRUEFEN(codeeinstellungen::code_einstellungen_speichern(a));
    const QByteArray erst = o.lesen(QStringLiteral("code.cfg"));
    codeeinstellungen::code_einstellungen_setzen(b);
    FUZZ_PRUEFEN(codeeinstellungen::zeilen(b) == werte);
    FUZZ_PRUEFEN(codeeinstellungen::code_einstellungen_speichern(b));
    FUZZ_PRUEFEN(o.lesen(QStringLiteral("code.cfg")) == erst);
    FUZZ_PRUEFEN(textdatei::zeilen_teilen(QString::fromUtf8(erst)).size() == 44);
    return 0;
}
