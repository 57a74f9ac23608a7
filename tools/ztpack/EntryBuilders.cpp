/*
 * Turns one manifest line into the bytes of a library entry. BuildEntry dispatches on the line's
 * kind to a builder. That builder checks the file count and option keys, parses numeric options
 * with range checks, and reads PNG, palette or wave files relative to the manifest's folder. Every
 * problem ends in Fail with a message naming the option or file. Light entries alone use earlier
 * output: they look up their palette among the entries already built, so a light line must come
 * after its palette's line.
 */
#include "EntryBuilders.h"

#include <cstdlib>
#include <set>

#include "FileBytes.h"
#include "LightResource.h"
#include "PixelCodec.h"
#include "Png.h"
#include "ToolError.h"
#include "WaveFormat.h"
#include "Windows1251.h"
#include "resources/Palette.h"
#include "resources/ResourceLibrary.h"
#include "resources/Sprite.h"

namespace {

constexpr int MaxPictureSide = 32767;

long Number(const std::string& text, long low, long high, const std::string& what) {
    char* end = nullptr;
    // Base 0 lets strtol take decimal, 0x hex or leading-zero octal, so "010" reads as 8.
    long value = std::strtol(text.c_str(), &end, 0);
    // end points at the first character not parsed, so empty text and trailing characters such as
    // "12a" are refused.
    if (text.empty() || *end != 0 || value < low || value > high)
        Fail(what + " must be a number from " + std::to_string(low) + " to " + std::to_string(high) + ", not \"" +
             text + "\"");
    return value;
}

// Numbers separated by commas, each within low..high.
std::vector<long> Numbers(const std::string& text, size_t count, long low, long high, const std::string& what) {
    std::vector<long> values;
    size_t start = 0;
    for (size_t i = 0; i < count; ++i) {
        // The last number runs to the end of the text, so extra commas land in it and fail; e.g.
        // "1,2,3" with count 2 reads "1" and then "2,3", which Number refuses.
        size_t comma = i + 1 < count ? text.find(',', start) : text.size();
        if (comma == std::string::npos) Fail(what + " needs " + std::to_string(count) + " numbers");
        values.push_back(Number(text.substr(start, comma - start), low, high, what));
        start = comma + 1;
    }
    return values;
}

void CheckOptions(const ManifestLine& line, const std::set<std::string>& options) {
    for (const auto& [key, value] : line.options)
        if (options.count(key) == 0) Fail("unknown option " + key + " for " + line.kind);
}

void Expect(const ManifestLine& line, size_t files, const std::set<std::string>& options) {
    if (line.files.size() != files)
        Fail(line.kind + " takes " + std::to_string(files) + " file" + (files == 1 ? "" : "s"));
    CheckOptions(line, options);
}

std::string Option(const ManifestLine& line, const std::string& key, const std::string& otherwise) {
    auto found = line.options.find(key);
    return found == line.options.end() ? otherwise : found->second;
}

RgbaImage Picture(const std::string& path) {
    RgbaImage image;
    if (std::string problem = ReadPng(path, image, MaxPictureSide); !problem.empty()) Fail(path + ": " + problem);
    return image;
}

Bytes SpriteOfPicture(const std::string& path, uint16_t flags) {
    RgbaImage image = Picture(path);
    std::vector<uint16_t> pixels;
    // Goes 4 bytes per pixel in ReadPng's order, top row first, giving one 5-6-5 word per pixel.
    for (size_t i = 0; i < image.rgba.size(); i += 4)
        pixels.push_back(EncodePixel(image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]));
    // The casts to 16 bits hold because Picture refuses any side beyond MaxPictureSide.
    return StoredSpriteBytes(static_cast<int16_t>(image.width), static_cast<int16_t>(image.height), flags, pixels);
}

Bytes SpriteEntry(const ManifestLine& line, const std::string& folder) {
    Expect(line, 1, {"flags"});
    auto flags = static_cast<uint16_t>(Number(Option(line, "flags", "0"), 0, 0xFFFF, "flags"));
    return SpriteOfPicture(folder + line.files[0], flags);
}

