/*
 * Builds the help screen's lines from the player's key bindings. There is one line for each
 * command in the order of the Bound values, naming every key bound to it or "no key", and then the
 * lines for the fixed keys. Adjacent fixed keys with the same use share one line, and a fixed key
 * that covers a range is named by its first and last key.
 */
#include "game/HelpLines.h"

#include <span>

#include "platform/KeyNames.h"
#include "shell/FixedKeys.h"

namespace {

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    // The separator goes only between names, never before the first, so an empty list gives an
    // empty string.
    for (const std::string& name : names) text += (text.empty() ? "" : HelpKeySeparator) + name;
    return text;
}

std::string CommandLine(const KeyBindings& bindings, Bound command) {
    std::vector<std::string> names;
    for (const int key : bindings[command]) names.push_back(NameOfKey(key));
    return std::string(BoundName(command)) + ": " + (names.empty() ? "no key" : Joined(names));
}

std::string FixedName(const FixedKey& fixed) {
    return fixed.first == fixed.last ? NameOfKey(fixed.first) : NameOfKey(fixed.first) + " to " + NameOfKey(fixed.last);
}

// Fixed keys that do the same share a line.
void AddFixedLines(std::vector<std::string>& lines) {
    const std::span<const FixedKey> fixed = FixedKeys();
    // Only the inner loop moves i on, so each run of adjacent entries with the same use becomes
    // one line; equal uses that are not next to each other give separate lines.
    for (size_t i = 0; i < fixed.size();) {
        std::vector<std::string> names;
        const std::string use = fixed[i].use;
        for (; i < fixed.size() && fixed[i].use == use; ++i) names.push_back(FixedName(fixed[i]));
        lines.push_back(Joined(names) + ": " + use);
    }
}

}  // namespace

std::vector<std::string> HelpLines(const KeyBindings& bindings) {
    std::vector<std::string> lines;
    for (int32_t i = 0; i < BoundCount; ++i) lines.push_back(CommandLine(bindings, static_cast<Bound>(i)));
    AddFixedLines(lines);
    return lines;
}
