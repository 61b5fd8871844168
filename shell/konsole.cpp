#include "shell/konsole.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>

#include "platform/textdatei.h"

Werkzeugaufruf compile_befehl;
QPointer<QObject> compile_fenster;

namespace {

// Larger blocks keep a flood of output fast; the time budget keeps the interface live.
constexpr qint64 kBlock = 64 * 1024;
constexpr qint64 kEreignisseNachMs = 25;

// Owns the tool's process as a child of the tool's owner. Its destructor runs before Qt
// deletes the process, so the tool is ended (and reaped) whenever the owner goes away.
class Prozesswaechter : public QObject {
public:
    explicit Prozesswaechter(QObject *besitzer, const Werkzeugaufruf &befehl) : QObject(besitzer)
    {
        m_prozess = new QProcess(this);
        m_prozess->setProgram(befehl.programm);
        m_prozess->setArguments(befehl.argumente);
        // The tools find their helpers through the program's own environment.
        m_prozess->setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        // A tool that asks for input reads its end at once instead of waiting for ever.
        m_prozess->setStandardInputFile(QProcess::nullDevice());
    }
    ~Prozesswaechter() override
    {
        if (m_prozess->state() != QProcess::NotRunning) {
            m_prozess->kill();
            m_prozess->waitForFinished(-1);
        }
    }
    QProcess *prozess() const { return m_prozess; }

    // Starts the tool; false when it cannot be started.
    bool starten()
    {
        if (m_prozess->program().isEmpty())
            return false;
        m_prozess->start(QIODevice::ReadOnly);
        return m_prozess->waitForStarted(-1);
    }

private:
    QProcess *m_prozess;
};

// The length of bytes without a UTF-8 sequence that the next block may finish.
qsizetype ohne_angefangenes_zeichen(const QByteArray &b)
{
    const qsizetype n = b.size();
    for (qsizetype i = n - 1; i >= 0 && i >= n - 3; --i) {
        const auto c = static_cast<unsigned char>(b.at(i));
        if ((c & 0xC0) == 0x80)
            continue;  // a continuation byte: look further back for the lead
        const qsizetype laenge = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return laenge > n - i ? i : n;
    }
    return n;
}

// A line longer than this goes into the box as several blocks, each after the first
// marked as continuing the line: the box lays out the whole block that text is added to,
// so a block must stay short however long the tool's lines are.
constexpr qsizetype kStueck = 4096;
constexpr int kFortsetzung = 1;

// Appends decoded output at the end of a text box.
class Anhaenger {
public:
    explicit Anhaenger(QPlainTextEdit *box) : m_box(box) {}

    void anhaengen(const QString &text)
    {
        if (text.isEmpty())
            return;
        QTextCursor ende(m_box->document());
        ende.movePosition(QTextCursor::End);
        // The caret follows the output while it stands at the end; a user who moved it
        // elsewhere keeps it there, and the output still lands at the end.
        const bool folgen = m_box->textCursor().atEnd() && !m_box->textCursor().hasSelection();
        ende.beginEditBlock();
        qsizetype von = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) == QLatin1Char('\n')) {
                m_spalte = 0;
                continue;
            }
            if (m_spalte == kStueck) {
                ende.insertText(text.mid(von, i - von));
                ende.insertBlock();
                ende.block().setUserState(kFortsetzung);
                von = i;
                m_spalte = 0;
            }
            ++m_spalte;
        }
        ende.insertText(text.mid(von));
        ende.endEditBlock();
        if (folgen) {
            m_box->moveCursor(QTextCursor::End);
            m_box->ensureCursorVisible();
        }
    }

private:
    QPlainTextEdit *m_box;
    qsizetype m_spalte = 0;  // characters in the box's last block
};

}  // namespace

QString Ausgabedekodierer::weiter(const QByteArray &bytes)
{
    return zeilenenden(dekodieren(bytes));
}

QString Ausgabedekodierer::abschliessen()
{
    if (m_rest.isEmpty())
        return QString();
    m_kodierung = textdatei::Kodierung::Windows1252;
    return zeilenenden(textdatei::aus_windows1252(std::exchange(m_rest, {})));
}

QString Ausgabedekodierer::zeilenenden(const QString &roh)
{
    QString text;
    text.reserve(roh.size());
    for (const QChar c : roh) {
        if (c == QLatin1Char('\n') && m_cr_davor) {
            m_cr_davor = false;
            continue;
        }
        m_cr_davor = c == QLatin1Char('\r');
        if (m_cr_davor)
            text.append(QLatin1Char('\n'));
        else if (!c.isNull())
            text.append(c);
    }
    return text;
}

QString Ausgabedekodierer::dekodieren(const QByteArray &bytes)
{
    if (m_kodierung == textdatei::Kodierung::Windows1252)
        return textdatei::aus_windows1252(bytes);
    const QByteArray daten = std::exchange(m_rest, {}) + bytes;
    const qsizetype ganz = ohne_angefangenes_zeichen(daten);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8.decode(QByteArrayView(daten).first(ganz));
    if (!utf8.hasError()) {
        m_rest = daten.mid(ganz);
        return text;
    }
    m_kodierung = textdatei::Kodierung::Windows1252;
    return textdatei::aus_windows1252(daten);
}

