#pragma once
// A repeating echo, as across flooded halls: each repeat returns after the
// same delay, quieter and darker than the one before.

#include "Signal.h"

struct EchoSettings {
    double delaySeconds;
    double feedback;  // the level of each repeat against the one before
    double wet;       // the level of the first repeat against the sound
};

// Adds the echo to `signal`, lengthening it by `tailSeconds` for the last
// repeats.
void AddEcho(Signal& signal, const EchoSettings& echo, double tailSeconds);
