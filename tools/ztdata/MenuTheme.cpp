// The menu's theme: strings and a low drone in D minor, the melody on a
// soft horn, then again with a harp's arpeggios and bells, and a close on
// the tonic chord.

#include "Instruments.h"
#include "Mastering.h"
#include "MusicTracks.h"
#include "Reverb.h"
#include "Score.h"
#include "VoiceLeading.h"

namespace {

constexpr double Tempo = 72;
constexpr double ThemeStart = 8, SecondStart = 40, CloseStart = 72;

const char* const Chords =
    "Dm:8 | Dm:4 Bb:4 Gm:4 A:4 | Dm:4 Bb:4 Gm:4 A:4 | Dm:4 F:4 C:4 A:4 | Bb:4 Gm:4 A:4 Dm:4 | Bb:4 A:4 Dm:8";

const char* const Melody =
    "A4:2 D5 E5 | F5:1.5 E5:0.5 D5:2 | D5 Bb4 G4 A4 | E4 A4 C#5:2 | "
    "D5:2 F5 A5 | G5:1.5 F5:0.5 D5:2 | Bb4 D5 G5 F5 | E5:3 C#5 | "
    "D5:1.5 E5:0.5 F5:2 | A5:2 G5 F5 | E5:2 G5 E5 | C#5:2 A4:2 | "
    "D5:2 F5 D5 | G4 Bb4 D5:2 | C#5 E5 G5 E5 | D5:4 | "
    "F5:2 E5:2 | D5:2 C#5:2 | D5:8";

// Strings in three voices, the bass an octave and more below, the drone on D.
void Strings(Score& score, const std::vector<Chord>& chords) {
    score.progression(StringPad(), chords, LeadVoices(chords, {Pitch("F3"), Pitch("A3"), Pitch("D4")}), 0.1f);
    score.roots(StringPad(), chords, Pitch("C2"), 0.16f);
    score.note(Drone(), 0, CloseStart + 8, Pitch("D2"), 0.12f);
}

void Bells(Score& score) {
    score.phrase(Bell(), 0, Phrase("A4:4 D5:4"), 0.1f);
    for (double beat = SecondStart; beat < CloseStart; beat += 8) score.note(Bell(), beat, 6, Pitch("D5"), 0.07f);
    score.note(Bell(), CloseStart + 8, 8, Pitch("D5"), 0.1f);
}

}  // namespace

Signal MenuTheme() {
    Score score(Tempo);
    const std::vector<Chord> chords = Progression(Chords);
    Strings(score, chords);
    // The harp up and down each chord through the second half.
    score.arpeggios(Pluck(), chords, Arpeggio{{0, 2, 3, 4, 5, 4, 3, 2}, Pitch("C3")}, 0.13f, SecondStart, CloseStart);
    Bells(score);
    score.phrase(SoftLead(), ThemeStart, Phrase(Melody), 0.3f);
    Signal& signal = score.signal();
    AddReverb(signal, Room{0.75, 0.35, 0.3}, 2);
    Master(signal, 3);
    return signal;
}
