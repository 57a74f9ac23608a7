#pragma once
// Filling the back buffer with one colour at the speed of a memset. A
// plain loop of 16-bit stores is not widened by the compiler at the
// optimisation the game is built with, and at 1024 x 768 it costs a quarter
// of a frame.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

inline void FillPixels(std::vector<uint16_t>& pixels, uint16_t colour) {
    uint16_t* p = pixels.data();
    const size_t count = pixels.size();
    if (count == 0) return;
    if ((colour >> 8) == (colour & 0xFF)) {
        std::memset(p, colour & 0xFF, count * sizeof(uint16_t));
        return;
    }
    using Sixteen = uint16_t __attribute__((vector_size(32)));
    const Sixteen lanes = {colour, colour, colour, colour, colour, colour, colour, colour,
                           colour, colour, colour, colour, colour, colour, colour, colour};
    size_t i = 0;
    for (; i + 16 <= count; i += 16) std::memcpy(p + i, &lanes, sizeof lanes);
    for (; i < count; ++i) p[i] = colour;
}
