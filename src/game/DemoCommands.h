#pragma once
// A demo's command words: a recording being made or one being played back,
// 16384 words in a block of the game allocator, stored as a 65536-byte
// file of little-endian words. A recording in which the mouse steered also
// keeps each step's mouse amounts: after the words, the tag "ZTMA" and
// 16384 pairs of little-endian 16-bit turn and walk amounts. A file
// without the tag (every recording without the mouse, and every file of
// earlier builds) has amounts of 0.

#include <cstdint>
#include <string>
#include <vector>

#include "shell/Input.h"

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
    int32_t append(uint32_t command, MouseAmounts amounts = {});
    // The next recorded word; the end command once all are read.
    uint32_t next();
    // The mouse amounts of the word next() gave last.
    MouseAmounts lastAmounts() const;
    void store(const std::string& commandFile) const;

    int32_t position = 0;
    uint32_t* commands = nullptr;
    std::vector<MouseAmounts> amounts = std::vector<MouseAmounts>(DemoCommandCount);
};
