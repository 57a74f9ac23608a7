#include "audio/WaveSound.h"

#include <vector>

#include "audio/WaveChunks.h"
#include "resources/ResourceLibrary.h"
#include "resources/ResourcesState.h"
#include "startup/Messages.h"

namespace {

ResourceLibrary& Library(const char* name) {
    if (resources.resourceLibrary == nullptr) RaiseError(MessageText(69), name);
    return *resources.resourceLibrary;
}

// The entry's bytes, read straight from the library file: the wave is
// needed only until its buffer is filled, and the entry's cache slot is
// left as it was.
std::vector<uint8_t> EntryBytes(ResourceLibrary& library, const char* name) {
    int32_t size = 0;
    Stream& stream = library.seekTo(name, size);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    stream.read(bytes.data(), size);
    return bytes;
}

}  // namespace

std::unique_ptr<Sound> LoadWaveSound(const char* name) {
    ResourceLibrary& library = Library(name);
    const std::vector<uint8_t> wave = EntryBytes(library, name);
    const WaveChunks chunks = FindWaveChunks(wave.data(), wave.size());
    if (chunks.problem != nullptr) {
        LogError("Sound \"%s\" of %s stays silent: %s", name, library.path().c_str(), chunks.problem);
        return std::make_unique<Sound>();
    }
    return std::make_unique<Sound>(platform::Get().createBuffer(chunks.format, chunks.samples, chunks.sampleBytes));
}
