#pragma once
// A program folder of a test's own for whole games: the generated library
// and levels linked in, a settings file and extra levels written by the
// test, and games played in it through the headless runner.

#include <functional>
#include <string>
#include <vector>

#include "main/headless/PlayRunner.h"
#include "resources/StoredResources.h"
#include "support/FixtureRoot.h"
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
    // lines and the exit code. `watch`, when given, is asked as each line is
    // printed and its text is added to the line: fields the trace does not
    // carry, read from the running game. `fps` frames are drawn a second
    // between the logic steps (0: none).
    struct Result {
        int code = 0;
        std::vector<std::string> lines;
        std::string end() const { return lines.empty() ? std::string() : lines.back(); }
        // The trace lines that contain `text`.
        std::vector<std::string> with(const std::string& text) const;
    };
    using Watch = std::function<std::string()>;
    Result play(platform::HeadlessPlatform& machine, const std::string& script, int video = 0,
                const Watch& watch = {}, int fps = 0) const;

private:
    TempDir dir_;
};

// The field `name=` of a trace line as a number.
long TraceField(const std::string& line, const std::string& name);
// The quoted field `name="..."` of a trace line, its escapes left as they
// are.
std::string QuotedField(const std::string& line, const std::string& name);

// Title, Enter for the menu, Enter for a new game.
constexpr const char* NewGame = "wait 300\npress Return\nwait 300\npress Return\n";
// Title, menu, then new game with Shift held: a recording of the next demo.
// The menu and the level start wait for the keys to come up.
constexpr const char* StartRecording = "wait 300\npress Return\nwait 300\ndown Shift\npress Return\nwait 4000\nup Shift\nwait 300\n";
// The level's opening frames and its attempt prompt answered.
constexpr const char* PastAttempt = "wait 600\npress Return\nwait 100\n";

// Corridor: the exit two cells ahead of the player.
const std::string ExitAhead = LevelText({"WWWWW", "WW@WW", "WW WW", "WWMWW", "WWWWW"},
                                         {"aaaaa", "aaaaa", "aaaaa", "aaaaa", "aaaaa"});
// A deadly slime right ahead of the player.
const std::string DeadlySlime = LevelText({"WWWWW", "WW WW", "WW WW", "WWMWW", "WWWWW"},
                                           {"aaaaa", "aasaa", "aasaa", "aaaaa", "aaaaa"});

}  // namespace zttest
