#pragma once
// Whether the hot drawing loops take their 256-bit forms (processors with
// AVX2) or their 128-bit ones. Both give the same pixels; tests switch
// between them to prove it. Set once at start-up to what the processor
// offers; asked for every row, so the answer is inline.

extern bool wideVectorsChosen;

inline bool WideVectors() { return wideVectorsChosen; }
void SetWideVectors(bool on);  // on is refused (stays off) without AVX2
bool ProcessorHasWideVectors();
