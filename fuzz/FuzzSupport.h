#pragma once
// What the fuzz targets share: the headless machine installed once, a
// scratch folder of the run, and the game's failures caught (a failure the
// game reports is a correct answer to bad input, not a finding).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace zfuzz {

// The folder for this run's files, with a data folder in it (made once,
// in memory where the machine offers it, and removed when the run ends or,
// after a crash, by a later run; with a trailing '/').
const std::string& ScratchFolder();

// Writes the bytes to the named file of the scratch folder; its path.
std::string WriteScratch(const std::string& name, const uint8_t* data, size_t size);
std::string WriteScratchText(const std::string& name, const std::string& bytes);

// Runs `work` with the headless machine and a clean game state; the
// game's own failures end it quietly. The state is cleaned after it too:
// what an input leaves, freed only by the next one, would make the
// fuzzer's count of blocks differ from input to input, and it runs every
// input whose blocks outnumber its frees a second time, looking for a leak.
template <typename Work>
void Quietly(Work work);

// Makes the scratch folder a program folder (once): the game's own data,
// its library with the arena's art and the tests' small level library
// added, and a level DEMO1 of a room, a door, an imp and a crossbow; its
// settings play that level as demo 1.
void PrepareArenaRoot();

// Writes demo 1's command file (data/rec1.cmd): the first `most` whole
// little-endian words of `bytes`, then the end command unless they fill
// the demo's whole buffer.
void WriteDemoWords(const std::string& bytes, size_t most);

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
    ResetState();
}
