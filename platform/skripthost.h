#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <memory>

class QJSValue;
class QObject;
class QProcess;

// The script host: JavaScript over QJSEngine with the four operations the forms use
// (Reset, AddObject, AddCode, Run). JavaScript knows no error numbers; a fixed table gives
// each kind of error its number, and a script may throw its own (README, "Scripting").
// Scripts run in a process of their own (platform/skriptprozess), one for each run: it
// starts with the preparation and ends with the run, or when a script passes its time
// limit, and with the program. The objects made known to scripts stay here, and the host
// does for the script what it asks of them.
class SkriptHost {
public:
    // An error of a preparation or a run: what happened and its number.
    struct Fehler {
        QString beschreibung;
        int nummer = 0;
    };

    // The numbers of the table.
    enum Nummer : int {
        Argument = 5,             // RangeError, URIError, EvalError
        Typ = 13,                 // TypeError
        ProzedurFehlt = 35,       // the procedure to run does not exist
        DateiFehlt = 53,          // the script file is missing or unreadable
        ObjektFehlt = 424,        // no editor window to run against
        Verweis = 500,            // ReferenceError (a name that is not defined)
        Sonstiger = 1000,         // Error and other thrown values without a number
        Zeitueberschreitung = 1001,  // stopped after the time limit
        Syntax = 1002,            // SyntaxError
    };

    SkriptHost();
    ~SkriptHost();
    SkriptHost(const SkriptHost &) = delete;
    SkriptHost &operator=(const SkriptHost &) = delete;

    // A fresh process: earlier code, objects and a kept preparation error are gone.
    void Reset();
    // Makes the object known to scripts under the name; with `global`, its properties and
    // public methods are usable without the name as well. The object stays the caller's;
    // scripts reach its own properties (texts, numbers, truth values and objects, which
    // become known in turn) and its public methods without arguments.
    void AddObject(const QString &name, QObject *objekt, bool global);
    // Runs the code at top level (its functions become procedures). False on an error,
    // which is kept: a later Run that cannot start reports it.
    bool AddCode(const QString &code);
    // Calls the procedure with the arguments (texts, numbers, Textobjekt values). False with
    // *fehler set when the procedure is missing, when an earlier AddCode failed, or when the
    // call throws or runs past the time limit. The limit covers all a preparation or run
    // causes: the work it queued (promise reactions) runs before it returns, and the
    // description of its error is made within it; what the host does for the script
    // (reading, writing, calling its objects) does not count, but each request's and
    // answer's passage through the pipe does (a fraction of a millisecond, which tens of
    // thousands of quick requests add up to the limit). The run ends the process,
    // and with it the code, the objects and all the script took: the next run is prepared
    // anew. A preparation or run stopped at the limit ends the process as well: until
    // Reset, every Run reports that stop.
    bool Run(const QString &prozedur, const QVariantList &argumente, Fehler *fehler = nullptr);

    // An argument whose default value is the named property of `quelle`: it reads as that
    // text (in joins, comparisons, String()) and its `text` and `Text` read and write it.
    QVariant Textobjekt(QObject *quelle, const char *eigenschaft);

    // Time a preparation or run may take before it is stopped (10 s; tests set less).
    void setze_zeitlimit(int ms) { m_zeitlimit = ms; }
    int zeitlimit() const { return m_zeitlimit; }

    // The number and description of a value that a script threw; what the script wrote is
    // cut to a readable length. It may run script code (getters, toString): the script
    // process makes it, within the time limit.
    static Fehler fehler_aus(const QJSValue &geworfen);

private:
    bool prozess();
    void prozess_beenden();
    void fehlgeschlagen(const Fehler &f);
    // Sends the order and does what the script asks until it is done; false with *fehler.
    bool auftrag(const QVariantList &auftrag, Fehler *fehler);
    QVariant beantworten(const QVariantList &frage);
    // Makes the object known by number; what the process makes its stand-in from.
    QVariant beschreibung(QObject *objekt, const char *nur = nullptr);
    Fehler zeitfehler() const;

    std::unique_ptr<QProcess> m_prozess;
    QByteArray m_eingang;              // what the process sent that is not yet read
    QList<QPointer<QObject>> m_objekte;  // the objects the script reaches, by number
    bool m_vorbereitung_fehlgeschlagen = false;
    Fehler m_vorbereitungsfehler;
    int m_zeitlimit = 10000;
};
