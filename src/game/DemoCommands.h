#pragma once
// A demo's command words: a recording being made or one being played back,
// 16384 words in a block of the game allocator, stored as a 65536-byte
// file of little-endian words.

#include <cstdint>
#include <string>

constexpr int32_t DemoCommandCount = 16384;
constexpr uint32_t DemoEndCommand = 0x80000000u;

class DemoCommands {
public:
    // An empty recording (every word 0).
    DemoCommands();
    // A playback of the command file; a short file leaves zeros behind it.
    explicit DemoCommands(const std::string& commandFile);
    ~DemoCommands();
    DemoCommands(const DemoCommands&) = delete;
    DemoCommands& operator=(const DemoCommands&) = delete;

    // 0 when stored, non-zero when the buffer is full.
    int32_t append(uint32_t command);
    // The next recorded word; the end command once all are read.
    uint32_t next();
    void store(const std::string& commandFile) const;

    int32_t position = 0;
    uint32_t* commands = nullptr;
};
