/*
 * Checks that shell_oeffnen starts an executable in its own folder without a shell reading its
 * name, refuses an empty or missing path, and hands paths to a replacement set with
 * shell_oeffnen_ersetzen.
 */
#include "testumgebung.h"

#include <QFile>
#include <QTemporaryDir>

#include "platform/shelloeffnen.h"

class TstShellOeffnen : public QObject {
    Q_OBJECT
private slots:
    // An executable starts on its own, in its own folder, and nothing of its name is
    // read by a shell.
    void programm_startet_im_eigenen_ordner()
    {
        QTemporaryDir dir;
        // The name holds shell syntax: were it read by a shell, touch would create "boese".
        const QString prog =
            testumgebung::skript_schreiben(dir.filePath(QStringLiteral("demo $(touch boese);x")), "pwd > gestartet\n");
        QVERIFY(shell_oeffnen(prog));
        const auto gestartet = [&] {
            QFile g(dir.filePath(QStringLiteral("gestartet")));
            return g.open(QIODevice::ReadOnly) ? g.readAll().trimmed() : QByteArray();
        };
        // The program starts asynchronously, so the compare polls until pwd's output appears.
        QTRY_COMPARE(gestartet(), dir.path().toUtf8());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("boese"))));
    }

    void nichts_zu_oeffnen()
    {
        QVERIFY(!shell_oeffnen(QString()));
        QVERIFY(!shell_oeffnen(QStringLiteral("/gibt/es/nicht/demo")));
    }

    void ersatz_fuer_tests()
    {
        QStringList gesehen;
        shell_oeffnen_ersetzen([&](const QString &z) {
            gesehen << z;
            return true;
        });
        QVERIFY(shell_oeffnen(QStringLiteral("/irgendwo/")));
        // Cleared before the compare, since a failing QCOMPARE returns and would leave the
        // replacement set.
        shell_oeffnen_ersetzen({});
        QCOMPARE(gesehen, QStringList{QStringLiteral("/irgendwo/")});
    }
};

KORVANE_TEST_MAIN(TstShellOeffnen)
#include "tst_shelloeffnen.moc"
