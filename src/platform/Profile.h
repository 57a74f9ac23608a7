#pragma once
// Writing into the settings file with the private-profile behaviour the
// game and setup rely on (ProfileSnapshot reads it): section and key names
// compare without letter case, the first match is the one written, a write
// creates file, section and key as needed and leaves every other byte of
// the file unchanged.

#include <string>

namespace platform {

// Sets key=value in the section; false when the file cannot be written.
// A link in the file's place is followed to the regular file it names (a
// link to anything else cannot be written).
bool WriteProfileString(const std::string& section, const std::string& key,
                        const std::string& value, const std::string& file);

}  // namespace platform
