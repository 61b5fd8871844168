#pragma once
#include <functional>

class QAbstractItemView;

// The click and double click of a list as a form sees them: anywhere in the list, on a row
// or beside the rows, after the press has selected what it hit. Either may be empty.
void listenklicks(QAbstractItemView *liste, std::function<void()> klick, std::function<void()> doppelklick);
