// The Undercroft: a pedal on A under low drones that move a chord every
// eight slow beats, with the sigh of air through the vaults and a bell now
// and then, high and far away.

#include "Instruments.h"
#include "Mastering.h"
#include "MusicTracks.h"
#include "Percussion.h"
#include "Reverb.h"
#include "Score.h"
#include "VoiceLeading.h"

namespace {

constexpr double Tempo = 50;
constexpr double Length = 64;  // beats

const char* const Chords = "Am:8 Bb:8 Am:8 F:8 | Dm:8 Bb:8 E:8 Am:8";

const char* const BellLine = "E5:4 -:4 | C5:6 -:2 | D5:4 -:4 | A4:8 | F5:4 -:4 | D5:4 E5:4 | G#4:6 -:2 | A4:8";
const char* const LowToll = "A3:16 -:16 | A3:24 E3:8";

// The pedal under everything, each chord's root above it, and the chord
// itself low and quiet in the strings.
void Drones(Score& score, const std::vector<Chord>& chords) {
    score.note(Drone(), 0, Length, Pitch("A1"), 0.3f);
    score.roots(Drone(), chords, Pitch("D2"), 0.22f);
    score.progression(StringPad(), chords, LeadVoices(chords, {Pitch("C3"), Pitch("E3"), Pitch("A3")}), 0.06f);
}

}  // namespace

Signal UndercroftMusic() {
    Score score(Tempo);
    Drones(score, Progression(Chords));
    score.sound(0, Wind(score.seconds(Length) + 4, 0x5eed0002), 0.2f);
    score.phrase(Bell(), 2, Phrase(BellLine), 0.12f);
    score.phrase(Bell(), 0, Phrase(LowToll), 0.07f);
    Signal& signal = score.signal();
    AddReverb(signal, Room{0.9, 0.45, 0.4}, 3);
    Master(signal, 5);
    return signal;
}
