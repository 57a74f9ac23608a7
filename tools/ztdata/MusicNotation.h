#pragma once
// The written score: note names, melodies, chord symbols and drum rhythms
// as short strings, so that each piece reads like a lead sheet.

#include <string>
#include <vector>

// The MIDI number of a note name: a letter, an optional '#' or 'b' and the
// octave ("C4" is 60, "Bb2" 46). A ToolError for anything else.
int Pitch(const std::string& name);

// The frequency of a MIDI note number, A4 = 440 Hz.
double Hz(int pitch);

struct Note {
    int pitch;     // Rest for a pause
    double beats;
};
constexpr int Rest = -1;

// Notes separated by spaces, each a name with an optional ":beats" (one
// beat when left out); "-" is a rest, "|" a bar line that only helps the
// reader: "A4:2 D5 E5:0.5 -:0.5 | D5:4".
std::vector<Note> Phrase(const std::string& text);

struct Chord {
    int root;                    // pitch class, 0 (C) to 11 (B)
    std::vector<int> intervals;  // semitones above the root, the root first
    double beats;
};

// Chord symbols with lengths, "Gm:4 | Cm:2 D7:2": a root (letter and
// accidental) and one of the qualities "", m, 7, m7, maj7, m9, add9, madd9,
// sus4, dim, m7b5; bar lines as in a phrase.
std::vector<Chord> Progression(const std::string& text);

// The beat on which each chord starts, the first on `from`.
std::vector<double> ChordStarts(const std::vector<Chord>& chords, double from);

// The lowest pitch of `pitchClass` at or above `lowest`.
int PitchFrom(int pitchClass, int lowest);

// The chord's tones counted upward from its root at `rootPitch`, going on
// an octave higher after the last: index 0 is the root.
int ChordTone(const Chord& chord, int rootPitch, int index);

// The beats of the hits of a rhythm: one character a step of `stepBeats`,
// 'x' a hit, anything else a pause: "x..x..x." in eighths.
std::vector<double> Hits(const std::string& rhythm, double stepBeats);
