#pragma once
#include <QMetaObject>
#include <QObject>

#include <functional>
#include <utility>

// Work that many calls of one turn of the event loop ask for, done once when the turn's
// work is done. A command makes thousands of changes on one line (a replace-all, an undo,
// a macro, a script's insertions); work that runs along the line at each of them would
// cost the whole line every time.
class Rundenende {
public:
    // The work runs on the owner's thread and is dropped with the owner.
    Rundenende(QObject *besitzer, std::function<void()> arbeit)
        : m_besitzer(besitzer), m_arbeit(std::move(arbeit))
    {
    }

    void planen()
    {
        if (m_geplant)
            return;
        m_geplant = true;
        QMetaObject::invokeMethod(
            m_besitzer,
            [this] {
                m_geplant = false;
                m_arbeit();
            },
            Qt::QueuedConnection);
    }

private:
    QObject *m_besitzer;
    std::function<void()> m_arbeit;
    bool m_geplant = false;
};
