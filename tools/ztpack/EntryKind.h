#pragma once
// What a library entry holds, recognised by its content: the library has
// no kind field, so each kind is known by what only it looks like.

#include <string>

#include "resources/StoredResources.h"

enum class EntryKind { Sprite, Sequence, Palette, Light, Wave, Raw };

// Waves by their RIFF header; sprites by a header whose size field is the
// rest of the entry; palettes and light data by their exact sizes;
// sequences by a plausible header (angle 0..360, frames per direction and
// count from 1, reserved field 0); anything else is raw.
EntryKind RecogniseEntry(const Bytes& bytes);

const char* KindName(EntryKind kind);
