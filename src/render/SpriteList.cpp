/*
 * Holds one frame's sprite faces in a fixed array and owns them. add keeps a sprite or deletes it,
 * and clear and the destructor delete every kept one.
 */
#include "render/SpriteList.h"

#include <utility>

#include "render/SpriteFace.h"

void SpriteList::add(SpriteFace* sprite) {
    if (sprite->visible() && count_ < SpriteCapacity)
        sprites_[count_++] = sprite;
    else
        delete sprite;
}

void SpriteList::sortFarthestFirst() {
    for (int32_t gap = count_ / 2; gap > 0; gap /= 2)
        for (int32_t i = gap; i < count_; ++i)
            for (int32_t j = i - gap; j >= 0 && sprites_[j]->depthKey < sprites_[j + gap]->depthKey; j -= gap)
                std::swap(sprites_[j], sprites_[j + gap]);
}

void SpriteList::draw(const ViewState& view) const {
    for (int32_t i = 0; i < count_; ++i) sprites_[i]->Draw(view);
}

void SpriteList::clear() {
    for (int32_t i = 0; i < count_; ++i) delete sprites_[i];
    count_ = 0;
}
