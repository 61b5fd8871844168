#include "testumgebung.h"

#include <QElapsedTimer>
#include <QLineEdit>

#include "platform/skripthost.h"

namespace {

// What a script reaches: a text to read and write and a call that counts.
class Ziel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Wert READ wert WRITE setze_wert)
public:
    QString wert() const { return m_wert; }
    void setze_wert(const QString &w) { m_wert = w; }
    Q_INVOKABLE void Zaehlen() { ++aufrufe; }
    int aufrufe = 0;

private:
    QString m_wert;
};

}  // namespace

// The script host: preparing and running code, the numbers of its errors, objects with
// and without their name, the reset and the time limit.
class TstSkripthost : public QObject {
    Q_OBJECT
private slots:
    void lauf_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("prozedur");
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("beschreibung");
        QTest::addColumn<QString>("wert");  // what the script left in Ziel.Wert

        const QString haupt = QStringLiteral("function Main(wert, mode) {\n  Ziel.Wert = '[' + wert + '|' + mode + ']';\n}\n");
        QTest::newRow("main-laeuft") << haupt << "Main" << QStringList{"abc", "0"} << true << 0 << QString()
                                     << "[abc|0]";
        QTest::newRow("leerer-wert") << haupt << "Main" << QStringList{"", "1"} << true << 0 << QString() << "[|1]";
        QTest::newRow("main-fehlt") << "function Haupt(wert, mode) {}" << "Main" << QStringList{"a", "0"} << false
                                    << 35 << "Prozedur nicht gefunden: Main" << QString();
        // The preparation's own error, with its line, not only the missing procedure.
        QTest::newRow("syntaxfehler-mit-zeile")
            << "var a = 1;\n\nfunction Main(wert, mode) {\n  Ziel.Wert = (wert;\n}\n" << "Main"
            << QStringList{"a", "0"} << false << 1002 << "SyntaxError: Expected token `,' (Zeile 4)" << QString();
        QTest::newRow("unbekannter-name") << "function Main(wert, mode) {\n  Ziel.Wert = 'x';\n  nirgends(wert);\n}"
                                          << "Main" << QStringList{"a", "0"} << false << 500
                                          << "ReferenceError: nirgends is not defined (Zeile 3)" << "x";
        QTest::newRow("typfehler") << "function Main(wert, mode) {\n  null.laenge;\n}" << "Main"
                                   << QStringList{"a", "0"} << false << 13 << "TypeError:" << QString();
        QTest::newRow("bereichsfehler") << "function Main(wert, mode) { new Array(-1); }" << "Main"
                                        << QStringList{"a", "0"} << false << 5 << "RangeError:" << QString();
        QTest::newRow("geworfene-zahl") << "function Main(wert, mode) { throw 42; }" << "Main"
                                        << QStringList{"a", "0"} << false << 42 << "Vom Script ausgelöster Fehler"
                                        << QString();
        QTest::newRow("error-mit-nummer")
            << "function Main(wert, mode) {\n  var e = new Error('eigen');\n  e.number = 77;\n  throw e;\n}" << "Main"
            << QStringList{"a", "0"} << false << 77 << "Error: eigen (Zeile 2)" << QString();
        QTest::newRow("objekt-mit-nummer")
            << "function Main(wert, mode) { throw { number: 5001, description: 'Kein Tag' }; }" << "Main"
            << QStringList{"a", "0"} << false << 5001 << "Kein Tag" << QString();
        QTest::newRow("geworfener-text") << "function Main(wert, mode) { throw 'kaputt'; }" << "Main"
                                         << QStringList{"a", "0"} << false << 1000 << "kaputt" << QString();
        // A top-level error is kept and reported by the run, even though Main exists.
        QTest::newRow("fehler-auf-oberster-ebene")
            << "function Main(wert, mode) { Ziel.Wert = 'lief'; }\nthrow 7;" << "Main" << QStringList{"a", "0"}
            << false << 7 << "Vom Script ausgelöster Fehler" << QString();
        QTest::newRow("andere-prozedur") << "function Zwei(a, b) { Ziel.Wert = a + b; }" << "Zwei"
                                         << QStringList{"x", "y"} << true << 0 << QString() << "xy";
    }
    void lauf()
    {
        QFETCH(QString, code);
        QFETCH(QString, prozedur);
        QFETCH(QStringList, argumente);
        QFETCH(bool, ok);
        QFETCH(int, nummer);
        QFETCH(QString, beschreibung);
        QFETCH(QString, wert);
        SkriptHost host;
        Ziel ziel;
        host.AddObject(QStringLiteral("Ziel"), &ziel, false);
        host.AddCode(code);
        QJSValueList args;
        for (const QString &a : argumente) {
            bool zahl = false;
            const int n = a.toInt(&zahl);
            args << (zahl ? QJSValue(n) : QJSValue(a));
        }
        SkriptHost::Fehler f;
        QCOMPARE(host.Run(prozedur, args, &f), ok);
        QCOMPARE(f.nummer, nummer);
        // A description ending in ":" gives its beginning; the engine words the rest.
        if (beschreibung.endsWith(QLatin1Char(':')))
            QVERIFY2(f.beschreibung.startsWith(beschreibung), qPrintable(f.beschreibung));
        else
            QCOMPARE(f.beschreibung, beschreibung);
        QCOMPARE(ziel.wert(), wert);
    }

    void objekt_mit_und_ohne_namen_data()
    {
        QTest::addColumn<bool>("global");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<int>("aufrufe");
        QTest::newRow("mit-namen") << false << "function Main() { Ziel.Wert = Ziel.Wert + '!'; Ziel.Zaehlen(); }"
                                   << true << "alt!" << 1;
        QTest::newRow("ohne-namen") << true << "function Main() { Wert = Wert + '!'; Zaehlen(); Zaehlen(); }" << true
                                    << "alt!" << 2;
        QTest::newRow("ohne-namen-nicht-global") << false << "function Main() { Wert = Wert + '!'; }" << false
                                                 << "alt" << 0;
        // What every object has stays behind the name.
        QTest::newRow("objectName-bleibt-hinter-dem-namen")
            << true << "function Main() { Ziel.Wert = typeof deleteLater + typeof objectName; }" << true
            << "undefinedundefined" << 0;
    }
    void objekt_mit_und_ohne_namen()
    {
        QFETCH(bool, global);
        QFETCH(QString, code);
        QFETCH(bool, ok);
        QFETCH(QString, wert);
        QFETCH(int, aufrufe);
        SkriptHost host;
        Ziel ziel;
        ziel.setze_wert(QStringLiteral("alt"));
        host.AddObject(QStringLiteral("Ziel"), &ziel, global);
        QVERIFY(host.AddCode(code));
        QCOMPARE(host.Run(QStringLiteral("Main"), {}), ok);
        QCOMPARE(ziel.wert(), wert);
        QCOMPARE(ziel.aufrufe, aufrufe);
    }

    void reset_vergisst_code_objekte_und_fehler()
    {
        SkriptHost host;
        Ziel ziel;
        host.AddObject(QStringLiteral("Ziel"), &ziel, true);
        QVERIFY(!host.AddCode(QStringLiteral("function (")));
        QVERIFY(host.AddCode(QStringLiteral("function Main() { Ziel.Wert = 'eins'; }")));
        SkriptHost::Fehler f;
        QVERIFY(!host.Run(QStringLiteral("Main"), {}, &f));
        QCOMPARE(f.nummer, 1002);

        host.Reset();
        // Neither the object, nor its members without the name, nor the old code is left.
        QVERIFY(host.AddCode(QStringLiteral("function Main() { if (typeof Ziel + typeof Wert != 'undefinedundefined') throw 1; }")));
        QVERIFY2(host.Run(QStringLiteral("Main"), {}, &f), qPrintable(f.beschreibung));
        host.Reset();
        QVERIFY(!host.Run(QStringLiteral("Main"), {}, &f));
        QCOMPARE(f.nummer, 35);
        QCOMPARE(ziel.wert(), QString());
    }

    void endlosschleife_wird_abgebrochen_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("im-lauf") << "function Main() { while (true) {} }";
        QTest::newRow("beim-vorbereiten") << "function Main() {}\nfor (;;) {}";
        QTest::newRow("fangen-hilft-nicht") << "function Main() { for (;;) { try { while (true) {} } catch (e) {} } }";
    }
    void endlosschleife_wird_abgebrochen()
    {
        QFETCH(QString, code);
        SkriptHost host;
        host.setze_zeitlimit(300);
        QElapsedTimer uhr;
        uhr.start();
        host.AddCode(code);
        SkriptHost::Fehler f;
        QVERIFY(!host.Run(QStringLiteral("Main"), {}, &f));
        QVERIFY2(uhr.elapsed() < 5000, qPrintable(QString::number(uhr.elapsed())));
        QCOMPARE(f.nummer, 1001);
        QCOMPARE(f.beschreibung,
                 QStringLiteral("Das Script wurde nach 0,3 Sekunden abgebrochen, weil es nicht zurückkehrte."));
        // The host runs again afterwards.
        host.Reset();
        QVERIFY(host.AddCode(QStringLiteral("function Main() { return 1; }")));
        QVERIFY(host.Run(QStringLiteral("Main"), {}, &f));
    }

    void zeitlimit_ist_zehn_sekunden()
    {
        SkriptHost host;
        QCOMPARE(host.zeitlimit(), 10000);
    }

    void textobjekt_liest_und_schreibt_seine_quelle_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("standardwert-beim-verbinden") << "p.text = p + '!';" << "x" << "x!";
        QTest::newRow("Text-gross") << "p.Text = String(p).toUpperCase();" << "ab c" << "AB C";
        QTest::newRow("vergleich") << "p.text = (p == ' a ') ? 'gleich' : 'anders';" << " a " << "gleich";
        QTest::newRow("zahl-wird-text") << "p.text = 5 * 2;" << "" << "10";
    }
    void textobjekt_liest_und_schreibt_seine_quelle()
    {
        QFETCH(QString, code);
        QFETCH(QString, feld);
        QFETCH(QString, ergebnis);
        SkriptHost host;
        QLineEdit box(feld);
        QVERIFY(host.AddCode(QStringLiteral("function F(p) { ") + code + QStringLiteral(" }")));
        SkriptHost::Fehler f;
        QVERIFY2(host.Run(QStringLiteral("F"), {host.Textobjekt(&box, "text")}, &f), qPrintable(f.beschreibung));
        QCOMPARE(box.text(), ergebnis);
    }
};

KORVANE_TEST_MAIN(TstSkripthost)
#include "tst_skripthost.moc"
