#include "main/headless/PlayScript.h"

#include <cctype>
#include <charconv>
#include <map>
#include <sstream>

#include "platform/Keys.h"

namespace {

const std::map<std::string, int>& KeyNames() {
    static const std::map<std::string, int> names = {
        {"Backspace", vk::Backspace}, {"Return", vk::Return},     {"Shift", vk::Shift},
        {"Control", vk::Control},     {"Alt", vk::Alt},           {"Pause", vk::Pause},
        {"CapsLock", vk::CapsLock},   {"Escape", vk::Escape},     {"Space", vk::Space},
        {"PageUp", vk::PageUp},       {"PageDown", vk::PageDown}, {"End", vk::End},
        {"Home", vk::Home},           {"Left", vk::Left},         {"Up", vk::Up},
        {"Right", vk::Right},         {"Down", vk::Down},         {"PrintScreen", vk::PrintScreen},
        {"Insert", vk::Insert},       {"Delete", vk::Delete},     {"Add", vk::Add},
        {"Subtract", vk::Subtract},   {"F1", vk::F1},             {"F10", vk::F10},
        {"F11", vk::F11},             {"F12", vk::F12},           {"Equals", vk::Equals},
        {"Comma", vk::Comma},         {"Minus", vk::Minus},       {"Period", vk::Period},
    };
    return names;
}

bool ToMs(const std::string& text, uint32_t& ms) {
    const char* end = text.data() + text.size();
    const auto [next, failure] = std::from_chars(text.data(), end, ms);
    return !text.empty() && failure == std::errc{} && next == end;
}

// One line's words into commands; false when they are not a command.
bool ParseLine(const std::vector<std::string>& words, std::vector<ScriptCommand>& commands) {
    const std::string& verb = words[0];
    if (verb == "wait" && words.size() == 2) {
        uint32_t ms = 0;
        if (!ToMs(words[1], ms)) return false;
        commands.push_back(ScriptCommand(ScriptCommand::Wait, 0, ms));
        return true;
    }
    if (verb == "shot" && words.size() == 2) {
        commands.push_back(ScriptCommand(ScriptCommand::Shot, 0, 0, words[1]));
        return true;
    }
    const bool hold = verb == "hold" && words.size() == 3;
    if (!hold && words.size() != 2) return false;
    const int key = KeyOfName(words[1]);
    if (key == 0) return false;
    uint32_t ms = 0;
    if (hold) {
        if (!ToMs(words[2], ms)) return false;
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

int KeyOfName(const std::string& name) {
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return std::toupper(static_cast<unsigned char>(name[0]));
    const auto found = KeyNames().find(name);
    return found == KeyNames().end() ? 0 : found->second;
}

bool ParseScript(const std::string& text, std::vector<ScriptCommand>& commands, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream split(line);
        std::vector<std::string> words;
        for (std::string word; split >> word;) words.push_back(word);
        if (words.empty()) continue;
        if (!ParseLine(words, commands)) {
            error = "script line " + std::to_string(number) + ": cannot run \"" + line + "\"";
            return false;
        }
    }
    return true;
}
