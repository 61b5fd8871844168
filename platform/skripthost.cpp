#include "platform/skripthost.h"

#include <QJSEngine>
#include <QLocale>
#include <QMetaMethod>
#include <QMetaObject>
#include <QSet>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Interrupts the engine from a thread of its own when the guarded work runs past the
// limit; the engine stops at its next check and the work returns with an error.
class Wachhund {
public:
    Wachhund(QJSEngine *engine, int ms)
        : m_faden([this, engine, ms] {
              std::unique_lock<std::mutex> sperre(m_mutex);
              if (!m_bedingung.wait_for(sperre, std::chrono::milliseconds(ms), [this] { return m_fertig; })) {
                  m_ausgeloest = true;
                  engine->setInterrupted(true);
              }
          })
    {
    }
    // Ends the watch; true when the limit was reached.
    bool beenden()
    {
        {
            std::lock_guard<std::mutex> sperre(m_mutex);
            m_fertig = true;
        }
        m_bedingung.notify_all();
        if (m_faden.joinable())
            m_faden.join();
        return m_ausgeloest;
    }
    ~Wachhund() { beenden(); }

private:
    std::mutex m_mutex;
    std::condition_variable m_bedingung;
    bool m_fertig = false;
    std::atomic<bool> m_ausgeloest{false};
    std::thread m_faden;  // last: starts once the members above exist
};

// The engine looks at its interrupt only in loops and after steps that can throw, and an
// interrupted function returns undefined without an exception. Sorting and forEach (of
// arrays and typed arrays) keep calling their callback after that, so a callback that
// begins with a long call (another sort, say) ran it to its end for every element left;
// sorting without a callback compares in the engine and cannot be interrupted at all.
// Written in script, their loops stop at the interrupt like the script's own. The sort
// is a stable merge sort; without a callback it compares the elements' texts, made once.
const char kEigeneEingebaute[] = R"((function () {
    "use strict";
    function laenge(o) {
        var n = Math.floor(Number(o.length));
        return n > 0 ? (n < 9007199254740991 ? n : 9007199254740991) : 0;
    }
    function feststellen(wert, name) {
        if (wert === undefined || wert === null)
            throw new TypeError("Array.prototype." + name + " called on null or undefined");
        return Object(wert);
    }
    function ordnen(werte, texte, comparefn) {
        var n = werte.length, qw = werte, zw = new Array(n), qt = texte, zt = texte ? new Array(n) : null;
        for (var breite = 1; breite < n; breite *= 2) {
            for (var links = 0; links < n; links += 2 * breite) {
                var mitte = links + breite < n ? links + breite : n;
                var rechts = mitte + breite < n ? mitte + breite : n;
                var i = links, j = mitte, k = links;
                if (qt) {
                    while (i < mitte && j < rechts) {
                        if (qt[j] < qt[i]) { zt[k] = qt[j]; zw[k++] = qw[j++]; }
                        else { zt[k] = qt[i]; zw[k++] = qw[i++]; }
                    }
                    while (i < mitte) { zt[k] = qt[i]; zw[k++] = qw[i++]; }
                    while (j < rechts) { zt[k] = qt[j]; zw[k++] = qw[j++]; }
                } else {
                    while (i < mitte && j < rechts)
                        zw[k++] = Number(comparefn(qw[j], qw[i])) < 0 ? qw[j++] : qw[i++];
                    while (i < mitte) zw[k++] = qw[i++];
                    while (j < rechts) zw[k++] = qw[j++];
                }
            }
            var t = qw; qw = zw; zw = t;
            t = qt; qt = zt; zt = t;
        }
        return qw;
    }
    function sort(comparefn) {
        if (comparefn !== undefined && typeof comparefn !== "function")
            throw new TypeError("Array.prototype.sort: the comparison is no function");
        var o = feststellen(this, "sort"), len = laenge(o), indizes = null, k, i;
        // A long array that is mostly holes: its indices instead of every number below
        // its length.
        if (len > 0x400000 && Array.isArray(o)) {
            indizes = [];
            var namen = Object.keys(o);
            for (i = 0; i < namen.length; i++) {
                k = Number(namen[i]);
                if (k < len && String(k) === namen[i]) indizes.push(k);
            }
        }
        var werte = [], undef = 0, zahl = indizes ? indizes.length : len;
        for (i = 0; i < zahl; i++) {
            k = indizes ? indizes[i] : i;
            if (k in o) {
                var v = o[k];
                if (v === undefined) undef++;
                else werte.push(v);
            }
        }
        var texte = null;
        if (comparefn === undefined) {
            texte = new Array(werte.length);
            for (i = 0; i < werte.length; i++) texte[i] = String(werte[i]);
        }
        var sortiert = ordnen(werte, texte, comparefn), ende = sortiert.length + undef;
        for (i = 0; i < sortiert.length; i++) o[i] = sortiert[i];
        for (; i < ende; i++) o[i] = undefined;
        if (indizes) {
            for (i = 0; i < indizes.length; i++)
                if (indizes[i] >= ende) delete o[indizes[i]];
        } else {
            for (i = ende; i < len; i++) delete o[i];
        }
        return o;
    }
    function forEach(callbackfn) {
        var o = feststellen(this, "forEach"), len = laenge(o), t = arguments[1];
        if (typeof callbackfn !== "function")
            throw new TypeError("Array.prototype.forEach: the callback is no function");
        for (var k = 0; k < len; k++)
            if (k in o) {
                if (t === undefined) callbackfn(o[k], k, o);
                else callbackfn.call(t, o[k], k, o);
            }
    }
    var getypt = Object.getPrototypeOf(Int8Array.prototype);
    var typlaenge = Object.getOwnPropertyDescriptor(getypt, "length").get;
    var forEachGetypt = function forEach(callbackfn) {
        var len = typlaenge.call(this), o = this, t = arguments[1];  // no typed array: TypeError
        if (typeof callbackfn !== "function")
            throw new TypeError("TypedArray.prototype.forEach: the callback is no function");
        for (var k = 0; k < len; k++) {
            if (t === undefined) callbackfn(o[k], k, o);
            else callbackfn.call(t, o[k], k, o);
        }
    };
    function setzen(ziel, name, f) {
        Object.defineProperty(ziel, name, {value: f, writable: true, enumerable: false, configurable: true});
    }
    setzen(Array.prototype, "sort", sort);
    setzen(Array.prototype, "forEach", forEach);
    setzen(getypt, "forEach", forEachGetypt);
}))";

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

}  // namespace

