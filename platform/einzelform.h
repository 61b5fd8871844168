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
