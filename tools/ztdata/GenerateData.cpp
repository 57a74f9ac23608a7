/*
 * Runs the whole data build in a fixed order. A palette and a light table come first, then the
 * art, sounds, fonts and screens are added to one DataSet, which is built into the two libraries.
 * The levels, the demo levels and the settings are then written to the output folder, and the
 * music goes to its parent folder. Install extras are written only when an install folder is
 * given.
 */
#include "GenerateData.h"

#include <filesystem>

#include "AmmoArt.h"
#include "DataSet.h"
#include "DemoFiles.h"
#include "DoorArt.h"
#include "FileBytes.h"
#include "FontPages.h"
#include "GameMusic.h"
#include "GamePalette.h"
#include "Icon.h"
#include "LevelFiles.h"
#include "MonsterArt.h"
#include "MonsterSounds.h"
#include "ProjectileArt.h"
#include "Screens.h"
#include "Sounds.h"
#include "SettingsFile.h"
#include "Surfaces.h"
#include "ThingArt.h"
#include "WeaponArt.h"
#include "WeaponSounds.h"

namespace {

// The program's folder: the output folder is its "data" folder, so the
// game finds the music in OUTPUT/../music and the table in OUTPUT/../cd.dat.
std::string GameFolder(const DataFolders& folders) {
    // The ".." is resolved textually, without touching the disk; an output of "bin/data" gives
    // bin's path.
    return (std::filesystem::path(folders.output) / "..").lexically_normal().string();
}

}  // namespace

void GenerateData(const DataFolders& folders) {
    std::filesystem::create_directories(folders.output);
    DataSet data(folders.work);
    data.palette("GAMEP1", GamePalette());
    // The light table names the palette by the name it was just registered under.
    data.light("LIGHT1", "GAMEP1");
    AddSurfaces(data);
    AddDoorsAndPanels(data);
    AddThings(data);
    AddSounds(data);
    AddMonsters(data);
    AddMonsterSounds(data);
    AddWeapons(data);
    AddAmmunition(data);
    AddProjectiles(data);
    AddWeaponSounds(data);
    AddFonts(data);
    // The controls for the screens are parsed from the hand-written help text, read in full as
    // bytes.
    const Bytes help = ReadFileBytes(folders.sources + "/help.txt");
    AddScreens(data, ParseControls(std::string(help.begin(), help.end())));
    data.build(folders.output, Library0, Library1);

    const std::vector<LevelFile> levels = ReadLevels(folders.sources + "/levels");
    WriteLevels(levels, folders.output);
    // The number of demo levels written is returned so the settings file can record it.
    const int demos = WriteDemoLevels(levels, folders.output);
    WriteSettings(folders.output + "/Zt.ini", LevelCount(levels), demos);
    WriteMusic(GameFolder(folders));
    // With an empty install folder, neither the icons nor the extra settings copy are written.
    if (!folders.install.empty()) {
        WriteIcons(folders.install + "/icons");
        // This text is built from the same level and demo counts as the output folder's settings,
        // and it is written whether or not that file was kept.
        const std::string first = SettingsText(LevelCount(levels), demos);
        WriteFileBytes(folders.install + "/Zt.ini", Bytes(first.begin(), first.end()));
    }
}
