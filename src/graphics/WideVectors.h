#pragma once
// Whether the hot drawing loops take their 256-bit forms (processors with
// AVX2) or their 128-bit ones. Both give the same pixels; tests switch
// between them to prove it. Set once at start-up to what the processor
// offers; asked for every row, so the answer is inline. The 256-bit forms
// are built for x86 processors only (ZT_WIDE_VECTORS); elsewhere the
// 128-bit forms, plain vector code, are all there is.

#if defined(__x86_64__) || defined(__i386__)
#define ZT_WIDE_VECTORS 1
#endif

extern bool wideVectorsChosen;

inline bool WideVectors() { return wideVectorsChosen; }
void SetWideVectors(bool on);  // on is refused (stays off) without AVX2
bool ProcessorHasWideVectors();
