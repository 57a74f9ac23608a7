#pragma once
// The last step of every track: no dead air at the end, a clean start and
// end, and one loudness for all the tracks, whatever their instruments,
// with the loudest peaks rounded off below full scale and headroom left for
// the encoder's small overshoots.

#include "Signal.h"

// No sample of a finished track goes beyond this.
constexpr float MasterCeiling = 0.8f;

// Cuts the silence after the last sound, fades in over a few milliseconds
// and out over the last `fadeSeconds`, brings the track to the common
// loudness and limits its peaks to MasterCeiling.
void Master(Signal& signal, double fadeSeconds);
