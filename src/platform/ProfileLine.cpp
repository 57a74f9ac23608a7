/*
 * Section, key and value readers return views into the line passed in, so they stay valid only
 * while that text does; NameKey makes the owned, case-folded copy used for comparing and as a map
 * key.
 */
#include "platform/ProfileLine.h"

namespace platform {

std::string_view TrimBlanks(std::string_view text) {
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

std::string NameKey(std::string_view name) {
    // Everything from the first NUL on is dropped, so "Key\0x" compares equal to "key"; only ASCII
    // A to Z are lowered.
    std::string key(name.substr(0, name.find('\0')));
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

bool SameName(std::string_view a, std::string_view b) { return NameKey(a) == NameKey(b); }

std::optional<std::string_view> SectionOf(std::string_view line) {
    const std::string_view t = TrimBlanks(line);
    if (t.size() < 2 || t[0] != '[') return std::nullopt;
    const size_t close = t.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // "[ Video ]x" yields "Video" because text after the first ']' is ignored; "[]" gives an empty
    // name.
    return TrimBlanks(t.substr(1, close - 1));
}

std::optional<std::string_view> KeyOf(std::string_view line) {
    const std::string_view t = TrimBlanks(line);
    if (t.empty() || t[0] == ';') return std::nullopt;
    const size_t equals = t.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return TrimBlanks(t.substr(0, equals));
}

std::string_view ValueOf(std::string_view line) {
    std::string_view value = TrimBlanks(line.substr(line.find('=') + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

}  // namespace platform
