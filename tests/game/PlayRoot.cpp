/*
 * Gives a test its own game folder and plays scripted games in it. The constructor links in the
 * generated data, then writes Zt.ini with fixed lines followed by the test's settings. `level` and
 * `addResources` add to that folder before a game is played. `play` parses the script, runs the
 * headless game with tracing and keeps each printed line. `TraceField` and `QuotedField` read
 * fields back from those lines.
 */
#include "PlayRoot.h"

#include <filesystem>

#include "main/headless/PlayScript.h"
#include "support/FixtureRoot.h"

namespace zttest {

namespace fs = std::filesystem;

PlayRoot::PlayRoot(const std::string& settings) {
    LinkGeneratedData(dir_.path(), ZT_GAME_ROOT);
    WriteFile(dir_.path() / "data" / "Zt.ini", "[Zt]\nInstall=12\nQuality=0\nWin=32\n" + settings);
}

void PlayRoot::level(const std::string& name, const std::string& text) const {
    const fs::path file = dir_.path() / "data" / (name + ".lv");
    // The file is removed first, so the new level replaces any file of that name already in the
    // folder.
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
    WriteLibraryWith(dir_.path(), ZT_GAME_ROOT, items);
}

PlayRoot::Result PlayRoot::play(platform::HeadlessPlatform& machine, const std::string& script, int video,
                                const Watch& watch, int fps) const {
    PlayOptions options;
    options.root = path();
    options.trace = true;
    options.video = video;
    options.fps = fps;
    std::string error;
    // A parse error fails the test with its message, but the game is still played.
    EXPECT_TRUE(ParseScript(script, options.script, error)) << error;
    Result result;
    result.code = PlayGame(machine, options,
                           [&](const std::string& line) { result.lines.push_back(watch ? line + watch() : line); });
    return result;
}

long TraceField(const std::string& line, const std::string& name) {
    const size_t at = line.find(" " + name + "=");
    // A field counts after a space or at the very start. In "step=5 level=2", "step" starts at 0
    // and "level" at 7; stol reads 2.
    const size_t start = at == std::string::npos ? (line.rfind(name + "=", 0) == 0 ? 0 : std::string::npos) : at + 1;
    // An absent field reads as -99999.
    if (start == std::string::npos) return -99999;
    return std::stol(line.substr(start + name.size() + 1));
}

std::string QuotedField(const std::string& line, const std::string& name) {
    const std::string opening = " " + name + "=\"";
    const size_t start = line.find(opening);
    if (start == std::string::npos) return "?";
    std::string text;
    // Reading stops at the first quote not escaped. A backslash and the character after it are
    // both kept, so the text a\"b comes back unchanged.
    for (size_t at = start + opening.size(); at < line.size() && line[at] != '"'; ++at) {
        if (line[at] == '\\' && at + 1 < line.size()) text += line[at++];
        text += line[at];
    }
    return text;
}

}  // namespace zttest
