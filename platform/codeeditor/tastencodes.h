#pragma once
#include <QString>

class QKeyEvent;

// One number per key, whatever the keyboard layout writes with it (65 = A, 48 = 0,
// 13 = Enter, 112 = F1 …), so that the windows' key handlers and the hot keys compare keys,
// not characters; the code-editor control's key events hand them on.
namespace tastencodes {

int tastencode(const QKeyEvent *event);

// The text written on a key ("A", "1", "F5"), as hot keys name it; "" for other keys.
QString tastentext(int code);

}  // namespace tastencodes
