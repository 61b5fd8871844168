/*
 * Builds throwaway surroundings for tests: program folders copied into temporary directories and
 * registered as the program folder, a dialog service that records messages and answers from
 * queues, a tmpfs that can be filled or made read-only, a zero file-size limit, FIFOs, sockets and
 * links, and clocks for stalls and processor time. Most helpers do their setup in the constructor
 * and undo it in the destructor, so a condition holds exactly while the object is in scope.
 */
#include "testumgebung.h"

#include <csignal>
#include <sys/resource.h>
#include <time.h>

#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "platform/anwendung.h"
#include "platform/browser.h"
#include "platform/programmordner.h"

#include <QStorageInfo>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace testumgebung {
namespace {

// Copies a tree with hidden entries; a file that fails to copy is passed over silently.
void ordner_kopieren(const QString &quelle, const QString &ziel)
{
    // Made first, so an empty source still yields the target folder.
    QDir().mkpath(ziel);
    QDirIterator it(quelle, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString rel = QDir(quelle).relativeFilePath(it.filePath());
        const QString z = ziel + QLatin1Char('/') + rel;
        if (it.fileInfo().isDir()) {
            QDir().mkpath(z);
        } else {
            // Parent folders are made here too, so a file never relies on its folder having been
            // listed first.
            QDir().mkpath(QFileInfo(z).absolutePath());
            QFile::copy(it.filePath(), z);
            // Owner write is added, so a test can overwrite or delete copies of read-only files.
            QFile(z).setPermissions(it.fileInfo().permissions() | QFileDevice::WriteOwner);
        }
    }
}

}  // namespace

void vor_der_anwendung()
{
    // Called by KORVANE_TEST_MAIN before the QApplication is constructed.
    anwendung::vorbereiten();
    // Test programs lie outside the program folder.
    Browser::webmodul_setzen(QStringLiteral(KORVANE_PROGRAMM_ORDNER "/webansicht.so"));
}

Programmordner::Programmordner(bool mit_daten)
{
    // With mit_daten false only the empty subfolders below exist.
    if (mit_daten)
        ordner_kopieren(QStringLiteral(KORVANE_DATEN_QUELLE), m_dir.path());
    // Made whether or not data was copied; mkpath leaves folders that already exist.
    for (const char *o : {"makros", "pluginausgabe", "plugins", "scripts", "codelisten", "struktur", "syntax"})
        QDir(m_dir.path()).mkpath(QString::fromLatin1(o));
    // From here the global program folder resolves under the temporary folder.
    programmordner::setzen(m_dir.path());
}

Programmordner::~Programmordner()
{
    // Runs before m_dir removes the temporary folder.
    programmordner::setzen(QString());
}

QString Programmordner::ordner() const
{
    return programmordner::ordner();
}

QString Programmordner::pfad(const QString &relativ) const
{
    return programmordner::pfad(relativ);
}

void Programmordner::schreiben(const QString &relativ, const QByteArray &bytes) const
{
    const QString p = pfad(relativ);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(p));
    f.write(bytes);
}

