#include "graphics/WideVectors.h"

namespace {

bool Detect() {
#ifdef ZT_WIDE_VECTORS
    __builtin_cpu_init();  // the processor's figures may not be read yet this early
#endif
    return ProcessorHasWideVectors();
}

}  // namespace

bool wideVectorsChosen = Detect();

bool ProcessorHasWideVectors() {
#ifdef ZT_WIDE_VECTORS
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

void SetWideVectors(bool on) { wideVectorsChosen = on && ProcessorHasWideVectors(); }
