// The program folder stands alone: a copy in a new place, whose path holds a blank and an
// umlaut, starts all four programs and the preview with the checkout and the build folder
// hidden, and no binary in the folder names a path of either.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "fernsteuerung.h"
#include "hauptformen.h"
#include "testumgebung.h"

namespace {

const QString QUELLORDNER = QStringLiteral(KORVANE_QUELLORDNER);
const QString BAUORDNER = QStringLiteral(KORVANE_BAUORDNER);
const QString ORDNERNAME = QStringLiteral("Kopie des Programms für Übersee");

// The checkout, and the build folder when it lies elsewhere.
QStringList baum()
{
    QStringList b{QUELLORDNER};
    if (!(BAUORDNER + QLatin1Char('/')).startsWith(QUELLORDNER + QLatin1Char('/')))
        b << BAUORDNER;
    return b;
}

bool im_baum(const QString &pfad)
{
    for (const QString &b : baum()) {
        if (pfad.contains(b))
            return true;
    }
    return false;
}

bool ist_elf(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) && f.read(4) == QByteArray("\x7f" "ELF");
}

QByteArray ausgabe(const QString &programm, const QStringList &argumente)
{
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QByteArray("<" + programm.toUtf8() + " failed>");
    return p.readAllStandardOutput();
}

// The files the process has mapped: its libraries and the modules it loaded.
QStringList geladen(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression zeile(QStringLiteral("^\\S+\\s+\\S+\\s+\\S+\\s+\\S+\\s+\\S+\\s+(/.*)$"));
    QStringList dateien;
    for (const QByteArray &z : f.readAll().split('\n')) {
        const QRegularExpressionMatch m = zeile.match(QString::fromUtf8(z));
        if (m.hasMatch() && !dateien.contains(m.captured(1)))
            dateien << m.captured(1);
    }
    return dateien;
}

bool schreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size();
}

// Starts the program of the copy with the build tree hidden from it.
QStringList verborgen(const QString &programm, const QStringList &argumente = {})
{
    return baum() + QStringList{QStringLiteral("--"), programm} + argumente;
}

}  // namespace

