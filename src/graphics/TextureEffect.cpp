#include "graphics/TextureEffect.h"

#include <algorithm>
#include <cstring>

#include "graphics/GraphicsState.h"
#include "resources/ResourcesState.h"
#include "resources/Sprite.h"

namespace {

// The picture as bytes: R bytes a row, N bytes in all.
struct Picture {
    const uint8_t* pixels;
    uint8_t* scratch;
    int32_t rowBytes;
    int32_t rows;
    int32_t bytes;
};

// How far along its period a picture has moved: whole steps and 256ths.
struct Phase {
    int32_t steps;
    int32_t fraction;
};

// Bytes a picture moves at `phase` of `period`: units / period per step,
// rounded down to a whole unit, each unit `unitBytes` long, rounded down to
// a whole pixel; `whole` bytes when a right or down move has reached its
// period.
int32_t Shift(int32_t whole, int32_t units, int32_t period, Phase phase, int32_t unitBytes, bool fullAtPeriod) {
    if (fullAtPeriod && phase.steps == period && phase.fraction == 0) return whole;
    const int64_t moved = int64_t{units / period} * (int64_t{phase.steps} * 256 + phase.fraction) >> 8;
    return static_cast<int32_t>(moved * unitBytes) & ~1;
}

// Moves every row right by s bytes; the vacated start of each row gets the
// row's last s bytes (wrap) or black.
void MoveRight(const Picture& p, int32_t s, bool wrap) {
    std::memcpy(p.scratch + s, p.pixels, static_cast<size_t>(p.bytes - s));
    for (int32_t i = 0; i < p.rows; ++i) {
        uint8_t* vacated = p.scratch + i * p.rowBytes;
        if (wrap)
            std::memcpy(vacated, p.pixels + i * p.rowBytes + p.rowBytes - s, static_cast<size_t>(s));
        else
            std::memset(vacated, 0, static_cast<size_t>(s));
    }
}

void MoveLeft(const Picture& p, int32_t s, bool wrap) {
    std::memcpy(p.scratch, p.pixels + s, static_cast<size_t>(p.bytes - s));
    for (int32_t i = 0; i < p.rows; ++i) {
        uint8_t* vacated = p.scratch + i * p.rowBytes + p.rowBytes - s;
        if (wrap)
            std::memcpy(vacated, p.pixels + i * p.rowBytes, static_cast<size_t>(s));
        else
            std::memset(vacated, 0, static_cast<size_t>(s));
    }
}

void MoveDown(const Picture& p, int32_t s, bool wrap) {
    std::memcpy(p.scratch + s, p.pixels, static_cast<size_t>(p.bytes - s));
    if (wrap)
        std::memcpy(p.scratch, p.pixels + p.bytes - s, static_cast<size_t>(s));
    else
        std::memset(p.scratch, 0, static_cast<size_t>(s));
}

void MoveUp(const Picture& p, int32_t s, bool wrap) {
    std::memcpy(p.scratch, p.pixels + s, static_cast<size_t>(p.bytes - s));
    if (wrap)
        std::memcpy(p.scratch + p.bytes - s, p.pixels, static_cast<size_t>(s));
    else
        std::memset(p.scratch + p.bytes - s, 0, static_cast<size_t>(s));
}

void BuildMovedPicture(const Sprite& sprite, uint8_t* scratch) {
    // The picture is the size its dimensions give (the size field of a
    // stored sprite may disagree); a period below 1 counts as 1, and no move
    // goes past the picture or a row.
    const int32_t rowBytes = 2 * std::max<int32_t>(sprite.width, 0);
    const int32_t rows = std::max<int32_t>(sprite.height, 0);
    const Picture p{reinterpret_cast<const uint8_t*>(sprite.pixels), scratch, rowBytes, rows, rowBytes * rows};
    const int32_t period = std::max<int32_t>(sprite.period, 1);
    const Phase phase{sprite.phase, std::clamp<int32_t>(sprite.phaseFraction, 0, 255)};
    const uint16_t f = sprite.flags;
    auto within = [](int32_t s, int32_t limit) { return std::clamp(s, 0, limit); };
    if (f & (SpriteScrollRightBlack | SpriteScrollRightWrap))
        MoveRight(p, within(Shift(rowBytes, rowBytes, period, phase, 1, true), rowBytes), f & SpriteScrollRightWrap);
    else if (f & (SpriteScrollLeftBlack | SpriteScrollLeftWrap))
        MoveLeft(p, within(Shift(rowBytes, rowBytes, period, phase, 1, false), rowBytes), f & SpriteScrollLeftWrap);
    else if (f & (SpriteSlideDownBlack | SpriteSlideDownWrap))
        MoveDown(p, within(Shift(p.bytes, rows, period, phase, rowBytes, true), p.bytes), f & SpriteSlideDownWrap);
    else
        MoveUp(p, within(Shift(p.bytes, rows, period, phase, rowBytes, false), p.bytes), f & SpriteSlideUpWrap);
}

}  // namespace

bool EffectCache::holds(const Sprite& sprite, uint32_t freed) const {
    return built && pixels == sprite.pixels && width == sprite.width && height == sprite.height &&
           effectFlags == (sprite.flags & SpriteEffectBits) && period == sprite.period && phase == sprite.phase &&
           phaseFraction == sprite.phaseFraction && freedBlocks == freed;
}

void EffectCache::keep(const Sprite& sprite, uint32_t freed) {
    pixels = sprite.pixels;
    width = sprite.width;
    height = sprite.height;
    effectFlags = static_cast<uint16_t>(sprite.flags & SpriteEffectBits);
    period = sprite.period;
    phase = sprite.phase;
    phaseFraction = sprite.phaseFraction;
    freedBlocks = freed;
    built = true;
}

const uint16_t* TextureTexels(const Sprite& sprite) {
    if ((sprite.flags & SpriteEffectBits) == 0) return sprite.pixels;
    EffectCache& cache = graphics.effect;
    // The same picture in the same state is drawn from the image already
    // built.
    if (cache.holds(sprite, resources.freedBlocks)) return cache.scratch.data();
    cache.keep(sprite, resources.freedBlocks);
    const int32_t bytes = 2 * std::max<int32_t>(sprite.width, 0) * std::max<int32_t>(sprite.height, 0);
    if (cache.scratch.size() < static_cast<size_t>(bytes / 2 + 1)) cache.scratch.resize(static_cast<size_t>(bytes / 2 + 1));
    BuildMovedPicture(sprite, reinterpret_cast<uint8_t*>(cache.scratch.data()));
    return cache.scratch.data();
}
