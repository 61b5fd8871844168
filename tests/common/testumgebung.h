#pragma once
#include <QPointer>
#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/dialogdienst.h"
#include "platform/skriptprozess.h"

// Test main with what the programs set before the application object exists; started
// again to run scripts, it is the script process.
#define KORVANE_TEST_MAIN(Klasse)                                   \
    int main(int argc, char **argv)                                 \
    {                                                               \
        if (skriptprozess::gerufen(argc, argv))                     \
            return skriptprozess::ausfuehren(argc, argv);           \
        testumgebung::vor_der_anwendung();                          \
        QApplication app(argc, argv);                               \
        app.setApplicationName(QStringLiteral("drelkam32"));        \
        Klasse t;                                                   \
        return QTest::qExec(&t, argc, argv);                        \
    }

namespace testumgebung {

void vor_der_anwendung();

// A fresh program folder for one test: the shipped data copied into a temporary folder,
// which the program-folder function then returns. Restores the old folder when it ends.
class Programmordner {
public:
    explicit Programmordner(bool mit_daten = true);
    ~Programmordner();
    Programmordner(const Programmordner &) = delete;
    Programmordner &operator=(const Programmordner &) = delete;

    QString ordner() const;
    QString pfad(const QString &relativ) const;
    // Writes a file below the folder (bytes as given); creates missing folders.
    void schreiben(const QString &relativ, const QByteArray &bytes) const;
    QByteArray lesen(const QString &relativ) const;

private:
    QTemporaryDir m_dir;
};

// A whole program folder (the build's programs and data) copied into a temporary folder,
// for tests that start the programs as processes; with a name, into a folder of that name
// inside it (a path with blanks or umlauts).
class ProgrammKopie {
public:
    explicit ProgrammKopie(const QString &name = QString());
    QString ordner() const;
    QString pfad(const QString &relativ) const;

private:
    QTemporaryDir m_dir;
    QString m_ordner;
};

// A small file system of its own (a tmpfs of the given size, mounted on a temporary
// folder) that a test can fill up, to see what writers do when space runs out. Mounting
// needs root; bereit() false then, and grund() says why (the test skips with it).
// The destructor always unmounts.
class KleinesDateisystem {
public:
    explicit KleinesDateisystem(qint64 bytes = 64 * 1024);
    ~KleinesDateisystem();
    KleinesDateisystem(const KleinesDateisystem &) = delete;
    KleinesDateisystem &operator=(const KleinesDateisystem &) = delete;

    bool bereit() const { return m_bereit; }
    QString grund() const { return m_grund; }
    QString ordner() const { return m_dir.path(); }
    QString pfad(const QString &relativ) const;
    // Fills every byte still free with a file of its own ("fuellung"); returns the
    // bytes still free afterwards (0 on tmpfs).
    qint64 fuellen();
    // Mounts it again read-only: every write fails from now on.
    bool nur_lesen();
    // The names in the folder (hidden ones too), sorted: shows left-over temporary files.
    QStringList namen() const;

private:
    QTemporaryDir m_dir;
    bool m_bereit = false;
    QString m_grund;
};

// One shown message as the service saw it.
struct Meldung {
    enum class Art { Meldung, Eingabe, DateiOeffnen, DateiSpeichern, Ordner } art;
    QString text;
    QString titel;
    dialoge::Knoepfe knoepfe = dialoge::Knoepfe::Ok;
    dialoge::Symbol symbol = dialoge::Symbol::Keins;
};

// Measures, while it runs, the longest time the event loop was held up: a timer ticks
// every 10 ms and records the largest gap between two ticks.
class Stockungsmesser {
public:
    Stockungsmesser();
    void stoppen();
    qint64 laengste_ms() const { return m_laengste; }
    qint64 gesamt_ms() const { return m_gesamt >= 0 ? m_gesamt : m_uhr.elapsed(); }
    // The work kept handling events all along: no stall took more than an eighth of the
    // whole run. A busy machine or the sanitizers stretch the stalls and the run alike; a
    // run too short to share out gets a quarter of a second, which a busy machine may
    // take from any program now and then.
    bool fluessig() const { return m_laengste < gesamt_ms() / 8 + 250; }

private:
    QElapsedTimer m_uhr;
    QTimer m_takt;
    qint64 m_letzter = 0;
    qint64 m_laengste = 0;
    qint64 m_gesamt = -1;
};

// The shortest processor time of several runs of the work on this thread, in milliseconds.
// A busy machine shares the processor out (a long run loses more of it than a short one)
// and only ever adds to a run: the thread's own time, and the shortest of it, come nearest
// to the work's cost. Speed is then judged by the ratio of two such times within one run
// of the test, never against a fixed limit. Work done on threads of its own (loading a
// file) is counted with the whole process's time instead (ganzer_prozess).
double kuerzeste_ms(int laeufe, const std::function<void()> &arbeit, bool ganzer_prozess = false);

// While it lives no file can grow: every write to a file fails, as on a full disk. (The
// tests run as root, whom a read-only folder does not stop.)
class KeinPlatz {
public:
    KeinPlatz();
    ~KeinPlatz();
    KeinPlatz(const KeinPlatz &) = delete;
    KeinPlatz &operator=(const KeinPlatz &) = delete;

private:
    unsigned long long m_alt_weich = 0, m_alt_hart = 0;
    void (*m_signal)(int) = nullptr;
};

// Writes an executable shell script ("#!/bin/sh", then the body) as a stand-in for an
// external tool; creates missing folders. Returns the path.
QString skript_schreiben(const QString &pfad, const QByteArray &rumpf);

// A file of the given size that costs no disk: a short line, then a hole up to the size
// (as `truncate` makes it). False when it cannot be made.
bool duenne_datei(const QString &pfad, qint64 groesse);

// Replaces the dialog service while it lives: records every message and answers from a
// script. Without a scripted answer: OK, No for questions, "" for file dialogs, cancel
// for input boxes.
class SkriptDialoge : public dialoge::Dialogdienst {
public:
    SkriptDialoge();
    ~SkriptDialoge() override;

