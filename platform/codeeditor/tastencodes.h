#pragma once
#include <QString>

class QKeyEvent;

// Key codes as the forms toolkit numbers keys (65 = A, 48 = 0, 13 = Enter, 112 = F1 …),
// which the code-editor control's key events hand on.
namespace tastencodes {

int tastencode(const QKeyEvent *event);

// The text written on a key ("A", "1", "F5"), as hot keys name it; "" for other keys.
QString tastentext(int code);

}  // namespace tastencodes
