/*
 * Reads the settings file once into a map from case-folded section names to maps of case-folded
 * keys and their values, which getInt and getString then search through find. take splits the text
 * on line feeds, drops a carriage return before each, and files each key line under the section
 * currently open; key lines before any header go nowhere. A missing or unreadable file leaves the
 * map empty, so every lookup returns its default.
 */
#include "platform/ProfileSnapshot.h"

#include <algorithm>
#include <string_view>

#include "platform/Paths.h"
#include "platform/ProfileLine.h"

namespace platform {
namespace {

// A line without the carriage return before its line feed.
std::string_view WithoutReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// The first character is read unguarded, so callers pass a non-empty value, as getInt checks.
// Digits accumulate in unsigned 32 bits so overflow wraps: "-12abc" gives 12, then 0u - 12, read
// back as -12; "4294967297" gives 1.
int32_t LeadingInteger(std::string_view value) {
    size_t i = 0;
    bool negative = false;
    if (value[0] == '-' || value[0] == '+') {
        negative = value[0] == '-';
        i = 1;
    }
    uint32_t number = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        number = number * 10u + static_cast<uint32_t>(value[i] - '0');
    if (negative) number = 0u - number;
    return static_cast<int32_t>(number);
}

}  // namespace

ProfileSnapshot::ProfileSnapshot(const std::string& file) {
    if (const std::optional<std::string> content = ReadWholeFile(file)) take(*content);
}

// One pass over the lines: a section seen before keeps its first lines,
// so a later header of the same name starts lines nobody reads.
void ProfileSnapshot::take(const std::string& content) {
    Keys* current = nullptr;
    const std::string_view text = content;
    for (size_t start = 0; start < text.size();) {
        // A last line without a line feed ends at the text's end; start then passes the size and
        // the loop stops.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = WithoutReturn(text.substr(start, end - start));
        start = end + 1;
        if (const std::optional<std::string_view> section = SectionOf(line)) {
            const auto [added, isNew] = sections_.try_emplace(NameKey(*section));
            current = isNew ? &added->second : nullptr;
        } else if (const std::optional<std::string_view> key = KeyOf(line); key && current != nullptr) {
            // try_emplace keeps the first value of a key within the section.
            current->try_emplace(NameKey(*key), ValueOf(line));
        }
    }
}

const std::string* ProfileSnapshot::find(const std::string& section, const std::string& key) const {
    const auto keys = sections_.find(NameKey(section));
    if (keys == sections_.end()) return nullptr;
    const auto value = keys->second.find(NameKey(key));
    return value == keys->second.end() ? nullptr : &value->second;
}

int32_t ProfileSnapshot::getInt(const std::string& section, const std::string& key, int32_t defaultValue) const {
    const std::string* value = find(section, key);
    return value == nullptr || value->empty() ? defaultValue : LeadingInteger(*value);
}

std::string ProfileSnapshot::getString(const std::string& section, const std::string& key,
                                       const std::string& defaultValue, size_t bufferSize) const {
    const std::string* value = find(section, key);
    std::string text = value == nullptr ? defaultValue : *value;
    // Buffersize 0 and 1 both yield empty, as with a C buffer that must hold its terminating NUL:
    // size 5 keeps at most 4 characters.
    const size_t limit = bufferSize == 0 ? 0 : bufferSize - 1;
    if (text.size() > limit) text.resize(limit);
    return text;
}

}  // namespace platform
