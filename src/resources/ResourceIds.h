#pragma once
// The pictures and sequences of the open library as a saved level names
// them: a loaded entry's number, and for a sequence's frame its number in
// the sequence. A level built again from the same files loads the same
// entries, so the numbers find the same pictures.

#include <cstdint>
#include <unordered_map>

#include "resources/Flic.h"
#include "resources/Sprite.h"

class ResourceLibrary;

struct ResourceId {
    int32_t entry = -1;  // -1: none
    int32_t frame = -1;  // -1: the entry itself
};

class ResourceIds {
public:
    explicit ResourceIds(const ResourceLibrary& library);

    // False for a picture or sequence the library did not load.
    bool find(const Sprite* sprite, ResourceId& id) const;
    bool find(const Flic* flic, ResourceId& id) const;
    // Null for an id that names nothing loaded of that kind.
    Sprite* sprite(ResourceId id) const;
    Flic* flic(ResourceId id) const;

private:
    const ResourceLibrary& library_;
    std::unordered_map<const void*, ResourceId> ids_;
};
