#pragma once
// The settings file as it was when read, for everything one use of it
// asks: the file is read and taken apart once, each lookup then finds its
// key without going over the file again. The answers follow the
// private-profile rules: section and key names compare without letter
// case, the first section of a name and the first line of a key in it win.
// A file that is not there or cannot be read answers every default.

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace platform {

class ProfileSnapshot {
public:
    explicit ProfileSnapshot(const std::string& file);

    // Absent key or empty value: defaultValue. Otherwise the leading
    // decimal integer with an optional sign (no digits: 0), wrapping at 32
    // bits.
    int32_t getInt(const std::string& section, const std::string& key, int32_t defaultValue) const;

    // The value (surrounding blanks and one pair of enclosing quotes
    // removed), or defaultValue when the key is absent; cut to
    // bufferSize - 1 characters.
    std::string getString(const std::string& section, const std::string& key, const std::string& defaultValue,
                          size_t bufferSize) const;

private:
    using Keys = std::unordered_map<std::string, std::string>;

    void take(const std::string& content);
    const std::string* find(const std::string& section, const std::string& key) const;

    std::unordered_map<std::string, Keys> sections_;
};

}  // namespace platform