// A missing or unreadable file gives an empty array, the same as an empty file.
QByteArray Programmordner::lesen(const QString &relativ) const
{
    QFile f(pfad(relativ));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// m_ordner is declared after m_dir, so m_dir already exists when its path is read; with a name,
// ordner_kopieren creates the subfolder.
ProgrammKopie::ProgrammKopie(const QString &name)
    : m_ordner(name.isEmpty() ? m_dir.path() : m_dir.filePath(name))
{
    ordner_kopieren(QStringLiteral(KORVANE_PROGRAMM_ORDNER), m_ordner);
}

QString ProgrammKopie::ordner() const
{
    return m_ordner;
}

QString ProgrammKopie::pfad(const QString &relativ) const
{
    return m_ordner + QLatin1Char('/') + relativ;
}

SkriptDialoge::SkriptDialoge()
{
    // Installs itself as the global dialog service; the destructor sets null, so only one instance
    // should live at a time.
    dialoge::setzen(this);
}

SkriptDialoge::~SkriptDialoge()
{
    dialoge::setzen(nullptr);
}

QStringList SkriptDialoge::texte() const
{
    QStringList t;
    for (const Meldung &m : m_meldungen)
        t << m.text;
    return t;
}

// Scripted answers are taken first in, first out, whatever the buttons: after two antwort calls,
// the third message gets the default, No for JaNein or JaNeinAbbrechen and Ok for anything else.
dialoge::Antwort SkriptDialoge::meldung(const QString &text, dialoge::Knoepfe knoepfe, dialoge::Symbol symbol,
                                        const QString &titel)
{
    m_meldungen << Meldung{Meldung::Art::Meldung, text, dialoge::standardtitel(titel), knoepfe, symbol};
    if (!m_antworten.isEmpty())
        return m_antworten.takeFirst();
    switch (knoepfe) {
    case dialoge::Knoepfe::JaNein:
    case dialoge::Knoepfe::JaNeinAbbrechen:
        return dialoge::Antwort::Nein;
    default:
        return dialoge::Antwort::Ok;
    }
}

// The queued flag sets *ok even with text, so eingabe_antwort("x", false) returns "x" with ok
// false; vorgabe is never returned.
QString SkriptDialoge::eingabe(const QString &text, const QString &titel, const QString &vorgabe, bool *ok)
{
    m_meldungen << Meldung{Meldung::Art::Eingabe, text, dialoge::standardtitel(titel)};
    if (m_eingaben.isEmpty()) {
        if (ok)
            *ok = false;
        return QString();
    }
    const auto e = m_eingaben.takeFirst();
    if (ok)
        *ok = e.second;
    Q_UNUSED(vorgabe);
    return e.first;
}

// One queue serves open, save and folder dialogs in call order; when it is empty they get "".
QString SkriptDialoge::naechste_datei()
{
    return m_dateien.isEmpty() ? QString() : m_dateien.takeFirst();
}

QString SkriptDialoge::datei_oeffnen(const dialoge::Dateiwahl &wahl)
{
    m_meldungen << Meldung{Meldung::Art::DateiOeffnen, wahl.filter, wahl.titel};
    m_letzte_wahl = wahl;
    return naechste_datei();
}

QStringList SkriptDialoge::dateien_oeffnen(const dialoge::Dateiwahl &wahl)
{
    // Without queued lists the base class answers and nothing is recorded here.
    if (m_mehrere.isEmpty())
        return Dialogdienst::dateien_oeffnen(wahl);
    m_meldungen << Meldung{Meldung::Art::DateiOeffnen, wahl.filter, wahl.titel};
    m_letzte_wahl = wahl;
    return m_mehrere.takeFirst();
}

QString SkriptDialoge::datei_speichern(const dialoge::Dateiwahl &wahl)
{
    m_meldungen << Meldung{Meldung::Art::DateiSpeichern, wahl.filter, wahl.titel};
    m_letzte_wahl = wahl;
    return naechste_datei();
}

QString SkriptDialoge::ordner_waehlen(const QString &titel, const QString &)
{
    m_meldungen << Meldung{Meldung::Art::Ordner, QString(), titel};
    return naechste_datei();
}

void SkriptDialoge::form_modal(QWidget *form)
{
    // QPointer turns null once the form is deleted, so modale_formen can show which forms are
    // gone.
    m_modale_formen << form;
    form->show();
}

QString skript_schreiben(const QString &pfad, const QByteArray &rumpf)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(pfad));
    f.write("#!/bin/sh\n" + rumpf);
    // Closed before setPermissions so the content is on disk; the mode becomes owner read, write
    // and execute only.
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return pfad;
}

bool duenne_datei(const QString &pfad, qint64 groesse)
{
    QFile f(pfad);
    // The line is 12 bytes; resize then extends the file with a hole, or cuts the line when
    // groesse is smaller.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write("<p>kurz</p>\n") > 0 && f.resize(groesse);
}

KleinesDateisystem::KleinesDateisystem(qint64 bytes)
{
    // Without root the object stays unmounted and m_grund holds the reason for the skip.
    if (geteuid() != 0) {
        m_grund = QStringLiteral("mounting a small tmpfs needs root");
        return;
    }
    // mode=0777 lets any user write into the mount; with the default size this is "size=65536".
    const QByteArray optionen = "size=" + QByteArray::number(bytes) + ",mode=0777";
    if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, optionen.constData()) != 0) {
        m_grund = QStringLiteral("cannot mount a tmpfs: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    m_bereit = true;
}

KleinesDateisystem::~KleinesDateisystem()
{
    // MNT_DETACH unmounts lazily, so files still open in the test do not make it fail.
    if (m_bereit && ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH) != 0)
        qWarning("cannot unmount %s: %s", qPrintable(m_dir.path()), std::strerror(errno));
}

QString KleinesDateisystem::pfad(const QString &relativ) const
{
    return m_dir.path() + QLatin1Char('/') + relativ;
}

qint64 KleinesDateisystem::fuellen()
{
    QFile f(pfad(QStringLiteral("fuellung")));
    // Unbuffered, so each write reaches the file system and the first failing one stops the loop
    // at once.
    if (f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        const QByteArray block(4096, 'x');
        while (f.write(block) == block.size()) {
        }
        // After whole blocks fail, single bytes fill the last partial block, at most 4096 of them.
        for (int i = 0; i < 4096 && f.write("x", 1) == 1; ++i) {
        }
    }
    f.close();
    return QStorageInfo(m_dir.path()).bytesAvailable();
}

