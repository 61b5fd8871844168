#include "testumgebung.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "fernsteuerung.h"

namespace {

const QDateTime kAlt(QDate(2001, 1, 1), QTime(12, 0), Qt::UTC);

void altern(const QString &pfad)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(kAlt, QFileDevice::FileModificationTime));
}

bool geschrieben(const QString &pfad)
{
    return QFileInfo(pfad).lastModified().toUTC() > kAlt;
}

}  // namespace

// The built program, started from a copy of the program folder.
class TstLumbrat : public QObject {
    Q_OBJECT
private slots:
    // The program lists the syntax files beside it (not those of the working folder), in
    // name order regardless of case: walking the list with the keys loads and saves each
    // file in turn.
    void listet_die_syntaxdateien_seines_ordners()
    {
        ANZEIGE_NOETIG();
        testumgebung::ProgrammKopie kopie;
        const QDir syntax(kopie.pfad(QStringLiteral("syntax")));
        QVERIFY(QFileInfo::exists(syntax.filePath(QStringLiteral("lumbrat"))));
        // Beside the shipped ones, a file in upper case that sorts last and one in lower case
        // that sorts first.
        for (const QString &name : {QStringLiteral("Zwei.snx"), QStringLiteral("eins.snx")}) {
            QFile f(syntax.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("##BEGIN#KEYWORDS##\r\n##END#KEYWORDS##\r\n");
        }

        const QStringList snx{QStringLiteral("*.snx")};
        const QStringList erwartet = QStringList{QStringLiteral("eins.snx")}
                                     + QDir(QStringLiteral(KORVANE_DATEN_QUELLE "/syntax"))
                                           .entryList(snx, QDir::Files, QDir::Name | QDir::IgnoreCase)
                                     + QStringList{QStringLiteral("Zwei.snx")};
        QCOMPARE(erwartet.size(), 5);
        QCOMPARE(syntax.entryList(snx, QDir::Files, QDir::Name | QDir::IgnoreCase), erwartet);
        const QStringList alle = syntax.entryList(QDir::Files);
        for (const QString &name : alle)
            altern(syntax.filePath(name));

        QTemporaryDir anderswo;
        QFile fremd(anderswo.filePath(QStringLiteral("fremd.snx")));
        QVERIFY(fremd.open(QIODevice::WriteOnly));
        fremd.close();
        const QString meldungen = anderswo.filePath(QStringLiteral("meldungen.txt"));
        fernsteuerung::Programm lumbrat(syntax.filePath(QStringLiteral("lumbrat")), {}, meldungen, anderswo.path());
        const QString fenster = fernsteuerung::fenster(lumbrat.pid(), QStringLiteral("Korvane Syntax-Editor"));
        QVERIFY2(!fenster.isEmpty(), "no window \"Korvane Syntax-Editor\"");

        QStringList gespeichert;
        for (const QString &name : erwartet) {
            // Down chooses the next entry (which loads it); the third tab stop is "Sp&eichern".
            QVERIFY(fernsteuerung::tasten(fenster, {"Down", "Tab", "Tab", "Tab", "space"}));
            const QDeadlineTimer frist(10000);
            while (!geschrieben(syntax.filePath(name)) && !frist.hasExpired())
                QTest::qWait(50);
            QVERIFY2(geschrieben(syntax.filePath(name)), qPrintable(name + " was not saved"));
            gespeichert << name;
            for (const QString &anderer : alle)
                QCOMPARE(geschrieben(syntax.filePath(anderer)), gespeichert.contains(anderer));
            QVERIFY(fernsteuerung::tasten(fenster, {"shift+Tab", "shift+Tab", "shift+Tab"}));
        }
        QVERIFY(lumbrat.laeuft());
        QVERIFY2(!QFileInfo::exists(meldungen), "the program showed a message");
    }
};

KORVANE_TEST_MAIN(TstLumbrat)
#include "tst_lumbrat.moc"
