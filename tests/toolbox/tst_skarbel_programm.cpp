// The toolbox program as a process on the X display: command line and clipboard.
#include "fernsteuerung.h"
#include "testumgebung.h"

#include <QClipboard>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <memory>

// Each test starts the program anew through starten, and cleanup ends it after every test, so no
// process outlives its test.
class TstSkarbelProgramm : public QObject {
    Q_OBJECT

    std::unique_ptr<testumgebung::ProgrammKopie> m_kopie;
    // Null between tests, so cleanup can tell whether the test started a program at all.
    std::unique_ptr<QProcess> m_prozess;
    // Lives for the whole test case, so every start uses the same message file path.
    QTemporaryDir m_temp;

    QString protokoll() const { return m_temp.filePath(QStringLiteral("meldungen.txt")); }

    // One entry per non-empty line. A file the program has not written yet gives an empty list,
    // which the QTRY polls below simply wait past.
    QStringList meldungen() const
    {
        QFile f(protokoll());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    void starten(const QStringList &argumente)
    {
        // Messages of the previous start must not be counted against this one.
        QFile::remove(protokoll());
        m_prozess = std::make_unique<QProcess>();
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // The program writes its messages to the file named by this variable.
        umgebung.insert(QStringLiteral("DRELKAM_MELDUNGEN"), protokoll());
        m_prozess->setProcessEnvironment(umgebung);
        // The program's own output reaches the test's console and is not held in an unread buffer.
        m_prozess->setProcessChannelMode(QProcess::ForwardedChannels);
        m_prozess->start(m_kopie->pfad(QStringLiteral("skarbel")), argumente);
        // A failure only leaves starten. The calling test goes on, and cleanup then finds it
        // failed and kills the process.
        QVERIFY(m_prozess->waitForStarted());
    }

private slots:
    void initTestCase()
    {
        m_kopie = std::make_unique<testumgebung::ProgrammKopie>();
        QVERIFY(QFile::exists(m_kopie->pfad(QStringLiteral("skarbel"))));
    }

    // The program is ended as its user ends it, by closing its window, so that its end
    // (where a read of freed memory shows) runs and is judged too.
    void cleanup()
    {
        // A test that never started the program leaves nothing to end.
        if (!m_prozess)
            return;
        // The guard runs on every way out of cleanup, including the early return of a failed
        // QVERIFY below.
        const auto weg = qScopeGuard([this] {
            m_prozess->kill();
            m_prozess->waitForFinished();
            m_prozess.reset();
        });
        // After a failure the window may never appear; the guard's kill ends the program without
        // waiting out the timeouts.
        if (QTest::currentTestFailed())
            return;
        const QString fenster =
            fernsteuerung::fenster(m_prozess->processId(), QStringLiteral("Korvane Plugin-Toolbox"), 20000);
        QVERIFY(!fenster.isEmpty());
        QVERIFY(fernsteuerung::schliessen(fenster));
        QVERIFY2(m_prozess->waitForFinished(20000), "the program did not end on closing");
        // A crash while closing shows here as CrashExit or as a non-zero code.
        QCOMPARE(m_prozess->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_prozess->exitCode(), 0);
    }

    void wert_2_fuegt_die_zwischenablage_ein_und_markiert_sie()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("hallo\nwelt"));
        // The selection is preset to another text, so the compare below can pass only once the
        // program has replaced it.
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"), QClipboard::Selection);
        starten({QStringLiteral("2")});
        // The pane's selection becomes the X primary selection: it holds the whole pasted
        // text, in the pane's line ends.
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(QClipboard::Selection),
                                  QStringLiteral("hallo\r\nwelt"), 20000);
        QCOMPARE(m_prozess->state(), QProcess::Running);
        // A successful paste writes no message.
        QVERIFY(meldungen().isEmpty());
    }

    void befehlszeile_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QStringList>("erwartet");
        // The usage text's CR separators appear in the file as a backslash and n, so the whole
        // text stays one line of the file.
        QTest::newRow("1-aufruf") << "1"
                                  << QStringList{
                                         "0|skarbel|Aufruf: Laufwerk/Pfad/skarbel Wert\\n\\n1: ruft diese Hilfe "
                                         "auf\\n2: fügt Text aus der Zwischenablage in den Code-Bereich "
                                         "ein\\nBeispiel: C:/velmorin/skarbel 2\\n\\nEnthalten Pfad und/oder "
                                         "Datenamen Leerzeichen, dann sollten diese in Anführungszeichen "
                                         "eingeschlossen werden."};
        QTest::newRow("3") << "3" << QStringList{"0|skarbel|Psalm 83:18"};
        // The list is read first: a library that fails is reported before the argument.
        QTest::newRow("keine-zahl") << "abc"
                                    << QStringList{"0|skarbel|Fehler beim Laden der Plugins!",
                                                   "16|skarbel|'abc' is not a valid integer value"};
    }
    void befehlszeile()
    {
        QFETCH(QString, argument);
        QFETCH(QStringList, erwartet);
        // Only the "abc" row plants a file that is no library, which yields the load error before
        // the argument error.
        const QString kaputt = m_kopie->pfad(QStringLiteral("plugins/kaputt.so"));
        const bool mit_kaputt = argument == QLatin1String("abc");
        if (mit_kaputt) {
            QFile f(kaputt);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kein ELF");
        }
        starten({argument});
        // Polls until the messages match, up to 20000 ms.
        QTRY_COMPARE_WITH_TIMEOUT(meldungen(), erwartet, 20000);
        // The window opens after the messages and the program goes on running.
        QVERIFY(!fernsteuerung::fenster(m_prozess->processId(), QStringLiteral("Korvane Plugin-Toolbox"), 20000).isEmpty());
        QCOMPARE(m_prozess->state(), QProcess::Running);
        // Compared again once the window is up, so that no message arrived after the expected
        // ones.
        QCOMPARE(meldungen(), erwartet);
        // Removed so that later rows load a plug-in folder without it.
        if (mit_kaputt)
            QFile::remove(kaputt);
    }
};

KORVANE_TEST_MAIN(TstSkarbelProgramm)
#include "tst_skarbel_programm.moc"
