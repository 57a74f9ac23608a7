/*
 * Reads a [Zt] integer, defaulting per row, clamped to its range.
 */
#include "startup/SettingKeys.h"

#include <algorithm>


int32_t ReadSetting(const SettingKey& key, const platform::ProfileSnapshot& settings) {
    return std::clamp(settings.getInt("Zt", key.name, key.defaultValue), key.lowest, key.highest);
}
