#pragma once
// The colour arithmetic of the fills written out step by step, for tests
// that check the fills' shortened forms against it.

#include <cstdint>

#include "graphics/ColourOps.h"

namespace zttest {

template <typename Layout>
uint16_t PlainScale(uint32_t t, int32_t level) {
    const auto L = static_cast<uint32_t>(level);
    return static_cast<uint16_t>((((t & Layout::RedBlue) * L >> 5) & Layout::RedBlue) |
                                 (((t & Layout::Green) * L >> 5) & Layout::Green));
}

template <typename Layout>
uint16_t PlainHalf(uint32_t t) {
    return static_cast<uint16_t>((t >> 1) & Layout::Half);
}

template <typename Layout>
uint16_t PlainBlend(uint32_t t, uint32_t behind) {
    return static_cast<uint16_t>(PlainHalf<Layout>(PlainHalf<Layout>(behind) + PlainHalf<Layout>(t)) +
                                 PlainHalf<Layout>(t));
}

}  // namespace zttest
