// zt-make-arena FOLDER GENERATED: turns a program folder whose data links
// the generated data (GENERATED/data) into one whose first level is a
// small arena with an imp that faces away from the player and the
// crossbow one cell ahead of the player; the library gains their pictures.

#include <cstdio>
#include <filesystem>

#include "support/FixtureRoot.h"
#include "support/TestSupport.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zt-make-arena FOLDER GENERATED\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    zttest::WriteLibraryWith(folder, argv[2], zttest::ArenaArt());
    const std::filesystem::path level = folder / "data" / "LEVEL1.lv";
    std::filesystem::remove(level);
    zttest::WriteFile(level, zttest::LevelText({"WWWWWWW", "W     W", "W  m  W", "W     W", "W     W", "W  g  W", "W  M  W",
                                                "WWWWWWW"},
                                               {"aaaaaaa", "aaaaaaa", "aaaaaaa", "aaaaaaa", "aaaaaaa", "aaaaaaa",
                                                "aaaaaaa", "aaaaaaa"},
                                               std::string(zttest::WeaponRecords) + zttest::ArenaRecords));
    return 0;
}
