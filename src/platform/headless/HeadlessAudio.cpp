/*
 * Simulates sound buffers and music as plain state in maps and strings, and appends a log line for
 * each operation. Sample buffers take ids from a counter that starts at 1, so 0 always means
 * failure. Their play state is judged against the caller's clock. Music is "open" while
 * musicFolder is non-empty, and a folder opens only if it holds a track file.
 */
#include "platform/headless/HeadlessAudio.h"

#include <cstdio>
#include <filesystem>

#include "platform/Paths.h"

namespace platform {

namespace {

// Formats one or two numbers into at most 95 characters; snprintf cuts off anything longer.
std::string Line(const char* format, long a, long b = 0) {
    char text[96];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

bool TrackExists(const std::string& folder, int32_t track) {
    char name[16];
    // Tracks are named with two digits, so track 3 looks for track03.ogg, track03.flac or
    // track03.wav.
    std::snprintf(name, sizeof name, "track%02d", static_cast<int>(track));
    for (const char* extension : {".ogg", ".flac", ".wav"})
        if (FileExists(folder + name + extension)) return true;
    return false;
}

}  // namespace

bool HeadlessAudio::open() {
    log.push_back("open");
    opened = device;
    return opened;
}

void HeadlessAudio::close() {
    log.push_back("close");
    opened = false;
}

SampleBuffer HeadlessAudio::create(const WaveFormat& format, const uint8_t* samples, uint32_t bytes) {
    if (!opened || refuseBuffers) return 0;
    // For 22050 samples a second, 16 bits and 1 channel this gives 44100 bytes a second.
    const uint32_t bytesPerSecond = format.samplesPerSecond * format.channels * (format.bitsPerSample / 8u);
    auto kept = std::make_shared<Samples>(bytes);
    // The budget is checked before the samples are copied, so a refused buffer never holds the
    // bytes.
    if (!kept->charge.held()) return 0;
    kept->bytes.assign(samples, samples + bytes);
    const SampleBuffer buffer = next_++;
    buffers[buffer] = Buffer{std::move(kept),
                             bytesPerSecond == 0 ? 0u : static_cast<uint32_t>(uint64_t{bytes} * 1000u / bytesPerSecond)};
    log.push_back(Line("create %ld ", static_cast<long>(buffer)) + std::to_string(format.samplesPerSecond) + "x" +
                  std::to_string(format.bitsPerSample) + "x" + std::to_string(format.channels) + " " + std::to_string(bytes));
    return buffer;
}

SampleBuffer HeadlessAudio::duplicate(SampleBuffer buffer) {
    const auto found = buffers.find(buffer);
    if (found == buffers.end()) return 0;
    const SampleBuffer copy = next_++;
    // The copy shares the samples and their charge, but starts stopped and unlooped, with its own
    // play state.
    buffers[copy] = Buffer{found->second.samples, found->second.lengthMs};
    log.push_back(Line("duplicate %ld of %ld", static_cast<long>(copy), static_cast<long>(buffer)));
    return copy;
}

void HeadlessAudio::play(SampleBuffer buffer, bool looped, uint32_t now) {
    const auto found = buffers.find(buffer);
    if (found == buffers.end()) return;
    found->second.playing = true;
    found->second.looped = looped;
    found->second.startedAt = now;
    log.push_back(Line(looped ? "loop %ld" : "play %ld", static_cast<long>(buffer)));
}

void HeadlessAudio::stop(SampleBuffer buffer) {
    const auto found = buffers.find(buffer);
    if (found == buffers.end()) return;
    found->second.playing = false;
    log.push_back(Line("stop %ld", static_cast<long>(buffer)));
}

bool HeadlessAudio::playing(SampleBuffer buffer, uint32_t now) const {
    const auto found = buffers.find(buffer);
    if (found == buffers.end() || !found->second.playing) return false;
    // Unsigned subtraction: a buffer started at 1000 with length 9 is playing at 1008 and has
    // ended at 1009. A looped buffer plays until it is stopped.
    return found->second.looped || now - found->second.startedAt < found->second.lengthMs;
}

void HeadlessAudio::release(SampleBuffer buffer) {
    // The samples, and their charge, go only when the last buffer sharing them is erased.
    if (buffers.erase(buffer) != 0) log.push_back(Line("release %ld", static_cast<long>(buffer)));
}

int32_t HeadlessAudio::openMusic(const std::string& folder) {
    log.push_back("music open " + folder);
    // The folder opens on the first track found from 1 to 99; a folder with none leaves
    // musicFolder unchanged.
    for (int32_t track = 1; track < 100; ++track)
        if (TrackExists(folder, track)) {
            musicFolder = folder;
            return MusicOk;
        }
    return NoTracks;
}

int32_t HeadlessAudio::playMusic(const MusicStretch& s) {
    char text[96];
    std::snprintf(text, sizeof text, "music play %d %d:%02d %d %d:%02d", static_cast<int>(s.startTrack),
                  static_cast<int>(s.startMinute), static_cast<int>(s.startSecond), static_cast<int>(s.endTrack),
                  static_cast<int>(s.endMinute), static_cast<int>(s.endSecond));
    // The request is logged before the checks, so failed plays appear in the log too.
    log.push_back(text);
    if (musicFolder.empty()) return NotOpen;
    return TrackExists(musicFolder, s.startTrack) ? MusicOk : NoSuchTrack;
}

int32_t HeadlessAudio::stopMusic() {
    log.push_back("music stop");
    return musicFolder.empty() ? NotOpen : MusicOk;
}

int32_t HeadlessAudio::closeMusic() {
    log.push_back("music close");
    const int32_t result = musicFolder.empty() ? NotOpen : MusicOk;
    musicFolder.clear();
    return result;
}

std::string HeadlessAudio::errorText(int32_t error) {
    switch (error) {
        case NoTracks: return "No music tracks in the folder";
        case NoSuchTrack: return "No such music track";
        case NotOpen: return "The music device is not open";
        // Unknown codes, and success, give an empty text.
        default: return "";
    }
}

}  // namespace platform
