#include "platform/skriptprozess.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QJSEngine>
#include <QVariantMap>

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "platform/skripthost.h"

namespace skriptprozess {

// The one argument that marks a start as the script process: SkriptHost starts the executable with
// it, and gerufen checks for it.
const char ARGUMENT[] = "--skriptlauf";

namespace {

// Sorting and forEach (of arrays and typed arrays) are the host's own, written in script:
// the engine's kept calling their callback after its interrupt, and its sort without a
// callback could not be interrupted at all. Scripts rely on them as they are: the sort is a
// stable merge sort; without a callback it compares the elements' texts, made once.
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

// Stand-ins for the host's objects, made from the host's description of each: a member
// reads, writes or calls through the line. A value given to a member of a known type takes
// that type here, as the engine converts it for a real object. (Double quotes in these
// scripts stay in pairs without a backslash before them: the build's scan for Q_OBJECT
// reads a raw string as an ordinary one.)
const char kWerkstatt[] = R"((function (bote) {
    "use strict";
    var definieren = Object.defineProperty, Text = String, Zahl = Number, Wahr = Boolean, Typfehler = TypeError;
    var objekte = {};
    // A read-only member refuses a value as the engine does for a real object, with the line
    // of the script that gave it, past the host's own frames.
    function nur_lesbar(name) {
        var f = new Typfehler('Cannot assign to read-only property "' + name + '"');
        var rahmen = Text(f.stack).split("\n");
        for (var i = 0; i < rahmen.length; i++)
            if (rahmen[i].indexOf("@file:skripthost:") < 0) {
                f.lineNumber = Zahl(rahmen[i].slice(rahmen[i].lastIndexOf(":") + 1));
                break;
            }
        throw f;
    }
    function wert(w) {
        return w !== null && typeof w === "object" ? objekt(w) : w;
    }
    function eigenschaft(o, id, e) {
        definieren(o, e.name, {
            get: function () { return wert(bote.lesen(id, e.name)); },
            set: function (v) {
                if (!e.schreibbar)
                    nur_lesbar(e.name);
                bote.schreiben(id, e.name, e.art === "text" ? Text(v) : e.art === "zahl" ? Zahl(v) | 0
                                              : e.art === "wahr" ? Wahr(v) : v);
            },
            enumerable: true
        });
    }
    function methode(o, id, name) {
        definieren(o, name, {value: function () { return wert(bote.rufen(id, name)); }, writable: true,
                             configurable: true});
    }
    function objekt(b) {
        var o = objekte[b.id], i;
        if (o)
            return o;
        o = objekte[b.id] = {};
        for (i = 0; i < b.eigenschaften.length; i++)
            eigenschaft(o, b.id, b.eigenschaften[i]);
        for (i = 0; i < b.methoden.length; i++)
            methode(o, b.id, b.methoden[i]);
        return o;
    }
    return objekt;
}))";

// A member of the object usable without the object's name.
const char kGlobalMachen[] = R"((function (g, name, o) {
    Object.defineProperty(g, name, {
        get: function () {
            var v = o[name];
            return typeof v === "function" ? function () { return v.apply(o, arguments); } : v;
        },
        set: function (v) { o[name] = v; },
        configurable: true
    });
}))";

// An object whose default value is the named property of `o`.
const char kTextobjekt[] = R"((function (o, p) {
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
}))";

// A thrown value that is no Error object (a number, a text) reaches C++ only as a caught one.
const char kAufruf[] = R"((function (f, a) {
    try { return { ok: true, wert: f.apply(undefined, a) }; }
    catch (e) { return { ok: false, fehler: e }; }
}))";

// Bytes read from stdin that are not yet a whole message. The buffer is kept across calls, so a
// partial frame, or a second frame read in the same block, waits for the next empfangen.
QByteArray g_eingang;

// Writes the whole frame to fd 1 with write(2), looping over partial writes.
void senden(const QVariantList &nachricht)
{
    const QByteArray r = rahmen(nachricht);
    const char *p = r.constData();
    qsizetype rest = r.size();
    while (rest > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, p, size_t(rest));
        // An interrupted write is retried rather than taken for a closed line.
        if (n < 0 && errno == EINTR)
            continue;
        // _exit ends the process at once, without running the destructors of the engine or the
        // application.
        if (n <= 0)
            ::_exit(0);  // the host has gone
        p += n;
        rest -= n;
    }
}

