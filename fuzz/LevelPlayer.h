#pragma once
// A level of the scratch folder played as a demo is played: the game
// start's objects with the sound system on (the headless sound card), the
// level start, then frame after frame of the game's own frame (the logic
// step, the view prepared and drawn, the demo's word for the player) until
// the frame ends the level: at the end command, at the end of the demo's
// buffer, or at the way out. A prompt is answered "no" once it is drawn.

#include <cstdint>
#include <functional>
#include <string>

namespace zfuzz {

// How far the clock runs ahead before each frame: three ticks leave two
// steps of three undrawn, as on a machine that falls behind (the game
// skips no more in a row). Only the pixels are left out: every step runs
// and prepares its view. A status message goes after 96 drawn frames:
// with fewer steps drawn, one shown during a few hundred words would stay.
constexpr uint32_t TwoStepsOfThreeUndrawn = 3 * 55;

// Plays data/NAME.lv with data/rec1.cmd as its words, from the library
// data/LIBRARY of the scratch folder. `atStart`, when given, is asked
// once the level is built: false ends it there.
void PlayLevel(const std::string& name, const std::string& library, uint32_t aheadMs,
               const std::function<bool()>& atStart = {});

// Writes `level` as data/PLAY.lv and the first few hundred of `words` as
// demo 1's, and plays them with two steps of three undrawn.
void PlayLevelText(const std::string& level, const std::string& words, const std::string& library);

}  // namespace zfuzz
