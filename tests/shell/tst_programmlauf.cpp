/*
 * Runs the program from a copy as a separate process, with one HTML file as its argument. It finds
 * the main window on the X display by process id and title prefix, asks it to close as a window
 * manager would, and then checks the exit, the message log and the files the run left in the copy.
 * Anzeige holds a single X connection and looks only at the direct children of the root window.
 * One row passes a plain path that holds a blank. The other wraps the same path in quotation
 * marks, which the program gets as part of the name and cannot open.
 */
#include "testumgebung.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// The top-level windows of one process, found by their _NET_WM_PID.
class Anzeige {
public:
    // XOpenDisplay(nullptr) connects to the display named by DISPLAY. When that fails, m_d stays
    // null and offen() reports false, so the test checks offen() before any search.
    Anzeige() : m_d(XOpenDisplay(nullptr)) {}
    ~Anzeige()
    {
        if (m_d)
            XCloseDisplay(m_d);
    }
    bool offen() const { return m_d; }

    // The window of the process whose title begins with the text, or 0.
    Window suchen(qint64 pid, const QString &titelanfang)
    {
        // Only the root window's direct children are looked at, not their descendants; the first
        // child that matches both pid and title wins.
        return suchen_unter(DefaultRootWindow(m_d), pid, titelanfang);
    }

