/*
 * Turns key-script text into a flat list of commands. ParseScript strips comments and splits each
 * line on whitespace. ParseLine then matches the words against the verbs and their word counts,
 * checks numbers and key names, and appends one command, or three for hold. The first line that
 * matches nothing stops parsing with an error naming that line.
 */
#include "main/headless/PlayScript.h"

#include <charconv>
#include <sstream>

#include "platform/KeyNames.h"

namespace {

// The whole text must be one number in the type's range: for uint32_t both "-5" and "+5" fail,
// since from_chars takes no sign there, and "10ms" fails on its leftover letters.
template <typename Number>
bool ToNumber(const std::string& text, Number& number) {
    const char* end = text.data() + text.size();
    const auto [next, failure] = std::from_chars(text.data(), end, number);
    return !text.empty() && failure == std::errc{} && next == end;
}

// One line's words into commands; false when they are not a command.
bool ParseLine(const std::vector<std::string>& words, std::vector<ScriptCommand>& commands) {
    const std::string& verb = words[0];
    if (verb == "wait" && words.size() == 2) {
        uint32_t ms = 0;
        if (!ToNumber(words[1], ms)) return false;
        commands.push_back(ScriptCommand(ScriptCommand::Wait, 0, ms));
        return true;
    }
    if (verb == "mouse" && words.size() == 3) {
        ScriptCommand mouse(ScriptCommand::Mouse);
        if (!ToNumber(words[1], mouse.dx) || !ToNumber(words[2], mouse.dy)) return false;
        commands.push_back(mouse);
        return true;
    }
    if (verb == "shot" && words.size() == 2) {
        commands.push_back(ScriptCommand(ScriptCommand::Shot, 0, 0, words[1]));
        return true;
    }
    // Every remaining verb names a key: hold needs three words, the others exactly two. The key is
    // looked up before the verb is checked, so an unknown verb with a valid key still fails below.
    const bool hold = verb == "hold" && words.size() == 3;
    if (!hold && words.size() != 2) return false;
    const int key = KeyOfName(words[1]);
    // A key number of 0 is taken as an unknown key name.
    if (key == 0) return false;
    uint32_t ms = 0;
    if (hold) {
        if (!ToNumber(words[2], ms)) return false;
        commands.push_back(ScriptCommand(ScriptCommand::Down, key));
        commands.push_back(ScriptCommand(ScriptCommand::Wait, 0, ms));
        commands.push_back(ScriptCommand(ScriptCommand::Up, key));
        return true;
    }
    if (verb == "down") commands.push_back(ScriptCommand(ScriptCommand::Down, key));
    else if (verb == "up") commands.push_back(ScriptCommand(ScriptCommand::Up, key));
    else if (verb == "press") commands.push_back(ScriptCommand(ScriptCommand::Press, key));
    else return false;
    return true;
}

}  // namespace

bool ParseScript(const std::string& text, std::vector<ScriptCommand>& commands, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // A line without '#' is kept whole, since find then returns npos.
        line = line.substr(0, line.find('#'));
        std::istringstream split(line);
        std::vector<std::string> words;
        for (std::string word; split >> word;) words.push_back(word);
        if (words.empty()) continue;
        if (!ParseLine(words, commands)) {
            // number counts every line read, blank and comment lines too, so it matches the file's
            // own numbering; commands from earlier lines stay in `commands`.
            error = "script line " + std::to_string(number) + ": cannot run \"" + line + "\"";
            return false;
        }
    }
    return true;
}
