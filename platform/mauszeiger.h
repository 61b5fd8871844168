#pragma once

// The application's mouse pointer as one value, not a stack: code that shows the
// hourglass and code that restores the normal pointer may nest freely.
namespace mauszeiger {
void sanduhr();
void normal();
bool ist_sanduhr();
}  // namespace mauszeiger
