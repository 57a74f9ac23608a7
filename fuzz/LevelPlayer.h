#pragma once
// A level of the scratch folder played as a demo is played: the game
// start's objects with the sound system on (the headless sound card), the
// level start, then frame after frame of the game's own frame (the logic
// step, the view prepared and drawn, the demo's word for the player) until
// the frame ends the level: at the end command, at the end of the demo's
// buffer, or at the way out. A prompt is answered "no" once it is drawn.

#include <cstdint>
#include <string>

namespace zfuzz {

// How the frames are paced. The clock runs `aheadMs` ahead before each
// frame: three ticks leave two steps of three undrawn, as on a machine
// that falls behind. The game skips at most
// two steps in a row; to draw fewer, the player keeps the game's count of
// steps still to skip above zero but on every `drawnEvery`-th frame (and
// the first), so that only the pixels are left out: the view is prepared
// and the logic runs at every step as when the game skips by itself.
struct Pacing {
    uint32_t aheadMs;
    uint32_t drawnEvery;
};
constexpr Pacing TwoStepsOfThreeUndrawn{3 * 55, 1};
constexpr Pacing OneStepOfEightDrawn{55, 8};

// Plays data/NAME.lv with data/rec1.cmd as its words, from the library
// data/LIBRARY of the scratch folder.
void PlayLevel(const std::string& name, const std::string& library, Pacing pacing);

// Writes `level` as data/PLAY.lv and the first few hundred of `words` as
// demo 1's, and plays them with one step of eight drawn.
void PlayLevelText(const std::string& level, const std::string& words, const std::string& library);

}  // namespace zfuzz