Bytes FlicEntry(const ManifestLine& line, const std::string& folder) {
    CheckOptions(line, {"angle", "frames", "delay", "offset"});
    if (line.options.count("angle") == 0 || line.options.count("frames") == 0) Fail("flic needs angle= and frames=");
    const long angle = Number(line.options.at("angle"), 0, 360, "angle");
    const long perDirection = Number(line.options.at("frames"), 1, 32767, "frames");
    const long delay = Number(Option(line, "delay", "100"), -32768, 32767, "delay");
    const std::vector<long> offset = Numbers(Option(line, "offset", "0,0"), 2, -32768, 32767, "offset");
    // Angle 90 gives 359 / 90 + 1 = 4 views, angle 360 gives 359 / 360 + 1 = 1, and angle 0 means
    // a single view.
    const long directions = angle == 0 ? 1 : 359 / angle + 1;  // every view angle has its frames
    // This is checked before the file count, so the total frame count always fits in 16 bits.
    if (directions * perDirection > 32767) Fail("too many frames for a sequence");
    if (static_cast<long>(line.files.size()) != directions * perDirection)
        Fail("angle " + std::to_string(angle) + " with " + std::to_string(perDirection) + " frames a direction needs " +
             std::to_string(directions * perDirection) + " pictures, not " + std::to_string(line.files.size()));
    std::vector<StoredFrame> frames;
    for (const std::string& file : line.files)
        frames.push_back(StoredFrame{static_cast<int16_t>(delay), static_cast<int16_t>(offset[0]),
                                     static_cast<int16_t>(offset[1]), SpriteOfPicture(folder + file, SpriteKeyed)});
    return StoredFlicBytes(static_cast<int16_t>(angle), static_cast<int16_t>(perDirection), frames);
}

Bytes PaletteEntry(const ManifestLine& line, const std::string& folder) {
    Expect(line, 1, {});
    const std::string path = folder + line.files[0];
    Bytes bytes = ReadFileBytes(path);
    // A file of exactly PaletteSize bytes is taken as a stored palette unchanged; any other file
    // must be a PNG of PaletteColours pixels.
    if (bytes.size() == PaletteSize) return bytes;
    RgbaImage image = Picture(path);
    if (image.width * image.height != PaletteColours) Fail(path + ": a palette picture has 256 pixels");
    Bytes palette;
    // Copies each pixel's red, green and blue and drops alpha, giving three bytes per colour.
    for (size_t i = 0; i < image.rgba.size(); i += 4) palette.insert(palette.end(), &image.rgba[i], &image.rgba[i + 3]);
    return palette;
}

Bytes LightEntry(const ManifestLine& line, const std::vector<LibraryItem>& built) {
    Expect(line, 0, {"palette", "fog", "strength"});
    if (line.options.count("palette") == 0) Fail("light needs palette=NAME");
    // The name is converted the same way as entry names, so the two compare byte for byte.
    const std::string paletteName = LibraryName(line.options.at("palette"));
    const LibraryItem* palette = nullptr;
    for (const LibraryItem& item : built)
        if (item.name == paletteName && palette == nullptr) palette = &item;
    // An entry with the right name but the wrong size, such as a sprite, is refused as if absent.
    if (palette == nullptr || palette->data.size() != PaletteSize)
        Fail("no palette " + line.options.at("palette") + " before this line");
    const std::vector<long> fog = Numbers(Option(line, "fog", "0,0,0"), 3, 0, 255, "fog");
    const long strength = Number(Option(line, "strength", "100"), 0, 100, "strength");
    return BuildLightResource(palette->data.data(),
                              FogColour{static_cast<uint8_t>(fog[0]), static_cast<uint8_t>(fog[1]), static_cast<uint8_t>(fog[2])},
                              static_cast<int32_t>(strength));
}

Bytes FileEntry(const ManifestLine& line, const std::string& folder) {
    Expect(line, 1, {});
    Bytes bytes = ReadFileBytes(folder + line.files[0]);
    // Only wave entries are checked; raw files go in unchanged.
    if (line.kind == "wave")
        if (std::string problem = WaveProblem(bytes); !problem.empty()) Fail(folder + line.files[0] + ": " + problem);
    return bytes;
}

}  // namespace

std::string LibraryName(const std::string& utf8) {
    std::optional<std::string> name = Utf8ToWindows1251(utf8);
    if (!name) Fail("name \"" + utf8 + "\" has no Windows-1251 form");
    // The name must be shorter than ResourceNameSize bytes after conversion.
    if (name->size() >= static_cast<size_t>(ResourceNameSize)) Fail("name \"" + utf8 + "\" is longer than 255 bytes");
    return *name;
}

Bytes BuildEntry(const ManifestLine& line, const std::string& folder, const std::vector<LibraryItem>& built) {
    if (line.kind == "sprite") return SpriteEntry(line, folder);
    if (line.kind == "flic") return FlicEntry(line, folder);
    if (line.kind == "palette") return PaletteEntry(line, folder);
    if (line.kind == "light") return LightEntry(line, built);
    if (line.kind == "wave" || line.kind == "raw") return FileEntry(line, folder);
    // Any other kind is refused, naming the kind.
    Fail("unknown kind \"" + line.kind + "\"");
}
