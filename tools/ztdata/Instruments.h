#pragma once
// The instruments of the game's music, each a timbre: a sum of sines.

#include "Timbre.h"

// A church bell: inharmonic overtones with a minor third, ringing long.
Timbre Bell();
// A harp or lute string: its harmonics die away, the higher the sooner.
Timbre Pluck();
// A plucked bass string, short and round.
Timbre PluckBass();
// The menu's melody: a mellow horn, two players a little out of tune.
Timbre SoftLead();
// Bowed strings in a section: slow to swell, warm and detuned.
Timbre StringPad();
// Voices singing "ah", its formants shaping every note alike.
Timbre Choir();
// A pipe organ: flue stops at 16', 8', 4', 2 2/3' and 2', and a celeste.
Timbre Organ();
// Struck glass: nearly pure, a soft decay; the flooded halls' arpeggios.
Timbre Glass();
// A low, dark drone that swells in and out over seconds.
Timbre Drone();
// Brass stabs and calls, bright but not harsh.
Timbre Brass();
