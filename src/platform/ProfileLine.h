#pragma once
// How one line of a settings file reads: a "[section]" header, a
// "key=value" line, or neither. Names compare without letter case and end
// at a NUL byte, as C strings do.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The text without its leading and trailing blanks and tabs.
std::string_view TrimBlanks(std::string_view text);

// The name as names compare: up to a NUL byte, letters in lower case.
std::string NameKey(std::string_view name);

bool SameName(std::string_view a, std::string_view b);

// The section name of a "[name]" line.
std::optional<std::string_view> SectionOf(std::string_view line);

// The key of a "key=value" line (comments and lines without "=" have none).
std::optional<std::string_view> KeyOf(std::string_view line);

// The value of a key line: blanks around it and one pair of enclosing
// quotes removed.
std::string_view ValueOf(std::string_view line);

}  // namespace platform
