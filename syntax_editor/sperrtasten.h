#pragma once

// The states of the three lock keys for the status bar. Only an X11 display tells them;
// elsewhere they stay unknown and the panels show them switched off.
namespace sperrtasten {

struct Zustand {
    bool bekannt = false;
    bool caps = false;
    bool scroll = false;
    bool num = false;
};

Zustand lesen();

}  // namespace sperrtasten
