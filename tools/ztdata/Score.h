#pragma once
// A piece as it is written: notes, chords and other sounds placed by beat
// at a steady tempo and mixed into one signal.

#include <limits>
#include <vector>

#include "MusicNotation.h"
#include "Signal.h"
#include "Timbre.h"

// Eighth notes through a chord's tones: `pattern` gives their indices (as
// ChordTone counts them) in turn, over and over, from the root at the
// lowest pitch of its class at or above `lowest`.
struct Arpeggio {
    std::vector<int> pattern;
    int lowest;
};

class Score {
public:
    explicit Score(double beatsPerMinute) : secondsPerBeat_(60.0 / beatsPerMinute) {}

    double seconds(double beats) const { return beats * secondsPerBeat_; }

    void sound(double beat, const Signal& sound, float gain);
    void note(const Timbre& timbre, double beat, double beats, int pitch, float gain);
    void chord(const Timbre& timbre, double beat, double beats, const std::vector<int>& pitches, float gain);
    // The notes one after another from `beat`, `transpose` semitones up;
    // answers the beat after the last.
    double phrase(const Timbre& timbre, double beat, const std::vector<Note>& notes, float gain, int transpose = 0);
    // The chords one after another from beat 0, each held as `voicings`
    // has it, leaving out those that start before `from`.
    void progression(const Timbre& timbre, const std::vector<Chord>& chords, const std::vector<std::vector<int>>& voicings,
                     float gain, double from = 0);
    // The root of each chord, the lowest of its pitch class at or above
    // `lowest`, held while the chord lasts, from beat 0.
    void roots(const Timbre& timbre, const std::vector<Chord>& chords, int lowest, float gain);
    // The chords one after another from beat 0, each broken into the
    // arpeggio while it lasts, for those that start from `from` up to
    // `before`.
    void arpeggios(const Timbre& timbre, const std::vector<Chord>& chords, const Arpeggio& arpeggio, float gain,
                   double from = 0, double before = std::numeric_limits<double>::infinity());

    Signal& signal() { return signal_; }

private:
    double secondsPerBeat_;
    Signal signal_;
};