SkriptHost::SkriptHost() = default;

SkriptHost::~SkriptHost() = default;

void SkriptHost::Reset()
{
    engine_verwerfen();
    m_vorbereitung_fehlgeschlagen = false;
    m_vorbereitungsfehler = Fehler();
}

void SkriptHost::engine_verwerfen()
{
    m_aufruf = QJSValue();
    m_global_machen = QJSValue();
    m_textobjekt = QJSValue();
    m_engine.reset();
}

void SkriptHost::gestoppt()
{
    // What the script built (its globals too) goes with the engine; the host then reports
    // the stop until it is reset, as after a failed preparation.
    if (!m_vorbereitung_fehlgeschlagen) {
        m_vorbereitung_fehlgeschlagen = true;
        m_vorbereitungsfehler = zeitfehler();
    }
    if (m_laeufe == 0)
        engine_verwerfen();
}

QJSEngine *SkriptHost::engine()
{
    // Made when first needed: a form with a host pays for an engine only when it runs.
    if (!m_engine) {
        m_engine = std::make_unique<QJSEngine>();
        m_engine->evaluate(QString::fromLatin1(kEigeneEingebaute), QStringLiteral("eingebaute")).call();
    }
    return m_engine.get();
}

QJSValue SkriptHost::hilfsfunktion(const char *name, const char *quelle)
{
    QJSValue f = engine()->evaluate(QString::fromLatin1(quelle), QString::fromLatin1(name));
    Q_ASSERT(f.isCallable());
    return f;
}

