#include "startup/SettingKeys.h"

#include <algorithm>

#include "platform/Profile.h"

int32_t ReadSetting(const SettingKey& key, const std::string& path) {
    return std::clamp(platform::GetProfileInt("Zt", key.name, key.defaultValue, path), key.lowest, key.highest);
}
