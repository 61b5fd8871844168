#pragma once
// What every fuzz target needs: an application object without a display, a fresh program
// folder, and a dialog service that answers without showing anything. Made once per process.
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <cstdlib>
#include <cstdio>

#include "testumgebung.h"

namespace fuzzumgebung {

inline testumgebung::Programmordner &ordner()
{
    static testumgebung::Programmordner *o = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz";
        static char *argv[] = {name, nullptr};
        testumgebung::vor_der_anwendung();
        new QApplication(argc, argv);
        return new testumgebung::Programmordner(false);
    }();
    return *o;
}

inline testumgebung::SkriptDialoge &dialoge()
{
    ordner();
    static auto *d = new testumgebung::SkriptDialoge;
    d->leeren();
    return *d;
}

inline QByteArray bytes(const uint8_t *daten, size_t groesse)
{
    return QByteArray(reinterpret_cast<const char *>(daten), qsizetype(groesse));
}

// A broken promise of the code under test: report it the way libFuzzer reports a crash.
#define FUZZ_PRUEFEN(bedingung)                                                         \
    do {                                                                                \
        if (!(bedingung)) {                                                             \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #bedingung); \
            std::abort();                                                               \
        }                                                                               \
    } while (0)

}  // namespace fuzzumgebung
