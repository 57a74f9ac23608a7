#pragma once
// RIFF wave files of 22050 Hz, 16-bit mono samples, the format the sound
// system plays. Some carry an "LIST" chunk of text before their "fmt "
// chunk, as wave files from editors often do.

#include <string>
#include <vector>

#include "resources/StoredResources.h"

constexpr int SampleRate = 22050;

// Samples in -1..1, clipped; `note` non-empty adds the LIST chunk with it.
Bytes WaveBytes(const std::vector<float>& samples, const std::string& note);
