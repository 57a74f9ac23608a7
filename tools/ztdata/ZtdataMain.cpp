// ztdata: makes the default game data.
//   ztdata SOURCES OUTPUT WORK [INSTALL]
// SOURCES is the project's data folder (level files), OUTPUT the data
// folder beside the built game, WORK a folder for the intermediate files,
// INSTALL a folder for what only an install needs: the desktop icon
// (INSTALL/icons/hicolor/NxN/apps/zt.png) and a fresh first settings file.
// The music goes beside OUTPUT, into the program's folder: OUTPUT/../music
// holds the tracks and OUTPUT/../cd.dat says which screen plays which.

#include <iostream>

#include "GenerateData.h"
#include "ToolError.h"
#include "startup/Messages.h"

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::cerr << "usage: ztdata SOURCES OUTPUT WORK [INSTALL]\n";
        return 2;
    }
    try {
        GenerateData({argv[1], argv[2], argv[3], argc == 5 ? argv[4] : ""});
    } catch (const ToolError& error) {
        std::cerr << "ztdata: " << error.text << "\n";
        return 1;
    } catch (const GameError& error) {
        std::cerr << "ztdata:" << error.text << "\n";
        return 1;
    }
    return 0;
}
