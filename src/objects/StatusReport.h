#pragma once
// The objects' notices to the status display of the running level; there
// is none outside a played level, and then nothing is reported.

#include "game/StatusDisplay.h"

template <typename Value, typename Argument>
void Report(void (TStatusDisplay::*setter)(Value), Argument value) {
    if (status.current != nullptr) (status.current->*setter)(static_cast<Value>(value));
}
