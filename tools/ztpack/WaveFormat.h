#pragma once
// A check of RIFF wave sounds: the chunks lie within the bytes and the
// format is PCM the sound system can play.

#include <string>

#include "resources/StoredResources.h"

// True when the bytes start like a RIFF wave file.
bool LooksLikeWave(const Bytes& bytes);

// An empty string for a good wave, else what is wrong with it.
std::string WaveProblem(const Bytes& bytes);
