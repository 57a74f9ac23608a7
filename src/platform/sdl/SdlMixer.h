#pragma once
// The mixer device that sound effects and music share: 22050 Hz, 16-bit
// signed, mono. Sound effects and music each hold it open on their own; the
// device closes when the last holder lets it go.

namespace platform {

// Opens the device, or takes one more hold on it; false when the machine
// has no sound output.
bool OpenMixer();
// Lets go of one hold taken by OpenMixer.
void CloseMixer();

}  // namespace platform
