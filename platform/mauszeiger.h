#pragma once

// The application's mouse pointer as one value, not a stack: code that shows the
// hourglass and code that restores the normal pointer may nest freely.
namespace mauszeiger {
void sanduhr();
void normal();
bool ist_sanduhr();

// While it lives, the normal pointer: a message box or dialog shown during long work is
// not covered by the hourglass, which comes back afterwards if it was up.
class Pause {
public:
    Pause() : m_sanduhr(ist_sanduhr()) { normal(); }
    ~Pause()
    {
        if (m_sanduhr)
            sanduhr();
    }
    Pause(const Pause &) = delete;
    Pause &operator=(const Pause &) = delete;

private:
    bool m_sanduhr;
};
}  // namespace mauszeiger