class TstProgrammordner : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString grund;
        if (!fernsteuerung::moeglich(&grund))
            QSKIP(qPrintable(grund));
        QProcess probe;
        probe.start(QStringLiteral(KORVANE_BAUM_VERBERGEN), verborgen(QStringLiteral("/bin/true")));
        QVERIFY(probe.waitForFinished(10000));
        if (probe.exitCode() == 125)
            QSKIP("no private mount namespace to hide the build tree in (needs root)");
        QCOMPARE(probe.exitCode(), 0);
    }

    // Every binary finds its libraries through run paths relative to its own file, and
    // holds no path of the checkout or the build, neither as bytes nor as UTF-16 text.
    void keine_baupfade_in_den_binaerdateien_data()
    {
        QTest::addColumn<QString>("datei");
        const QString ordner = QStringLiteral(KORVANE_PROGRAMM_ORDNER);
        QStringList gefunden;
        QDirIterator it(ordner, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pfad = it.next();
            if (ist_elf(pfad))
                gefunden << QDir(ordner).relativeFilePath(pfad);
        }
        gefunden.sort();
        for (const char *erwartet : {"drelkam32", "skarbel", "skarbel-wirt", "struktur/zendrik", "syntax/lumbrat",
                                     "webansicht.so", "libqscintilla2_korvane.so"}) {
            if (!gefunden.contains(QString::fromLatin1(erwartet)))
                qFatal("the program folder lacks %s", erwartet);
        }
        for (const QString &d : std::as_const(gefunden))
            QTest::newRow(qPrintable(d)) << QDir(ordner).filePath(d);
    }
    void keine_baupfade_in_den_binaerdateien()
    {
        QFETCH(QString, datei);
        const QString dynamisch = QString::fromUtf8(ausgabe(QStringLiteral("readelf"), {QStringLiteral("-d"), datei}));
        QVERIFY2(!dynamisch.startsWith(QLatin1Char('<')), qPrintable(dynamisch));
        static const QRegularExpression laufpfad(QStringLiteral("\\((?:RPATH|RUNPATH)\\).*\\[(.*)\\]"));
        for (auto it = laufpfad.globalMatch(dynamisch); it.hasNext();) {
            for (const QString &p : it.next().captured(1).split(QLatin1Char(':')))
                QVERIFY2(p.startsWith(QLatin1String("$ORIGIN")), qPrintable(QStringLiteral("run path ") + p));
        }
#ifdef KORVANE_SANITIZER_BAU
        // The sanitizers' data names every source file by the path it was compiled from;
        // such a build is for hunting faults, never shipped.
        QSKIP("run paths checked; a sanitizer build names its source files by their paths");
#endif
        for (const QString &kodierung : {QStringLiteral("s"), QStringLiteral("l")}) {
            const QByteArray texte = ausgabe(QStringLiteral("strings"), {QStringLiteral("-a"), QStringLiteral("-e"), kodierung, datei});
            QVERIFY2(!texte.startsWith('<'), texte.constData());
            for (const QByteArray &t : texte.split('\n'))
                QVERIFY2(!im_baum(QString::fromUtf8(t)), t.constData());
        }
    }

    // Each program starts from the copy, its window shows, and every file it mapped comes
    // from the copy or the system: the editing control from beside the program (one folder
    // up for those in a folder of their own), nothing from the hidden tree.
    void startet_aus_der_kopie_data()
    {
        QTest::addColumn<QString>("programm");
        QTest::addColumn<QString>("titel");
        QTest::newRow("drelkam32") << "drelkam32" << "Korvane HTML Editor 1";
        QTest::newRow("skarbel") << "skarbel" << "Korvane Plugin-Toolbox";
        QTest::newRow("struktur/zendrik") << "struktur/zendrik" << "unbenannt";
        QTest::newRow("syntax/lumbrat") << "syntax/lumbrat" << "Korvane Syntax-Editor";
    }
    void startet_aus_der_kopie()
    {
        QFETCH(QString, programm);
        QFETCH(QString, titel);
        testumgebung::ProgrammKopie kopie(ORDNERNAME);
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("drelkam.ini")), testumgebung::drelkam_ini()));
        QTemporaryDir ablage;
        const QString protokoll = ablage.filePath(QStringLiteral("meldungen.txt"));
        fernsteuerung::Programm p(QStringLiteral(KORVANE_BAUM_VERBERGEN), verborgen(kopie.pfad(programm)), protokoll,
                                  kopie.ordner());
        QVERIFY2(!fernsteuerung::fenster_mit_anfang(p.pid(), titel, 30000).isEmpty(),
                 qPrintable(QStringLiteral("no window \"%1\"").arg(titel)));
        const QStringList dateien = geladen(p.pid());
        if (ausgabe(QStringLiteral("readelf"), {QStringLiteral("-d"), kopie.pfad(programm)})
                .contains("[libqscintilla2_korvane.so]"))
            QVERIFY(dateien.contains(kopie.pfad(QStringLiteral("libqscintilla2_korvane.so"))));
        for (const QString &d : dateien)
            QVERIFY2(!im_baum(d), qPrintable(d));
        QCOMPARE(fernsteuerung::meldungen(protokoll), QStringList());
    }

    // The preview loads the browser engine's module from the copy and shows the page that
    // the editor wrote into the copy ("temp.htm" of an untitled document).
    void die_vorschau_aus_der_kopie()
    {
        testumgebung::ProgrammKopie kopie(ORDNERNAME);
        // Line 20: an untitled document at the start.
        QVERIFY(schreiben(kopie.pfad(QStringLiteral("drelkam.ini")), testumgebung::drelkam_ini({{20, " 1 "}})));
        QTemporaryDir ablage;
        const QString protokoll = ablage.filePath(QStringLiteral("meldungen.txt"));
        const QString vorher = ablage.filePath(QStringLiteral("vorher.png"));
        const QString text = QStringLiteral("<h1>Vorschau aus der Kopie</h1>");
        fernsteuerung::Programm p(QStringLiteral(KORVANE_BAUM_VERBERGEN), verborgen(kopie.pfad(QStringLiteral("drelkam32"))),
                                  protokoll, kopie.ordner());
        fernsteuerung::Ablauf ablauf(p);
        QString fehler;
        QVERIFY2(ablauf.ausfuehren({QStringLiteral("fenster Korvane HTML Editor 1"), QStringLiteral("fokus"),
                                    QStringLiteral("tippen ") + text, QStringLiteral("pause 500"),
                                    QStringLiteral("bild ") + vorher, QStringLiteral("tasten alt+v")},
                                   &fehler),
                 qPrintable(fehler));
        QVERIFY(fernsteuerung::warten([&] { return fernsteuerung::lesen(kopie.pfad(QStringLiteral("temp.htm"))) == text.toUtf8(); }));
        QVERIFY2(fernsteuerung::warten([&] { return geladen(p.pid()).contains(kopie.pfad(QStringLiteral("webansicht.so"))); },
                                       20000),
                 qPrintable(geladen(p.pid()).join(QLatin1Char('\n'))));
        // The page took the editor's place on the screen.
        const QImage bild_vorher(vorher);
        QVERIFY(!bild_vorher.isNull());
        QVERIFY(fernsteuerung::warten(
            [&] { return fernsteuerung::bildschirm().convertToFormat(bild_vorher.format()) != bild_vorher; }, 10000));
        for (const QString &d : geladen(p.pid()))
            QVERIFY2(!im_baum(d), qPrintable(d));
        QCOMPARE(fernsteuerung::meldungen(protokoll), QStringList());
    }
};

KORVANE_TEST_MAIN(TstProgrammordner)
#include "tst_programmordner.moc"
