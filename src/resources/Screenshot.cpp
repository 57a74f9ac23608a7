#include "resources/Screenshot.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "graphics/PixelFormat.h"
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
    explicit RowBuffer(int32_t width)
        : bytes(static_cast<uint8_t*>(mallocGame(std::max(RowBufferSize, width * 3)))) {}
    ~RowBuffer() { freeGame(bytes); }
    RowBuffer(const RowBuffer&) = delete;
    RowBuffer& operator=(const RowBuffer&) = delete;
    uint8_t* bytes;
};

std::string NextScreenshotName() {
    char name[512];
    std::snprintf(name, sizeof name, "%s%ld.bmp", config.screenshotPrefix.c_str(),
                  static_cast<long>(resources.screenshotNumber++));
    std::string lowered = name;
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

// File header, info header (rows bottom-up) and colour table.
void WriteHeaders(FileStream& file, const FrameHeaderData& dib, int32_t width, int32_t height) {
    uint8_t bytes[FileHeaderSize + InfoHeaderSize] = {'B', 'M'};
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
    int shift = pixelFormat == PixelFormat565 ? 6 : 5;
    bgr[0] = static_cast<uint8_t>((pixel & 0x1F) << 3);
    bgr[1] = static_cast<uint8_t>(((pixel >> shift) & 0x1F) << 3);
    bgr[2] = static_cast<uint8_t>((pixel >> (shift + 5)) << 3);
}

void saveScreenshot(const FrameHeaderData& dibHeader, const uint16_t* pixels) {
    const int32_t width = dibHeader.width;
    const int32_t height = dibHeader.height < 0 ? -dibHeader.height : dibHeader.height;
    FileStream file(NextScreenshotName(), StreamWriting);
    WriteHeaders(file, dibHeader, width, height);
    RowBuffer row(width);
    for (int32_t y = height - 1; y >= 0; --y) {
        const uint16_t* source = pixels + static_cast<ptrdiff_t>(y) * display.pitchPixels;
        for (int32_t x = 0; x < width; ++x) ScreenshotPixel(source[x], row.bytes + x * 3);
        file.write(row.bytes, int64_t{width} * 3);
    }
    file.close();
}
