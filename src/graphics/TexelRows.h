#pragma once
// Which rows of a span read inside a texture: a span's texture row runs
// v0, v0 + dv, ... (16.16); rows whose texel row lies outside 0..height-1
// are left out, so that no span reads past its texture.

#include <cstdint>

struct RowRange {
    int32_t first;  // first span row inside the texture
    int32_t end;    // one past the last
};

// The rows k in [0, count) with 0 <= (v0 + k * dv) >> 16 < height.
RowRange TexelRows(int32_t v0, int32_t dv, int32_t count, int32_t height);
