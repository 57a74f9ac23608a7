/*
 * Saves the back buffer as a 24-bit BMP. The number is the larger of the remembered counter and
 * one past the highest numbered file already in the prefix's folder. The headers and colour table
 * go out first, then each row of 16-bit pixels is turned into blue, green, red bytes in an
 * allocator block and written. It reads the configured prefix, the display pitch and the pixel
 * format, and advances resources.screenshotNumber.
 */
#include "resources/Screenshot.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "graphics/PixelFormat.h"
#include "platform/Paths.h"
#include "resources/FileStream.h"
#include "resources/GameAllocator.h"
#include "resources/LittleEndian.h"
#include "resources/ResourcesState.h"
#include "shell/Display.h"
#include "startup/Config.h"

namespace {

constexpr int32_t FileHeaderSize = 14;
constexpr int32_t InfoHeaderSize = 40;
constexpr int32_t ColourTableSize = 256 * 4;
constexpr int32_t RowBufferSize = 3072;

// The row buffer is a block of the game allocator, returned on every path.
struct RowBuffer {
    // Never smaller than 3072 bytes; a row wider than 1024 pixels gets three bytes per pixel.
    explicit RowBuffer(int32_t width)
        : bytes(static_cast<uint8_t*>(mallocGame(std::max(RowBufferSize, width * 3)))) {}
    ~RowBuffer() { freeGame(bytes); }
    RowBuffer(const RowBuffer&) = delete;
    RowBuffer& operator=(const RowBuffer&) = delete;
    uint8_t* bytes;
};

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The number of a screenshot's file name ("zt-12.bmp" after the name part
// "zt-"), or -1 for any other name.
int64_t ShotNumber(const std::string& lowerName, const std::string& lowerStart) {
    constexpr char Extension[] = ".bmp";
    constexpr size_t ExtensionSize = sizeof Extension - 1;
    // For start "zt-", "zt-12.bmp" passes (9 characters, more than 3 + 4), while "zt-.bmp" with no
    // digits fails the length test.
    if (lowerName.size() <= lowerStart.size() + ExtensionSize || lowerName.rfind(lowerStart, 0) != 0 ||
        lowerName.compare(lowerName.size() - ExtensionSize, ExtensionSize, Extension) != 0)
        return -1;
    const std::string digits = lowerName.substr(lowerStart.size(), lowerName.size() - lowerStart.size() - ExtensionSize);
    // At most nine digits, so the value stays below 10^9 and one past it still fits the int32
    // result.
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoll(digits);
}

// One past the highest number of the screenshots in the prefix's folder.
int32_t NumberAfterStored(const std::string& prefix) {
    // A prefix without a folder part is looked up in the current folder, and the whole prefix is
    // then the name start.
    const size_t split = prefix.find_last_of("\\/");
    const std::string folder = split == std::string::npos ? "." : prefix.substr(0, split);
    const std::string start = Lower(prefix.substr(split == std::string::npos ? 0 : split + 1));
    int64_t highest = -1;
    for (const std::string& name : platform::FolderEntries(folder)) highest = std::max(highest, ShotNumber(Lower(name), start));
    return static_cast<int32_t>(highest + 1);
}

std::string NextScreenshotName() {
    // With the counter at 3 and "zt-7.bmp" in the folder, number is 8 and the counter becomes 9;
    // files removed later never take the number below the counter.
    const int32_t number = std::max(resources.screenshotNumber, NumberAfterStored(config.screenshotPrefix));
    resources.screenshotNumber = number + 1;
    char name[512];
    std::snprintf(name, sizeof name, "%s%ld.bmp", config.screenshotPrefix.c_str(), static_cast<long>(number));
    // The whole path is lowered, matching the lower-case comparison the folder scan makes.
    return Lower(name);
}

// File header, info header (rows bottom-up) and colour table.
void WriteHeaders(FileStream& file, const FrameHeaderData& dib, int32_t width, int32_t height) {
    uint8_t bytes[FileHeaderSize + InfoHeaderSize] = {'B', 'M'};
    // Total file size: a 640 x 480 shot gives 921600 + 1078 = 922678.
    PutU32(bytes + 2, static_cast<uint32_t>(width * height * 3 + ScreenshotPixelOffset));
    PutU32(bytes + 10, ScreenshotPixelOffset);
    uint8_t* info = bytes + FileHeaderSize;
    PutU32(info, InfoHeaderSize);
    PutU32(info + 4, static_cast<uint32_t>(width));
    PutU32(info + 8, static_cast<uint32_t>(height));
    PutU16(info + 12, dib.planes);
    PutU16(info + 14, dib.bitCount);
    file.write(bytes, sizeof bytes);
    file.write(dib.colourTable, ColourTableSize);
}

}  // namespace

void ScreenshotPixel(uint16_t pixel, uint8_t* bgr) {
    // In 5-6-5 green starts at bit 6, skipping its lowest bit, in 5-5-5 at bit 5; each 5-bit
    // channel is shifted up by 3, so 0xFFFF in 5-6-5 gives 0xF8 for all three.
    int shift = pixelFormat == PixelFormat565 ? 6 : 5;
    bgr[0] = static_cast<uint8_t>((pixel & 0x1F) << 3);
    bgr[1] = static_cast<uint8_t>(((pixel >> shift) & 0x1F) << 3);
    bgr[2] = static_cast<uint8_t>((pixel >> (shift + 5)) << 3);
}

std::string saveScreenshot(const FrameHeaderData& dibHeader, const uint16_t* pixels) {
    const int32_t width = dibHeader.width;
    // A negative height marks a top-down frame; the file gets the positive height.
    const int32_t height = dibHeader.height < 0 ? -dibHeader.height : dibHeader.height;
    const std::string name = NextScreenshotName();
    FileStream file(name, StreamWriting);
    WriteHeaders(file, dibHeader, width, height);
    RowBuffer row(width);
    // Rows go out from the bottom one up, matching the positive height written in the info header.
    for (int32_t y = height - 1; y >= 0; --y) {
        const uint16_t* source = pixels + static_cast<ptrdiff_t>(y) * display.pitchPixels;
        for (int32_t x = 0; x < width; ++x) ScreenshotPixel(source[x], row.bytes + x * 3);
        file.write(row.bytes, int64_t{width} * 3);
    }
    file.close();
    return name;
}
