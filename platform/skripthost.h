#pragma once
#include <QJSValue>
#include <QList>
#include <QPointer>
#include <QString>
#include <memory>

class QJSEngine;
class QObject;

// The script host: JavaScript over QJSEngine with the four operations the forms use
// (Reset, AddObject, AddCode, Run). JavaScript knows no error numbers; a fixed table gives
// each kind of error its number, and a script may throw its own (README, "Scripting").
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

    // A fresh engine: earlier code, objects and a kept preparation error are gone.
    void Reset();
    // Makes the object known to scripts under the name; with `global`, its properties and
    // invokable methods are usable without the name as well. The object stays the caller's.
    void AddObject(const QString &name, QObject *objekt, bool global);
    // Runs the code at top level (its functions become procedures). False on an error,
    // which is kept: a later Run that cannot start reports it.
    bool AddCode(const QString &code);
    // Calls the procedure with the arguments. False with *fehler set when the procedure
    // is missing, when an earlier AddCode failed, or when the call throws or runs past the
    // time limit. A preparation or run stopped at the limit takes the engine with it (and
    // the memory the script took): until Reset, every Run reports that stop.
    bool Run(const QString &prozedur, const QJSValueList &argumente, Fehler *fehler = nullptr);

    // An object whose default value is the named property of `quelle`: it reads as that
    // text (in joins, comparisons, String()) and its `text` and `Text` read and write it.
    QJSValue Textobjekt(QObject *quelle, const char *eigenschaft);

    // Time a preparation or run may take before it is interrupted (10 s; tests set less).
    void setze_zeitlimit(int ms) { m_zeitlimit = ms; }
    int zeitlimit() const { return m_zeitlimit; }

    // The number and description of a value that a script threw; what the script wrote is
    // cut to a readable length.
    static Fehler fehler_aus(const QJSValue &geworfen);

private:
    QJSEngine *engine();
    QJSValue hilfsfunktion(const char *name, const char *quelle);
    Fehler zeitfehler() const;
    void engine_verwerfen();
    void gestoppt();

    std::unique_ptr<QJSEngine> m_engine;
    QJSValue m_aufruf;  // helpers of the current engine, made on first use
    QJSValue m_global_machen;
    QJSValue m_textobjekt;
    bool m_vorbereitung_fehlgeschlagen = false;
    Fehler m_vorbereitungsfehler;
    int m_zeitlimit = 10000;
    int m_laeufe = 0;  // preparations and runs under way (a script may start another)
};
