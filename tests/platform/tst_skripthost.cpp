#include "testumgebung.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <unistd.h>

#include "platform/skripthost.h"
#include "totmann.h"

namespace {

// What a script reaches: a text to read and write, a call that counts, and members that
// take the host a while, as a pane does that shows a long text.
class Ziel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Wert READ wert WRITE setze_wert)
    Q_PROPERTY(QString Fest READ fest CONSTANT)
    Q_PROPERTY(QString Langsam READ langsam WRITE setze_langsam)
public:
    static constexpr int WEILE = 250;  // ms
    QString fest() const { return QStringLiteral("fest"); }
    QString wert() const { return m_wert; }
    void setze_wert(const QString &w) { m_wert = w; }
    QString langsam() const
    {
        QThread::msleep(WEILE);
        return m_wert;
    }
    void setze_langsam(const QString &w)
    {
        QThread::msleep(WEILE);
        m_wert = w;
    }
    Q_INVOKABLE void Zaehlen() { ++aufrufe; }
    Q_INVOKABLE void Warten() { QThread::msleep(WEILE); }
    int aufrufe = 0;

private:
    QString m_wert;
};

// A process of the machine as /proc tells it.
struct Prozess {
    qint64 pid = 0;
    char zustand = 0;  // 'R' running, 'Z' ended but not yet reaped ...
    qint64 belegt = 0;  // resident memory, bytes
};

// The processes whose parent is `eltern`.
QList<Prozess> kinder(qint64 eltern)
{
    QList<Prozess> liste;
    const QStringList namen = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : namen) {
        bool zahl = false;
        const qint64 pid = name.toLongLong(&zahl);
        QFile status(QStringLiteral("/proc/") + name + QStringLiteral("/status"));
        if (!zahl || !status.open(QIODevice::ReadOnly))
            continue;
        Prozess p;
        p.pid = pid;
        qint64 vater = -1;
        for (const QByteArray &zeile : status.readAll().split('\n')) {
            const QByteArray wert = zeile.mid(zeile.indexOf(':') + 1).trimmed();
            if (zeile.startsWith("State:"))
                p.zustand = wert.isEmpty() ? 0 : wert.at(0);
            else if (zeile.startsWith("PPid:"))
                vater = wert.toLongLong();
            else if (zeile.startsWith("VmRSS:"))
                p.belegt = wert.split(' ').value(0).toLongLong() * 1024;
        }
        if (vater == eltern)
            liste << p;
    }
    return liste;
}