// Reads from stdin in blocks until auspacken yields one message. It returns false on end of file
// or a read error, which ends ausfuehren's loop, or the process in Bote::fragen.
bool empfangen(QVariantList *nachricht)
{
    while (!auspacken(g_eingang, nachricht)) {
        char block[65536];
        const ssize_t n = ::read(STDIN_FILENO, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means the host closed its end of the pipe.
        if (n <= 0)
            return false;
        g_eingang.append(block, n);
    }
    return true;
}

// Counts the events delivered in the process.
class Zaehler : public QObject {
public:
    // Reset by the caller before each pass.
    int anzahl = 0;
    // Installed on the application, it sees every event delivered to this thread's objects. It
    // returns false so that each event still reaches its receiver.
    bool eventFilter(QObject *, QEvent *) override
    {
        ++anzahl;
        return false;
    }
};

// The work a script queued (the reactions of promises) is posted to an object of the
// engine's; nothing else in this process posts. It runs before the host hears the result,
// and what it queues after it.
void auftraege_abarbeiten()
{
    // The loop repeats until a pass delivers nothing, so work posted by delivered work also runs.
    // The last pass always counts zero.
    Zaehler zaehler;
    QCoreApplication::instance()->installEventFilter(&zaehler);
    do {
        zaehler.anzahl = 0;
        QCoreApplication::sendPostedEvents();
    } while (zaehler.anzahl > 0);
    // Removed before zaehler, a local, goes out of scope.
    QCoreApplication::instance()->removeEventFilter(&zaehler);
}

}  // namespace

// The process's end of the line: each call asks the host and waits for its answer.
class Bote : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE QVariant lesen(int id, const QString &name) { return fragen({QStringLiteral("lesen"), id, name}); }
    Q_INVOKABLE void schreiben(int id, const QString &name, const QVariant &wert)
    {
        fragen({QStringLiteral("schreiben"), id, name, wert});
    }
    Q_INVOKABLE QVariant rufen(int id, const QString &name) { return fragen({QStringLiteral("rufen"), id, name}); }

private:
    // Static, as it uses only the process's line. The host answers ["antwort", value], so only
    // index 1 is returned, which is an invalid QVariant for schreiben and for calls.
    static QVariant fragen(const QVariantList &frage)
    {
        senden(frage);
        QVariantList antwort;
        // The host has gone while the script waited, so nothing is left to report to.
        if (!empfangen(&antwort))
            ::_exit(0);
        return antwort.value(1);
    }
};

// True only for exactly one argument equal to ARGUMENT.
bool gerufen(int argc, char **argv)
{
    return argc == 2 && std::strcmp(argv[1], ARGUMENT) == 0;
}

