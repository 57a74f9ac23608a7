/*
 * Guesses an entry's kind from its bytes alone by running tests in a fixed order and taking the
 * first that matches. The order matters: a wave of exactly PaletteSize bytes is still a wave.
 * Sprites are tested before the size checks, so only entries that fail the earlier tests reach the
 * looser sequence test.
 */
#include "EntryKind.h"

#include "LightResource.h"
#include "WaveFormat.h"
#include "resources/Flic.h"
#include "resources/LittleEndian.h"
#include "resources/Palette.h"
#include "resources/Sprite.h"

namespace {

bool LooksLikeSprite(const Bytes& bytes) {
    return bytes.size() >= static_cast<size_t>(StoredSpriteHeaderSize) &&
           GetI32(bytes.data() + 10) == static_cast<int64_t>(bytes.size()) - StoredSpriteHeaderSize;
}

bool LooksLikeSequence(const Bytes& bytes) {
    if (bytes.size() < static_cast<size_t>(StoredFlicHeaderSize)) return false;
    const int16_t angle = GetI16(bytes.data()), perDirection = GetI16(bytes.data() + 2), count = GetI16(bytes.data() + 4);
    // The 16-bit word at offset 6 must also be zero.
    return angle >= 0 && angle <= 360 && perDirection >= 1 && count >= 1 && GetU16(bytes.data() + 6) == 0;
}

}  // namespace

EntryKind RecogniseEntry(const Bytes& bytes) {
    if (LooksLikeWave(bytes)) return EntryKind::Wave;
    if (LooksLikeSprite(bytes)) return EntryKind::Sprite;
    if (bytes.size() == PaletteSize) return EntryKind::Palette;
    if (bytes.size() == LightResourceSize) return EntryKind::Light;
    if (LooksLikeSequence(bytes)) return EntryKind::Sequence;
    return EntryKind::Raw;
}

const char* KindName(EntryKind kind) {
    switch (kind) {
        case EntryKind::Sprite: return "sprite";
        case EntryKind::Sequence: return "flic";
        case EntryKind::Palette: return "palette";
        case EntryKind::Light: return "light";
        case EntryKind::Wave: return "wave";
        // Raw falls out of the switch to share the final return.
        case EntryKind::Raw: break;
    }
    return "raw";
}
