#include "graphics/WideVectors.h"

namespace {

bool Detect() {
    __builtin_cpu_init();  // the processor's figures may not be read yet this early
    return __builtin_cpu_supports("avx2");
}

}  // namespace

bool wideVectorsChosen = Detect();

bool ProcessorHasWideVectors() { return __builtin_cpu_supports("avx2"); }

void SetWideVectors(bool on) { wideVectorsChosen = on && ProcessorHasWideVectors(); }