// The setup order matters. The built-ins are replaced before any script code runs, the helpers are
// ready before "bereit" is sent (the host's start waits for it), and orders are served one at a
// time, each run to completion.
int ausfuehren(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QJSEngine engine;
    // The text evaluates to a function expression, and call() runs it once to patch the
    // prototypes.
    engine.evaluate(QString::fromLatin1(kEigeneEingebaute), QStringLiteral("eingebaute")).call();
    Bote bote;
    // bote lives on the stack; C++ ownership keeps the engine's garbage collector from deleting
    // it.
    QJSEngine::setObjectOwnership(&bote, QJSEngine::CppOwnership);
    const QJSValue werkstatt = engine.evaluate(QString::fromLatin1(kWerkstatt), QStringLiteral("skripthost")).call({engine.newQObject(&bote)});
    const QJSValue global_machen = engine.evaluate(QString::fromLatin1(kGlobalMachen), QStringLiteral("skripthost"));
    const QJSValue textobjekt = engine.evaluate(QString::fromLatin1(kTextobjekt), QStringLiteral("skripthost"));
    const QJSValue aufruf = engine.evaluate(QString::fromLatin1(kAufruf), QStringLiteral("skripthost"));
    // Nothing of a script can run before this, so the host's wait for it does not count against
    // any time limit.
    senden({QStringLiteral("bereit")});

    QVariantList auftrag;
    // Ends when stdin closes, whether the host was killed or exited.
    while (empfangen(&auftrag)) {
        const QString art = auftrag.value(0).toString();
        QJSValue g = engine.globalObject();
        // The order is [kind, name, global, description], as SkriptHost::AddObject sends it.
        if (art == QLatin1String("objekt")) {
            // Name, members also usable without it, and the description.
            const QVariantMap beschreibung = auftrag.value(3).toMap();
            const QJSValue o = werkstatt.call({engine.toScriptValue(beschreibung)});
            g.setProperty(auftrag.value(1).toString(), o);
            if (auftrag.value(2).toBool()) {
                QStringList namen = beschreibung.value(QStringLiteral("methoden")).toStringList();
                for (const QVariant &e : beschreibung.value(QStringLiteral("eigenschaften")).toList())
                    namen << e.toMap().value(QStringLiteral("name")).toString();
                for (const QString &n : std::as_const(namen))
                    global_machen.call({g, n, o});
            }
            continue;  // no answer: nothing of the script runs
        }
        bool ok = true;
        SkriptHost::Fehler f;
        if (art == QLatin1String("code")) {
            QStringList stapel;
            // Line numbers in errors count from the code's first line as 1.
            const QJSValue ergebnis = engine.evaluate(auftrag.value(1).toString(), QString(), 1, &stapel);
            // A thrown value that is no Error object comes back as an ordinary result, and a
            // non-empty stack list is what marks it as thrown.
            if (ergebnis.isError() || !stapel.isEmpty()) {
                ok = false;
                f = SkriptHost::fehler_aus(ergebnis);
            }
        } else if (art == QLatin1String("lauf")) {
            const QString prozedur = auftrag.value(1).toString();
            // Top-level functions of earlier "code" orders are global properties, which is where
            // the procedure is looked up.
            const QJSValue funktion = g.property(prozedur);
            if (!funktion.isCallable()) {
                ok = false;
                f = {QStringLiteral("Prozedur nicht gefunden: ") + prozedur, SkriptHost::ProzedurFehlt};
            } else {
                const QVariantList argumente = auftrag.value(2).toList();
                QJSValue liste = engine.newArray(uint(argumente.size()));
                for (int i = 0; i < argumente.size(); ++i) {
                    const QVariantMap text = argumente.at(i).toMap();
                    liste.setProperty(quint32(i), text.isEmpty() ? engine.toScriptValue(argumente.at(i))
                                                                 : textobjekt.call({werkstatt.call({engine.toScriptValue(
                                                                                        text.value(QStringLiteral("objekt")))}),
                                                                                    text.value(QStringLiteral("eigenschaft")).toString()}));
                }
                // aufruf calls with this undefined and catches whatever is thrown, so even throw
                // "x" arrives as {ok: false, fehler: "x"}.
                const QJSValue ergebnis = aufruf.call({funktion, liste});
                // A result that is itself an Error object counts as a failure too.
                if (ergebnis.isError() || !ergebnis.property(QStringLiteral("ok")).toBool()) {
                    ok = false;
                    f = SkriptHost::fehler_aus(ergebnis.isError() ? ergebnis : ergebnis.property(QStringLiteral("fehler")));
                }
            }
        }
        // Queued reactions run before "fertig" is sent, after a failure as well, so they fall
        // inside the host's time limit and their effects are done before the host goes on.
        auftraege_abarbeiten();
        // The host reads ok at index 1, the number at 2 and the description at 3. On success they
        // are the default 0 and an empty text.
        senden({QStringLiteral("fertig"), ok, f.nummer, f.beschreibung});
    }
    return 0;
}

// The body is serialised first so that its length can prefix it as a quint32 in QDataStream's
// big-endian order. A 300-byte body gives a 304-byte frame.
QByteArray rahmen(const QVariantList &nachricht)
{
    QByteArray inhalt;
    {
        // The stream lives only in this block; the size is read once it is done.
        QDataStream s(&inhalt, QIODevice::WriteOnly);
        s << nachricht;
    }
    QByteArray r;
    QDataStream s(&r, QIODevice::WriteOnly);
    s << quint32(inhalt.size());
    return r + inhalt;
}

// Takes exactly one frame off the front of puffer and leaves whatever follows. On false, puffer is
// untouched and the caller reads more.
bool auspacken(QByteArray &puffer, QVariantList *nachricht)
{
    if (puffer.size() < 4)
        return false;
    quint32 laenge = 0;
    QDataStream(puffer.left(4)) >> laenge;
    // The sum is done in 64 bits: with 32 bits, a length of 0xFFFFFFFF plus 4 would wrap to 3 and
    // pass the check.
    if (quint64(puffer.size()) < 4 + quint64(laenge))
        return false;
    QDataStream s(puffer.mid(4, laenge));
    s >> *nachricht;
    // Removed only after parsing, so a second frame already in the buffer stays for the next call.
    puffer.remove(0, 4 + qsizetype(laenge));
    return true;
}

}  // namespace skriptprozess

#include "skriptprozess.moc"
