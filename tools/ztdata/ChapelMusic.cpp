// The Chapel: a hymn in G minor in four voices on the organ over a pedal
// bass, the choir joining from the second verse, a bell at the start and
// the close on G major.

#include "Instruments.h"
#include "Mastering.h"
#include "MusicTracks.h"
#include "Reverb.h"
#include "Score.h"
#include "VoiceLeading.h"

namespace {

constexpr double Tempo = 60;
constexpr double ChoirFrom = 16;  // beats

const char* const Verses =
    "Gm:4 | Cm:2 D:2 | Gm:2 Eb:2 | D:4 | "
    "Gm:4 | Bb:2 F:2 | Eb:2 Cm:2 | D:4 | "
    "Eb:4 | Bb:4 | Cm:2 Gm:2 | Am7b5:2 D:2 | "
    "Gm:4 | Cm:2 Eb:2 | D:2 D7:2 | Gm:4 | Cm:4 | G:8";

// The organ's four voices over the pedal, the choir singing the same notes.
void Hymn(Score& score, const std::vector<Chord>& chords) {
    const auto voicings = LeadVoices(chords, {Pitch("G3"), Pitch("Bb3"), Pitch("D4"), Pitch("G4")});
    score.progression(Organ(), chords, voicings, 0.09f);
    score.roots(Organ(), chords, Pitch("D2"), 0.14f);
    score.progression(Choir(), chords, voicings, 0.1f, ChoirFrom);
}

}  // namespace

Signal ChapelMusic() {
    Score score(Tempo);
    const std::vector<Chord> chords = Progression(Verses);
    Hymn(score, chords);
    score.note(Bell(), 0, 6, Pitch("G4"), 0.12f);
    score.note(Bell(), ChordStarts(chords, 0).back(), 8, Pitch("G4"), 0.12f);
    Signal& signal = score.signal();
    AddReverb(signal, Room{0.92, 0.4, 0.45}, 3);
    Master(signal, 4);
    return signal;
}