bool KleinesDateisystem::nur_lesen()
{
    // Remounts in place; false when nothing was ever mounted.
    return m_bereit
        && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

QStringList KleinesDateisystem::namen() const
{
    return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

Stockungsmesser::Stockungsmesser()
{
    // Each tick records the gap since the previous one: a handler blocking the loop for 300 ms
    // makes one gap of about 300.
    m_takt.setInterval(10);
    QObject::connect(&m_takt, &QTimer::timeout, [this] {
        m_laengste = qMax(m_laengste, m_uhr.elapsed() - m_letzter);
        m_letzter = m_uhr.elapsed();
    });
    m_uhr.start();
    m_takt.start();
}

void Stockungsmesser::stoppen()
{
    m_takt.stop();
    // Freezing the total keeps gesamt_ms and fluessig stable after the measurement ends.
    m_gesamt = m_uhr.elapsed();
}

double kuerzeste_ms(int laeufe, const std::function<void()> &arbeit, bool ganzer_prozess)
{
    double kuerzeste = -1;
    auto jetzt = [ganzer_prozess] {
        timespec t{};
        // The thread clock leaves out work done by other threads; the process clock includes it.
        clock_gettime(ganzer_prozess ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    };
    for (int i = 0; i < laeufe; ++i) {
        const double anfang = jetzt();
        arbeit();
        const double ms = jetzt() - anfang;
        if (kuerzeste < 0 || ms < kuerzeste)
            kuerzeste = ms;
    }
    return kuerzeste;
}

KeinPlatz::KeinPlatz()
{
    rlimit alt{};
    getrlimit(RLIMIT_FSIZE, &alt);
    m_alt_weich = alt.rlim_cur;
    m_alt_hart = alt.rlim_max;
    // Ignoring SIGXFSZ makes writes past the limit fail with an error instead of killing the
    // process; the old handler is kept for the destructor.
    m_signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r = alt;
    // Only the soft limit drops to 0; the hard limit stays, so the destructor may raise it again.
    r.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &r);
}

KeinPlatz::~KeinPlatz()
{
    rlimit alt{};
    alt.rlim_cur = m_alt_weich;
    alt.rlim_max = m_alt_hart;
    // The limit is restored before the handler, so no write can raise SIGXFSZ without it being
    // ignored.
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, m_signal);
}

// An unknown art creates nothing and leaves bereit false.
Sonderdatei::Sonderdatei(const QString &pfad, const QString &art) : m_pfad(pfad), m_art(art)
{
    const QByteArray name = QFile::encodeName(pfad);
    if (art == QLatin1String("fifo")) {
        m_bereit = ::mkfifo(name.constData(), 0600) == 0;
    } else if (art == QLatin1String("link-fifo")) {
        // The link holds the FIFO's path exactly as given, which unversehrt compares with
        // readlink.
        m_ziel = pfad + QStringLiteral(".rohr");
        const QByteArray ziel = QFile::encodeName(m_ziel);
        m_bereit = ::mkfifo(ziel.constData(), 0600) == 0 && ::symlink(ziel.constData(), name.constData()) == 0;
    } else if (art == QLatin1String("link-schleife")) {
        m_ziel = pfad;
        m_bereit = ::symlink(name.constData(), name.constData()) == 0;
    } else if (art == QLatin1String("ordner")) {
        m_bereit = QDir().mkpath(pfad);
    } else if (art == QLatin1String("socket")) {
        sockaddr_un adresse {};
        adresse.sun_family = AF_UNIX;
        m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // The strict comparison leaves room for the terminating zero in the zeroed address.
        if (m_socket >= 0 && size_t(name.size()) < sizeof adresse.sun_path) {
            std::memcpy(adresse.sun_path, name.constData(), size_t(name.size()));
            m_bereit = ::bind(m_socket, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse) == 0
                       && ::listen(m_socket, 1) == 0;
        }
    }
}

Sonderdatei::~Sonderdatei()
{
    // Closing the socket leaves its file at the path.
    if (m_socket >= 0)
        ::close(m_socket);
}

bool Sonderdatei::unversehrt() const
{
    struct stat st {};
    // lstat does not follow links, so a link is judged as a link and not by its target.
    if (::lstat(QFile::encodeName(m_pfad).constData(), &st) != 0)
        return false;
    if (m_art == QLatin1String("fifo"))
        return S_ISFIFO(st.st_mode);
    if (m_art == QLatin1String("socket"))
        return S_ISSOCK(st.st_mode);
    // A folder that now holds anything counts as changed.
    if (m_art == QLatin1String("ordner"))
        return S_ISDIR(st.st_mode) && QDir(m_pfad).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    char ziel[4096];
    // readlink does not end the buffer with a zero, so its length builds the compared bytes.
    const ssize_t laenge = ::readlink(QFile::encodeName(m_pfad).constData(), ziel, sizeof ziel);
    if (!S_ISLNK(st.st_mode) || laenge < 0 || QByteArray(ziel, laenge) != QFile::encodeName(m_ziel))
        return false;
    // For link-fifo the target must also still be a FIFO.
    return m_art != QLatin1String("link-fifo")
           || (::lstat(QFile::encodeName(m_ziel).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
}

}  // namespace testumgebung