    void antwort(dialoge::Antwort a) { m_antworten << a; }
    void eingabe_antwort(const QString &text, bool ok = true) { m_eingaben << qMakePair(text, ok); }
    void datei_antwort(const QString &pfad) { m_dateien << pfad; }
    // Several files for the next dialog that lets the user choose several.
    void dateien_antwort(const QStringList &pfade) { m_mehrere << pfade; }

    const QList<Meldung> &meldungen() const { return m_meldungen; }
    // The settings of the last file dialog asked for (folder, filter, extension, overwrite).
    const dialoge::Dateiwahl &letzte_dateiwahl() const { return m_letzte_wahl; }
    QStringList texte() const;
    void leeren() { m_meldungen.clear(); }

    dialoge::Antwort meldung(const QString &text, dialoge::Knoepfe knoepfe, dialoge::Symbol symbol,
                             const QString &titel) override;
    QString eingabe(const QString &text, const QString &titel, const QString &vorgabe, bool *ok) override;
    QString datei_oeffnen(const dialoge::Dateiwahl &wahl) override;
    QStringList dateien_oeffnen(const dialoge::Dateiwahl &wahl) override;
    QString datei_speichern(const dialoge::Dateiwahl &wahl) override;
    QString ordner_waehlen(const QString &titel, const QString &start) override;
    // Shown without a modal loop; the form is recorded.
    void form_modal(QWidget *form) override;
    const QList<QPointer<QWidget>> &modale_formen() const { return m_modale_formen; }

private:
    QString naechste_datei();
    QList<QPointer<QWidget>> m_modale_formen;
    QList<Meldung> m_meldungen;
    QList<dialoge::Antwort> m_antworten;
    QList<QPair<QString, bool>> m_eingaben;
    QStringList m_dateien;
    QList<QStringList> m_mehrere;
    dialoge::Dateiwahl m_letzte_wahl;
};

// Something at a path that is no regular file, for the tests of writers and readers:
// "fifo", "socket" (listening while the object lives), "ordner" (an empty folder),
// "link-fifo" (a link to a FIFO beside it; it stands for a link to a device, which a writer
// reaches the same way), "link-schleife" (a link to itself). Never a real device: saving
// onto one would replace the machine's own device node.
class Sonderdatei {
public:
    Sonderdatei(const QString &pfad, const QString &art);
    ~Sonderdatei();
    Sonderdatei(const Sonderdatei &) = delete;
    Sonderdatei &operator=(const Sonderdatei &) = delete;

    bool bereit() const { return m_bereit; }
    // Still what was made: no file in its place, a link still leading where it led.
    bool unversehrt() const;

private:
    QString m_pfad, m_art, m_ziel;
    int m_socket = -1;
    bool m_bereit = false;
};

}  // namespace testumgebung