// Whether the process still runs: one that ended but is not yet reaped has ended.
bool lebt(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &zeile : status.readAll().split('\n'))
        if (zeile.startsWith("State:"))
            return !zeile.contains("Z (zombie)") && !zeile.contains("X (dead)");
    return false;
}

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
        // What a script wrote shows up to a readable length, the cut marked; the line stays.
        const QString gross = QStringLiteral("function Main(wert, mode) {\n  throw %1;\n}");
        QTest::newRow("langer-text-gekuerzt") << gross.arg("'x'.repeat(100000)") << "Main" << QStringList{"a", "0"}
                                              << false << 1000 << QString(500, 'x') + QChar(0x2026) << QString();
        QTest::newRow("lesbare-laenge-bleibt") << gross.arg("'x'.repeat(500)") << "Main" << QStringList{"a", "0"}
                                               << false << 1000 << QString(500, 'x') << QString();
        QTest::newRow("lange-meldung-mit-zeile")
            << gross.arg("new Error('y'.repeat(100000))") << "Main" << QStringList{"a", "0"} << false << 1000
            << "Error: " + QString(493, 'y') + QChar(0x2026) + " (Zeile 2)" << QString();
        // A character of two halves is not cut in two.
        QTest::newRow("schnitt-vor-zeichenpaar")
            << gross.arg("{description: 'x'.repeat(499) + '\\uD83D\\uDE00'.repeat(3)}") << "Main"
            << QStringList{"a", "0"} << false << 1000 << QString(499, 'x') + QChar(0x2026) << QString();
        QTest::newRow("nur-lesbar") << "function Main(wert, mode) {\n  Ziel.Wert = Ziel.Fest;\n  Ziel.Fest = 'x';\n}"
                                    << "Main" << QStringList{"a", "0"} << false << 13
                                    << "TypeError: Cannot assign to read-only property \"Fest\" (Zeile 3)" << "fest";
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
        QVariantList args;
        for (const QString &a : argumente) {
            bool zahl = false;
            const int n = a.toInt(&zahl);
            args << (zahl ? QVariant(n) : QVariant(a));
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
        // Work inside built-ins: a callback whose first step is another long built-in call,
        // and a sort that compares texts without any callback.
        QTest::newRow("sortieren-im-vergleich")
            << "function Main() { var a = []; for (var i = 0; i < 20000; i++) a.push(i);\n"
               "  a.sort(function () { a.sort(function () { return 0; }); return 0; }); }";
        QTest::newRow("foreach-im-foreach")
            << "function Main() { var a = []; for (var i = 0; i < 100000; i++) a.push(i);\n"
               "  a.forEach(function () { a.forEach(function () {}); }); }";
        QTest::newRow("foreach-typisiert")
            << "function Main() { var a = new Int32Array(100000);\n"
               "  a.forEach(function () { a.forEach(function () {}); }); }";
        QTest::newRow("sortieren-ohne-vergleich")
            << "function Main() { var a = []; for (var i = 0; i < 1000000; i++) a.push((i * 7919) % 1000003);\n"
               "  a.sort(); }";
        // What the host makes of a thrown value: its text and the members it reads.
        QTest::newRow("geworfen-tostring") << "function Main() { throw {toString: function () { while (true) {} }}; }";
        QTest::newRow("error-tostring")
            << "function Main() { var e = new TypeError('x'); e.toString = function () { while (true) {} }; throw e; }";
        for (const char *name : {"name", "number", "description", "message", "lineNumber"})
            QTest::addRow("geworfen-%s-lesen", name)
                << QStringLiteral("function Main() { throw {get %1() { while (true) {} }}; }").arg(QLatin1String(name));
        QTest::newRow("beim-vorbereiten-geworfen")
            << "function Main() {}\nthrow {toString: function () { while (true) {} }};";
        // Finding the procedure and handing over its arguments.
        QTest::newRow("main-mit-getter") << "Object.defineProperty(this, 'Main', {get: function () { while (true) {} }});";
        QTest::newRow("argument-mit-setter")
            << "Object.defineProperty(Array.prototype, '0', {set: function () { while (true) {} }});\n"
               "function Main() {}";
        // Work queued to run after the script returned.
        QTest::newRow("promise-nach-main") << "function Main() { Promise.resolve().then(function () { while (true) {} }); }";
        QTest::newRow("thenable") << "function Main() { Promise.resolve({then: function () { while (true) {} }}); }";
        QTest::newRow("endlose-kette") << "function Main() { (function g() { Promise.resolve().then(g); })(); }";
        QTest::newRow("promise-beim-vorbereiten")
            << "Promise.resolve().then(function () { while (true) {} });\nfunction Main() {}";
        // Each stack overflow caught and tried again: the calls double with every level, and
        // the engine's interrupt does not reach them.
        QTest::newRow("ueberlauf-gefangen") << "function Main() { try { Main(); } catch (e) { Main(); } }";
    }
    void endlosschleife_wird_abgebrochen()
    {
        QFETCH(QString, code);
        const Totmann totmann(QTest::currentDataTag(), 30000);
        SkriptHost host;
        host.setze_zeitlimit(300);
        QElapsedTimer uhr;
        uhr.start();
        host.AddCode(code);
        SkriptHost::Fehler f;
        // Two arguments, as the editor's run passes them.
        QVERIFY(!host.Run(QStringLiteral("Main"), {QString(), 0}, &f));
        QVERIFY2(uhr.elapsed() < 5000, qPrintable(QString::number(uhr.elapsed())));
        QCOMPARE(f.nummer, 1001);
        QCOMPARE(f.beschreibung,
                 QStringLiteral("Das Script wurde nach 0,3 Sekunden abgebrochen, weil es nicht zurückkehrte."));
        // The host runs again afterwards.
        host.Reset();
        QVERIFY(host.AddCode(QStringLiteral("function Main() { return 1; }")));
        QVERIFY(host.Run(QStringLiteral("Main"), {}, &f));
    }

    // What a stopped script holds, here in a global variable the engine would keep, is given
    // back at once, not when the next script resets the host.
    void speicher_wird_nach_dem_abbruch_frei_data()
    {
        QTest::addColumn<QString>("code");
        const QString doppeln = QStringLiteral("var s = 'x'; for (var i = 0; i < 27; i++) s += s; s.indexOf('y');");
        QTest::newRow("im-lauf") << "var g; function Main() { " + doppeln + " g = s; while (true) {} }";
        QTest::newRow("beim-vorbereiten") << "function Main() {}\n" + doppeln + "\nwhile (true) {}";
    }
    void speicher_wird_nach_dem_abbruch_frei()
    {
        QFETCH(QString, code);
        auto belegt = [] {
            QFile statm(QStringLiteral("/proc/self/statm"));
            if (!statm.open(QIODevice::ReadOnly))
                return qint64(-1);
            return statm.readAll().split(' ').value(1).toLongLong() * 4096;
        };
        const qint64 vorher = belegt();
        QVERIFY(vorher > 0);
        SkriptHost host;
        host.setze_zeitlimit(3000);
        host.AddCode(code);
        SkriptHost::Fehler f;
        QVERIFY(!host.Run(QStringLiteral("Main"), {}, &f));
        QCOMPARE(f.nummer, 1001);
        // The script's text took 2^27 characters of two bytes: 256 MiB.
        const qint64 genommen = qint64(1) << 28;
        const qint64 geblieben = belegt() - vorher;
        QVERIFY2(geblieben < genommen / 4, qPrintable(QString::number(geblieben >> 20) + " MiB"));
        // Until a reset the host reports the stop instead of running what is left.
        QVERIFY(!host.Run(QStringLiteral("Main"), {}, &f));
        QCOMPARE(f.nummer, 1001);
        host.Reset();
        QVERIFY(host.AddCode(QStringLiteral("function Main() { return 1; }")));
        QVERIFY(host.Run(QStringLiteral("Main"), {}, &f));
    }

    // What a script took that returned or threw is given back when its run ends, not when
    // the next script runs: no process of the host holds it afterwards.
    void speicher_wird_nach_dem_lauf_frei_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("ok");
        const QString doppeln = QStringLiteral("var s = 'x'; for (var i = 0; i < 27; i++) s += s; s.indexOf('y');");
        QTest::newRow("lokal-zurueckgekehrt") << "function Main() { " + doppeln + " return s.length; }" << true;
        QTest::newRow("global-zurueckgekehrt") << "var g; function Main() { " + doppeln + " g = s; }" << true;
        QTest::newRow("text-geworfen") << "function Main() { " + doppeln + " throw s; }" << false;
        QTest::newRow("beim-vorbereiten") << doppeln + "\nvar g = s;\nfunction Main() {}" << true;
    }
    void speicher_wird_nach_dem_lauf_frei()
    {
        QFETCH(QString, code);
        QFETCH(bool, ok);
        const qint64 ich = QCoreApplication::applicationPid();
        SkriptHost host;
        Ziel ziel;
        host.AddObject(QStringLiteral("Ziel"), &ziel, false);
        QVERIFY(host.AddCode(code));
        SkriptHost::Fehler f;
        QCOMPARE(host.Run(QStringLiteral("Main"), {}, &f), ok);
        // The script's text took 2^27 characters of two bytes: 256 MiB.
        const qint64 genommen = qint64(1) << 28;
        qint64 belegt = 0;
        for (const Prozess &p : kinder(ich))
            belegt += p.belegt;
        QVERIFY2(belegt < genommen / 4, qPrintable(QString::number(belegt >> 20) + " MiB"));
        // The next run is prepared anew and runs as the first did.
        host.Reset();
        host.AddObject(QStringLiteral("Ziel"), &ziel, false);
        QVERIFY(host.AddCode(QStringLiteral("function Main() { Ziel.Wert = typeof g; }")));
        QVERIFY2(host.Run(QStringLiteral("Main"), {}, &f), qPrintable(f.beschreibung));
        QCOMPARE(ziel.wert(), QStringLiteral("undefined"));
    }

    // A program ended from outside while its script loops takes the script's process with
    // it: the script reads nothing from its line, and would run on at full speed for good.
    void prozess_endet_mit_dem_programm()
    {
        QProcess wirt;
        wirt.setProcessChannelMode(QProcess::ForwardedChannels);
        wirt.start(QStringLiteral(SKRIPTWIRT), {QStringLiteral("function Main() { for (;;) {} }")});
        QVERIFY(wirt.waitForStarted());
        // The script runs once its process has used a tenth of a second of the processor.
        qint64 kind = 0;
        QElapsedTimer uhr;
        uhr.start();
        while (!kind && !uhr.hasExpired(15000)) {
            for (const Prozess &p : kinder(wirt.processId())) {
                QFile stat(QStringLiteral("/proc/%1/stat").arg(p.pid));
                if (!stat.open(QIODevice::ReadOnly))
                    continue;
                const QList<QByteArray> felder = stat.readAll().split(')').value(1).split(' ');
                if (felder.value(12).toLongLong() + felder.value(13).toLongLong() >= sysconf(_SC_CLK_TCK) / 10)
                    kind = p.pid;
            }
            QThread::msleep(20);
        }
        QVERIFY2(kind, "kein Scriptprozess");
        QVERIFY(::kill(pid_t(wirt.processId()), SIGKILL) == 0);
        QVERIFY(wirt.waitForFinished(5000));
        uhr.restart();
        while (lebt(kind) && !uhr.hasExpired(2000))
            QThread::msleep(10);
        const bool geblieben = lebt(kind);
        if (geblieben)
            ::kill(pid_t(kind), SIGKILL);
        QVERIFY2(!geblieben, "der Scriptprozess lief weiter");
    }

    // The time the host takes for what the script asks is not the script's: a script that
    // waits for slow answers longer than its limit runs to its end. Its own time still
    // counts between the answers. A limit of three answers' time leaves the script's own
    // time (a few hops between the two processes, which a busy machine stretches) three
    // quarters of a second, and still falls short of the four answers it waits for.
    void zeit_im_host_zaehlt_nicht_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("nummer");  // 0: the run ends well
        QTest::newRow("aufrufe") << "function Main() { for (var i = 0; i < 4; i++) Ziel.Warten(); Ziel.Wert = 'fertig'; }"
                                 << 0;
        QTest::newRow("lesen") << "function Main() { var s = ''; for (var i = 0; i < 4; i++) s += Ziel.Langsam;\n"
                                  "  Ziel.Wert = 'fertig'; }"
                               << 0;
        QTest::newRow("schreiben") << "function Main() { for (var i = 0; i < 3; i++) Ziel.Langsam = 'x' + i;\n"
                                      "  Ziel.Langsam = 'fertig'; }"
                                   << 0;
        QTest::newRow("schleife-zwischen-aufrufen") << "function Main() { for (;;) Ziel.Zaehlen(); }" << 1001;
        QTest::newRow("schleife-nach-langsamer-antwort") << "function Main() { Ziel.Warten(); for (;;) {} }" << 1001;
    }
    void zeit_im_host_zaehlt_nicht()
    {
        QFETCH(QString, code);
        QFETCH(int, nummer);
        const Totmann totmann(QTest::currentDataTag(), 30000);
        SkriptHost host;
        host.setze_zeitlimit(3 * Ziel::WEILE);
        Ziel ziel;
        host.AddObject(QStringLiteral("Ziel"), &ziel, false);
        QVERIFY(host.AddCode(code));
        SkriptHost::Fehler f;
        QCOMPARE(host.Run(QStringLiteral("Main"), {}, &f), nummer == 0);
        QCOMPARE(f.nummer, nummer);
        if (nummer == 0)
            QCOMPARE(ziel.wert(), QStringLiteral("fertig"));
    }

    // Sorting and forEach are the host's own (so that the time limit holds in them); they
    // behave as the language defines them.
    void sortieren_und_foreach_data()
    {
        QTest::addColumn<QString>("ausdruck");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("zahlen-mit-vergleich") << "[3, 1, 2, 10].sort(function (a, b) { return a - b; }).join()"
                                              << "1,2,3,10";
        QTest::newRow("ohne-vergleich-als-text") << "[3, 1, 2, 10, 'b', 'B'].sort().join()" << "1,10,2,3,B,b";
        QTest::newRow("stabil")
            << "[{k: 1, n: 'a'}, {k: 0, n: 'b'}, {k: 1, n: 'c'}, {k: 0, n: 'd'}, {k: 1, n: 'e'}]"
               ".sort(function (x, y) { return x.k - y.k; }).map(function (x) { return x.n; }).join('')"
            << "bdace";
        QTest::newRow("vergleich-liefert-nan-und-text")
            << "[3, 1, 2].sort(function () { return NaN; }).join() + ' ' + "
               "[3, 1, 2].sort(function (a, b) { return String(a - b); }).join()"
            << "3,1,2 1,2,3";
        QTest::newRow("undefined-und-luecken-ans-ende")
            << "(function () { var a = [3, undefined, 1, , 2]; var r = a.sort();\n"
               "  return [r === a, a.length, a.slice(0, 3).join(), 3 in a, a[3] === undefined, 4 in a].join(); })()"
            << "true,5,1,2,3,true,true,false";
        QTest::newRow("feldartiges-objekt")
            << "(function () { var o = {length: 3, 0: 'c', 1: 'a', 2: 'b'}; Array.prototype.sort.call(o);\n"
               "  return o[0] + o[1] + o[2]; })()"
            << "abc";
        QTest::newRow("duenn-besetzt-mit-grosser-laenge")
            << "(function () { var a = []; a[4e9] = 1; a[5] = 2; a[7] = undefined; a.sort();\n"
               "  return a.length + ':' + a[0] + a[1] + a[2] + ':' + Object.keys(a).join(); })()"
            << "4000000001:12undefined:0,1,2";
        QTest::newRow("vergleich-keine-funktion")
            << "(function () { try { [2, 1].sort(5); return 'kein Fehler'; } catch (e) { return e.name; } })()"
            << "TypeError";
        QTest::newRow("foreach-reihenfolge-und-luecken")
            << "(function () { var r = []; [5, , 7].forEach(function (v, i, o) { r.push(i + ':' + v + ':' + o.length); });\n"
               "  return r.join(); })()"
            << "0:5:3,2:7:3";
        QTest::newRow("foreach-this") << "(function () { var r; [1].forEach(function () { r = this.x; }, {x: 't'}); return r; })()"
                                      << "t";
        QTest::newRow("foreach-keine-funktion")
            << "(function () { try { [1].forEach(); return 'kein Fehler'; } catch (e) { return e.name; } })()"
            << "TypeError";
        QTest::newRow("foreach-typisiert")
            << "(function () { var s = 0; new Int32Array([1, 2, 3]).forEach(function (v, i, o) { s += v * i * o.length; });\n"
               "  return s; })()"
            << "24";
        QTest::newRow("foreach-typisiert-auf-feld")
            << "(function () { try { Int8Array.prototype.forEach.call([1], function () {}); return 'kein Fehler'; }\n"
               "  catch (e) { return e.name; } })()"
            << "TypeError";
        QTest::newRow("eigenschaften")
            << "(function () { var d = Object.getOwnPropertyDescriptor(Array.prototype, 'sort'), f = Array.prototype.forEach;\n"
               "  return [d.enumerable, d.writable, d.configurable, d.value.name, d.value.length, f.name, f.length,\n"
               "          Object.keys(Array.prototype).length].join(); })()"
            << "false,true,true,sort,1,forEach,1,0";
    }
    void sortieren_und_foreach()
    {
        QFETCH(QString, ausdruck);
        QFETCH(QString, ergebnis);
        SkriptHost host;
        Ziel ziel;
        host.AddObject(QStringLiteral("Ziel"), &ziel, false);
        QVERIFY(host.AddCode(QStringLiteral("function Main() { Ziel.Wert = String(") + ausdruck + QStringLiteral("); }")));
        SkriptHost::Fehler f;
        QVERIFY2(host.Run(QStringLiteral("Main"), {}, &f), qPrintable(f.beschreibung));
        QCOMPARE(ziel.wert(), ergebnis);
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
    // The boxes become objects after the script's code has run: a setter it put in their way
    // is stopped at the limit like the script itself.
    void textobjekt_unter_dem_zeitlimit()
    {
        const Totmann totmann("Textobjekt", 30000);
        SkriptHost host;
        host.setze_zeitlimit(300);
        QLineEdit box(QStringLiteral("x"));
        QVERIFY(host.AddCode(QStringLiteral("Object.defineProperty(Object.prototype, 'toString',\n"
                                            "  {set: function () { while (true) {} }});\nfunction F(p) {}")));
        const QVariant t = host.Textobjekt(&box, "text");
        SkriptHost::Fehler f;
        QVERIFY(!host.Run(QStringLiteral("F"), {t}, &f));
        QCOMPARE(f.nummer, 1001);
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
