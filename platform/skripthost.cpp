#include "platform/skripthost.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJSValue>
#include <QLocale>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QProcess>
#include <QSet>
#include <QVariantMap>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

#include "platform/skriptprozess.h"

namespace {

// What a message shows of a text that a script made: a readable length, the cut marked
// (a message of megabytes took minutes to lay out).
QString lesbar(QString text)
{
    constexpr int kLesbar = 500;
    if (text.size() <= kLesbar)
        return text;
    text.truncate(text.at(kLesbar - 1).isHighSurrogate() ? kLesbar - 1 : kLesbar);
    return text + QChar(0x2026);
}

int nummer_der_art(const QString &name)
{
    if (name == QLatin1String("SyntaxError"))
        return SkriptHost::Syntax;
    if (name == QLatin1String("ReferenceError"))
        return SkriptHost::Verweis;
    if (name == QLatin1String("TypeError"))
        return SkriptHost::Typ;
    if (name == QLatin1String("RangeError") || name == QLatin1String("URIError") || name == QLatin1String("EvalError"))
        return SkriptHost::Argument;
    return SkriptHost::Sonstiger;
}

// A number a script gave: finite and whole.
bool ganze_zahl(const QJSValue &v, int *zahl)
{
    if (!v.isNumber())
        return false;
    const double d = v.toNumber();
    if (!qIsFinite(d) || d != double(qint64(d)) || d < INT_MIN || d > INT_MAX)
        return false;
    *zahl = int(d);
    return true;
}

// What the script process makes a stand-in from: the object's own properties with their
// kind, and its public methods; what QObject itself brings stays out of reach.
QVariantList eigenschaften(const QMetaObject *mo, const char *nur)
{
    QVariantList liste;
    for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (nur && qstrcmp(p.name(), nur) != 0)
            continue;
        const QMetaType t = p.metaType();
        const char *art = t.flags() & QMetaType::PointerToQObject ? "objekt"
                        : t.id() == QMetaType::QString           ? "text"
                        : t.id() == QMetaType::Int               ? "zahl"
                        : t.id() == QMetaType::Bool              ? "wahr"
                                                                 : "sonst";
        liste << QVariantMap{{QStringLiteral("name"), QString::fromLatin1(p.name())},
                             {QStringLiteral("art"), QString::fromLatin1(art)},
                             {QStringLiteral("schreibbar"), p.isWritable()}};
    }
    return liste;
}

QStringList methoden(const QMetaObject *mo)
{
    QSet<QString> namen;
    for (int i = QObject::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.access() == QMetaMethod::Public && m.methodType() != QMetaMethod::Signal
            && m.methodType() != QMetaMethod::Constructor)
            namen.insert(QString::fromLatin1(m.name()));
    }
    return QStringList(namen.begin(), namen.end());
}

}  // namespace

SkriptHost::SkriptHost() = default;

SkriptHost::~SkriptHost()
{
    prozess_beenden();
}

void SkriptHost::Reset()
{
    prozess_beenden();
    m_vorbereitung_fehlgeschlagen = false;
    m_vorbereitungsfehler = Fehler();
}

void SkriptHost::prozess_beenden()
{
    if (m_prozess) {
        m_prozess->kill();
        m_prozess->waitForFinished(5000);
        m_prozess.reset();
    }
    m_eingang.clear();
    m_objekte.clear();
}

bool SkriptHost::prozess()
{
    // Started when first needed: a form with a host pays for a process only when it runs.
    if (m_prozess)
        return true;
    if (m_vorbereitung_fehlgeschlagen)
        return false;
    m_prozess = std::make_unique<QProcess>();
    m_prozess->setProgram(QCoreApplication::applicationFilePath());
    m_prozess->setArguments({QString::fromLatin1(skriptprozess::ARGUMENT)});
    m_prozess->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The process ends with the program, however the program ends: a script in a loop
    // reads nothing from its line and would run on at full speed. Set between fork and
    // exec; a program that ended before it was set is no longer the parent. (The signal
    // follows the thread that starts the process: the hosts live on the main thread.)
    const pid_t eltern = ::getpid();
    m_prozess->setChildProcessModifier([eltern] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != eltern)
            ::_exit(1);
    });
    m_prozess->start();
    // Its start does not count against a script's time; it says when it is ready.
    QVariantList bereit;
    while (m_prozess->waitForReadyRead(30000)) {
        m_eingang += m_prozess->readAllStandardOutput();
        if (skriptprozess::auspacken(m_eingang, &bereit))
            return true;
    }
    fehlgeschlagen({QStringLiteral("Der Scriptprozess konnte nicht gestartet werden."), Sonstiger});
    return false;
}

