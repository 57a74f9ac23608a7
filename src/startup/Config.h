#pragma once
// The configuration start-up fills from the program's folder and its
// settings file; the rest of the game reads it.

#include <cstdint>
#include <optional>
#include <string>

struct Config {
    std::string programFolder;           // lower-cased, with its trailing separator
    std::string baseFolder = ".";        // "." until the folders are known
    std::string settingsPath;            // program folder + "data\Zt.ini", or the player's when installed
    std::string dataFolder;              // where the data is (see GameFolders.h)
    std::string userFolder;              // where the player's files go
    int32_t maxLevel = 0;
    int32_t maxDemo = 0;
    std::string cdDrive;                 // drive part of "CDPath" (none here)
    int32_t quality = 1;
    std::string libraryName = "Zt-1.dat";
    int32_t videoScale = 1;
    int32_t windowWidth = 320;
    int32_t windowHeight = 240;
    int16_t viewSize = 6;                // "Win"
    int32_t brightness = 4;              // "Brightness": the F11 level, 1 to 8
    std::optional<int32_t> videoOverride;  // a "Video" value that wins over the file's
    bool smooth = false;                 // "Smooth": frames drawn between the logic steps
    int32_t maxFps = 0;                  // "MaxFps": 0 at the display's refresh, else at most this
    std::optional<int32_t> fpsOverride;  // frames a second that win over both (0: smooth off)
    bool windowed = false;               // "Windowed": a window rather than the whole screen
    bool wholeMultiples = false;         // "Scale" 1: the picture by whole multiples only
    bool smoothFilter = false;           // "Filter" 1: smooth scaling
    bool mouse = true;                   // "Mouse": the mouse steers in a played level
    int32_t mouseSpeed = 10;             // "MouseSpeed"
    bool automap = true;                 // "Automap": the map command shows the map
    bool slotMenu = true;                // "SlotMenu": load game lists the saved games
    bool mapToggles = false;             // "MapMode" 1: each press of the map key shows or hides it
    bool mapHeadingUp = false;           // "MapHeadingUp": the map turns with the player
    bool hud = true;                     // "Hud": keys, lives, icons and the level's name beside the figures
    bool musicDisabled = false;
    int32_t mute = 0;
    int32_t debug = 0;
    std::string screenshotFolder;
    std::string testFolder;
    std::string errorFolder;
    std::string saveFolder;
    std::string screenshotPrefix;
    std::string testReportPath;
    std::string errorLogPath;
    std::string savePrefix;

    void reset() { *this = Config{}; }
};

extern Config config;
