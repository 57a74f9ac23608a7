#pragma once
// Light and translucency on 16-bit pixels. A pixel layout gives the masks;
// the fills pick the layout once per polygon, never per pixel.

#include <cstdint>

struct Layout555 {
    static constexpr uint32_t RedBlue = 0xFC1F;
    static constexpr int RedShift = 10;  // red is every bit from here up
    static constexpr uint32_t Green = 0x03E0;
    static constexpr uint32_t Half = 0x3DEF;
};

struct Layout565 {
    static constexpr uint32_t RedBlue = 0xF81F;
    static constexpr int RedShift = 11;
    static constexpr uint32_t Green = 0x07E0;
    static constexpr uint32_t Half = 0x7BEF;
};

// t at light level L of 32 (32 leaves t unchanged; levels run 0 .. 32).
// Green is moved up into the top half, so one multiply scales all three
// fields: red and blue times at most 32 stay below bit 21, under green,
// and green times at most 32 still fits in 32 bits.
template <typename Layout>
inline uint16_t Scale(uint32_t t, uint32_t level) {
    constexpr uint32_t Spread = Layout::RedBlue | Layout::Green << 16;
    static_assert((Layout::RedBlue << 5) < (Layout::Green << 16 & -(Layout::Green << 16)));
    const uint32_t x = ((t & Layout::RedBlue) | (t & Layout::Green) << 16) * level >> 5 & Spread;
    return static_cast<uint16_t>(x | x >> 16);
}

// Eight pixels side by side.
using Pixels8 = uint16_t __attribute__((vector_size(16)));

// Scale on eight pixels at once, field by field so that every product
// fits in 16 bits (a field of at most 6 bits times at most 32). Fields
// scaled apart give what Scale gives: there the blue product stays below
// red, so it never carries into it.
template <typename Layout>
inline Pixels8 Scale8(Pixels8 t, uint16_t level) {
    constexpr int RedShift = Layout::RedShift;
    constexpr uint16_t Green = Layout::Green, Blue = Layout::RedBlue & 0x1F;
    const Pixels8 red = ((t >> RedShift) * level >> 5) << RedShift;
    const Pixels8 green = ((t & Green) * level >> 5) & Green;
    const Pixels8 blue = (t & Blue) * level >> 5;
    return red | green | blue;
}

template <typename Layout>
inline uint16_t Half(uint32_t t) {
    return static_cast<uint16_t>((t >> 1) & Layout::Half);
}

// About three quarters of t over one quarter of what is behind it:
// half(half(behind) + half(t)) + half(t). half(x) is the bits of x that
// Half keeps shifted right by one; those bits are even in every field, so
// their sum halves exactly, and the inner halving is one shift of the sum.
template <typename Layout>
inline uint16_t Blend(uint32_t t, uint32_t behind) {
    constexpr uint32_t Kept = Layout::Half << 1;
    const uint32_t keptT = t & Kept;
    return static_cast<uint16_t>(((((behind & Kept) + keptT) >> 2) & Layout::Half) + (keptT >> 1));
}
