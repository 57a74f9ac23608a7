/*
 * Maps the addresses of loaded sprites and sequences to ids of entry index and frame, and ids back
 * to addresses. The constructor indexes every loaded entry once. sprite() and flic() look the
 * entry up again in the library, so an id whose entry is not loaded as that kind gives null.
 */
#include "resources/ResourceIds.h"

#include "resources/ResourceLibrary.h"

ResourceIds::ResourceIds(const ResourceLibrary& library) : library_(library) {
    for (int32_t index = 0; index < library.count(); ++index) {
        const ResourceEntry& entry = library.entry(index);
        if (!(entry.flags & EntryLoaded) || entry.address == nullptr) continue;
        // A sprite entry and a sequence itself carry frame -1; each frame sprite of a sequence
        // carries its frame number.
        if (entry.kind == CachedKind::Sprite) ids_.emplace(entry.address, ResourceId{index, -1});
        if (entry.kind != CachedKind::Flic) continue;
        const auto* flic = static_cast<const Flic*>(entry.address);
        ids_.emplace(flic, ResourceId{index, -1});
        for (int32_t frame = 0; frame < flic->count; ++frame)
            ids_.emplace(flic->frames[frame].sprite, ResourceId{index, frame});
    }
}

bool ResourceIds::find(const Sprite* sprite, ResourceId& id) const {
    id = ResourceId{};
    // A null pointer counts as found, with the default id.
    if (sprite == nullptr) return true;
    const auto found = ids_.find(sprite);
    if (found == ids_.end()) return false;
    id = found->second;
    return true;
}

bool ResourceIds::find(const Flic* flic, ResourceId& id) const {
    id = ResourceId{};
    if (flic == nullptr) return true;
    const auto found = ids_.find(flic);
    // An address listed as a frame sprite is not a sequence.
    if (found == ids_.end() || found->second.frame != -1) return false;
    id = found->second;
    return true;
}

namespace {

void* Loaded(const ResourceLibrary& library, int32_t index, CachedKind kind) {
    if (index < 0 || index >= library.count()) return nullptr;
    const ResourceEntry& entry = library.entry(index);
    return (entry.flags & EntryLoaded) && entry.kind == kind ? entry.address : nullptr;
}

}  // namespace

Sprite* ResourceIds::sprite(ResourceId id) const {
    if (id.frame < 0) return static_cast<Sprite*>(Loaded(library_, id.entry, CachedKind::Sprite));
    const Flic* flic = this->flic(ResourceId{id.entry, -1});
    // A frame sprite is reached through its sequence, so a frame past the count gives null.
    return flic != nullptr && id.frame < flic->count ? flic->frames[id.frame].sprite : nullptr;
}

Flic* ResourceIds::flic(ResourceId id) const {
    if (id.frame != -1) return nullptr;
    return static_cast<Flic*>(Loaded(library_, id.entry, CachedKind::Flic));
}
