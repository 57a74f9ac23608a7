#pragma once
// Chord voicings that move smoothly: each chord's notes are chosen for the
// voices so that together they move as little as possible from the chord
// before, as a choir or an organist would sing and play them.

#include <vector>

#include "MusicNotation.h"

// Every chord of a progression voiced in turn, starting from `first` (as
// many voices, low to high): each chord's pitches are chosen so that the
// voices move as little as possible, each within a fifth of where it was,
// while drifting no further than they must from where they started. The
// root and the third (the fourth of a suspended chord) always sound, and
// the chord's fourth note (its seventh, or an added ninth) too when it has
// one and there are four voices or more.
std::vector<std::vector<int>> LeadVoices(const std::vector<Chord>& chords, const std::vector<int>& first);
