/*
 * Turns a Qt key event into a numeric key code, and turns digit, letter and function-key codes
 * back into a label; the two functions share no state, and tastentext reads only the ranges
 * tastencode gives for those keys.
 */
#include "platform/codeeditor/tastencodes.h"

#include <QKeyEvent>

namespace tastencodes {

int tastencode(const QKeyEvent *event)
{
    const int k = event->key();
    // The keypad flag moves digits and some operators into a second range: keypad 7 gives 96 + 7 =
    // 103, while the top-row 7 gives 48 + 7 = 55.
    const bool ziffernblock = event->modifiers() & Qt::KeypadModifier;
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return ziffernblock ? 96 + (k - Qt::Key_0) : 48 + (k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 65 + (k - Qt::Key_A);
    // F1 to F24 run on from 112, so F12 gives 123.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Asterisk: return ziffernblock ? 106 : 187;
    case Qt::Key_Plus: return ziffernblock ? 107 : 187;
    case Qt::Key_Minus: return ziffernblock ? 109 : 189;
    case Qt::Key_Period: return ziffernblock ? 110 : 190;
    case Qt::Key_Slash: return ziffernblock ? 111 : 191;
    case Qt::Key_Comma: return 188;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Less:
    case Qt::Key_Greater: return 226;
    // Any key not listed gives 0.
    default: return 0;
    }
}

QString tastentext(int code)
{
    if ((code >= 48 && code <= 57) || (code >= 65 && code <= 90))
        return QString(QChar(code));
    // Keypad codes 96 to 105 show as plain digits, so 103 reads "7" just as 55 does.
    if (code >= 96 && code <= 105)
        return QString(QChar('0' + code - 96));
    // Code 123 gives "F12"; any other unlisted code gives an empty string.
    if (code >= 112 && code <= 135)
        return QStringLiteral("F%1").arg(code - 111);
    return QString();
}

}  // namespace tastencodes
