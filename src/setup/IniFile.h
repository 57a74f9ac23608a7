#pragma once
// The settings file as the setup dialog sees it: integers and booleans read
// with a default and written back, one key at a time, through the
// private-profile layer. The dialog is stricter than the game about
// integers: a value that is not wholly a number reads as the default, where
// the game would take its leading digits.

#include <cstdint>
#include <optional>
#include <string>

namespace setup {

// The number a whole value spells (the profile layer has already removed the
// blanks around it): an optional sign, then decimal digits, or hexadecimal
// digits after "$" or "0x" (at most 32 bits, taken as a signed pattern).
// Anything else, an empty text or a decimal number out of the 32-bit range:
// nothing.
std::optional<int32_t> ParseInteger(const std::string& text);

class IniFile {
public:
    explicit IniFile(std::string gamePath) : path_(std::move(gamePath)) {}

    int32_t readInteger(const std::string& section, const std::string& key, int32_t defaultValue) const;
    // An integer; non-zero is true.
    bool readBool(const std::string& section, const std::string& key, bool defaultValue) const;

    // False when the file could not be written.
    bool writeInteger(const std::string& section, const std::string& key, int32_t value) const;
    // Written as "1" or "0".
    bool writeBool(const std::string& section, const std::string& key, bool value) const;

private:
    std::string path_;
};

}  // namespace setup
