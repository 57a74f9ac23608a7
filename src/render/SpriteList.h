#pragma once
// The sprite faces of one frame, drawn after the cell faces, farthest
// first.

#include <array>
#include <cstdint>

class SpriteFace;
struct ViewState;

// A frame holds at most this many sprites; further ones are left out.
constexpr int32_t SpriteCapacity = 2000;

class SpriteList {
public:
    SpriteList() = default;
    ~SpriteList() { clear(); }
    SpriteList(const SpriteList&) = delete;
    SpriteList& operator=(const SpriteList&) = delete;

    // Takes a sprite made for the frame: a visible one joins the list, an
    // invisible one (or one beyond the capacity) is destroyed at once.
    void add(SpriteFace* sprite);
    // Orders the sprites by depth key, largest first (a shell sort).
    void sortFarthestFirst();
    void draw(const ViewState& view) const;
    // Destroys every sprite of the list.
    void clear();

    int32_t count() const { return count_; }
    const SpriteFace* at(int32_t i) const { return sprites_[i]; }

private:
    std::array<SpriteFace*, SpriteCapacity> sprites_{};
    int32_t count_ = 0;
};
