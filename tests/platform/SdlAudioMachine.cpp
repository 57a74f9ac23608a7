/*
 * Implements the audio fixture and the wave helpers. useDriver sets the SDL audio driver and
 * points the disk driver's file at output.raw in the fixture's folder, and output reads that file
 * back as 16-bit samples. run pumps the machine's messages for a while, and WaveFile builds a
 * minimal RIFF wave file in memory.
 */
#include "SdlAudioMachine.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace zttest {
namespace {

void PutLittleEndian(std::string& bytes, uint32_t value, int size) {
    // Lowest byte first; for example 22050 (0x5622) in four bytes gives 0x22, 0x56, 0, 0.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

void SdlAudioMachine::useDriver(const char* driver) {
    // The 1 overwrites any earlier choice, and the driver is only read at the next open.
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", (dir.path() / "output.raw").c_str(), 1);
}

std::vector<int16_t> SdlAudioMachine::output() const {
    const std::string bytes = ReadFile(dir.path() / "output.raw");
    // An odd trailing byte is dropped by the division.
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

void SdlAudioMachine::run(uint32_t ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    platform::Message message;
    while (std::chrono::steady_clock::now() < end) {
        // Messages are answered every 5 ms until the deadline.
        machine.peekMessage(message);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string WaveFile(const std::vector<int16_t>& samples) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string bytes = "RIFF";
    // 36 is the number of bytes after this field up to the samples: 4 for "WAVE", 8 for the fmt
    // chunk header, 16 for the fmt body and 8 for the data chunk header.
    PutLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2);          // PCM
    PutLittleEndian(bytes, 1, 2);          // mono
    PutLittleEndian(bytes, 22050, 4);
    PutLittleEndian(bytes, 44100, 4);      // bytes a second
    PutLittleEndian(bytes, 2, 2);          // bytes a frame
    PutLittleEndian(bytes, 16, 2);         // bits a sample
    bytes += "data";
    PutLittleEndian(bytes, dataBytes, 4);
    for (int16_t sample : samples) PutLittleEndian(bytes, static_cast<uint16_t>(sample), 2);
    return bytes;
}

std::vector<int16_t> Level(int16_t value, size_t count) { return std::vector<int16_t>(count, value); }

size_t CountNear(const std::vector<int16_t>& output, int value, int tolerance) {
    size_t count = 0;
    // The difference is taken in int, so a value far from any int16 sample cannot overflow.
    for (int16_t sample : output) count += std::abs(sample - value) <= tolerance ? 1 : 0;
    return count;
}

}  // namespace zttest
