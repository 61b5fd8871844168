#pragma once
#include <QByteArray>
#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Ends the test program with a message when the work it watches has not come back within
// its time: a fault that would hold the program for good fails the test instead.
class Totmann {
public:
    Totmann(const QByteArray &was, int ms)
        : m_faden([this, was, ms] {
              std::unique_lock<std::mutex> sperre(m_mutex);
              if (!m_bedingung.wait_for(sperre, std::chrono::milliseconds(ms), [this] { return m_fertig; }))
                  qFatal("%s kam nach %d ms nicht zurück", was.constData(), ms);
          })
    {
    }
    ~Totmann()
    {
        {
            std::lock_guard<std::mutex> sperre(m_mutex);
            m_fertig = true;
        }
        m_bedingung.notify_all();
        m_faden.join();
    }
    Totmann(const Totmann &) = delete;
    Totmann &operator=(const Totmann &) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_bedingung;
    bool m_fertig = false;
    std::thread m_faden;  // last: starts once the members above exist
};
