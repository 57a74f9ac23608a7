#pragma once
// Program folders for whole-game tests: the generated game data linked in,
// the library rebuilt with pictures a test adds, and a small arena level
// with a monster, its key, a blue door and a trigger floor that releases
// two more.

#include <filesystem>
#include <string>
#include <vector>

#include "resources/StoredResources.h"

namespace zttest {

// Links the libraries of GENERATED/data into FOLDER/data and copies the
// other files but Zt.ini.
void LinkGeneratedData(const std::filesystem::path& folder, const std::string& generated);

// FOLDER/data/Zt.dat becomes GENERATED/data/Zt.dat with `items` added.
void WriteLibraryWith(const std::filesystem::path& folder, const std::string& generated,
                      const std::vector<LibraryItem>& items);

// The imp's pictures: eight views of two walking frames, eight views of
// two attack frames, four death frames; its fireball and a key picture.
std::vector<LibraryItem> MonsterArt();

// The crossbow's pictures (lying, in hand, its bolt flying and hitting).
std::vector<LibraryItem> WeaponArt();

// A level file's text: the header, the generated pictures' floors "a"
// (plain) and "s" (a deadly slime), walls "W", the healing draught "+",
// the exit "@" and the player "M", then `objects` (more record lines),
// then `rows` as the thing map and `floors` as the floor map.
std::string LevelText(const std::vector<std::string>& rows, const std::vector<std::string>& floors,
                      const std::string& objects = "");

// The imp's and the crossbow's pictures together, as the arena needs them.
std::vector<LibraryItem> ArenaArt();

// A room of the arena's things: the imp "m" at the far end behind the blue
// door "U", the crossbow "g" between the door and the player "M".
std::string DoorAndImpLevel();

// Record lines of the crossbow "g" (slot 1), its bolt "1" and bolts "=".
extern const char* const WeaponRecords;

// Record lines of the arena: the imp "m" that drops the blue key "k", the
// dormant imp "d", the trigger floor "t" that releases every "d", the
// blue door "U" and the imps' fireball "f" (needs MonsterArt).
extern const char* const ArenaRecords;

}  // namespace zttest
