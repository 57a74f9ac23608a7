#include "SettingsFile.h"

#include <filesystem>

#include "FileBytes.h"

std::string SettingsText(int maxLevel, int maxDemo) {
    return "[Zt]\nInstall=12\nVideo=3\nQuality=0\nWin=32\nMaxLevel=" + std::to_string(maxLevel) +
           "\nMaxDemo=" + std::to_string(maxDemo) + "\nVolumeMusic=100\n";
}

bool WriteSettingsIfMissing(const std::string& path, int maxLevel, int maxDemo) {
    if (std::filesystem::exists(path)) return false;
    const std::string text = SettingsText(maxLevel, maxDemo);
    WriteFileBytes(path, Bytes(text.begin(), text.end()));
    return true;
}
