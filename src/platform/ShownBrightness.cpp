/*
 * Maps each 16-bit colour through a table of 65536 scaled colours, which is rebuilt only when the
 * level or the pixel layout differs from the one it was built for.
 */
#include "platform/ShownBrightness.h"

#include <algorithm>

namespace platform {

namespace {

// A colour field of `bits` bits at `shift`, times level / 4, limited.
uint32_t ScaledField(uint32_t colour, int shift, int bits, int level) {
    const uint32_t largest = (1u << bits) - 1;
    const uint32_t field = (colour >> shift) & largest;
    // At level 8 a 5-bit field of 20 gives 40, limited to 31; at level 2 it gives 10.
    return std::min(field * static_cast<uint32_t>(level) / 4, largest) << shift;
}

}  // namespace

void ShownBrightness::set(int level) { level_ = level >= 1 && level <= 8 ? level : UnchangedBrightness; }

void ShownBrightness::makeTable(bool rgb555) {
    table_.resize(65536);
    // In 5-5-5 green has 5 bits and red starts at bit 10; the top bit is in no field, so it comes
    // out 0.
    const int greenBits = rgb555 ? 5 : 6, redShift = rgb555 ? 10 : 11;
    for (uint32_t colour = 0; colour < 65536; ++colour)
        table_[colour] = static_cast<uint16_t>(ScaledField(colour, redShift, 5, level_) |
                                               ScaledField(colour, 5, greenBits, level_) |
                                               ScaledField(colour, 0, 5, level_));
    tableLevel_ = level_;
    tableRgb555_ = rgb555;
}

void ShownBrightness::apply(const uint16_t* from, uint16_t* to, size_t count, bool rgb555) {
    // tableLevel_ starts at 0, a level set() never gives, so the first apply always builds the
    // table.
    if (tableLevel_ != level_ || tableRgb555_ != rgb555) makeTable(rgb555);
    const uint16_t* table = table_.data();
    for (size_t i = 0; i < count; ++i) to[i] = table[from[i]];
}

}  // namespace platform
