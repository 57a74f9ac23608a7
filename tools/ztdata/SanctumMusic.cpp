// The Sanctum: drums in sixteenths driving a pulsing bass, brass stabs on
// a syncopated rhythm and a brass call over i - VI - VII - V in C minor,
// then iv - i - VI - V, back to the start, and a last blow on C minor.

#include "Instruments.h"
#include "Mastering.h"
#include "MusicTracks.h"
#include "Percussion.h"
#include "Reverb.h"
#include "Score.h"
#include "VoiceLeading.h"

namespace {

constexpr double Tempo = 132;
constexpr double Bar = 4;
constexpr double StabsFrom = 4 * Bar, CallFrom = 12 * Bar, AnswerFrom = 20 * Bar, AgainFrom = 28 * Bar, EndFrom = 36 * Bar;

const char* const Chords =
    "Cm:16 | Cm:4 Ab:4 Bb:4 G:4 | Cm:4 Ab:4 Bb:4 G:4 | Cm:4 Ab:4 Bb:4 G:4 | Cm:4 Ab:4 Bb:4 G:4 | "
    "Fm:4 Cm:4 Ab:4 G:4 | Fm:4 Cm:4 Ab:4 G:4 | Cm:4 Ab:4 Bb:4 G:4 | Cm:4 Ab:4 Bb:4 G:4";

// The call over i - VI - VII - V, and its answer over iv - i - VI - V.
const char* const Call =
    "G4:1.5 C5:1.5 D5 | Eb5:1.5 D5:1.5 C5 | D5:1.5 F5:1.5 D5 | B4:4 | "
    "G4:1.5 C5:1.5 D5 | Eb5:1.5 F5:1.5 G5 | F5:1.5 D5:1.5 Bb4 | B4:2 D5:2";
const char* const Answer =
    "C5:1.5 Ab4:1.5 F4 | G4:1.5 C5:1.5 Eb5 | Eb5:1.5 C5:1.5 Ab4 | B4:2 D5:2 | "
    "F5:1.5 Ab5:1.5 F5 | G5:1.5 Eb5:1.5 C5 | C5:1.5 Eb5:1.5 Ab5 | G5:4";

// One bar of each drum in sixteenths; the toms fill every fourth bar.
const char* const KickBar = "x.....x...x.....";
const char* const SnareBar = "....x.......x...";
const char* const HatBar = "x.x.x.x.x.x.x.x.";
const char* const FillBar = "........x.x.xxxx";
const char* const StabBar = "x..x..x...x..x..";

struct Kit {
    Signal kick = Drum(120, 48, 9, 0x5eed0601), snare = Snare(0x5eed0602), hat = Hat(0x5eed0603),
           tom = Drum(160, 100, 8, 0x5eed0604);
};

// One bar of a rhythm in sixteenths, each hit the sound.
void Play(Score& score, double bar, const char* rhythm, const Signal& sound, float gain) {
    for (double beat : Hits(rhythm, 0.25)) score.sound(bar + beat, sound, gain);
}

void Drums(Score& score) {
    const Kit kit;
    for (double bar = 0; bar < EndFrom; bar += Bar) {
        Play(score, bar, KickBar, kit.kick, 0.6f);
        Play(score, bar, HatBar, kit.hat, 0.12f);
        if (bar >= StabsFrom) Play(score, bar, SnareBar, kit.snare, 0.3f);
        if (static_cast<int>(bar / Bar) % 4 == 3) Play(score, bar, FillBar, kit.tom, 0.35f);
    }
    score.sound(EndFrom, kit.kick, 0.8f);
    score.sound(EndFrom, Drum(70, 38, 3, 0x5eed0605), 0.8f);
}

// The bass in eighths on each chord's root, jumping the octave (the fourth
// tone of a triad) twice a bar; the stabs and the strings over it once the
// snare has come in.
void Harmony(Score& score, const std::vector<Chord>& chords) {
    score.arpeggios(PluckBass(), chords, Arpeggio{{0, 0, 3, 0, 0, 0, 3, 0}, Pitch("F1")}, 0.3f);
    const std::vector<double> starts = ChordStarts(chords, 0);
    const auto voicings = LeadVoices(chords, {Pitch("G3"), Pitch("C4"), Pitch("Eb4")});
    for (size_t i = 0; i < chords.size(); ++i)
        for (double beat : Hits(StabBar, 0.25))
            if (starts[i] >= StabsFrom) score.chord(Brass(), starts[i] + beat, 0.4, voicings[i], 0.07f);
    score.progression(StringPad(), chords, voicings, 0.05f, StabsFrom);
}

void Close(Score& score) {
    score.chord(Brass(), EndFrom, 4, {Pitch("C3"), Pitch("G3"), Pitch("C4"), Pitch("Eb4"), Pitch("G4")}, 0.12f);
    score.chord(StringPad(), EndFrom, 6, {Pitch("C3"), Pitch("G3"), Pitch("Eb4")}, 0.1f);
    score.note(PluckBass(), EndFrom, 2, Pitch("C2"), 0.4f);
}

}  // namespace

Signal SanctumMusic() {
    Score score(Tempo);
    Drums(score);
    Harmony(score, Progression(Chords));
    score.phrase(Brass(), CallFrom, Phrase(Call), 0.2f);
    score.phrase(Brass(), AnswerFrom, Phrase(Answer), 0.2f);
    score.phrase(Brass(), AgainFrom, Phrase(Call), 0.18f);
    score.phrase(Brass(), AgainFrom, Phrase(Call), 0.08f, 12);
    Close(score);
    Signal& signal = score.signal();
    AddReverb(signal, Room{0.6, 0.5, 0.22}, 3);
    Master(signal, 3);
    return signal;
}
