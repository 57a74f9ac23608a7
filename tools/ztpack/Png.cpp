#include "Png.h"

#include <png.h>

#include <cstring>
#include <filesystem>

#include "ToolError.h"

RgbaImage BlankImage(int width, int height, uint32_t rgba) {
    if (width < 0 || height < 0 || int64_t{width} * height > MaxImagePixels)
        Fail("picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels too large");
    RgbaImage image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    for (size_t i = 0; i < image.rgba.size(); i += 4)
        for (int c = 0; c < 4; ++c) image.rgba[i + c] = static_cast<uint8_t>(rgba >> (24 - 8 * c));
    return image;
}

namespace {

// Deflate packs at most 1032 bytes into one, and a PNG has at least a bit
// for every pixel: a file shorter than that cannot hold the pixels its
// header claims.
bool FileCanHold(const std::string& path, const png_image& png) {
    constexpr uint64_t MostDeflateRatio = 1032;
    std::error_code error;
    const uint64_t fileBytes = std::filesystem::file_size(path, error);
    const uint64_t fewestPixelBytes = uint64_t{png.width} * png.height / 8;
    return !error && fewestPixelBytes <= fileBytes * MostDeflateRatio;
}

// Why the header's size is refused before any memory is taken for its
// pixels; empty when it is not.
std::string SizeProblem(const std::string& path, const png_image& png, uint32_t maxSide) {
    if (png.width > maxSide || png.height > maxSide) return "picture too large";
    if (uint64_t{png.width} * png.height > MaxImagePixels) return "picture too large";
    if (!FileCanHold(path, png)) return "Not enough image data";
    return {};
}

}  // namespace

std::string ReadPng(const std::string& path, RgbaImage& image, uint32_t maxSide) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return png.message;
    if (std::string problem = SizeProblem(path, png, maxSide); !problem.empty()) {
        png_image_free(&png);
        return problem;
    }
    png.format = PNG_FORMAT_RGBA;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.assign(PNG_IMAGE_SIZE(png), 0);
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        std::string reason = png.message;
        png_image_free(&png);
        return reason;
    }
    return {};
}

std::string WritePng(const std::string& path, const RgbaImage& image) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.rgba.data(), 0, nullptr)) return png.message;
    return {};
}