void SkriptHost::AddObject(const QString &name, QObject *objekt, bool global)
{
    if (!objekt || name.isEmpty())
        return;
    // The object belongs to its form; the engine must never delete it.
    QJSEngine::setObjectOwnership(objekt, QJSEngine::CppOwnership);
    const QJSValue huelle = engine()->newQObject(objekt);
    QJSValue g = engine()->globalObject();
    g.setProperty(name, huelle);
    if (!global)
        return;
    if (m_global_machen.isUndefined())
        m_global_machen = hilfsfunktion("global", R"((function (g, name, o) {
    Object.defineProperty(g, name, {
        get: function () {
            var v = o[name];
            return typeof v === "function" ? function () { return v.apply(o, arguments); } : v;
        },
        set: function (v) { o[name] = v; },
        configurable: true
    });
}))");
    // The object's own members: what QObject itself brings stays behind the name.
    const QMetaObject *mo = objekt->metaObject();
    QSet<QString> namen;
    for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i)
        namen.insert(QString::fromLatin1(mo->property(i).name()));
    for (int i = QObject::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.access() == QMetaMethod::Public && m.methodType() != QMetaMethod::Signal
            && m.methodType() != QMetaMethod::Constructor)
            namen.insert(QString::fromLatin1(m.name()));
    }
    for (const QString &n : std::as_const(namen))
        m_global_machen.call({g, n, huelle});
}

bool SkriptHost::AddCode(const QString &code)
{
    QStringList stapel;
    QJSValue ergebnis;
    bool zeit_um;
    {
        Wachhund hund(engine(), m_zeitlimit);
        ++m_laeufe;
        ergebnis = engine()->evaluate(code, QString(), 1, &stapel);
        --m_laeufe;
        zeit_um = hund.beenden();
    }
    Fehler f;
    if (zeit_um) {
        engine()->setInterrupted(false);
        gestoppt();
        return false;
    } else if (ergebnis.isError() || !stapel.isEmpty()) {
        f = fehler_aus(ergebnis);
    } else {
        return true;
    }
    // The first failure is the one worth telling.
    if (!m_vorbereitung_fehlgeschlagen) {
        m_vorbereitung_fehlgeschlagen = true;
        m_vorbereitungsfehler = f;
    }
    return false;
}

bool SkriptHost::Run(const QString &prozedur, const QJSValueList &argumente, Fehler *fehler)
{
    Fehler f;
    auto fehlschlag = [&](const Fehler &was) {
        if (fehler)
            *fehler = was;
        return false;
    };
    if (m_vorbereitung_fehlgeschlagen)
        return fehlschlag(m_vorbereitungsfehler);
    const QJSValue funktion = engine()->globalObject().property(prozedur);
    if (!funktion.isCallable())
        return fehlschlag({QStringLiteral("Prozedur nicht gefunden: ") + prozedur, ProzedurFehlt});

    // Through a small function of the engine: a thrown value that is no Error object
    // (a number, a text) reaches C++ only as a caught one.
    if (m_aufruf.isUndefined())
        m_aufruf = hilfsfunktion("aufruf", R"((function (f, a) {
    try { return { ok: true, wert: f.apply(undefined, a) }; }
    catch (e) { return { ok: false, fehler: e }; }
}))");
    QJSValue liste = engine()->newArray(uint(argumente.size()));
    for (int i = 0; i < argumente.size(); ++i)
        liste.setProperty(quint32(i), argumente.at(i));
    QJSValue ergebnis;
    bool zeit_um;
    {
        Wachhund hund(engine(), m_zeitlimit);
        ++m_laeufe;
        ergebnis = m_aufruf.call({funktion, liste});
        --m_laeufe;
        zeit_um = hund.beenden();
    }
    if (zeit_um) {
        engine()->setInterrupted(false);
        gestoppt();
        return fehlschlag(zeitfehler());
    }
    if (ergebnis.isError())
        return fehlschlag(fehler_aus(ergebnis));
    if (!ergebnis.property(QStringLiteral("ok")).toBool())
        return fehlschlag(fehler_aus(ergebnis.property(QStringLiteral("fehler"))));
    return true;
}

QJSValue SkriptHost::Textobjekt(QObject *quelle, const char *eigenschaft)
{
    QJSEngine::setObjectOwnership(quelle, QJSEngine::CppOwnership);
    if (m_textobjekt.isUndefined())
        m_textobjekt = hilfsfunktion("textobjekt", R"((function (o, p) {
    var t = {};
    var zugriff = {
        get: function () { return String(o[p]); },
        set: function (v) { o[p] = String(v); },
        enumerable: true
    };
    Object.defineProperty(t, "text", zugriff);
    Object.defineProperty(t, "Text", zugriff);
    t.toString = function () { return String(o[p]); };
    t.valueOf = t.toString;
    return t;
}))");
    return m_textobjekt.call({engine()->newQObject(quelle), QString::fromLatin1(eigenschaft)});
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
