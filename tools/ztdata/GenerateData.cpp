#include "GenerateData.h"

#include <filesystem>

#include "AmmoArt.h"
#include "DataSet.h"
#include "DemoFiles.h"
#include "DoorArt.h"
#include "FileBytes.h"
#include "FontPages.h"
#include "GamePalette.h"
#include "LevelFiles.h"
#include "ProjectileArt.h"
#include "Screens.h"
#include "Sounds.h"
#include "SettingsFile.h"
#include "Surfaces.h"
#include "ThingArt.h"
#include "WeaponArt.h"
#include "WeaponSounds.h"

void GenerateData(const DataFolders& folders) {
    std::filesystem::create_directories(folders.output);
    DataSet data(folders.work);
    data.palette("GAMEP1", GamePalette());
    data.light("LIGHT1", "GAMEP1");
    AddSurfaces(data);
    AddDoorsAndPanels(data);
    AddThings(data);
    AddSounds(data);
    AddWeapons(data);
    AddAmmunition(data);
    AddProjectiles(data);
    AddWeaponSounds(data);
    AddFonts(data);
    const Bytes help = ReadFileBytes(folders.sources + "/help.txt");
    AddScreens(data, ParseControls(std::string(help.begin(), help.end())));
    data.build(folders.output, Library0, Library1);

    const std::vector<LevelFile> levels = ReadLevels(folders.sources + "/levels");
    WriteLevels(levels, folders.output);
    const int demos = WriteDemos(levels, folders.output);
    WriteSettingsIfMissing(folders.output + "/Zt.ini", LevelCount(levels), demos);
}
