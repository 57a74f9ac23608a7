#pragma once
// Resource names are Windows-1251 bytes in a library; people write and read
// them as UTF-8.

#include <optional>
#include <string>

// The Windows-1251 bytes of a UTF-8 text, or nothing when a character has
// no Windows-1251 form or the text is not UTF-8.
std::optional<std::string> Utf8ToWindows1251(const std::string& utf8);

// Unicode code points of Windows-1251 bytes (U+FFFD for the one unused byte).
std::u32string Windows1251ToUnicode(const std::string& bytes);

std::string Windows1251ToUtf8(const std::string& bytes);
