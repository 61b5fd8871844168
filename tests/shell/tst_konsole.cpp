#include "testumgebung.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>

#include "shell/frmcompile.h"
#include "shell/konsole.h"

Q_DECLARE_METATYPE(textdatei::Kodierung)

// Console capture and the compile runner, driven with small shell scripts as tools.
class TstKonsole : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString skript(const QString &name, const QByteArray &rumpf)
    {
        return testumgebung::skript_schreiben(m_dir.filePath(name), rumpf);
    }

    static QByteArray lesen(const QString &pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }

private slots:
    void aufruf_data()
    {
        QTest::addColumn<QString>("werkzeug");
        QTest::addColumn<QString>("programm");
        QTest::addColumn<QStringList>("argumente");
        const QString pfad = QStringLiteral("/web/mein \"doc\" $(x);`y`.htm");
        QTest::newRow("optionen-bleiben") << "tidy -q -e" << "tidy" << QStringList{"-q", "-e", pfad};
        QTest::newRow("programm-in-anfuehrungszeichen")
            << "\"/opt/my tools/php\" -n" << "/opt/my tools/php" << QStringList{"-n", pfad};
        QTest::newRow("leerzeichen-am-rand") << "  php  " << "php" << QStringList{pfad};
        QTest::newRow("leer-startet-nichts") << "" << "" << QStringList{pfad};
    }
    void aufruf()
    {
        QFETCH(QString, werkzeug);
        QFETCH(QString, programm);
        QFETCH(QStringList, argumente);
        const Werkzeugaufruf a = werkzeugaufruf(werkzeug, QStringLiteral("/web/mein \"doc\" $(x);`y`.htm"));
        QCOMPARE(a.programm, programm);
        QCOMPARE(a.argumente, argumente);
    }

    // A program path with blanks, typed without quotes, still names the program.
    void aufruf_pfad_mit_leerzeichen_ohne_anfuehrungszeichen()
    {
        const QString prog = skript(QStringLiteral("mein ordner/werk zeug"), "echo \"[$1]\"\n");
        const Werkzeugaufruf a = werkzeugaufruf(prog, QStringLiteral("/d/x y.txt"));
        QCOMPARE(a.programm, prog);
        QPlainTextEdit box;
        QCOMPARE(konsole_ausfuehren(a, &box), Laufergebnis::Beendet);
        QCOMPARE(box.toPlainText(), QStringLiteral("[/d/x y.txt]\n"));
    }

    // Standard output and standard error land in one box, in the order written, after the
    // box was emptied; more than one read's worth arrives whole and in order.
    void erfassen_beide_kanaele()
    {
        const QString prog = skript(QStringLiteral("beide"),
                                    "echo eins\necho zwei >&2\necho drei\n"
                                    "i=0; while [ $i -lt 400 ]; do echo \"zeile $i\"; i=$((i+1)); done\n"
                                    "printf 'ohne ende'\n");
        QPlainTextEdit box;
        box.setPlainText(QStringLiteral("alter Inhalt"));
        QCOMPARE(konsole_ausfuehren({prog, {}}, &box), Laufergebnis::Beendet);
        QString erwartet = QStringLiteral("eins\nzwei\ndrei\n");
        for (int i = 0; i < 400; ++i)
            erwartet += QStringLiteral("zeile %1\n").arg(i);
        erwartet += QStringLiteral("ohne ende");
        QCOMPARE(box.toPlainText(), erwartet);
        QVERIFY(!box.document()->isUndoAvailable());
    }

    // CR LF counts as one line end even when a block boundary falls between CR and LF;
    // a zero byte is dropped and the rest of its block kept; UTF-8 split across blocks.
    void erfassen_zeilenenden_und_nullbytes()
    {
        const QString prog = skript(QStringLiteral("crlf"),
                                    "printf 'a\\r\\nb\\000c\\r'\n"
                                    "head -c 65535 /dev/zero | tr '\\000' x\n"
                                    "printf '\\r\\n\\303'\nsleep 0.2\nprintf '\\244\\r\\n'\n");
        QPlainTextEdit box;
        QCOMPARE(konsole_ausfuehren({prog, {}}, &box), Laufergebnis::Beendet);
        QCOMPARE(konsole_text(&box), QStringLiteral("a\nbc\n") + QString(65535, QLatin1Char('x'))
                                         + QStringLiteral("\n\u00e4\n"));
    }

    // Output is UTF-8 until it proves not to be, then Windows-1252 (what tools write for
    // documents brought from Windows); no character is lost either way.
    void erfassen_kodierung_data()
    {
        QTest::addColumn<QByteArray>("rumpf");
        QTest::addColumn<QString>("text");
        QTest::addColumn<textdatei::Kodierung>("kodierung");
        QTest::newRow("utf8-ueber-zwei-bloecke") << QByteArray("printf 'Gr\\303'\nsleep 0.2\nprintf '\\266\\303\\237e\\n'\n")
                                                 << QStringLiteral("Gr\u00f6\u00dfe\n") << textdatei::Kodierung::Utf8;
        QTest::newRow("windows-1252") << QByteArray("printf 'Gr\\366\\337e \\200\\n'\n")
                                      << QStringLiteral("Gr\u00f6\u00dfe \u20ac\n") << textdatei::Kodierung::Windows1252;
        QTest::newRow("windows-1252-spaeter") << QByteArray("printf 'abc\\n'\nsleep 0.2\nprintf '\\366\\n'\n")
                                              << QStringLiteral("abc\n\u00f6\n") << textdatei::Kodierung::Windows1252;
        QTest::newRow("angefangen-am-ende") << QByteArray("printf 'x\\303'\n") << QStringLiteral("x\u00c3")
                                            << textdatei::Kodierung::Windows1252;
    }
    void erfassen_kodierung()
    {
        QFETCH(QByteArray, rumpf);
        QFETCH(QString, text);
        QFETCH(textdatei::Kodierung, kodierung);
        const QString prog = skript(QStringLiteral("kodierung"), rumpf);
        QPlainTextEdit box;
        textdatei::Kodierung erkannt = textdatei::Kodierung::Utf8MitBom;
        QCOMPARE(konsole_ausfuehren({prog, {}}, &box, &erkannt), Laufergebnis::Beendet);
        QCOMPARE(box.toPlainText(), text);
        QCOMPARE(erkannt, kodierung);
    }

    void nicht_startbar_laesst_box_stehen_data()
    {
        QTest::addColumn<QString>("programm");
        QTest::newRow("fehlt") << "/gibt/es/nicht/werkzeug";
        QTest::newRow("leer") << "";
        QTest::newRow("nicht-ausfuehrbar") << "/etc/hostname";
    }
    void nicht_startbar_laesst_box_stehen()
    {
        QFETCH(QString, programm);
        QPlainTextEdit box;
        box.setPlainText(QStringLiteral("vorher"));
        QCOMPARE(konsole_ausfuehren({programm, {QStringLiteral("x")}}, &box), Laufergebnis::NichtGestartet);
        QCOMPARE(box.toPlainText(), QStringLiteral("vorher"));
    }

    // The tool inherits the program's environment, and a tool that reads input gets its
    // end at once instead of hanging the run.
    void umgebung_und_eingabe()
    {
        qputenv("KORVANE_PROBE", "wert aus der umgebung");
        const QString prog = skript(QStringLiteral("umgebung"), "echo \"$KORVANE_PROBE\"\nread x\necho \"ende:$x\"\n");
        QPlainTextEdit box;
        QElapsedTimer t;
        t.start();
        QCOMPARE(konsole_ausfuehren({prog, {}}, &box), Laufergebnis::Beendet);
        QVERIFY(t.elapsed() < 5000);
        QCOMPARE(box.toPlainText(), QStringLiteral("wert aus der umgebung\nende:\n"));
    }

    // Closing the box's window during a run ends the tool and returns at once.
    void box_geht_waehrend_des_laufs()
    {
        const QString pidfile = m_dir.filePath(QStringLiteral("pid"));
        const QString prog = skript(QStringLiteral("lang"),
                                    "echo $$ > '" + pidfile.toUtf8() + "'\necho laeuft\nexec sleep 60\n");
        auto *fenster = new QWidget;
        auto *box = new QPlainTextEdit(fenster);
        QTimer::singleShot(300, fenster, [fenster] { fenster->deleteLater(); });
        QElapsedTimer t;
        t.start();
        QCOMPARE(konsole_ausfuehren({prog, {}}, box), Laufergebnis::Abgebrochen);
        QVERIFY(t.elapsed() < 10000);
        const int pid = lesen(pidfile).trimmed().toInt();
        QVERIFY(pid > 0);
        QCOMPARE(::kill(pid, 0), -1);  // ended and reaped
    }

    // Output without line breaks (a minified page through a tool), or with lines of a
    // megabyte: everything arrives, byte for byte, and the interface never stalls for long.
    void lange_zeilen_data()
    {
        QTest::addColumn<QByteArray>("rumpf");
        QTest::addColumn<qint64>("groesse");
        QTest::addColumn<int>("zeilenenden");
        const QByteArray zwanzig = QByteArray::number(20LL * 1024 * 1024);
        QTest::newRow("eine-zeile-20mb") << QByteArray("yes 'ein-Wort-ohne-Ende' | tr -d '\\n' | head -c " + zwanzig + "\n")
                                         << 20LL * 1024 * 1024 << 0;
        QTest::newRow("zeilen-1mb")
            << QByteArray("i=0\nwhile [ $i -lt 20 ]; do yes 'x' | tr -d '\\n' | head -c 1048575; echo; i=$((i+1)); done\n")
            << 20LL * 1024 * 1024 << 20;
        QTest::newRow("crlf-an-stueckgrenze")
            << QByteArray("yes 'a' | tr -d '\\n' | head -c 4095; printf '\\r\\nb'; yes 'c' | tr -d '\\n' | head -c 8192\n")
            << qint64(4095 + 1 + 1 + 8192) << 1;
    }
    void lange_zeilen()
    {
        QFETCH(QByteArray, rumpf);
        QFETCH(qint64, groesse);
        QFETCH(int, zeilenenden);
        const QString prog = skript(QStringLiteral("lang_zeilen"), rumpf);
        QPlainTextEdit box;
        box.show();
        testumgebung::Stockungsmesser messer;
        QCOMPARE(konsole_ausfuehren({prog, {}}, &box), Laufergebnis::Beendet);
        messer.stoppen();
        qInfo("%lld characters in %lld ms, longest stall %lld ms", groesse, messer.gesamt_ms(), messer.laengste_ms());
        const QString text = konsole_text(&box);
        QCOMPARE(qint64(text.size()), groesse);
        QCOMPARE(int(text.count(QLatin1Char('\n'))), zeilenenden);
        QVERIFY(!text.contains(QLatin1Char('\r')));
        QVERIFY2(messer.fluessig(), qPrintable(QStringLiteral("longest stall %1 ms of %2 ms")
                                                   .arg(messer.laengste_ms())
                                                   .arg(messer.gesamt_ms())));
    }

    // The compile runner keeps standard output only, replaces the file on every run, and
    // leaves it empty when the tool cannot start.
    void compile_runner_data()
    {
        QTest::addColumn<QByteArray>("rumpf");
        QTest::addColumn<bool>("startbar");
        QTest::addColumn<QByteArray>("datei");
        QTest::newRow("nur-stdout") << QByteArray("echo fehler >&2\nprintf 'Zeile 1\\r\\nZeile 2\\n'\n") << true
                                    << QByteArray("Zeile 1\r\nZeile 2\n");
        QTest::newRow("nur-stderr-leer") << QByteArray("echo nur fehler >&2\nexit 3\n") << true << QByteArray();
        QTest::newRow("nicht-startbar") << QByteArray() << false << QByteArray();
    }
    void compile_runner()
    {
        QFETCH(QByteArray, rumpf);
        QFETCH(bool, startbar);
        QFETCH(QByteArray, datei);
        testumgebung::Programmordner ordner;
        ordner.schreiben(QStringLiteral("compile.txt"), "Ausgabe eines frueheren Laufs\n");
        compile_befehl = {startbar ? skript(QStringLiteral("compiler"), rumpf) : QStringLiteral("/gibt/es/nicht"),
                          {QStringLiteral("/doc/x.pb")}};
        FrmCompile *f = frmCompile();
        QCOMPARE(f->windowTitle(), QStringLiteral("Compiliere ... Bitte warten !"));
        QVERIFY(!f->isVisible());
        QCOMPARE(f->ergebnis, startbar ? Laufergebnis::Beendet : Laufergebnis::NichtGestartet);
        QVERIFY(f->ausgabe_geschrieben);
        QCOMPARE(ordner.lesen(QStringLiteral("compile.txt")), datei);
        frmCompile_entladen();
        QVERIFY(!frmCompile_geladen());
    }

    // The compile runner's window going away ends the tool.
    void compile_runner_fenster_geht()
    {
        testumgebung::Programmordner ordner;
        const QString pidfile = m_dir.filePath(QStringLiteral("pid2"));
        compile_befehl = {skript(QStringLiteral("langcompiler"),
                                 "echo $$ > '" + pidfile.toUtf8() + "'\nexec sleep 60\n"),
                          {}};
        auto *fenster = new QWidget;
        compile_fenster = fenster;
        QTimer::singleShot(300, fenster, [fenster] { fenster->deleteLater(); });
        QElapsedTimer t;
        t.start();
        FrmCompile *f = frmCompile();
        QCOMPARE(f->ergebnis, Laufergebnis::Abgebrochen);
        QVERIFY(t.elapsed() < 10000);
        QCOMPARE(::kill(lesen(pidfile).trimmed().toInt(), 0), -1);
        frmCompile_entladen();
        compile_fenster = nullptr;
    }

    // Once the program is ending, event loops return at once; a capture and the compile
    // runner still see their tool to its end. The ending comes as in the program, inside
    // the application's own loop, which leaves it behind once it returns: loops run again
    // afterwards, whatever test comes next.
    void programmende_waehrend_des_laufs()
    {
        testumgebung::Programmordner ordner;
        const QString prog = skript(QStringLiteral("spaet"), "sleep 0.5\necho fertig\n");
        QPlainTextEdit box;
        Laufergebnis erfasst = Laufergebnis::NichtGestartet, kompiliert = Laufergebnis::NichtGestartet;
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(100, [] { QCoreApplication::exit(0); });
            erfasst = konsole_ausfuehren({prog, {}}, &box);
            compile_befehl = {prog, {}};
            kompiliert = frmCompile()->ergebnis;
            frmCompile_entladen();
        });
        QElapsedTimer t;
        t.start();
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(t.elapsed() < 10000);
        QCOMPARE(erfasst, Laufergebnis::Beendet);
        QCOMPARE(box.toPlainText(), QStringLiteral("fertig\n"));
        QCOMPARE(kompiliert, Laufergebnis::Beendet);
        QCOMPARE(ordner.lesen(QStringLiteral("compile.txt")), QByteArray("fertig\n"));
        QEventLoop danach;
        QTimer::singleShot(10, &danach, &QEventLoop::quit);
        QCOMPARE(danach.exec(), 0);
    }
};

KORVANE_TEST_MAIN(TstKonsole)
#include "tst_konsole.moc"
