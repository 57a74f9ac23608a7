/*
 * Keeps the horizon shift and the pitch inside limits derived from the screen height.
 */
#include "render/ViewLook.h"

#include <algorithm>
#include <cstdlib>

void ViewLook::setUp(int32_t screenHeight) {
    lookStep = screenHeight / 40;
    horizonLimit = screenHeight / 3;
}

void ViewLook::look(int32_t amount) {
    horizonShift = static_cast<int16_t>(std::clamp(horizonShift + amount, -horizonLimit, horizonLimit));
    int32_t tilt = 0;
    // An exact look step tilts by PitchStep. Other amounts tilt in proportion: on a 200-row screen
    // the step is 5, so a look of 10 tilts 10.
    if (std::abs(amount) == lookStep)
        tilt = amount > 0 ? PitchStep : (amount < 0 ? -PitchStep : 0);
    else if (lookStep != 0)  // a screen too low for a look step does not tilt
        tilt = amount * PitchStep / lookStep;
    pitch = static_cast<int16_t>(std::clamp<int32_t>(pitch + tilt, -PitchLimit, PitchLimit));
}
