#pragma once
// What the fuzz targets share: the headless machine installed once, a
// scratch folder of the run, and the game's failures caught (a failure the
// game reports is a correct answer to bad input, not a finding).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace zfuzz {

// The folder for this run's files, with a data folder in it (made once;
// with a trailing '/').
const std::string& ScratchFolder();

// Writes the bytes to the named file of the scratch folder; its path.
std::string WriteScratch(const std::string& name, const uint8_t* data, size_t size);

// Runs `work` with the headless machine and a clean game state; the
// game's own failures end it quietly.
template <typename Work>
void Quietly(Work work);

// Makes the scratch folder a program folder (once): the game's own data,
// its library with the arena's art added, and a level DEMO1 of a room, a
// door, an imp and a crossbow; its settings play that level as demo 1.
void PrepareArenaRoot();

void InstallMachine();
void ResetState();

}  // namespace zfuzz

#include "startup/Messages.h"

template <typename Work>
void zfuzz::Quietly(Work work) {
    InstallMachine();
    ResetState();
    try {
        work();
    } catch (const GameError&) {
    }
}
