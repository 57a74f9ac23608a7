/*
 * Hands out palettes, sprites and sequences from the open resource library. Library raises error
 * 69, naming the entry, when no library is open.
 */
#include "resources/ResourceGetters.h"

#include "graphics/PixelFormat.h"
#include "resources/EntryErrors.h"
#include "resources/Palette.h"
#include "resources/ResourceLibrary.h"
#include "resources/ResourcesState.h"
#include "startup/Messages.h"

namespace {

ResourceLibrary& Library(const char* name) {
    if (resources.resourceLibrary == nullptr) RaiseError(MessageText(69), name);
    return *resources.resourceLibrary;
}

// The cached object of an entry, or one read by `readObject` from the
// library's stream, stored in the cache as `kind` and converted to 5-5-5
// when the display uses that layout.
template <typename Object, typename Read, typename Convert>
Object* CachedOrBuilt(const char* name, CachedKind kind, Read readObject, Convert convert) {
    ResourceLibrary& library = Library(name);
    // A cached object comes back as it is; conversion happens only when the object is first read
    // and stored.
    if (void* object = library.cached(name, kind)) return static_cast<Object*>(object);
    int32_t size = 0;
    Stream& stream = library.seekTo(name, size);
    Object* object = readObject(stream, size, name);
    library.storeObject(name, object, kind);
    if (pixelFormat != PixelFormat565) convert(object);
    return object;
}

}  // namespace

uint8_t* getPalette(const char* name) {
    ResourceLibrary& library = Library(name);
    LoadedEntry entry = library.load(name);
    // The size is checked before the shift, which touches all 768 bytes.
    if (entry.size < PaletteSize) RejectEntry(15, library.path(), name, "%d bytes are too few for a palette", entry.size);
    auto* bytes = static_cast<uint8_t*>(entry.data);
    // Each component loses its two low bits: 255 becomes 63, 128 becomes 32.
    for (int i = 0; i < PaletteSize; ++i) bytes[i] = static_cast<uint8_t>(bytes[i] >> 2);
    return bytes;
}

Sprite* getSprite(const char* name) { return CachedOrBuilt<Sprite>(name, CachedKind::Sprite, readSprite, convertTo555); }

Flic* getFlic(const char* name) { return CachedOrBuilt<Flic>(name, CachedKind::Flic, readFlic, convertFlicTo555); }
