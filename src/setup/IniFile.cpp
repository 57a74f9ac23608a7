/*
 * Turns profile text into 32-bit integers for the dialog: ParseInteger accepts only a whole
 * number, and each reader falls back to the caller's default whenever it refuses, while the
 * writers store decimal text or "1" and "0".
 */
#include "setup/IniFile.h"

#include "platform/Profile.h"

namespace setup {
namespace {

// Longest value the dialog reads from one key.
constexpr size_t kValueBufferSize = 2048;

// The digit's value, or -1 when the character is no digit of the base: 'a' gives 10 in base 16 but
// -1 in base 10.
int DigitValue(char c, uint32_t base) {
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value >= 0 && static_cast<uint32_t>(value) < base ? value : -1;
}

}  // namespace

std::optional<int32_t> ParseInteger(const std::string& t) {
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
    uint32_t base = 10;
    if (t.compare(i, 1, "$") == 0) {
        base = 16;
        i += 1;
    } else if (t.compare(i, 2, "0x") == 0 || t.compare(i, 2, "0X") == 0) {
        base = 16;
        i += 2;
    }
    // A text that is empty, or only a sign or a prefix such as "-" or "0x", is no number.
    if (i == t.size()) return std::nullopt;
    // Decimal magnitudes up to 2^31 (the most negative value); hexadecimal
    // ones up to 32 bits.
    const uint64_t limit = base == 16 ? 0xFFFFFFFFull : 0x80000000ull;
    uint64_t magnitude = 0;
    for (; i < t.size(); ++i) {
        int digit = DigitValue(t[i], base);
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * base + static_cast<uint64_t>(digit);
        // Checked after every digit, so the 64-bit total never grows far past the limit.
        if (magnitude > limit) return std::nullopt;
    }
    if (base == 10 && !negative && magnitude == limit) return std::nullopt;
    uint32_t bits = static_cast<uint32_t>(magnitude);
    // Negating in unsigned arithmetic keeps 2^31 legal: "-2147483648" gives the pattern
    // 0x80000000, the most negative int32, and "$FFFFFFFF" stays the pattern of -1.
    if (negative) bits = 0u - bits;
    return static_cast<int32_t>(bits);
}

int32_t IniFile::readInteger(const std::string& section, const std::string& key, int32_t defaultValue) const {
    std::string text = platform::GetProfileString(section, key, "", kValueBufferSize, path_);
    // A missing key reads as the empty default text, which parses as nothing and so gives the
    // caller's default.
    return ParseInteger(text).value_or(defaultValue);
}

bool IniFile::readBool(const std::string& section, const std::string& key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::writeInteger(const std::string& section, const std::string& key, int32_t value) const {
    return platform::WriteProfileString(section, key, std::to_string(value), path_);
}

bool IniFile::writeBool(const std::string& section, const std::string& key, bool value) const {
    return platform::WriteProfileString(section, key, value ? "1" : "0", path_);
}

}  // namespace setup
