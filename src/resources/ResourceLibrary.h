#pragma once
// The resource library: one file holding a directory of named entries and
// their data (pictures, palettes, sequences, light data, sounds). The
// directory doubles as the load cache: each entry remembers whether it is
// loaded and where its data, or the object built from it, lies in memory.
//
// File layout (little-endian): entry count (int32), then count directory
// entries of 270 bytes (name[256] NUL-terminated, size int32, offset
// int32, flags uint16, address uint32 — the last two ignored on load),
// then the data, anywhere, found by each entry's offset.

#include <cstdint>
#include <string>

#include "resources/FileStream.h"

constexpr int32_t ResourceNameSize = 256;
constexpr int32_t StoredEntrySize = 270;
constexpr int32_t LibraryCountSize = 4;
constexpr uint16_t EntryLoaded = 2;

// What a loaded entry holds: its raw bytes (palettes, light data, level
// data) or an object built from them.
enum class CachedKind : uint8_t { Data, Sprite, Flic };

struct ResourceEntry {
    char name[ResourceNameSize];  // Windows-1251 bytes, NUL-terminated
    int32_t size;                 // bytes of data
    int32_t offset;               // where the data starts in the file
    uint16_t flags;               // EntryLoaded when loaded
    CachedKind kind;               // what the address holds when loaded
    void* address;                // the loaded data or the object built from it
};

// What load hands back: the entry's data, and its size both as the game's
// 16-bit size result and in full.
struct LoadedEntry {
    void* data;
    int16_t shortSize;
    int32_t size;
};

class ResourceLibrary {
public:
    // Opens the library (error 14 when missing) and reads its directory. A
    // count, directory or entry that runs past the end of the file, a
    // negative size or offset, or a name without its end are rejected with
    // error 16 naming the library and the entry.
    explicit ResourceLibrary(const std::string& path);
    ~ResourceLibrary();
    ResourceLibrary(const ResourceLibrary&) = delete;
    ResourceLibrary& operator=(const ResourceLibrary&) = delete;

    // Index of the first entry called `name`, compared byte for byte;
    // error 69 when none is.
    int32_t find(const char* name) const;

    // The entry's data, read once. A null buffer means a block of the game
    // allocator; a caller's buffer must hold `capacity` bytes, and an entry
    // larger than that, one the file ends within, or one already loaded as
    // an object are refused with error 15.
    LoadedEntry load(const char* name, void* buffer = nullptr, int64_t capacity = 0);
    void release(const char* name);
    // Marks the entry loaded with `object` of `kind` as its address (the old
    // address is not freed).
    void storeObject(const char* name, void* object, CachedKind kind);
    // The entry's address when it is loaded as `kind`, null when it is not
    // loaded; an entry loaded as another kind is refused with error 15.
    void* cached(const char* name, CachedKind kind) const;
    // The library's stream at the entry's data; the entry's size.
    Stream& seekTo(const char* name, int32_t& size);
    Stream& seekToEntry(int32_t index);
    void releaseAll();

    int32_t count() const { return count_; }
    const ResourceEntry& entry(int32_t index) const { return directory_[index]; }
    const std::string& path() const { return stream_.name(); }

private:
    void readDirectory();
    // The entry count, refused when its directory cannot fit a file of
    // `length` bytes.
    int32_t readCount(int64_t length);
    // The stored entry at `stored`, refused unless its name ends and its
    // data lies within a file of `length` bytes.
    ResourceEntry checkedEntry(const uint8_t* stored, int32_t index, int64_t length);
    bool loadedAs(const ResourceEntry& entry, CachedKind kind) const;
    void* readEntry(const ResourceEntry& entry, void* buffer, int64_t capacity);

    int32_t count_ = 0;
    ResourceEntry* directory_ = nullptr;
    FileStream stream_;
};
