#include "Pictures.h"

#include <algorithm>

#include "EntryKind.h"
#include "LibraryEntries.h"
#include "PixelCodec.h"

RgbaImage SpriteImage(const Sprite& sprite) {
    RgbaImage image = BlankImage(sprite.width, sprite.height, 0);
    const bool keyed = sprite.flags == SpriteKeyed;
    for (int y = 0; y < sprite.height; ++y)
        for (int x = 0; x < sprite.width; ++x) DecodePixel(sprite.pixels[y * sprite.width + x], keyed, image.at(x, y));
    return image;
}

RgbaImage FlicImage(const Flic& flic) {
    // Every cell is as large as the largest frame; a frame without pixels
    // (no rows or no columns, a few bytes of any size) sizes nothing.
    int cellWidth = 1, cellHeight = 1;
    for (int i = 0; i < flic.count; ++i) {
        const Sprite& frame = *flic.frames[i].sprite;
        if (frame.width <= 0 || frame.height <= 0) continue;
        cellWidth = std::max<int>(cellWidth, frame.width);
        cellHeight = std::max<int>(cellHeight, frame.height);
    }
    // A row for each view, never wider than the frames there are.
    const int perRow = std::clamp<int>(flic.framesPerDirection, 1, std::max<int>(flic.count, 1));
    const int rows = (flic.count + perRow - 1) / perRow;
    // Each side is at most 32767 x 32767, so it fits; BlankImage refuses
    // a sheet of too many pixels.
    RgbaImage sheet = BlankImage(cellWidth * perRow, cellHeight * std::max(rows, 1), 0);
    for (int i = 0; i < flic.count; ++i)
        Paste(sheet, SpriteImage(*flic.frames[i].sprite), i % perRow * cellWidth, i / perRow * cellHeight);
    return sheet;
}

std::optional<RgbaImage> EntryPicture(ResourceLibrary& library, int32_t index) {
    EntryKind kind = RecogniseEntry(EntryBytes(library, index));
    if (kind == EntryKind::Sprite) return SpriteImage(*ReadEntrySprite(library, index));
    if (kind == EntryKind::Sequence) return FlicImage(*ReadEntryFlic(library, index));
    return std::nullopt;
}

void Paste(RgbaImage& sheet, const RgbaImage& picture, int x, int y) {
    const int width = std::min(picture.width, sheet.width - x);
    const int height = std::min(picture.height, sheet.height - y);
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            const uint8_t* from = picture.at(px, py);
            uint8_t* to = sheet.at(x + px, y + py);
            const int alpha = from[3];
            for (int c = 0; c < 3; ++c) to[c] = static_cast<uint8_t>((from[c] * alpha + to[c] * (255 - alpha)) / 255);
            to[3] = static_cast<uint8_t>(std::max<int>(to[3], alpha));
        }
    }
}
