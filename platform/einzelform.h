#pragma once
#include <QCoreApplication>
#include <QPointer>

// A form that exists once: the first access creates it, stores the pointer and only then
// runs its Form_Load (which may reach the accessor again). Unloading deletes it and clears
// the pointer, so that the next access loads it anew.
template <class T>
class Einzelform {
public:
    T *holen()
    {
        if (!m_form) {
            T *neu = new T;
            m_form = neu;
            neu->Form_Load();
        }
        return m_form.data();
    }
    T *falls_geladen() const { return m_form.data(); }
    void entladen()
    {
        if (T *alt = m_form.data()) {
            m_form = nullptr;
            alt->hide();
            alt->deleteLater();
        }
    }

private:
    QPointer<T> m_form;
};

// Defines the accessor of a form that exists once, name(), and name_geladen() (the form if
// it is loaded, never creating it) and name_entladen().
#define KORVANE_EINZELFORM(Klasse, name)          \
    namespace {                                   \
    Einzelform<Klasse> &name##_einzelform()       \
    {                                             \
        static Einzelform<Klasse> f;              \
        return f;                                 \
    }                                             \
    }                                             \
    Klasse *name()                                \
    {                                             \
        return name##_einzelform().holen();       \
    }                                             \
    Klasse *name##_geladen()                      \
    {                                             \
        return name##_einzelform().falls_geladen(); \
    }                                             \
    void name##_entladen()                        \
    {                                             \
        name##_einzelform().entladen();           \
    }
