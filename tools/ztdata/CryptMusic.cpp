// The Crypt: a plucked ostinato in eighths that walks the E harmonic minor
// scale bar by bar, over a heartbeat drum, high strings holding notes a
// semitone from the ostinato's, and a wary melody before the close.

#include "Instruments.h"
#include "Mastering.h"
#include "MusicTracks.h"
#include "Percussion.h"
#include "Reverb.h"
#include "Score.h"

namespace {

constexpr double Tempo = 104;
constexpr double Bar = 4;
constexpr int OstinatoBars = 30;

// The scale degree each bar's ostinato starts from.
constexpr int BarDegrees[OstinatoBars] = {0, 0, 0, 0, 5, 5, 4, 4, 0, 0, 5, 5, 3, 3, 4, 4,
                                          0, 0, 5, 5, 3, 3, 4, 4, 0, 0, 5, 4, 0, 4};
// The ostinato in scale degrees above the bar's.
constexpr int Figure[] = {0, 4, 5, 4, 0, 4, 3, 2};

const char* const HighStrings = "B4:8 C5:8 C5:8 B4:8 | B4:8 C5:8 C5:8 B4:8";
const char* const InnerStrings = "G4:8 G4:8 A4:8 D#4:8 | G4:8 G4:8 A4:8 D#4:8";
const char* const Melody = "E5:3 F#5 G5:2 B5:2 | C6:3 B5 A5:2 G5:2 | A5:3 G5 F#5:2 E5:2 | D#5:4 F#5:2 B4:2";

// A degree of E harmonic minor from E3 upward.
int Degree(int degree) {
    static const int Scale[] = {0, 2, 3, 5, 7, 8, 11};
    return Pitch("E3") + Scale[degree % 7] + 12 * (degree / 7);
}

void Ostinato(Score& score) {
    for (int bar = 0; bar < OstinatoBars; ++bar)
        for (int step = 0; step < 8; ++step) {
            const float accent = step == 0 ? 0.3f : 0.2f;
            score.note(Pluck(), bar * Bar + 0.5 * step, 0.5, Degree(BarDegrees[bar] + Figure[step]), accent);
        }
}

// Lub-dub on the first beat of every bar from the ninth, and the bass.
void Heartbeat(Score& score) {
    const Signal lub = Drum(95, 55, 7, 0x5eed0301), dub = Drum(80, 50, 9, 0x5eed0302);
    for (int bar = 8; bar < OstinatoBars; ++bar) {
        score.sound(bar * Bar, lub, 0.5f);
        score.sound(bar * Bar + 0.75, dub, 0.35f);
        score.note(PluckBass(), bar * Bar, 2, Degree(BarDegrees[bar]) - 12, 0.3f);
    }
}

void Close(Score& score) {
    const double end = OstinatoBars * Bar;
    score.chord(StringPad(), end, 6, {Pitch("E3"), Pitch("B3"), Pitch("E4"), Pitch("G4")}, 0.12f);
    score.note(PluckBass(), end, 2, Pitch("E2"), 0.4f);
    score.sound(end, Drum(70, 40, 4, 0x5eed0303), 0.7f);
    score.note(Bell(), end, 6, Pitch("E4"), 0.15f);
}

}  // namespace

Signal CryptMusic() {
    Score score(Tempo);
    Ostinato(score);
    Heartbeat(score);
    score.phrase(StringPad(), 8 * Bar, Phrase(HighStrings), 0.09f);
    score.phrase(StringPad(), 8 * Bar, Phrase(InnerStrings), 0.07f);
    score.phrase(SoftLead(), 16 * Bar, Phrase(Melody), 0.22f);
    for (int bar = 0; bar < OstinatoBars; bar += 8) score.note(Bell(), bar * Bar, 6, Pitch("E4"), 0.1f);
    Close(score);
    Signal& signal = score.signal();
    AddReverb(signal, Room{0.7, 0.5, 0.28}, 3);
    Master(signal, 3);
    return signal;
}
