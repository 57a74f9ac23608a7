/*
 * Turns the lead-sheet strings into numbers. Tokens splits text on whitespace, drops "|" and
 * splits each token at ':' into a name and its beats. Semitones and Pitch read note names as MIDI
 * numbers, and Quality looks up chord intervals. ChordStarts, PitchFrom, ChordTone and Hits then
 * place chords, tones and drum hits on beats and octaves. Unknown names go to Fail along with the
 * text that was given.
 */
#include "MusicNotation.h"

#include <cmath>
#include <map>
#include <sstream>

#include "ToolError.h"

namespace {

// The semitones above C of a letter with its accidental at the front of
// `text` (-1 for Cb, 12 for B#); `length` answers how many characters it
// took.
int Semitones(const std::string& text, size_t& length) {
    static const std::map<char, int> Letters = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    // Empty text is checked first, so text[0] is never read from it; it gets the not-a-note
    // message.
    const auto letter = text.empty() ? Letters.end() : Letters.find(text[0]);
    if (letter == Letters.end()) Fail("not a note name: \"" + text + "\"");
    length = 1;
    // Anything other than '#' or 'b' after the letter, such as an octave digit or a chord quality,
    // is left to the caller; `length` marks where it starts.
    if (text.size() < 2 || (text[1] != '#' && text[1] != 'b')) return letter->second;
    length = 2;
    return letter->second + (text[1] == '#' ? 1 : -1);
}

std::vector<int> Quality(const std::string& name) {
    static const std::map<std::string, std::vector<int>> Qualities = {
        {"", {0, 4, 7}},           {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},  {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}},   {"m9", {0, 3, 7, 10, 14}}, {"add9", {0, 4, 7, 14}}, {"madd9", {0, 3, 7, 14}},
        {"sus4", {0, 5, 7}},       {"dim", {0, 3, 6}},        {"m7b5", {0, 3, 6, 10}}};
    const auto quality = Qualities.find(name);
    if (quality == Qualities.end()) Fail("not a chord quality: \"" + name + "\"");
    return quality->second;
}

// Splits "name:beats" into the name and its length, one beat by default.
std::pair<std::string, double> Token(const std::string& token) {
    const size_t colon = token.find(':');
    if (colon == std::string::npos) return {token, 1.0};
    // std::stod reads the number after the colon; "D5:" or "D5:x" throws std::invalid_argument
    // rather than going through Fail.
    return {token.substr(0, colon), std::stod(token.substr(colon + 1))};
}

std::vector<std::pair<std::string, double>> Tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::pair<std::string, double>> tokens;
    for (std::string token; in >> token;)
        if (token != "|") tokens.push_back(Token(token));
    return tokens;
}

}  // namespace

int Pitch(const std::string& name) {
    size_t length = 0;
    const int semitones = Semitones(name, length);
    const std::string octave = name.substr(length);
    // Exactly one digit from 0 to 8 must follow the letter, so "C" and "C10" both fail.
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') Fail("not a note name: \"" + name + "\"");
    // Octave n adds 12 (n + 1): "Bb2" is 12 * 3 + 10 = 46, and "Cb4" is 60 - 1 = 59.
    return 12 * (octave[0] - '0' + 1) + semitones;
}

double Hz(int pitch) { return 440.0 * std::pow(2.0, (pitch - 69) / 12.0); }

std::vector<Note> Phrase(const std::string& text) {
    std::vector<Note> notes;
    // "-" becomes Rest before Pitch, which would reject it, is called.
    for (const auto& [name, beats] : Tokens(text)) notes.push_back({name == "-" ? Rest : Pitch(name), beats});
    return notes;
}

std::vector<Chord> Progression(const std::string& text) {
    std::vector<Chord> chords;
    for (const auto& [symbol, beats] : Tokens(text)) {
        size_t length = 0;
        // Adding 12 before % 12 wraps the root into 0..11: Cb gives 11 and B# gives 0.
        const int root = (Semitones(symbol, length) + 12) % 12;
        // What follows the letter and accidental is the quality: "Bb" leaves "", a major triad,
        // and "Dm" gives root 2 with {0, 3, 7}.
        chords.push_back({root, Quality(symbol.substr(length)), beats});
    }
    return chords;
}

// Running sums of the lengths: "Dm:8 Bb:4" from 0 starts at 0 and 8.
std::vector<double> ChordStarts(const std::vector<Chord>& chords, double from) {
    std::vector<double> starts;
    for (const Chord& chord : chords) {
        starts.push_back(from);
        from += chord.beats;
    }
    return starts;
}

// The double modulo keeps the step in 0..11 when pitchClass is below lowest: PitchFrom(2, 36)
// takes -34 % 12 = -10, then 2, giving 38.
int PitchFrom(int pitchClass, int lowest) { return lowest + ((pitchClass - lowest) % 12 + 12) % 12; }

int ChordTone(const Chord& chord, int rootPitch, int index) {
    const int count = static_cast<int>(chord.intervals.size());
    // Indexes past the last tone start the next octave: for {0, 3, 7}, index 4 is 3 + 12 = 15
    // above the root.
    return rootPitch + chord.intervals[static_cast<size_t>(index % count)] + 12 * (index / count);
}

std::vector<double> Hits(const std::string& rhythm, double stepBeats) {
    std::vector<double> beats;
    for (size_t step = 0; step < rhythm.size(); ++step)
        if (rhythm[step] == 'x') beats.push_back(static_cast<double>(step) * stepBeats);
    return beats;
}
