#pragma once
// Light and translucency on 16-bit pixels. A pixel layout gives the masks;
// the fills pick the layout once per polygon, never per pixel.

#include <cstdint>

struct Layout555 {
    static constexpr uint32_t RedBlue = 0xFC1F;
    static constexpr uint32_t Green = 0x03E0;
    static constexpr uint32_t Half = 0x3DEF;
};

struct Layout565 {
    static constexpr uint32_t RedBlue = 0xF81F;
    static constexpr uint32_t Green = 0x07E0;
    static constexpr uint32_t Half = 0x7BEF;
};

// t at light level L of 32 (32 leaves t unchanged).
template <typename Layout>
inline uint16_t Scale(uint32_t t, uint32_t level) {
    return static_cast<uint16_t>((((t & Layout::RedBlue) * level >> 5) & Layout::RedBlue) |
                                 (((t & Layout::Green) * level >> 5) & Layout::Green));
}

template <typename Layout>
inline uint16_t Half(uint32_t t) {
    return static_cast<uint16_t>((t >> 1) & Layout::Half);
}

// About three quarters of t over one quarter of what is behind it.
template <typename Layout>
inline uint16_t Blend(uint32_t t, uint32_t behind) {
    const uint32_t half = Half<Layout>(t);
    return static_cast<uint16_t>(Half<Layout>(Half<Layout>(behind) + half) + half);
}
