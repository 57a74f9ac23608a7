// The crowd benchmark: the largest map a level may have (66 x 66 cells),
// a ghoul in every cell but the player's, ghouls on the map's border facing
// out of it, and the logic stepped with nobody moving: the time of a step
// and its frame (mean and worst): idle monsters look for the player when
// the view shows them, as in play. The level is written beside links to the game's files,
// in a folder of its own that is removed at the end.
//
//   bench_crowd [ROOT]
// ROOT defaults to the build's bin folder.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/LinkedFolder.h"
#include "main/headless/HeadlessGame.h"
#include "objects/ActionList.h"
#include "objects/GameObject.h"
#include "platform/headless/HeadlessPlatform.h"
#include "startup/Messages.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Side = 66;
constexpr int Steps = 50;

// LEVEL1's head and objects, with the map size replaced.
std::string ObjectsOf(const fs::path& level) {
    std::ifstream in(level);
    std::ostringstream head;
    for (std::string line; std::getline(in, line) && line != "[TMap]";) {
        if (line.rfind("Level Width", 0) == 0) line = "Level Width = " + std::to_string(Side);
        if (line.rfind("Level Length", 0) == 0) line = "Level Length = " + std::to_string(Side);
        head << line << '\n';
    }
    return head.str();
}

// Ghouls facing north, east and south in turn (the level's G, Q and O),
// those on the border facing out of the map; the player in the middle.
char GhoulAt(int column, int row) {
    if (row == 0) return 'G';
    if (row == Side - 1) return 'O';
    if (column == Side - 1) return 'Q';
    return "GQO"[(column + row) % 3];
}

std::string CrowdLevel(const fs::path& level) {
    std::ostringstream text;
    text << ObjectsOf(level) << "[TMap]\n";
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column)
            text << (row == Side / 2 && column == Side / 2 ? 'M' : GhoulAt(column, row));
        text << '\n';
    }
    text << "[MMap]\n";
    for (int row = 0; row < Side; ++row) text << std::string(Side, '.') << '\n';
    text << "[FCMap]\n";
    for (int row = 0; row < Side; ++row) text << std::string(Side, 'a') << '\n';
    return text.str();
}

// A program folder linking ROOT's data, with the crowd level in it.
fs::path CrowdRoot(const fs::path& root) {
    const fs::path folder = bench::LinkedFolder(root, "zt-crowd");
    for (const char* name : {"CROWD.lv", "CROWD-1.lv"})
        std::ofstream(folder / "data" / name) << CrowdLevel(root / "data" / "LEVEL1.lv");
    return folder;
}

void Measure() {
    LevelView view("CROWD", 640, 480, false, 32);
    std::vector<double> times;
    for (int i = 0; i < Steps; ++i) {
        const auto t0 = Clock::now();
        step();
        view.drawFrame(view.world().player->placement);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    double sum = 0;
    for (const double t : times) sum += t;
    std::printf("crowd %dx%d  steps %d  step and frame: mean %.3f ms  worst %.3f ms\n", Side, Side, Steps, sum / Steps,
                *std::max_element(times.begin(), times.end()));
}

}  // namespace

int main(int argc, char** argv) {
    platform::Install(std::make_unique<platform::HeadlessPlatform>());
    const fs::path folder = CrowdRoot(argc > 1 ? argv[1] : ZT_GAME_ROOT);
    int status = 0;
    try {
        ConfigureFor(folder.string());
        Measure();
    } catch (const GameError& error) {
        std::fprintf(stderr, "%s\n", Trimmed(error.text).c_str());
        status = 1;
    }
    fs::remove_all(folder);
    platform::Install(nullptr);
    return status;
}
