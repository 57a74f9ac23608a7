#pragma once
// Shared by the audio tests: wave bytes built chunk by chunk, a resource
// library of waves opened from a folder of the test's own with the error
// log beside it, and the lines of the headless sound card's log.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "resources/LittleEndian.h"
#include "resources/ResourceLibrary.h"
#include "resources/StoredResources.h"
#include "startup/Config.h"
#include "support/TestSupport.h"

namespace zttest {

struct WaveChunk {
    std::string tag;
    Bytes body;
};

inline Bytes Le(uint32_t value, int bytes) {
    Bytes out(static_cast<size_t>(bytes));
    for (int i = 0; i < bytes; ++i) out[static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
    return out;
}

inline Bytes Joined(const std::vector<Bytes>& parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// A "fmt " body: PCM unless told, with the byte rate and alignment that
// follow from the rest.
inline Bytes FormatBody(uint32_t rate, uint16_t bits, uint16_t channels, uint16_t tag = 1) {
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    return Joined({Le(tag, 2), Le(channels, 2), Le(rate, 4), Le(rate * align, 4), Le(align, 2), Le(bits, 2)});
}

// Chunks as stored: tag, the body's size, the body.
inline Bytes ChunkBytes(const WaveChunk& chunk) {
    const Bytes tag(chunk.tag.begin(), chunk.tag.end());
    return Joined({tag, Le(static_cast<uint32_t>(chunk.body.size()), 4), chunk.body});
}

// "RIFF", size, "WAVE", then the chunks.
inline Bytes RiffWave(const std::vector<WaveChunk>& chunks) {
    Bytes body;
    for (const WaveChunk& chunk : chunks) body = Joined({body, ChunkBytes(chunk)});
    const Bytes riff{'R', 'I', 'F', 'F'}, wave{'W', 'A', 'V', 'E'};
    return Joined({riff, Le(static_cast<uint32_t>(body.size() + 4), 4), wave, body});
}

// `bytes` bytes of 22050 Hz 16-bit mono samples: 44100 bytes a second.
inline Bytes PlainWave(size_t bytes) {
    return RiffWave({{"fmt ", FormatBody(22050, 16, 1)}, {"data", Bytes(bytes, 0x11)}});
}

// The headless machine's library of waves in a folder of its own, the
// error log beside it.
class WaveLibrary {
public:
    explicit WaveLibrary(const std::vector<LibraryItem>& items) {
        const Bytes bytes = LibraryFileBytes(items);
        WriteFile(dir_.path() / "WAVES.DAT", std::string(bytes.begin(), bytes.end()));
        config.errorLogPath = (dir_.path() / "ERROR.TXT").string();
        library_ = std::make_unique<ResourceLibrary>((dir_.path() / "WAVES.DAT").string());
    }
    std::string errorLog() const { return ReadFile(dir_.path() / "ERROR.TXT"); }
    const std::string& path() const { return library_->path(); }

private:
    TempDir dir_;
    std::unique_ptr<ResourceLibrary> library_;
};

// How many lines of the sound card's log begin with `start`.
inline long LogLines(const std::vector<std::string>& log, const std::string& start) {
    return std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

}  // namespace zttest
