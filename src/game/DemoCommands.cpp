/*
 * Holds a demo's command words in a zeroed game-allocator block and each step's mouse amounts in a
 * vector, and reads and writes both in the file layout the header gives. One shared position
 * serves recording and playback alike: append writes the word and amounts at it and moves on, next
 * reads at it and moves on, and lastAmounts looks one step back from it.
 */
#include "game/DemoCommands.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "resources/FileStream.h"
#include "resources/GameAllocator.h"
#include "resources/LittleEndian.h"

namespace {

constexpr int64_t FileBytes = int64_t{DemoCommandCount} * 4;
constexpr char AmountsTag[4] = {'Z', 'T', 'M', 'A'};
constexpr int64_t TagBytes = sizeof AmountsTag;
// Each step's pair is two 16-bit amounts, so it takes 4 bytes, like a word.
constexpr int64_t AmountsBytes = int64_t{DemoCommandCount} * 4;

uint32_t* NewBuffer() {
    auto* words = static_cast<uint32_t*>(mallocGame(FileBytes));
    std::memset(words, 0, FileBytes);
    return words;
}

}  // namespace

DemoCommands::DemoCommands() : commands(NewBuffer()) {}

// Built on the empty one: a file that cannot be opened or read leaves the
// object whole, so its buffer is freed on the way out.
DemoCommands::DemoCommands(const std::string& commandFile) : DemoCommands() {
    // The buffer is sized for the longest layout and zero-filled, so what a short file does not
    // supply reads as zero words and fails the tag check.
    std::vector<uint8_t> bytes(FileBytes + TagBytes + AmountsBytes, 0);
    FileStream file(commandFile, StreamReading);
    file.read(bytes.data(), static_cast<int64_t>(bytes.size()));
    file.close();
    for (int32_t i = 0; i < DemoCommandCount; ++i) commands[i] = GetU32(&bytes[4 * i]);
    if (std::memcmp(&bytes[FileBytes], AmountsTag, TagBytes) != 0) return;
    const uint8_t* pairs = &bytes[FileBytes + TagBytes];
    // Each amount read is bounded to 0 up to its limit, so a negative stored value comes back as
    // 0.
    for (int32_t i = 0; i < DemoCommandCount; ++i)
        amounts[i] = {std::clamp<int16_t>(GetI16(pairs + 4 * i), 0, MouseTurnLimit),
                      std::clamp<int16_t>(GetI16(pairs + 4 * i + 2), 0, MouseWalkLimit)};
}

DemoCommands::~DemoCommands() { freeGame(commands); }

int32_t DemoCommands::append(uint32_t command, MouseAmounts stepAmounts) {
    // Once all 16384 words are held, later words are dropped and 1 is returned.
    if (position >= DemoCommandCount) return 1;
    amounts[position] = stepAmounts;
    commands[position++] = command;
    return 0;
}

uint32_t DemoCommands::next() {
    if (position >= DemoCommandCount) return DemoEndCommand;
    return commands[position++];
}

MouseAmounts DemoCommands::lastAmounts() const {
    // At position 0 no word has been given yet, so the amounts are empty; after the end, next()
    // leaves position at 16384, so the last word's amounts keep coming back.
    return position > 0 && position <= DemoCommandCount ? amounts[position - 1] : MouseAmounts{};
}

void DemoCommands::store(const std::string& commandFile) const {
    std::vector<uint8_t> bytes(FileBytes);
    for (int32_t i = 0; i < DemoCommandCount; ++i) PutU32(&bytes[4 * i], commands[i]);
    // The tag and the pairs are written only when some step has non-zero amounts, so a recording
    // without the mouse stays a plain 65536-byte file.
    if (std::any_of(amounts.begin(), amounts.end(), [](MouseAmounts a) { return a != MouseAmounts{}; })) {
        bytes.insert(bytes.end(), AmountsTag, AmountsTag + TagBytes);
        bytes.resize(FileBytes + TagBytes + AmountsBytes);
        uint8_t* pairs = &bytes[FileBytes + TagBytes];
        for (int32_t i = 0; i < DemoCommandCount; ++i) {
            // The cast keeps the signed value's bits, which GetI16 reads back as the same value.
            PutU16(pairs + 4 * i, static_cast<uint16_t>(amounts[i].turn));
            PutU16(pairs + 4 * i + 2, static_cast<uint16_t>(amounts[i].move));
        }
    }
    FileStream file(commandFile, StreamWriting);
    file.write(bytes.data(), static_cast<int64_t>(bytes.size()));
    file.close();
}
