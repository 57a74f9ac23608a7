#pragma once
// The settings-file functions with the private-profile behaviour the game
// and setup rely on: section and key names compare without letter case,
// the first match wins, a write creates file, section and key as needed and
// leaves every other byte of the file unchanged.

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// Absent key or empty value: defaultValue. Otherwise the leading decimal
// integer with an optional sign (no digits: 0), wrapping at 32 bits.
int32_t GetProfileInt(const std::string& section, const std::string& key, int32_t defaultValue,
                      const std::string& file);

// The value (surrounding blanks and one pair of enclosing quotes removed),
// or defaultValue when the key is absent; cut to bufferSize - 1 characters.
std::string GetProfileString(const std::string& section, const std::string& key,
                             const std::string& defaultValue, size_t bufferSize,
                             const std::string& file);

// Sets key=value in the section; false when the file cannot be written.
// A link in the file's place is followed to the regular file it names (a
// link to anything else cannot be written).
bool WriteProfileString(const std::string& section, const std::string& key,
                        const std::string& value, const std::string& file);

}  // namespace platform
