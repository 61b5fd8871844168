#include "testumgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <QElapsedTimer>
#include <memory>
#include <thread>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/codeeditor/codeeditor.h"
#include "platform/codeeditor/dateiladung.h"
#include "platform/programmordner.h"
#include "platform/textdatei.h"
#include "totmann.h"

using textdatei::Kodierung;

namespace {

qint64 belegter_speicher()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> felder = f.readAll().split(' ');
    return felder.size() > 1 ? felder.at(1).toLongLong() * ::sysconf(_SC_PAGESIZE) : 0;
}

// Ends the test program once its memory has grown by more than the limit while the object
// lives: a reader without a bound would take all the machine has before it failed.
class Speicherwache {
public:
    explicit Speicherwache(qint64 grenze)
        : m_anfang(belegter_speicher()), m_wache([this, grenze] {
              while (!m_ende) {
                  if (belegter_speicher() - m_anfang > grenze)
                      qFatal("a reader took more than %lld MB", grenze >> 20);
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          })
    {
    }
    ~Speicherwache()
    {
        m_ende = true;
        m_wache.join();
    }

private:
    const qint64 m_anfang;
    std::atomic<bool> m_ende = false;
    std::thread m_wache;
};

// The bytes the calling thread has read from files so far (what its reads returned, from
// the page cache too); -1 where the kernel does not count them.
qint64 gelesene_bytes()
{
    QFile f(QStringLiteral("/proc/thread-self/io"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray io = f.readAll();
    const qsizetype anfang = io.indexOf("rchar: ");
    return anfang < 0 ? -1 : io.mid(anfang + 7, io.indexOf('\n', anfang) - anfang - 7).toLongLong();
}

}  // namespace

class TstTextdatei : public QObject {
    Q_OBJECT
private slots:
    void rundreise_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kodierung");
        QTest::newRow("utf8-umlaute") << QByteArray("Gr\xC3\xBC\xC3\x9F" "e\r\n") << int(Kodierung::Utf8);
        QTest::newRow("utf8-bom") << QByteArray("\xEF\xBB\xBFx\xC3\xA4") << int(Kodierung::Utf8MitBom);
        QTest::newRow("cp1252-umlaute") << QByteArray("Gr\xFC\xDF" "e \x80\r\n") << int(Kodierung::Windows1252);
        QByteArray alle;
        for (int b = 0; b < 256; ++b)
            alle.append(char(b));
        QTest::newRow("cp1252-jedes-byte") << alle << int(Kodierung::Windows1252);
        QTest::newRow("leer") << QByteArray() << int(Kodierung::Utf8);
        QTest::newRow("zwei-bom") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << int(Kodierung::Utf8MitBom);
        QTest::newRow("bom-als-einziger-text") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") << int(Kodierung::Utf8MitBom);
        QTest::newRow("nur-bom") << QByteArray("\xEF\xBB\xBF") << int(Kodierung::Utf8MitBom);
        QTest::newRow("kaputte-bom") << QByteArray("\xEF\xBBx") << int(Kodierung::Windows1252);
    }
    void rundreise()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kodierung);
        Kodierung erkannt;
        const QString text = textdatei::dekodieren(bytes, &erkannt);
        QCOMPARE(int(erkannt), kodierung);
        bool ok = false;
        QCOMPARE(textdatei::kodieren(text, erkannt, &ok), bytes);
        QVERIFY(ok);
        // Read as Windows-1252 straight into UTF-8, any bytes give what the text gives.
        QCOMPARE(textdatei::utf8_aus_windows1252(bytes), textdatei::aus_windows1252(bytes).toUtf8());
    }

    void utf8_pruefung_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("gueltig");
        QTest::newRow("ascii") << QByteArray("abc") << true;
        QTest::newRow("vier-byte") << QByteArray("\xF0\x9F\x98\x80") << true;
        QTest::newRow("groesstes") << QByteArray("\xF4\x8F\xBF\xBF") << true;
        QTest::newRow("ueberlang-2") << QByteArray("\xC0\xAF") << false;
        QTest::newRow("ueberlang-3") << QByteArray("\xE0\x80\xAF") << false;
        QTest::newRow("surrogat") << QByteArray("\xED\xA0\x80") << false;
        QTest::newRow("jenseits") << QByteArray("\xF4\x90\x80\x80") << false;
        QTest::newRow("abgeschnitten") << QByteArray("a\xE2\x82") << false;
        QTest::newRow("folgebyte-allein") << QByteArray("\x80") << false;
        QTest::newRow("nul") << QByteArray("a\0b", 3) << true;
        // Long ASCII runs are stepped over in blocks: a fault right behind, inside or at
        // the end of such a run must still be seen.
        QTest::newRow("fehler-nach-block") << QByteArray("abcdefgh\xC0\xAF") << false;
        QTest::newRow("fehler-im-block") << QByteArray("abcdefghijk\x80mnopqrstuvw") << false;
        QTest::newRow("abgeschnitten-nach-bloecken") << QByteArray("abcdefghijklmnop\xE2\x82") << false;
        QTest::newRow("zeichen-ueber-blockgrenze") << QByteArray("abcdefg\xC3\xBChijklmnopqrst\xE2\x82\xAC") << true;
    }
    void utf8_pruefung()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, gueltig);
        QCOMPARE(textdatei::ist_utf8(bytes), gueltig);
    }

    // A file read in blocks is judged as a whole: each block is checked up to its last
    // whole sequence, the rest goes in front of the next one. Every cut of every row above,
    // and blocks of one to four bytes.
    void utf8_in_bloecken_data() { utf8_pruefung_data(); }
    void utf8_in_bloecken()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, gueltig);
        const auto blockweise = [](const QList<QByteArray> &bloecke) {
            QByteArray rest;
            for (qsizetype i = 0; i < bloecke.size(); ++i) {
                const QByteArray b = rest + bloecke.at(i);
                const qsizetype ganz = i + 1 < bloecke.size() ? textdatei::utf8_ganze(b) : b.size();
                if (!textdatei::ist_utf8(QByteArrayView(b).first(ganz)))
                    return false;
                rest = b.mid(ganz);
            }
            return true;
        };
        for (qsizetype schnitt = 0; schnitt <= bytes.size(); ++schnitt)
            QVERIFY2(blockweise({bytes.left(schnitt), bytes.mid(schnitt)}) == gueltig, qPrintable(QString::number(schnitt)));
        for (qsizetype groesse = 1; groesse <= 4; ++groesse) {
            QList<QByteArray> bloecke;
            for (qsizetype i = 0; i < bytes.size(); i += groesse)
                bloecke << bytes.mid(i, groesse);
            QCOMPARE(blockweise(bloecke), gueltig);
        }
    }

    void utf8_ganze_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("ganz");
        QTest::newRow("leer") << QByteArray() << 0;
        QTest::newRow("ascii") << QByteArray("ab") << 2;
        QTest::newRow("zwei-byte-halb") << QByteArray("a\xC3") << 1;
        QTest::newRow("zwei-byte") << QByteArray("a\xC3\xA4") << 3;
        QTest::newRow("drei-byte-zwei-da") << QByteArray("a\xE2\x82") << 1;
        QTest::newRow("vier-byte-drei-da") << QByteArray("\xF0\x9F\x98") << 0;
        QTest::newRow("vier-byte") << QByteArray("\xF0\x9F\x98\x80") << 4;
        // Stray continuation bytes are not held back: the check judges them.
        QTest::newRow("folgebytes-allein") << QByteArray("a\x80\x80\x80\x80") << 5;
    }
    void utf8_ganze()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, ganz);
        QCOMPARE(textdatei::utf8_ganze(bytes), qsizetype(ganz));
    }

    void cp1252_kann_nicht_alles()
    {
        bool ok = true;
        textdatei::kodieren(QStringLiteral("a\u4E2Db"), Kodierung::Windows1252, &ok);
        QVERIFY(!ok);
    }

    void zeilen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("crlf") << "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("lf-ohne-ende") << "a\nb" << QStringList{"a", "b"};
        QTest::newRow("cr") << "a\rb\r" << QStringList{"a", "b"};
        QTest::newRow("leere-zeilen") << "\r\n\r\nx" << QStringList{"", "", "x"};
        QTest::newRow("gemischt") << "a\r\n\nb\rc" << QStringList{"a", "", "b", "c"};
        QTest::newRow("leer") << "" << QStringList{};
    }
    void zeilen()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, zeilen);
        QCOMPARE(textdatei::zeilen_teilen(text), zeilen);
    }

    void crlf_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("lf") << "a\nb\n" << "a\r\nb\r\n";
        QTest::newRow("cr") << "a\rb" << "a\r\nb";
        QTest::newRow("crlf-bleibt") << "a\r\nb" << "a\r\nb";
        QTest::newRow("lf-cr") << "\n\r" << "\r\n\r\n";
        QTest::newRow("cr-cr-lf") << "\r\r\n" << "\r\n\r\n";
        QTest::newRow("ende-cr") << "x\r" << "x\r\n";
        QTest::newRow("ohne") << "abc" << "abc";
        QTest::newRow("leer") << "" << "";
        QTest::newRow("anfang-lf-und-mehrbyte") << "\nä\r€\n" << "\r\nä\r\n€\r\n";
        QTest::newRow("nur-crlf") << "\r\n\r\n" << "\r\n\r\n";
    }
    void crlf()
    {
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        QCOMPARE(textdatei::mit_crlf(text), erwartet);
        // The same in UTF-8 bytes, in their own buffer.
        QByteArray bytes = text.toUtf8();
        textdatei::crlf_einsetzen(bytes);
        QCOMPARE(bytes, erwartet.toUtf8());
    }

    // A plug-in's answer of hundreds of megabytes takes a moment, not minutes: the line
    // ends go in in one linear pass, so eight times the lines take at most twice eight
    // times as long.
    void crlf_ist_linear()
    {
        auto messen = [](int zeilen) {
            const QString text = QString(QStringLiteral("x\n")).repeated(zeilen);
            QString aus;
            const double ms = testumgebung::kuerzeste_ms(3, [&] { aus = textdatei::mit_crlf(text); });
            return aus.size() == text.size() / 2 * 3 && aus.endsWith(QStringLiteral("x\r\n")) ? ms : -1.0;
        };
        const double klein = messen(64 * 1024);
        const double gross = messen(512 * 1024);
        qInfo("64 Ki lines %.2f ms, 512 Ki lines %.2f ms", klein, gross);
        QVERIFY(klein >= 0 && gross >= 0);
        QVERIFY2(gross < 16 * klein + 2,
                 qPrintable(QStringLiteral("64 Ki lines %1 ms, 512 Ki lines %2 ms").arg(klein).arg(gross)));
    }

    void schreiben_mit_feff_am_anfang()
    {
        testumgebung::Programmordner ordner(false);
        const QString p = programmordner::pfad(QStringLiteral("x.ini"));
        QVERIFY(textdatei::zeilen_schreiben(p, {QStringLiteral("\uFEFFa"), QStringLiteral("b")}));
        QCOMPARE(textdatei::zeilen_lesen(p), (QStringList{QStringLiteral("\uFEFFa"), QStringLiteral("b")}));
    }

    void schreiben_mit_crlf()
    {
        testumgebung::Programmordner ordner(false);
        const QString p = programmordner::pfad(QStringLiteral("x.ini"));
        QVERIFY(textdatei::zeilen_schreiben(p, {QStringLiteral("ä"), QString()}));
        QCOMPARE(ordner.lesen(QStringLiteral("x.ini")), QByteArray("\xC3\xA4\r\n\r\n"));
    }

    void fehlgeschlagenes_schreiben_laesst_alte_datei()
    {
        testumgebung::Programmordner ordner(false);
        ordner.schreiben(QStringLiteral("sub/alt.txt"), "alt");
        // A folder where the file should go cannot be replaced by a file.
        QDir().mkpath(ordner.pfad(QStringLiteral("sub/ordner")));
        QString fehler;
        QVERIFY(!textdatei::bytes_schreiben(ordner.pfad(QStringLiteral("sub/ordner")), "neu", &fehler));
        QVERIFY(!textdatei::bytes_schreiben(ordner.pfad(QStringLiteral("fehlt/gibtsnicht/x.txt")), "neu"));
        QCOMPARE(ordner.lesen(QStringLiteral("sub/alt.txt")), QByteArray("alt"));
    }

    // A full file system: the write fails, says why, and the old file and its folder stay
    // as they were (no empty file in its place, no temporary file left behind).
    void voller_datentraeger_data()
    {
        QTest::addColumn<int>("groesse");
        for (int n : {24, 4000, 16000, 17000, 200000})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void voller_datentraeger()
    {
        QFETCH(int, groesse);
        testumgebung::KleinesDateisystem fs;
        if (!fs.bereit())
            QSKIP(qPrintable(fs.grund()));
        const QByteArray alt("alter Inhalt\r\n");
        QVERIFY(textdatei::bytes_schreiben(fs.pfad(QStringLiteral("dok.htm")), alt));
        fs.fuellen();
        const QStringList vorher = fs.namen();
        QString fehler;
        QVERIFY(!textdatei::bytes_schreiben(fs.pfad(QStringLiteral("dok.htm")), QByteArray(groesse, 'n'), &fehler));
        QVERIFY(!fehler.isEmpty());
        QFile f(fs.pfad(QStringLiteral("dok.htm")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), alt);
        QCOMPARE(fs.namen(), vorher);
    }

    // Replacing a file keeps its owner and group, so that saving as root does not take
    // the file from its owner.
    void eigentuemer_bleibt()
    {
        if (geteuid() != 0)
            QSKIP("changing a file's owner needs root");
        testumgebung::Programmordner ordner(false);
        const QString p = ordner.pfad(QStringLiteral("fremd.txt"));
        ordner.schreiben(QStringLiteral("fremd.txt"), "alt");
        QVERIFY(::chown(QFile::encodeName(p).constData(), 4321, 4322) == 0);
        QVERIFY(::chmod(QFile::encodeName(p).constData(), 0640) == 0);
        QVERIFY(textdatei::bytes_schreiben(p, "neu"));
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(p).constData(), &st) == 0);
        QCOMPARE(int(st.st_uid), 4321);
        QCOMPARE(int(st.st_gid), 4322);
        QCOMPARE(int(st.st_mode & 07777), 0640);
        QCOMPARE(ordner.lesen(QStringLiteral("fremd.txt")), QByteArray("neu"));
    }

    // Every reader takes regular files only, through links too: a FIFO would make it wait
    // for a writer and a device such as /dev/zero would be read without end. Each is
    // refused at once and named as no regular file; a missing file is not.
    void nur_regulaere_dateien_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("lesbar");
        QTest::addColumn<bool>("keine_datei");
        QTest::newRow("fifo") << "fifo" << false << true;
        QTest::newRow("link to a fifo") << "link-fifo" << false << true;
        QTest::newRow("link to /dev/zero") << "link-zero" << false << true;
        QTest::newRow("/dev/null") << "null" << false << true;
        QTest::newRow("socket") << "socket" << false << true;
        QTest::newRow("folder") << "ordner" << false << true;
        QTest::newRow("missing file") << "fehlt" << false << false;
        QTest::newRow("link to a regular file") << "link-datei" << true << false;
    }
    void nur_regulaere_dateien()
    {
        QFETCH(QString, art);
        QFETCH(bool, lesbar);
        QFETCH(bool, keine_datei);
        QTemporaryDir dir;
        const QString datei = dir.filePath(QStringLiteral("echt.htm"));
        const QString fifo = dir.filePath(QStringLiteral("x.html"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("a\r\nb") == 4);
        f.close();
        QString pfad = dir.filePath(art);
        int sock = -1;
        if (art == QLatin1String("fifo")) {
            pfad = fifo;
        } else if (art.startsWith(QLatin1String("link-"))) {
            const QString ziel = art == QLatin1String("link-fifo")   ? fifo
                                 : art == QLatin1String("link-zero") ? QStringLiteral("/dev/zero")
                                                                     : datei;
            QVERIFY(QFile::link(ziel, pfad));
        } else if (art == QLatin1String("null")) {
            pfad = QStringLiteral("/dev/null");
        } else if (art == QLatin1String("socket")) {
            sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un adresse {};
            adresse.sun_family = AF_UNIX;
            const QByteArray name = QFile::encodeName(pfad);
            QVERIFY(size_t(name.size()) < sizeof adresse.sun_path);
            std::memcpy(adresse.sun_path, name.constData(), size_t(name.size()));
            QVERIFY(::bind(sock, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse) == 0);
            QVERIFY(::listen(sock, 1) == 0);
        } else if (art == QLatin1String("ordner")) {
            QVERIFY(QDir().mkpath(pfad));
        }

        // Run on a thread: a reader that waits on the FIFO is let go by opening its other
        // end, so that the fault fails the test instead of holding it.
        auto lesen = std::async(std::launch::async, [pfad] {
            bool a = false, b = false;
            const bool roh = textdatei::roh_lesen(pfad).gelesen;
            textdatei::lesen(pfad, &a);
            textdatei::zeilen_lesen(pfad, &b);
            QFile g(pfad);
            const bool gate = textdatei::lesend_oeffnen(g);
            return QList<bool>{roh, a, b, gate};
        });
        const bool fertig = lesen.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        while (lesen.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
            const int schreiber = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (schreiber >= 0)
                ::close(schreiber);
        }
        const QList<bool> ergebnis = lesen.get();
        if (sock >= 0)
            ::close(sock);
        QVERIFY2(fertig, "a reader waited on what is no regular file");
        QCOMPARE(ergebnis, QList<bool>(4, lesbar));
        QCOMPARE(textdatei::keine_regulaere_datei(pfad), keine_datei);
        if (lesbar)
            QCOMPARE(textdatei::zeilen_lesen(pfad), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    }

    // Some files of /proc report no size and never end: /proc/self/pagemap reads on for
    // hundreds of gigabytes. Every reader, the editor's block loader too, stops a little
    // beyond the size reported at the opening and refuses the file, keeping nothing of it;
    // the small text files of /proc, which report no size either, are read whole.
    // /proc/kmsg is a regular file whose read waits in the kernel for the next message (as
    // root; elsewhere it cannot be opened): every reader gives it up after a few seconds.
    void dateien_ohne_ende_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<bool>("ueber_link");
        QTest::addColumn<bool>("lesbar");
        QTest::newRow("/proc/self/pagemap") << "/proc/self/pagemap" << false << false;
        QTest::newRow("a link to /proc/self/pagemap") << "/proc/self/pagemap" << true << false;
        QTest::newRow("/proc/self/status") << "/proc/self/status" << false << true;
        QTest::newRow("a link to /proc/cpuinfo") << "/proc/cpuinfo" << true << true;
        QTest::newRow("/proc/kmsg") << "/proc/kmsg" << false << false;
        QTest::newRow("a link to /proc/kmsg") << "/proc/kmsg" << true << false;
    }
    void dateien_ohne_ende()
    {
        QFETCH(QString, ziel);
        QFETCH(bool, ueber_link);
        QFETCH(bool, lesbar);
        QTemporaryDir dir;
        QString pfad = ziel;
        if (ueber_link) {
            pfad = dir.filePath(QStringLiteral("seite.htm"));
            QVERIFY(QFile::link(ziel, pfad));
        }
        if (ziel == QLatin1String("/proc/kmsg")) {
            QFile kmsg(ziel);
            if (!textdatei::lesend_oeffnen(kmsg))
                QSKIP("/proc/kmsg cannot be opened here (as root it can)");
            // Messages waiting for the readers: the first takes them all, and the others,
            // told by the kernel that there were some, waited in the read for good.
            QFile kernel(QStringLiteral("/dev/kmsg"));
            if (kernel.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                for (int i = 0; i < 8; ++i)
                    kernel.write("platform_tst_textdatei: a message for the readers\n");
        }
        Speicherwache wache(512 << 20);
        // A reader that waits for good fails the test instead of holding it. The readers
        // run side by side, so that those that wait a while wait together.
        Totmann totmann("reading " + ziel.toUtf8(), 30000);
        auto roh_lauf = std::async(std::launch::async, [pfad] { return textdatei::roh_lesen(pfad); });
        bool gelesen = false, zeilen_gelesen = false;
        auto text_lauf = std::async(std::launch::async, [&] { return textdatei::lesen(pfad, &gelesen); });
        auto zeilen_lauf = std::async(std::launch::async, [&] { return textdatei::zeilen_lesen(pfad, &zeilen_gelesen); });
        CodeEditor ed;
        ed.SetText(QStringLiteral("bleibt"));
        const bool geladen = ed.LoadFromFile(pfad);
        const textdatei::Rohdatei roh = roh_lauf.get();
        const QString text = text_lauf.get();
        const QStringList zeilen = zeilen_lauf.get();
        QCOMPARE(roh.gelesen, lesbar);
        QCOMPARE(gelesen, lesbar);
        QCOMPARE(zeilen_gelesen, lesbar);
        QCOMPARE(geladen, lesbar);
        if (!lesbar) {
            QVERIFY(roh.bytes.isEmpty() && text.isEmpty() && zeilen.isEmpty());
            QCOMPARE(ed.Text(), QStringLiteral("bleibt"));
            return;
        }
        // The file's text changes from reading to reading; its first line does not.
        QVERIFY(!zeilen.isEmpty() && !zeilen.first().isEmpty());
        QCOMPARE(QString::fromUtf8(roh.bytes.left(roh.bytes.indexOf('\n'))), zeilen.first());
        QCOMPARE(textdatei::zeilen_teilen(text).first(), zeilen.first());
        QCOMPARE(ed.Lines(0, 0), QStringList{zeilen.first()});
    }

    // A read waits for a file's next bytes a few seconds, and no longer: what comes within
    // them is taken (the wait starts anew with every read), and a file that brings nothing
    // is given up. A pipe stands in for a file of the kernel's that hands out bytes as they
    // come, made non-blocking as the gate leaves every file it opens; a blocking one for a
    // read that waits in the kernel all the same (/proc/kmsg, when another reader took the
    // messages the kernel had just announced).
    void ein_stueck_wartet_eine_weile_data()
    {
        QTest::addColumn<int>("nach_ms");  // the bytes come after so long; -1: never
        QTest::addColumn<bool>("blockierend");
        QTest::newRow("bytes after a second are taken") << 1000 << false;
        QTest::newRow("nothing: given up") << -1 << false;
        QTest::newRow("a read waiting in the kernel: bytes after a second are taken") << 1000 << true;
        QTest::newRow("a read waiting in the kernel, nothing: given up") << -1 << true;
    }
    void ein_stueck_wartet_eine_weile()
    {
        QFETCH(int, nach_ms);
        QFETCH(bool, blockierend);
        int rohr[2];
        QVERIFY(::pipe2(rohr, (blockierend ? 0 : O_NONBLOCK) | O_CLOEXEC) == 0);
        QFile f;
        QVERIFY(f.open(rohr[0], QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle));
        std::thread schreiber([&] {
            if (nach_ms >= 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(nach_ms));
                QCOMPARE(::write(rohr[1], "abc", 3), ssize_t(3));
            }
        });
        Totmann totmann("a read of a pipe", 30000);
        char puffer[16];
        QElapsedTimer uhr;
        uhr.start();
        const qint64 n = textdatei::stueck_lesen(f, puffer, sizeof puffer);
        const qint64 ms = uhr.elapsed();
        // Nothing of the wait's end is left to cut short the thread's later waits.
        timespec pause{0, 100 * 1000 * 1000};
        QCOMPARE(::nanosleep(&pause, nullptr), 0);
        schreiber.join();
        ::close(rohr[1]);
        if (nach_ms >= 0) {
            QCOMPARE(n, qint64(3));
            QCOMPARE(QByteArray(puffer, 3), QByteArray("abc"));
            QVERIFY2(ms >= nach_ms - 50, qPrintable(QString::number(ms)));
            return;
        }
        QCOMPARE(n, textdatei::kNichtsGekommen);
        QVERIFY2(ms >= textdatei::kLesewartezeit - 50 && ms < 3 * textdatei::kLesewartezeit, qPrintable(QString::number(ms)));
    }

    // A file larger than a document takes (the core counts positions in int and broke past
    // 2^31 bytes, taking the program down) is refused before a byte of it is read, by the
    // block loader with its reason and by the insertion of a file; the text in the control
    // stays. The readers of whole files (scripts, syntax files, projects, notes, macros
    // read through them, and took gigabytes for such a file) refuse it at once as well,
    // through a link too, with the same reason. The files are sparse: they cost no disk,
    // and a reader would fill memory.
    void zu_grosse_datei_wird_nicht_gelesen_data()
    {
        QTest::addColumn<qint64>("groesse");
        QTest::addColumn<QString>("grund");
        QTest::addColumn<bool>("editor");  // the editor's loading; else the readers of whole files
        const QString knapp =
            "Die Datei ist mit 2.013.265.921 Bytes zu groß: der Editor fasst höchstens 2.013.265.920 Bytes.";
        const QString gross =
            "Die Datei ist mit 2.307.020.800 Bytes zu groß: der Editor fasst höchstens 2.013.265.920 Bytes.";
        QTest::newRow("a byte past the limit") << Dateiladung::kGroessterText + 1 << knapp << true;
        QTest::newRow("2.3 GB") << qint64(2'307'020'800) << gross << true;
        QTest::newRow("a byte past the limit, the readers of whole files")
            << Dateiladung::kGroessterText + 1 << knapp << false;
        QTest::newRow("2.3 GB, the readers of whole files") << qint64(2'307'020'800) << gross << false;
    }
    void zu_grosse_datei_wird_nicht_gelesen()
    {
        QFETCH(qint64, groesse);
        QFETCH(QString, grund);
        QFETCH(bool, editor);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("gross.txt"));
        QVERIFY(testumgebung::duenne_datei(pfad, groesse));
        if (!editor) {
            const QString link = dir.filePath(QStringLiteral("gross.js"));
            QVERIFY(QFile::link(pfad, link));
            for (const QString &ziel : {pfad, link}) {
                Speicherwache wache(64 << 20);
                Totmann totmann("reading a file too large", 30000);
                const qint64 vorher = gelesene_bytes();
                bool ok = true, zeilen_ok = true;
                QString grund_text, grund_zeilen;
                const QString text = textdatei::lesen(ziel, &ok, nullptr, &grund_text);
                const QStringList zeilen = textdatei::zeilen_lesen(ziel, &zeilen_ok, &grund_zeilen);
                const textdatei::Rohdatei roh = textdatei::roh_lesen(ziel);
                const qint64 gelesen = gelesene_bytes() - vorher;
                // Nothing of the file was read: what the thread read is the count's own file.
                QVERIFY2(vorher < 0 || gelesen < 4096, qPrintable(QString::number(gelesen)));
                QVERIFY(!ok && !zeilen_ok && !roh.gelesen);
                QVERIFY(text.isEmpty() && zeilen.isEmpty() && roh.bytes.isEmpty());
                QCOMPARE(grund_text, grund);
                QCOMPARE(grund_zeilen, grund);
                QCOMPARE(roh.grund, grund);
            }
            // A file that fits is read as ever, and gives no reason.
            QVERIFY(testumgebung::duenne_datei(pfad, 1000));
            bool ok = false;
            QString grund_text = grund;
            QCOMPARE(textdatei::lesen(link, &ok, nullptr, &grund_text).size(), 1000);
            QVERIFY(ok && grund_text.isEmpty());
            const textdatei::Rohdatei klein = textdatei::roh_lesen(link);
            QVERIFY(klein.gelesen && klein.grund.isEmpty());
            QCOMPARE(klein.bytes.size(), 1000);
            return;
        }
        CodeEditor ed;
        ed.SetText(QStringLiteral("bleibt"));
        Speicherwache wache(64 << 20);
        {
            Dateiladung ladung(pfad);
            QVERIFY(!ed.Laden(ladung));
            QCOMPARE(ladung.grund(), grund);
        }
        QVERIFY(!ed.InsertFromFile(pfad, EditorRange{}));
        QCOMPARE(ed.Text(), QStringLiteral("bleibt"));
        // A file that fits is loaded as ever, and gives no reason.
        QVERIFY(testumgebung::duenne_datei(pfad, 1000));
        Dateiladung ladung(pfad);
        QVERIFY(ed.Laden(ladung));
        QCOMPARE(ladung.grund(), QString());
        QCOMPARE(ed.Text().size(), 1000);
    }

    // A save writes only where nothing is yet or over a regular file, through a link too,
    // which stays a link. A FIFO, a socket, a folder, a link to a FIFO (as to a device: the
    // new file renamed onto where it leads would replace that) or a loop of links stays as
    // it was, no file is left beside it, and the writer says why.
    void schreibt_nur_ueber_regulaere_dateien_data()
    {
        // a kind of testumgebung::Sonderdatei, or "datei", "link-datei", "link-ins-leere", "fehlt"
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("geschrieben");
        for (const char *art : {"fifo", "socket", "ordner", "link-fifo", "link-schleife"})
            QTest::newRow(art) << QString::fromLatin1(art) << false;
        QTest::newRow("a regular file") << "datei" << true;
        QTest::newRow("a link to a regular file") << "link-datei" << true;
        QTest::newRow("a link leading nowhere: the file is made where it leads") << "link-ins-leere" << true;
        QTest::newRow("nothing there") << "fehlt" << true;
    }
    void schreibt_nur_ueber_regulaere_dateien()
    {
        QFETCH(QString, art);
        QFETCH(bool, geschrieben);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("ziel.htm"));
        const QString echt = dir.filePath(QStringLiteral("echt.htm"));
        std::unique_ptr<testumgebung::Sonderdatei> sonder;
        if (art == QLatin1String("datei")) {
            QVERIFY(textdatei::bytes_schreiben(pfad, "alt"));
        } else if (art == QLatin1String("link-datei") || art == QLatin1String("link-ins-leere")) {
            if (art == QLatin1String("link-datei"))
                QVERIFY(textdatei::bytes_schreiben(echt, "alt"));
            QVERIFY(QFile::link(echt, pfad));
        } else if (art != QLatin1String("fehlt")) {
            sonder = std::make_unique<testumgebung::Sonderdatei>(pfad, art);
            QVERIFY(sonder->bereit());
        }
        const QStringList vorher = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

        QString fehler_bytes, fehler_zeilen;
        QCOMPARE(textdatei::bytes_schreiben(pfad, "neu", &fehler_bytes), geschrieben);
        QCOMPARE(textdatei::zeilen_schreiben(pfad, {QStringLiteral("neu")}, &fehler_zeilen), geschrieben);
        if (!geschrieben) {
            QVERIFY(!fehler_bytes.isEmpty() && !fehler_zeilen.isEmpty());
            QVERIFY(sonder->unversehrt());
            QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), vorher);
            return;
        }
        QCOMPARE(textdatei::roh_lesen(pfad).bytes, QByteArray("neu\r\n"));
        if (art.startsWith(QLatin1String("link-"))) {
            QVERIFY(QFileInfo(pfad).isSymLink());
            QCOMPARE(textdatei::roh_lesen(echt).bytes, QByteArray("neu\r\n"));
        }
    }
};

KORVANE_TEST_MAIN(TstTextdatei)
#include "tst_textdatei.moc"
