/*
 * Makes one folder for the test program whose data folder links each entry of the build's data
 * folder except Zt.ini, which it writes anew.
 */
#include "GameRoot.h"

#include <filesystem>

#include "support/TestSupport.h"

namespace zttest {

const std::string& GameRoot() {
    static TempDir folder;
    // Static, so the folder is built on the first call only.
    static const std::string root = [] {
        const std::filesystem::path data = folder.path() / "data";
        std::filesystem::create_directory(data);
        for (const auto& entry : std::filesystem::directory_iterator(std::string(ZT_GAME_ROOT) + "/data")) {
            const auto name = entry.path().filename();
            // Skipping Zt.ini keeps a link from taking the name the written file needs.
            if (name != "Zt.ini") std::filesystem::create_symlink(entry.path(), data / name);
        }
        WriteFile(data / "Zt.ini", "[Zt]\nInstall=12\nQuality=0\n");
        return folder.path().string();
    }();
    return root;
}

}  // namespace zttest
