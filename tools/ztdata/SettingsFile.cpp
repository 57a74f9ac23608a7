#include "SettingsFile.h"

#include <filesystem>

#include "FileBytes.h"
#include "ToolError.h"
#include "platform/Profile.h"

std::string SettingsText(int maxLevel, int maxDemo) {
    return "[Zt]\nInstall=12\nVideo=3\nQuality=0\nWin=32\nMaxLevel=" + std::to_string(maxLevel) +
           "\nMaxDemo=" + std::to_string(maxDemo) + "\nVolumeMusic=100\nSmooth=1\nMaxFps=0\n";
}

void WriteSettings(const std::string& path, int maxLevel, int maxDemo) {
    if (!std::filesystem::exists(path)) {
        const std::string text = SettingsText(maxLevel, maxDemo);
        WriteFileBytes(path, Bytes(text.begin(), text.end()));
        return;
    }
    // Through the same settings-file layer the game reads with, so the
    // game finds the counts wherever the player's file keeps them.
    if (!platform::WriteProfileString("Zt", "MaxLevel", std::to_string(maxLevel), path) ||
        !platform::WriteProfileString("Zt", "MaxDemo", std::to_string(maxDemo), path))
        Fail("cannot write " + path);
}
