/*
 * Places sounds by beat in one growing signal. Chord, progression, roots, arpeggios and phrase all
 * come down to note, which renders the timbre at the pitch's frequency for the held length and
 * hands the result to sound for mixing. The chord-based methods place chord i at
 * ChordStarts(chords, 0)[i], so a progression always begins at beat 0.
 */
#include "Score.h"

// Beats become seconds through the tempo, then a sample offset; at 132 bpm, beat 4 lands about
// 1.818 s in.
void Score::sound(double beat, const Signal& sound, float gain) { MixInto(signal_, sound, SamplesIn(seconds(beat)), gain); }

void Score::note(const Timbre& timbre, double beat, double beats, int pitch, float gain) {
    sound(beat, RenderNote(timbre, Hz(pitch), seconds(beats)), gain);
}

void Score::chord(const Timbre& timbre, double beat, double beats, const std::vector<int>& pitches, float gain) {
    for (int pitch : pitches) note(timbre, beat, beats, pitch, gain);
}

void Score::progression(const Timbre& timbre, const std::vector<Chord>& chords,
                        const std::vector<std::vector<int>>& voicings, float gain, double from) {
    const std::vector<double> starts = ChordStarts(chords, 0);
    // Skipped chords still take up their time, so the later chords keep their places.
    for (size_t i = 0; i < chords.size(); ++i)
        if (starts[i] >= from) chord(timbre, starts[i], chords[i].beats, voicings[i], gain);
}

void Score::roots(const Timbre& timbre, const std::vector<Chord>& chords, int lowest, float gain) {
    const std::vector<double> starts = ChordStarts(chords, 0);
    for (size_t i = 0; i < chords.size(); ++i) note(timbre, starts[i], chords[i].beats, PitchFrom(chords[i].root, lowest), gain);
}

void Score::arpeggios(const Timbre& timbre, const std::vector<Chord>& chords, const Arpeggio& arpeggio, float gain,
                      double from, double before) {
    const std::vector<double> starts = ChordStarts(chords, 0);
    for (size_t i = 0; i < chords.size(); ++i) {
        if (starts[i] < from || starts[i] >= before) continue;
        const int root = PitchFrom(chords[i].root, arpeggio.lowest);
        // Takes two eighths per beat, truncated: a 1.75-beat chord gets 3 steps, so its last
        // quarter beat stays silent.
        for (size_t step = 0; step < static_cast<size_t>(chords[i].beats * 2); ++step) {
            // The pattern wraps round when the chord outlasts it. An 8-entry pattern over a
            // 16-beat chord plays 4 times. It needs at least one entry.
            const int index = arpeggio.pattern[step % arpeggio.pattern.size()];
            note(timbre, starts[i] + 0.5 * static_cast<double>(step), 0.5, ChordTone(chords[i], root, index), gain);
        }
    }
}

double Score::phrase(const Timbre& timbre, double beat, const std::vector<Note>& notes, float gain, int transpose) {
    for (const Note& n : notes) {
        // A rest sounds nothing but still moves the beat on, so the returned beat includes it.
        if (n.pitch != Rest) note(timbre, beat, n.beats, n.pitch + transpose, gain);
        beat += n.beats;
    }
    return beat;
}
