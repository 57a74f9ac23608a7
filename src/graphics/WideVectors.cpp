#include "graphics/WideVectors.h"

namespace {

bool& Chosen() {
    static bool chosen = ProcessorHasWideVectors();
    return chosen;
}

}  // namespace

bool ProcessorHasWideVectors() { return __builtin_cpu_supports("avx2"); }

bool WideVectors() { return Chosen(); }

void SetWideVectors(bool on) { Chosen() = on && ProcessorHasWideVectors(); }
