// The Flooded Halls: slow glass arpeggios over E minor ninth chords, each
// note answered by an echo from across the water, a high melody in long
// notes, drops falling here and there.

#include "Echo.h"
#include "Instruments.h"
#include "Mastering.h"
#include "MusicTracks.h"
#include "Percussion.h"
#include "Reverb.h"
#include "Rng.h"
#include "Score.h"
#include "VoiceLeading.h"

namespace {

constexpr double Tempo = 66;
constexpr double Length = 80;  // beats

const char* const Chords = "Em9:8 Cmaj7:8 Am9:8 Bsus4:4 B7:4 | Em9:8 Cmaj7:8 Am9:8 B7:8 | Emadd9:16";
const char* const Melody = "B5:6 A5:2 | G5:8 | E5:6 F#5:2 | E5:4 D#5:4 | B5:4 D6:4 | E6:6 D6:2 | C6:4 B5:4 | A5:4 F#5:4 | "
                           "G5:6 F#5:2 E5:8";

// Up and down each chord, a tone higher each half bar.
const std::vector<int> Ripples = {0, 1, 2, 3, 4, 3, 2, 1, 2, 3, 4, 5, 6, 5, 4, 3};

void Depths(Score& score, const std::vector<Chord>& chords) {
    score.progression(StringPad(), chords, LeadVoices(chords, {Pitch("G3"), Pitch("B3"), Pitch("D4"), Pitch("F#4")}), 0.05f);
    score.roots(Drone(), chords, Pitch("C2"), 0.25f);
}

// Drops at uneven times, two to five seconds between them.
void Drops(Score& score) {
    Rng rng(0x5eed0401);
    for (double beat = 2; beat < Length; beat += rng.range(2, 5) / score.seconds(1))
        score.sound(beat, Drip(rng.range(900, 1900)), rng.range(0.04f, 0.09f));
}

}  // namespace

Signal FloodedHallsMusic() {
    const std::vector<Chord> chords = Progression(Chords);
    Score water(Tempo);
    water.arpeggios(Glass(), chords, Arpeggio{Ripples, Pitch("A2")}, 0.2f);
    water.phrase(Glass(), 0, Phrase(Melody), 0.22f);
    AddEcho(water.signal(), EchoSettings{water.seconds(0.75), 0.45, 0.5}, 4);
    Score score(Tempo);
    Depths(score, chords);
    Drops(score);
    Signal& signal = score.signal();
    MixInto(signal, water.signal(), 0, 1);
    AddReverb(signal, Room{0.85, 0.3, 0.35}, 2);
    Master(signal, 4);
    return signal;
}
