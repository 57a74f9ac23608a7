#pragma once
// What the objects report to the status display of the running level: the
// player's counters, keys, treasure and weapon slot, and the message line.
// The display the game shows installs itself as the objects' report; there
// is none outside a played level, and then nothing is reported.

#include <cstdint>

#include "objects/ObjectsState.h"

class StatusReport {
public:
    virtual ~StatusReport() = default;

    virtual void setMessage(const char* text) = 0;
    virtual void setHealth(int16_t value) = 0;
    virtual void setAmmunition(int16_t value) = 0;
    virtual void setMaximumHealth(int16_t value) = 0;
    virtual void setMaximumReserve(int16_t value) = 0;
    virtual void setKeys(int16_t value) = 0;
    virtual void setTreasure(int16_t value) = 0;
    virtual void setWeaponSlot(int16_t value) = 0;
};

template <typename Value, typename Argument>
void Report(void (StatusReport::*setter)(Value), Argument value) {
    if (objects.statusReport != nullptr) (objects.statusReport->*setter)(static_cast<Value>(value));
}