    // Asks the window to close, as a window manager's close button does.
    void schliessen(Window w)
    {
        XEvent e = {};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        // A WM_PROTOCOLS client message with WM_DELETE_WINDOW in data.l[0] and a timestamp in
        // data.l[1]. Format 32 is needed because the data are read as longs.
        e.xclient.message_type = XInternAtom(m_d, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(XInternAtom(m_d, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        // With no event mask, the event goes to the client that owns the window, not to other
        // listeners.
        XSendEvent(m_d, w, False, NoEventMask, &e);
        XFlush(m_d);
    }

private:
    qint64 pid_von(Window w)
    {
        Atom typ;
        int format;
        unsigned long n, rest;
        unsigned char *daten = nullptr;
        qint64 pid = -1;
        // Reads one 32-bit CARDINAL. Xlib hands format-32 items back as C longs, hence the
        // unsigned long cast. A window without the property keeps -1, which no real process id
        // equals.
        if (XGetWindowProperty(m_d, w, XInternAtom(m_d, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL, &typ,
                               &format, &n, &rest, &daten) == Success && daten && n == 1)
            pid = qint64(*reinterpret_cast<unsigned long *>(daten));
        if (daten)
            XFree(daten);
        return pid;
    }
    QString titel_von(Window w)
    {
        Atom typ;
        int format;
        unsigned long n, rest;
        unsigned char *daten = nullptr;
        QString t;
        // Asks for at most 1024 32-bit units, that is 4096 bytes. For UTF8_STRING, n counts bytes,
        // so it is the length passed to fromUtf8. A longer title is cut off, which a prefix test
        // tolerates.
        if (XGetWindowProperty(m_d, w, XInternAtom(m_d, "_NET_WM_NAME", False), 0, 1024, False,
                               XInternAtom(m_d, "UTF8_STRING", False), &typ, &format, &n, &rest, &daten) == Success
            && daten)
            t = QString::fromUtf8(reinterpret_cast<const char *>(daten), int(n));
        if (daten)
            XFree(daten);
        return t;
    }
    Window suchen_unter(Window eltern, qint64 pid, const QString &titelanfang)
    {
        Window wurzel, vater, *kinder = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(m_d, eltern, &wurzel, &vater, &kinder, &n))
            return 0;
        Window treffer = 0;
        for (unsigned int i = 0; i < n && !treffer; ++i) {
            if (pid_von(kinder[i]) == pid && titel_von(kinder[i]).startsWith(titelanfang))
                treffer = kinder[i];
        }
        if (kinder)
            XFree(kinder);
        return treffer;
    }
    Display *m_d;
};

}  // namespace

// The whole program: started with a file, ended by closing the main window.
class TstProgrammlauf : public QObject {
    Q_OBJECT
private slots:
    void starten_und_schliessen_data()
    {
        QTest::addColumn<bool>("in_anfuehrungszeichen");
        QTest::newRow("datei") << false;
        QTest::newRow("pfad-in-anfuehrungszeichen") << true;
    }
    void starten_und_schliessen()
    {
        QFETCH(bool, in_anfuehrungszeichen);
        testumgebung::ProgrammKopie kopie;
        QTemporaryDir dokumente;
        const QString seite = dokumente.path() + "/erste Seite.htm";
        QFile f(seite);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html><body>Grüße</body></html>\r\n");
        f.close();
        // Removing both files lets the checks below see only what this run wrote.
        QFile::remove(kopie.pfad("code.cfg"));
        QFile::remove(kopie.pfad("recentlist.ini"));
        const QString meldungen = kopie.pfad("meldungen.log");

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The program's messages go to this file, which the test reads back after the exit.
        env.insert("DRELKAM_MELDUNGEN", meldungen);
        env.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
        p.setProcessEnvironment(env);
        // The path with its blank as one argument; quotation marks that reach the program
        // are part of the path.
        const QString argument = in_anfuehrungszeichen ? "\"" + seite + "\"" : seite;
        // QProcess passes the argument without a shell, so the blank in "erste Seite.htm" stays
        // inside the one argument.
        p.start(kopie.pfad("drelkam32"), {argument});
        QVERIFY(p.waitForStarted(10000));

        Anzeige anzeige;
        QVERIFY(anzeige.offen());
        Window haupt = 0;
        QElapsedTimer uhr;
        uhr.start();
        // Polls every 100 ms for up to 30 s, and stops early if the process has already ended.
        while (!haupt && uhr.elapsed() < 30000 && p.state() == QProcess::Running) {
            QTest::qWait(100);
            haupt = anzeige.suchen(p.processId(), "Korvane HTML Editor ");
        }
        QVERIFY2(haupt, "main window not shown");
        // The start (explorer, main window, the document) runs before the event loop does,
        // so the close request is read only when the start is complete: no wait is needed.
        anzeige.schliessen(haupt);
        // On a timeout the process is killed and reaped so that it does not outlive the test; the
        // QVERIFY after it still fails the row.
        const bool beendet = p.waitForFinished(30000);
        if (!beendet) {
            p.kill();
            p.waitForFinished();
        }
        QVERIFY(beendet);
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);

        QFile log(meldungen);
        const QString protokoll = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
        QFile recent(kopie.pfad("recentlist.ini"));
        if (in_anfuehrungszeichen) {
            QCOMPARE(protokoll, QString("48|drelkam32|Datei konnte nicht geöffnet werden !\n"));
            // Nothing was open: the session log is not written.
            QVERIFY(!recent.exists());
            return;
        }
        QCOMPARE(protokoll, QString());
        QVERIFY(recent.open(QIODevice::ReadOnly));
        // Each line ends in CRLF. Splitting at '\n' leaves the '\r' on every line and an empty
        // element after the last break: three lines give four elements.
        const QList<QByteArray> zeilen = recent.readAll().split('\n');
        QCOMPARE(zeilen.size(), 4);
        QVERIFY(zeilen.at(0).startsWith("---------- SITZUNG VOM "));
        QVERIFY(zeilen.at(0).endsWith(" --------------------\r"));
        QCOMPARE(zeilen.at(1), seite.toUtf8() + "\r");
        QCOMPARE(zeilen.at(2), QByteArray(" \r"));
        QFile cfg(kopie.pfad("code.cfg"));
        QVERIFY(cfg.open(QIODevice::ReadOnly));
        const QByteArray c = cfg.readAll();
        // code.cfg is written afresh, since it was removed before the start, and must hold exactly
        // 44 CRLF line ends.
        QCOMPARE(c.count("\r\n"), 44);
    }
};

KORVANE_TEST_MAIN(TstProgrammlauf)
#include "tst_programmlauf.moc"
