#pragma once
// The screens' music, played by the platform from the track files in the
// "music" folder beside the program, which stand in for the game's CD. The
// menu opens the device and plays entry 0 of the track table, a level
// plays the entry of its number; each closes the device when it goes. A
// stretch plays once. Any failure switches music off for the rest of the
// run (`audio.cdOff` keeps the error); with the "Debug" setting it is shown
// in a warning box.

#include <cstdint>

// Opens the music device, trying again for up to two seconds while it
// fails.
void openCd();
// Plays the entry's stretch; entries outside the table (levels above 10)
// play nothing.
void playMusic(int32_t entry);
// Stops the music and closes the device.
void closeCd();
