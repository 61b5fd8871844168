#pragma once

class QWidget;

namespace vordergrund {

// Keeps a top-level window above all others or not; place, size and visibility stay.
void halten(QWidget *fenster, bool oben);

}  // namespace vordergrund
