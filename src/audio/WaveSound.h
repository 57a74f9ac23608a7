#pragma once
// A sound made afresh from a wave entry of the resource library.

#include <memory>

#include "audio/Sound.h"

// A sound with its own buffer filled from the entry's samples. An entry
// that is not a playable wave gives a sound without a buffer and a line in
// the error log naming it; a missing entry is the library's failure (69).
std::unique_ptr<Sound> LoadWaveSound(const char* name);
