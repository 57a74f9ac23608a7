#pragma once
// PNG pictures in and out as 8-bit RGBA, through libpng.

#include <cstdint>
#include <string>
#include <vector>

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows top first, 4 bytes a pixel

    uint8_t* at(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const uint8_t* at(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

// The most pixels a picture read, made or written may have (8192 x 8192,
// 256 MiB as RGBA): far beyond any picture of the game.
constexpr int64_t MaxImagePixels = int64_t{1} << 26;

// A picture of one colour; a size below zero or beyond MaxImagePixels is
// the tool's failure, before any memory is taken.
RgbaImage BlankImage(int width, int height, uint32_t rgba);

// Reads any PNG as RGBA; an empty string on success, else the reason. A
// picture wider or taller than maxSide or of more than MaxImagePixels
// pixels, or one whose file is too short to hold the pixels its header
// claims, is refused before memory is taken for its pixels.
std::string ReadPng(const std::string& path, RgbaImage& image, uint32_t maxSide = UINT32_MAX);

// Writes an RGBA PNG; an empty string on success, else the reason.
std::string WritePng(const std::string& path, const RgbaImage& image);
