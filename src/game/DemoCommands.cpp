#include "game/DemoCommands.h"

#include <cstring>
#include <vector>

#include "resources/FileStream.h"
#include "resources/GameAllocator.h"
#include "resources/LittleEndian.h"

namespace {

constexpr int64_t FileBytes = int64_t{DemoCommandCount} * 4;

uint32_t* NewBuffer() {
    auto* words = static_cast<uint32_t*>(mallocGame(FileBytes));
    std::memset(words, 0, FileBytes);
    return words;
}

}  // namespace

DemoCommands::DemoCommands() : commands(NewBuffer()) {}

DemoCommands::DemoCommands(const std::string& commandFile) : commands(NewBuffer()) {
    std::vector<uint8_t> bytes(FileBytes, 0);
    FileStream file(commandFile, StreamReading);
    file.read(bytes.data(), FileBytes);
    file.close();
    for (int32_t i = 0; i < DemoCommandCount; ++i) commands[i] = GetU32(&bytes[4 * i]);
}

DemoCommands::~DemoCommands() { freeGame(commands); }

int32_t DemoCommands::append(uint32_t command) {
    if (position >= DemoCommandCount) return 1;
    commands[position++] = command;
    return 0;
}

uint32_t DemoCommands::next() {
    if (position >= DemoCommandCount) return DemoEndCommand;
    return commands[position++];
}

void DemoCommands::store(const std::string& commandFile) const {
    std::vector<uint8_t> bytes(FileBytes);
    for (int32_t i = 0; i < DemoCommandCount; ++i) PutU32(&bytes[4 * i], commands[i]);
    FileStream file(commandFile, StreamWriting);
    file.write(bytes.data(), FileBytes);
    file.close();
}
