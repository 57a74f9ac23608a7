#pragma once
// The six pieces of the game's music, each finished and ready to encode.
// Every piece is written out note by note and played by the synthesised
// instruments; nothing is recorded.

#include "Signal.h"

// Track 1, the menu: a brooding theme in D minor over strings and bells.
Signal MenuTheme();
// Track 2, the Undercroft: slow low drones in A, moving air, a sparse bell.
Signal UndercroftMusic();
// Track 3, the Crypt: a plucked ostinato in E harmonic minor over a
// heartbeat drum, high strings rubbing against it a semitone away.
Signal CryptMusic();
// Track 4, the Flooded Halls: slow glass arpeggios in E minor echoing
// across the water, drops falling.
Signal FloodedHallsMusic();
// Track 5, the Chapel: a hymn in G minor on the organ and the choir,
// ending on a major chord.
Signal ChapelMusic();
// Track 6, the Sanctum: driving drums, a pulsing bass and brass in C minor.
Signal SanctumMusic();
