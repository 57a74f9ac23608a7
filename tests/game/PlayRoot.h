#pragma once
// A program folder of a test's own for whole games: the generated library
// and levels linked in, a settings file and extra levels written by the
// test, and games played in it through the headless runner.

#include <string>
#include <vector>

#include "main/headless/PlayRunner.h"
#include "resources/StoredResources.h"
#include "support/TestSupport.h"

namespace zttest {

class PlayRoot {
public:
    // The generated data and a settings file: installed, the given extra
    // lines (for example "MaxLevel=2").
    explicit PlayRoot(const std::string& settings = "");

    std::string path() const { return dir_.path().string(); }
    // Writes data/NAME.lv.
    void level(const std::string& name, const std::string& text) const;
    // The library becomes the generated one with these entries added.
    void addResources(const std::vector<LibraryItem>& items) const;
    std::string read(const std::string& relative) const;
    bool exists(const std::string& relative) const;

    // Plays the script (the runner's syntax) with tracing; the printed
    // lines and the exit code.
    struct Result {
        int code = 0;
        std::vector<std::string> lines;
        std::string end() const { return lines.empty() ? std::string() : lines.back(); }
        // The trace lines that contain `text`.
        std::vector<std::string> with(const std::string& text) const;
    };
    Result play(platform::HeadlessPlatform& machine, const std::string& script, int video = 0) const;

private:
    TempDir dir_;
};

// A small level of the generated pictures: `rows` is the thing map (W wall,
// M the player, @ the exit, + a healing draught), `floors` the floor map (a
// plain floor, s a deadly slime), both the same size; `objects` are more
// record lines.
std::string SmallLevel(const std::vector<std::string>& rows, const std::vector<std::string>& floors,
                       const std::string& objects = "");

// The field `name=` of a trace line as a number.
long TraceField(const std::string& line, const std::string& name);

}  // namespace zttest
