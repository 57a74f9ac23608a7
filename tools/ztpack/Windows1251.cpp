/*
 * Converts between UTF-8 text and Windows-1251 bytes through one 128-entry table for bytes 0x80
 * and up, while lower bytes map to themselves. Encoding decodes each UTF-8 character and searches
 * the table for it, and fails on malformed UTF-8, an unmapped character or a zero character.
 * Decoding looks each byte up, turns the table's 0 entry into U+FFFD and, for UTF-8 output,
 * re-encodes the code points.
 */
#include "Windows1251.h"

#include <cstdint>

namespace {

// Code points of bytes 0x80..0xFF; 0 marks the one byte without a character.
constexpr char32_t Upper[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

constexpr char32_t Replacement = 0xFFFD;

// Decodes one UTF-8 character at `at`, moving past it; nothing when the
// bytes there are not UTF-8.
std::optional<char32_t> NextCodePoint(const std::string& text, size_t& at) {
    const auto lead = static_cast<uint8_t>(text[at++]);
    if (lead < 0x80) return lead;
    // The lead byte gives the number of continuation bytes: 0xF0 and up three, 0xE0 two, 0xC0 one;
    // a lone continuation byte 0x80..0xBF gives -1 and fails.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || at + static_cast<size_t>(extra) > text.size()) return std::nullopt;
    // The mask keeps the lead's payload bits: 0x1F for one extra byte, 0x0F for two, 0x07 for
    // three. E.g. 0xD0 0x90 gives (0x10<<6)|0x10 = 0x410.
    char32_t point = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<uint8_t>(text[at++]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        point = (point << 6) | (next & 0x3F);
    }
    return point;
}

std::optional<char> ByteOf(char32_t point) {
    if (point < 0x80) return static_cast<char>(point);
    // A linear search; the table's 0 entry is never matched, because point 0 returns above.
    for (int i = 0; i < 128; ++i)
        if (Upper[i] == point) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

// Writes only one- to three-byte forms; every point passed here is below 0x80, a table entry or
// U+FFFD, all below 0x10000.
void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

}  // namespace

std::optional<std::string> Utf8ToWindows1251(const std::string& utf8) {
    std::string bytes;
    size_t at = 0;
    while (at < utf8.size()) {
        std::optional<char32_t> point = NextCodePoint(utf8, at);
        std::optional<char> byte = point ? ByteOf(*point) : std::nullopt;
        // A zero character is refused too, so the result never holds a 0 byte.
        if (!byte || *point == 0) return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

std::u32string Windows1251ToUnicode(const std::string& bytes) {
    std::u32string points;
    for (char c : bytes) {
        const auto byte = static_cast<uint8_t>(c);
        char32_t point = byte < 0x80 ? byte : Upper[byte - 0x80];
        // Only the table's 0 entry becomes U+FFFD, while a real 0 byte stays U+0000.
        points += point == 0 && byte != 0 ? Replacement : point;
    }
    return points;
}

std::string Windows1251ToUtf8(const std::string& bytes) {
    std::string utf8;
    for (char32_t point : Windows1251ToUnicode(bytes)) AppendUtf8(utf8, point);
    return utf8;
}
