#pragma once
// The key scripts of `zt-headless play`: one command a line, "#" starts a
// comment. wait MS, down KEY, up KEY, press KEY, hold KEY MS, shot FILE.bmp,
// mouse DX DY (the mouse moved by DX counts to the right and DY down).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct ScriptCommand {
    enum Kind { Wait, Down, Up, Press, Shot, Mouse };

    explicit ScriptCommand(Kind kind, int key = 0, uint32_t ms = 0, std::string file = {})
        : kind(kind), key(key), ms(ms), file(std::move(file)) {}

    Kind kind;
    int key;           // virtual-key number
    uint32_t ms;       // for Wait
    std::string file;  // for Shot
    int32_t dx = 0;    // for Mouse
    int32_t dy = 0;
};

// The commands of the script text; false with `error` naming the line of
// an unknown command or key or a bad number. "hold KEY MS" becomes down,
// wait, up.
bool ParseScript(const std::string& text, std::vector<ScriptCommand>& commands, std::string& error);