void SkriptHost::fehlgeschlagen(const Fehler &f)
{
    // What the script built (its globals too) goes with its process; the host then reports
    // the failure until it is reset. The first failure is the one worth telling.
    prozess_beenden();
    if (!m_vorbereitung_fehlgeschlagen) {
        m_vorbereitung_fehlgeschlagen = true;
        m_vorbereitungsfehler = f;
    }
}

QVariant SkriptHost::beschreibung(QObject *objekt, const char *nur)
{
    if (!objekt)
        return {};
    int id = -1;
    for (int i = 0; i < m_objekte.size() && id < 0; ++i)
        if (m_objekte.at(i).data() == objekt)
            id = i;
    if (id < 0) {
        id = int(m_objekte.size());
        m_objekte << QPointer<QObject>(objekt);
    }
    const QMetaObject *mo = objekt->metaObject();
    return QVariantMap{{QStringLiteral("id"), id},
                       {QStringLiteral("eigenschaften"), eigenschaften(mo, nur)},
                       {QStringLiteral("methoden"), nur ? QStringList() : methoden(mo)}};
}

QVariant SkriptHost::beantworten(const QVariantList &frage)
{
    const QString art = frage.value(0).toString();
    QObject *o = m_objekte.value(frage.value(1).toInt()).data();
    const QByteArray name = frage.value(2).toString().toLatin1();
    if (!o)
        return {};
    const QMetaObject *mo = o->metaObject();
    if (art == QLatin1String("rufen")) {
        const int i = mo->indexOfMethod(name + "()");
        if (i >= QObject::staticMetaObject.methodCount())
            mo->method(i).invoke(o, Qt::DirectConnection);
        return {};
    }
    const int i = mo->indexOfProperty(name.constData());
    if (i < QObject::staticMetaObject.propertyCount())
        return {};
    const QMetaProperty p = mo->property(i);
    if (art == QLatin1String("schreiben")) {
        if (p.isWritable())
            p.write(o, frage.value(3));
        return {};
    }
    const QVariant wert = p.read(o);
    if (p.metaType().flags() & QMetaType::PointerToQObject)
        return beschreibung(wert.value<QObject *>());
    return wert;
}

bool SkriptHost::auftrag(const QVariantList &auftrag, Fehler *fehler)
{
    // The limit runs from the order on: the script, the work it queued and the description
    // of its error count. What the host does for it does not: the process waits for the
    // answer meanwhile, and a slow answer (a megabyte output shown) is the program's time.
    QDeadlineTimer frist(m_zeitlimit);
    m_prozess->write(skriptprozess::rahmen(auftrag));
    for (;;) {
        QVariantList nachricht;
        while (!skriptprozess::auspacken(m_eingang, &nachricht)) {
            if (!m_prozess->waitForReadyRead(int(frist.remainingTime()))) {
                if (m_prozess->state() == QProcess::Running)
                    fehlgeschlagen(zeitfehler());
                else
                    fehlgeschlagen({QStringLiteral("Der Scriptprozess endete unerwartet."), Sonstiger});
                *fehler = m_vorbereitungsfehler;
                return false;
            }
            m_eingang += m_prozess->readAllStandardOutput();
        }
        if (nachricht.value(0).toString() == QLatin1String("fertig")) {
            if (nachricht.value(1).toBool())
                return true;
            *fehler = {nachricht.value(3).toString(), nachricht.value(2).toInt()};
            return false;
        }
        const qint64 rest = frist.remainingTimeNSecs();  // to the nanosecond: calls are short
        m_prozess->write(skriptprozess::rahmen({QStringLiteral("antwort"), beantworten(nachricht)}));
        frist.setPreciseRemainingTime(0, rest);
    }
}

