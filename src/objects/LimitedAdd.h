#pragma once
// The player's stocks (health, reserve, ammunition) grow and shrink within
// 0..limit.

#include <algorithm>
#include <cstdint>

// Adds to a value kept within 0..limit; a gain is refused (false, nothing
// changed) when the value is already at its limit.
inline bool AddWithinLimit(int16_t& value, int16_t limit, int32_t amount) {
    if (amount > 0 && value == limit) return false;
    value = static_cast<int16_t>(std::max(0, std::min<int32_t>(value + amount, limit)));
    return true;
}
