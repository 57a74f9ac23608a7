#include "PlayRoot.h"

#include <filesystem>

#include "main/headless/PlayScript.h"

namespace zttest {

namespace fs = std::filesystem;

PlayRoot::PlayRoot(const std::string& settings) {
    const fs::path data = dir_.path() / "data";
    fs::create_directory(data);
    for (const auto& entry : fs::directory_iterator(std::string(ZT_GAME_ROOT) + "/data"))
        if (entry.path().filename() != "Zt.ini") fs::create_symlink(entry.path(), data / entry.path().filename());
    WriteFile(data / "Zt.ini", "[Zt]\nInstall=12\nQuality=0\nWin=32\n" + settings);
}

void PlayRoot::level(const std::string& name, const std::string& text) const {
    const fs::path file = dir_.path() / "data" / (name + ".lv");
    fs::remove(file);
    WriteFile(file, text);
}

std::string PlayRoot::read(const std::string& relative) const { return ReadFile(dir_.path() / relative); }

bool PlayRoot::exists(const std::string& relative) const { return fs::exists(dir_.path() / relative); }

std::vector<std::string> PlayRoot::Result::with(const std::string& text) const {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) found.push_back(line);
    return found;
}

void PlayRoot::addResources(const std::vector<LibraryItem>& items) const {
    // The generated library's entries: count, 270-byte directory entries
    // (name, size, offset, ...), data.
    const std::string bytes = ReadFile(std::string(ZT_GAME_ROOT) + "/data/Zt.dat");
    const auto field = [&](size_t at) {
        uint32_t value = 0;
        for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
        return value;
    };
    std::vector<LibraryItem> all;
    for (uint32_t i = 0, count = field(0); i < count; ++i) {
        const size_t entry = 4 + 270 * size_t{i};
        const size_t size = field(entry + 256), offset = field(entry + 260);
        all.push_back({std::string(bytes.c_str() + entry), Bytes(bytes.begin() + offset, bytes.begin() + offset + size)});
    }
    all.insert(all.end(), items.begin(), items.end());
    const Bytes library = LibraryFileBytes(all);
    const fs::path file = dir_.path() / "data" / "Zt.dat";
    fs::remove(file);
    WriteFile(file, std::string(library.begin(), library.end()));
}

PlayRoot::Result PlayRoot::play(platform::HeadlessPlatform& machine, const std::string& script, int video) const {
    PlayOptions options;
    options.root = path();
    options.trace = true;
    options.video = video;
    std::string error;
    EXPECT_TRUE(ParseScript(script, options.script, error)) << error;
    Result result;
    result.code = PlayGame(machine, options, [&](const std::string& line) { result.lines.push_back(line); });
    return result;
}

std::string SmallLevel(const std::vector<std::string>& rows, const std::vector<std::string>& floors,
                       const std::string& objects) {
    std::string text =
        "[Game Ini]\nLevel Width = " + std::to_string(rows[0].size()) + "\nLevel Height = 4\nLevel Length = " +
        std::to_string(rows.size()) +
        "\nCell Side = 1024\nCell Height = 1024\nFloor Color = 0\nCeiling Color = 0\nMin Dis = 128\n"
        "MaxLenTrace = 64\nLightEdge = 1024\nLightStep = 320\n\n[Palette]\nPalette = GAMEP1\n\n[Light]\nLight = LIGHT1\n\n"
        "[Game Object]\nSound =\nSprite = FLOOR_FLAG 0\n"
        "a 0 16 8 0 0 1024 CEIL_BEAM FLOOR_FLAG STEP_STONE STEP_STONE\n"
        "Sprite = LIQ_SLIME 1024\n"
        "s 12 16 8 -128 0 1152 CEIL_BEAM LIQ_SLIME STEP_STONE STEP_FALL 0 -2400\n"
        "Sprite = FLOOR_FLAG 0\nFlic = WALL_STONE\nW 2 2 8 0 0\n"
        "Sound = SND_PICKUP\nSprite = ITEM_POTION 8\n+ 3 24 8 0 0 0 25 Healing draught\n"
        "Sound =\nFlic = EXIT_PORTAL\nSprite = TREASURE_COINS 8\n@ 3 2072 8 0 0 1000 0 The way out\n"
        "Sound = SND_DEATH\nSprite = PLAYER 8\n"
        "M 1 0 1 560 0 120 0 8 100 0 100 200 0 0 0 0 0 0 0 SND_DEATH SND_HURT 0 0 0\n" +
        objects + "\n[TMap]\n";
    for (const std::string& row : rows) text += row + "\n";
    text += "\n[MMap]\n";
    for (const std::string& row : rows) text += std::string(row.size(), '.') + "\n";
    text += "\n[FCMap]\n";
    for (const std::string& row : floors) text += row + "\n";
    return text + "\n";
}

long TraceField(const std::string& line, const std::string& name) {
    const size_t at = line.find(" " + name + "=");
    const size_t start = at == std::string::npos ? (line.rfind(name + "=", 0) == 0 ? 0 : std::string::npos) : at + 1;
    if (start == std::string::npos) return -99999;
    return std::stol(line.substr(start + name.size() + 1));
}

}  // namespace zttest