void SkriptHost::AddObject(const QString &name, QObject *objekt, bool global)
{
    if (!objekt || name.isEmpty() || !prozess())
        return;
    m_prozess->write(skriptprozess::rahmen({QStringLiteral("objekt"), name, global, beschreibung(objekt)}));
}

bool SkriptHost::AddCode(const QString &code)
{
    if (!prozess())
        return false;
    Fehler f;
    if (auftrag({QStringLiteral("code"), code}, &f))
        return true;
    // A stop or a lost process is kept already; the first failure is the one worth telling.
    if (!m_vorbereitung_fehlgeschlagen) {
        m_vorbereitung_fehlgeschlagen = true;
        m_vorbereitungsfehler = f;
    }
    return false;
}

bool SkriptHost::Run(const QString &prozedur, const QVariantList &argumente, Fehler *fehler)
{
    Fehler f;
    const bool ok = !m_vorbereitung_fehlgeschlagen && prozess()
        && auftrag({QStringLiteral("lauf"), prozedur, argumente}, &f);
    if (!ok && fehler)
        *fehler = m_vorbereitung_fehlgeschlagen ? m_vorbereitungsfehler : f;
    // The run is the process's last work: what the script took (its locals, its globals,
    // a value it threw) is given back now, not when the next script is prepared. The next
    // run starts a fresh one.
    prozess_beenden();
    return ok;
}

QVariant SkriptHost::Textobjekt(QObject *quelle, const char *eigenschaft)
{
    return QVariantMap{{QStringLiteral("objekt"), beschreibung(quelle, eigenschaft)},
                       {QStringLiteral("eigenschaft"), QString::fromLatin1(eigenschaft)}};
}

SkriptHost::Fehler SkriptHost::zeitfehler() const
{
    const QString sekunden = m_zeitlimit % 1000 == 0 ? QString::number(m_zeitlimit / 1000)
                                                     : QLocale(QLocale::German).toString(m_zeitlimit / 1000.0);
    return {QStringLiteral("Das Script wurde nach %1 Sekunden abgebrochen, weil es nicht zurückkehrte.").arg(sekunden),
            Zeitueberschreitung};
}

SkriptHost::Fehler SkriptHost::fehler_aus(const QJSValue &geworfen)
{
    Fehler f;
    int zahl = 0;
    if (ganze_zahl(geworfen, &zahl))
        return {QStringLiteral("Vom Script ausgelöster Fehler"), zahl};
    if (!geworfen.isObject()) {
        const QString text = lesbar(geworfen.toString());
        return {text.isEmpty() ? QStringLiteral("Vom Script ausgelöster Fehler") : text, Sonstiger};
    }
    const QString art = geworfen.property(QStringLiteral("name")).toString();
    f.nummer = geworfen.isError() ? nummer_der_art(art) : Sonstiger;
    if (ganze_zahl(geworfen.property(QStringLiteral("number")), &zahl))
        f.nummer = zahl;
    const QJSValue beschreibung = geworfen.property(QStringLiteral("description"));
    const QJSValue meldung = geworfen.property(QStringLiteral("message"));
    if (geworfen.isError())
        f.beschreibung = geworfen.toString();
    else if (beschreibung.isString())
        f.beschreibung = beschreibung.toString();
    else if (meldung.isString())
        f.beschreibung = meldung.toString();
    else
        f.beschreibung = geworfen.toString();
    f.beschreibung = lesbar(f.beschreibung);
    if (ganze_zahl(geworfen.property(QStringLiteral("lineNumber")), &zahl) && zahl > 0)
        f.beschreibung += QStringLiteral(" (Zeile %1)").arg(zahl);
    return f;
}