QString konsole_text(const QPlainTextEdit *box)
{
    const QTextDocument *dokument = box->document();
    QString text;
    text.reserve(dokument->characterCount());
    for (QTextBlock b = dokument->begin(); b.isValid(); b = b.next()) {
        if (b != dokument->begin() && b.userState() != kFortsetzung)
            text += QLatin1Char('\n');
        text += b.text();
    }
    return text;
}

Werkzeugaufruf werkzeugaufruf(const QString &werkzeug, const QString &pfad)
{
    Werkzeugaufruf a;
    const QString text = werkzeug.trimmed();
    const QFileInfo ganz(text);
    if (!text.isEmpty() && ganz.isFile() && ganz.isExecutable()) {
        a.programm = text;
    } else {
        QStringList teile = QProcess::splitCommand(text);
        if (!teile.isEmpty())
            a.programm = teile.takeFirst();
        a.argumente = teile;
    }
    a.argumente << pfad;
    return a;
}

Laufergebnis konsole_ausfuehren(const Werkzeugaufruf &befehl, QPlainTextEdit *ausgabe, textdatei::Kodierung *kodierung)
{
    if (!ausgabe)
        return Laufergebnis::NichtGestartet;
    QPointer<QPlainTextEdit> box(ausgabe);
    QPointer<Prozesswaechter> waechter(new Prozesswaechter(ausgabe, befehl));
    QProcess *prozess = waechter->prozess();
    prozess->setProcessChannelMode(QProcess::MergedChannels);
    if (!waechter->starten()) {
        delete waechter.data();
        return Laufergebnis::NichtGestartet;
    }

    QTextDocument *dokument = ausgabe->document();
    const bool rueckgaengig = dokument->isUndoRedoEnabled();
    ausgabe->clear();
    // Output is not an edit the user could undo, and an undo stack of megabytes helps nobody.
    dokument->setUndoRedoEnabled(false);
    Anhaenger anhaenger(ausgabe);
    Ausgabedekodierer dekodierer;

    QEventLoop schleife;
    QObject::connect(prozess, &QProcess::readyRead, &schleife, &QEventLoop::quit);
    QObject::connect(prozess, &QProcess::finished, &schleife, &QEventLoop::quit);
    QObject::connect(waechter.data(), &QObject::destroyed, &schleife, &QEventLoop::quit);

    // The loop sleeps until the tool writes, ends or its owner goes. A quit that came while
    // the loop was not running is lost, so the state is checked before every wait.
    QElapsedTimer seit_ereignissen;
    seit_ereignissen.start();
    for (;;) {
        if (!waechter || !box)
            return Laufergebnis::Abgebrochen;
        if (prozess->bytesAvailable() > 0) {
            anhaenger.anhaengen(dekodierer.weiter(prozess->read(kBlock)));
            if (seit_ereignissen.elapsed() >= kEreignisseNachMs) {
                QCoreApplication::processEvents();
                seit_ereignissen.restart();
            }
            continue;
        }
        if (prozess->state() == QProcess::NotRunning) {
            anhaenger.anhaengen(dekodierer.abschliessen());
            break;
        }
        // Once the program is ending, loops return at once; then wait for the tool directly.
        if (schleife.exec() != 0)
            prozess->waitForReadyRead(100);
        seit_ereignissen.restart();
    }
    dokument->setUndoRedoEnabled(rueckgaengig);
    delete waechter.data();
    if (kodierung)
        *kodierung = dekodierer.kodierung();
    return Laufergebnis::Beendet;
}

Laufergebnis werkzeug_abwarten(const Werkzeugaufruf &befehl, QObject *besitzer, QByteArray *stdout_bytes)
{
    QPointer<Prozesswaechter> waechter(new Prozesswaechter(besitzer, befehl));
    QProcess *prozess = waechter->prozess();
    prozess->setStandardErrorFile(QProcess::nullDevice());
    if (!waechter->starten()) {
        delete waechter.data();
        return Laufergebnis::NichtGestartet;
    }
    QEventLoop schleife;
    QObject::connect(prozess, &QProcess::finished, &schleife, &QEventLoop::quit);
    QObject::connect(waechter.data(), &QObject::destroyed, &schleife, &QEventLoop::quit);
    while (waechter && prozess->state() != QProcess::NotRunning)
        if (schleife.exec(QEventLoop::ExcludeUserInputEvents) != 0)
            prozess->waitForFinished(100);
    if (!waechter)
        return Laufergebnis::Abgebrochen;
    if (stdout_bytes)
        *stdout_bytes = prozess->readAllStandardOutput();
    delete waechter.data();
    return Laufergebnis::Beendet;
}
