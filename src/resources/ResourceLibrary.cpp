#include "resources/ResourceLibrary.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "resources/EntryErrors.h"
#include "resources/GameAllocator.h"
#include "resources/LittleEndian.h"
#include "resources/ResourcesState.h"
#include "startup/Messages.h"

namespace {

// Reads a directory entry field by field; false when its name has no end.
bool ParseEntry(const uint8_t* stored, ResourceEntry& entry) {
    const void* end = std::memchr(stored, 0, ResourceNameSize);
    std::memcpy(entry.name, stored, ResourceNameSize);
    entry.name[ResourceNameSize - 1] = 0;
    entry.size = GetI32(stored + 256);
    entry.offset = GetI32(stored + 260);
    entry.flags = 0;
    entry.kind = CachedKind::Data;
    entry.address = nullptr;
    return end != nullptr;
}

// Directory entries read at a time.
constexpr int32_t DirectoryPiece = 256;

// How failures name what an entry is loaded as, in CachedKind order.
const char* KindName(CachedKind kind) {
    static constexpr const char* names[] = {"data", "a picture", "a sequence"};
    return names[static_cast<size_t>(kind)];
}

}  // namespace

ResourceLibrary::ResourceLibrary(const std::string& path) : stream_(path, StreamReading) {
    readDirectory();
    resources.resourceLibrary = this;
}

ResourceLibrary::~ResourceLibrary() {
    releaseAll();
    if (directory_ != nullptr) freeGame(directory_);
    if (resources.resourceLibrary == this) resources.resourceLibrary = nullptr;
}

// The directory is read a piece at a time and the table grows only with
// entries read and accepted: a count the file claims, however large, costs
// nothing until the entries it counts are there.
void ResourceLibrary::readDirectory() {
    const std::string& file = stream_.name();
    const int64_t length = stream_.length();
    const int32_t count = readCount(length);
    std::vector<ResourceEntry> entries;
    std::vector<uint8_t> piece(size_t{DirectoryPiece} * StoredEntrySize);
    for (int32_t first = 0; first < count; first += DirectoryPiece) {
        const int32_t inPiece = std::min(DirectoryPiece, count - first);
        const int64_t bytes = int64_t{inPiece} * StoredEntrySize;
        if (stream_.read(piece.data(), bytes) != bytes)
            RejectFile(16, file, "the file ends within the directory of %d entries", count);
        for (int32_t i = 0; i < inPiece; ++i)
            entries.push_back(checkedEntry(piece.data() + int64_t{i} * StoredEntrySize, first + i, length));
    }
    // The table is taken only once the whole directory has been accepted.
    directory_ = static_cast<ResourceEntry*>(mallocGame(static_cast<long>(sizeof(ResourceEntry) * entries.size())));
    std::copy(entries.begin(), entries.end(), directory_);
    count_ = count;
}

int32_t ResourceLibrary::readCount(int64_t length) {
    const std::string& file = stream_.name();
    uint8_t countBytes[LibraryCountSize];
    if (stream_.read(countBytes, LibraryCountSize) != LibraryCountSize)
        RejectFile(16, file, "the file ends before the entry count");
    const int32_t count = GetI32(countBytes);
    if (count < 0) RejectFile(16, file, "negative entry count %d", count);
    if (LibraryCountSize + int64_t{count} * StoredEntrySize > length)
        RejectFile(16, file, "the directory of %d entries runs past the end of the file", count);
    return count;
}

ResourceEntry ResourceLibrary::checkedEntry(const uint8_t* stored, int32_t index, int64_t length) {
    const std::string& file = stream_.name();
    ResourceEntry entry;
    if (!ParseEntry(stored, entry)) RejectEntry(16, file, entry.name, "entry %d has a name without an end", index);
    if (entry.size < 0 || entry.offset < 0)
        RejectEntry(16, file, entry.name, "entry %d has a negative size or offset", index);
    if (int64_t{entry.offset} + entry.size > length)
        RejectEntry(16, file, entry.name, "entry %d runs past the end of the file", index);
    return entry;
}

int32_t ResourceLibrary::find(const char* name) const {
    for (int32_t i = 0; i < count_; ++i)
        if (std::strcmp(directory_[i].name, name) == 0) return i;
    RaiseError(MessageText(69), name);
}

LoadedEntry ResourceLibrary::load(const char* name, void* buffer, int64_t capacity) {
    ResourceEntry& entry = directory_[find(name)];
    if (!loadedAs(entry, CachedKind::Data)) {
        entry.address = readEntry(entry, buffer, capacity);
        entry.flags = EntryLoaded;
        entry.kind = CachedKind::Data;
    }
    return LoadedEntry{entry.address, static_cast<int16_t>(entry.size), entry.size};
}

// True when the entry is loaded as `kind`, false when it is not loaded.
bool ResourceLibrary::loadedAs(const ResourceEntry& entry, CachedKind kind) const {
    if ((entry.flags & EntryLoaded) == 0) return false;
    if (entry.kind != kind)
        RejectEntry(15, path(), entry.name, "loaded as %s, asked for as %s", KindName(entry.kind), KindName(kind));
    return true;
}

// The entry's data in `buffer`, or in a new block when it is null; the new
// block is given back when the read fails or the file ends within the entry.
void* ResourceLibrary::readEntry(const ResourceEntry& entry, void* buffer, int64_t capacity) {
    if (buffer != nullptr && entry.size > capacity)
        RejectEntry(15, path(), entry.name, "%d bytes do not fit a buffer of %lld", entry.size,
                    static_cast<long long>(capacity));
    void* data = buffer != nullptr ? buffer : mallocGame(entry.size);
    try {
        stream_.seek(entry.offset);
        const int64_t got = stream_.read(data, entry.size);
        if (got != entry.size)
            RejectEntry(15, path(), entry.name, "the file ends after %lld of its %d bytes", static_cast<long long>(got),
                        entry.size);
    } catch (...) {
        if (buffer == nullptr) freeGame(data);
        throw;
    }
    return data;
}

void ResourceLibrary::release(const char* name) {
    ResourceEntry& entry = directory_[find(name)];
    void* address = entry.address;
    entry.flags = 0;
    entry.address = nullptr;
    freeGame(address);
}

void ResourceLibrary::storeObject(const char* name, void* object, CachedKind kind) {
    ResourceEntry& entry = directory_[find(name)];
    entry.flags = EntryLoaded;
    entry.kind = kind;
    entry.address = object;
}

void* ResourceLibrary::cached(const char* name, CachedKind kind) const {
    const ResourceEntry& entry = directory_[find(name)];
    return loadedAs(entry, kind) ? entry.address : nullptr;
}

Stream& ResourceLibrary::seekTo(const char* name, int32_t& size) {
    int32_t index = find(name);
    size = directory_[index].size;
    return seekToEntry(index);
}

Stream& ResourceLibrary::seekToEntry(int32_t index) {
    stream_.seek(directory_[index].offset);
    return stream_;
}

// Entries stored with a null object have nothing to free.
void ResourceLibrary::releaseAll() {
    for (int32_t i = 0; i < count_; ++i) {
        ResourceEntry& entry = directory_[i];
        if ((entry.flags & EntryLoaded) == 0) continue;
        void* address = entry.address;
        entry.flags = 0;
        entry.address = nullptr;
        if (address != nullptr) freeGame(address);
    }
}
