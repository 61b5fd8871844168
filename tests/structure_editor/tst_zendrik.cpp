/*
 * Starts the built structure editor as a separate process from a copy of the program folder, then
 * drives its window from outside. Each case finds the window by process id and caption, acts on
 * it, closes it and waits for the process to end. The case then checks the file on disk and the
 * messages file that the program was given. init checks before every case that the executable
 * exists in the copy.
 */
#include "testumgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "fernsteuerung.h"

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing file compares
// equal to an empty QByteArray.
QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// The built program, started from a copy of the program folder.
class TstZendrik : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        ANZEIGE_NOETIG();
        QVERIFY(QFileInfo::exists(m_kopie.pfad(QStringLiteral("struktur/zendrik"))));
    }

    // Started with a path (blanks included) the window shows it in its caption; closing
    // after an edit asks, and Yes writes exactly the edited text back.
    void bearbeitet_die_datei_der_kommandozeile()
    {
        QTemporaryDir ablage;
        const QString datei = ablage.filePath(QStringLiteral("mein projekt.str"));
        // The content has CR LF endings, an indented line and non-ASCII bytes, all of which must
        // survive unchanged behind the typed prefix.
        const QByteArray inhalt("index.htm\r\n  kapitel eins.htm\r\nGr\xFC\xDF" "e\r\n");
        {
            // The inner scope closes and flushes the file before the program is started on it.
            QFile f(datei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        }
        const QString meldungen = ablage.filePath(QStringLiteral("meldungen.txt"));
        // The third argument names the file where the program records the dialogs it shows; the
        // case compares its contents at the end.
        fernsteuerung::Programm zendrik(m_kopie.pfad(QStringLiteral("struktur/zendrik")), {datei}, meldungen);
        const QString fenster = fernsteuerung::fenster(zendrik.pid(), datei);
        QVERIFY2(!fenster.isEmpty(), "no window with the path as its caption");

        QVERIFY(fernsteuerung::tippen(fenster, QStringLiteral("neu ")));
        QVERIFY(fernsteuerung::schliessen(fenster));
        QVERIFY2(zendrik.endet(15000), "the program did not end on closing");
        // The typed text lands in front of the original bytes, so the cursor starts at the
        // beginning of the file.
        QCOMPARE(lesen(datei), QByteArray("neu ") + inhalt);
        // Each dialog is logged on one line, so the line break inside the question appears escaped
        // as a backslash and n.
        QCOMPARE(QString::fromUtf8(lesen(meldungen)),
                 QStringLiteral("32|Speicherabfrage|Struktur-Editor: Noch nicht gespeichert !\\n"
                                "Änderungen jetzt speichern ?\n"));
    }

    void ohne_pfad_unbenannt()
    {
        QTemporaryDir ablage;
        const QString meldungen = ablage.filePath(QStringLiteral("meldungen.txt"));
        fernsteuerung::Programm zendrik(m_kopie.pfad(QStringLiteral("struktur/zendrik")), {}, meldungen);
        const QString fenster = fernsteuerung::fenster(zendrik.pid(), QStringLiteral("unbenannt"));
        QVERIFY2(!fenster.isEmpty(), "no window \"unbenannt\"");
        QVERIFY(fernsteuerung::schliessen(fenster));
        QVERIFY2(zendrik.endet(15000), "the program did not end on closing");
        // No messages file exists at all, so closing an untitled, unedited window showed no
        // dialog.
        QVERIFY(!QFileInfo::exists(meldungen));
    }

private:
    testumgebung::ProgrammKopie m_kopie;
};

KORVANE_TEST_MAIN(TstZendrik)
#include "tst_zendrik.moc"
