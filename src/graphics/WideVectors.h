#pragma once
// Whether the hot drawing loops take their 256-bit forms (processors with
// AVX2) or their 128-bit ones. Both give the same pixels; tests switch
// between them to prove it.

bool WideVectors();
void SetWideVectors(bool on);  // on is refused (stays off) without AVX2
bool ProcessorHasWideVectors();
