/*
 * Checks the tool's text conversion between UTF-8 and Windows-1251 and its 16-bit pixel codec, one
 * case at a time.
 */
#include <gtest/gtest.h>

#include "PixelCodec.h"
#include "Windows1251.h"

namespace {

TEST(Windows1251Test, CyrillicAndAsciiRoundTrip) {
    const std::string utf8 = "Стена ёЁ wall №1";
    std::optional<std::string> bytes = Utf8ToWindows1251(utf8);
    ASSERT_TRUE(bytes);
    // The literal is split after \xB9 so the following "1" is not read as part of the hex escape.
    EXPECT_EQ(*bytes, "\xD1\xF2\xE5\xED\xE0 \xB8\xA8 wall \xB9" "1");
    EXPECT_EQ(Windows1251ToUtf8(*bytes), utf8);
}

TEST(Windows1251Test, TextsWithoutAWindows1251FormAreRefused) {
    // A character with no Windows-1251 form and malformed UTF-8, such as a lone or cut-off lead
    // byte, both give an empty optional.
    for (const std::string text : {"ä", "日本", "\xFF", "\xD0", "a\xC3"}) EXPECT_FALSE(Utf8ToWindows1251(text)) << text;
}

TEST(Windows1251Test, TheUnusedByteReadsAsReplacement) {
    // Byte 0x98 becomes U+FFFD, and decoding carries on with the next byte.
    EXPECT_EQ(Windows1251ToUnicode("\x98" "a"), std::u32string({0xFFFD, 'a'}));
}

struct EncodeCase {
    uint8_t r, g, b, a;
    uint16_t pixel;
};

TEST(PixelCodecTest, EncodesTo565) {
    const EncodeCase cases[] = {
        {255, 255, 255, 255, 0xFFFF}, {255, 0, 0, 255, 0xF800}, {0, 255, 0, 255, 0x07E0}, {0, 0, 255, 128, 0x001F},
        {255, 255, 255, 127, 0x0000},  // transparent
        {0, 0, 0, 255, 0x0001},        // opaque black stays visible
        {7, 3, 7, 255, 0x0001},        // still encodes to 0
        {8, 4, 8, 255, 0x0821},
    };
    for (const EncodeCase& c : cases) EXPECT_EQ(EncodePixel(c.r, c.g, c.b, c.a), c.pixel);
}

TEST(PixelCodecTest, DecodesWithTopBitsRepeated) {
    uint8_t rgba[4];
    DecodePixel(0xFFFF, true, rgba);
    EXPECT_EQ(std::vector<uint8_t>(rgba, rgba + 4), std::vector<uint8_t>({255, 255, 255, 255}));
    // The flag decides whether 0 reads as transparent. Red expands as 16 << 3 | 16 >> 2 = 132.
    DecodePixel(0x8410, false, rgba);  // 16, 32, 16
    EXPECT_EQ(std::vector<uint8_t>(rgba, rgba + 4), std::vector<uint8_t>({132, 130, 132, 255}));
    DecodePixel(0, true, rgba);
    EXPECT_EQ(rgba[3], 0);
    DecodePixel(0, false, rgba);
    EXPECT_EQ(std::vector<uint8_t>(rgba, rgba + 4), std::vector<uint8_t>({0, 0, 0, 255}));
}

}  // namespace
