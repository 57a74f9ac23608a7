// The music's notation: note names, phrases, chord symbols and rhythms as
// the pieces write them, and the voicing of chords that move smoothly.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "MusicNotation.h"
#include "ToolError.h"
#include "VoiceLeading.h"

namespace {

TEST(MusicNotation, NamesNotesAsMidiNumbers) {
    // MIDI numbering: C4 is 60, A4 is 69. An accidental may cross the octave: Cb4 is 59 and B#3 is
    // 60.
    EXPECT_EQ(Pitch("C4"), 60);
    EXPECT_EQ(Pitch("A4"), 69);
    EXPECT_EQ(Pitch("Bb2"), 46);
    EXPECT_EQ(Pitch("F#3"), 54);
    EXPECT_EQ(Pitch("Cb4"), 59);
    EXPECT_EQ(Pitch("B#3"), 60);
    // Equal temperament from A4 = 440 Hz: Hz(60) = 440 x 2^(-9/12), about 261.626.
    EXPECT_DOUBLE_EQ(Hz(69), 440);
    EXPECT_NEAR(Hz(60), 261.626, 1e-3);
    // The empty name, a letter beyond G, a missing octave, a two-digit octave and an unknown
    // accidental are each refused.
    for (const char* bad : {"", "H4", "C", "C#", "C44", "Cx4"}) EXPECT_THROW(Pitch(bad), ToolError) << bad;
}

TEST(MusicNotation, ReadsPhrasesWithLengthsRestsAndBarLines) {
    // A note is name:beats, one beat when no length is given; "-" is a rest and "|" makes no note.
    const std::vector<Note> notes = Phrase("A4:2 D5 | -:0.5 E5:1.5");
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0].pitch, 69);
    EXPECT_EQ(notes[0].beats, 2);
    EXPECT_EQ(notes[1].pitch, 74);
    EXPECT_EQ(notes[1].beats, 1);
    EXPECT_EQ(notes[2].pitch, Rest);
    EXPECT_EQ(notes[2].beats, 0.5);
    EXPECT_EQ(notes[3].beats, 1.5);
}

TEST(MusicNotation, ReadsChordSymbolsAndWhereEachStarts) {
    // A chord is a root pitch class and intervals above it: Gm is 7 with 0 3 7, D7 adds 10, F#m7b5
    // is 0 3 6 10, Bsus4 is 0 5 7.
    const std::vector<Chord> chords = Progression("Gm:4 | Eb:2 D7:2 F#m7b5 Bsus4:3");
    ASSERT_EQ(chords.size(), 5u);
    EXPECT_EQ(chords[0].root, 7);
    EXPECT_EQ(chords[0].intervals, (std::vector<int>{0, 3, 7}));
    EXPECT_EQ(chords[1].root, 3);
    EXPECT_EQ(chords[1].intervals, (std::vector<int>{0, 4, 7}));
    EXPECT_EQ(chords[2].intervals, (std::vector<int>{0, 4, 7, 10}));
    EXPECT_EQ(chords[3].root, 6);
    EXPECT_EQ(chords[3].intervals, (std::vector<int>{0, 3, 6, 10}));
    EXPECT_EQ(chords[4].root, 11);
    EXPECT_EQ(chords[4].intervals, (std::vector<int>{0, 5, 7}));
    // Starts count from 8: Gm adds 4 to reach 12, Eb 2 to reach 14, D7 2 to reach 16, and F#m7b5,
    // with no length, adds 1 to reach 17.
    EXPECT_EQ(ChordStarts(chords, 8), (std::vector<double>{8, 12, 14, 16, 17}));
    EXPECT_THROW(Progression("Gsus2"), ToolError);
}

TEST(MusicNotation, CountsChordTonesUpwardThroughTheOctaves) {
    const Chord minorNinth = Progression("Em9")[0];
    const int e3 = Pitch("E3");
    // PitchFrom gives the lowest pitch of a class at or above the given pitch. E from A2 (45) is
    // E3 (52), and from E3 itself it is E3.
    EXPECT_EQ(PitchFrom(minorNinth.root, Pitch("A2")), e3);
    EXPECT_EQ(PitchFrom(minorNinth.root, e3), e3);
    EXPECT_EQ(PitchFrom(0, e3), Pitch("C4"));
    std::vector<int> tones;
    // Em9's five intervals are 0 3 7 10 14. Index 5 and 6 start again an octave up, at 12 and 15,
    // so past the ninth the tones no longer rise.
    for (int index = 0; index < 7; ++index) tones.push_back(ChordTone(minorNinth, e3, index));
    EXPECT_EQ(tones, (std::vector<int>{e3, e3 + 3, e3 + 7, e3 + 10, e3 + 14, e3 + 12, e3 + 15}));
}

TEST(MusicNotation, PlacesRhythmHitsOnTheirSteps) {
    // Each "x" at step i falls at i x 0.5 beats: steps 0, 3 and 6 give 0, 1.5 and 3.
    EXPECT_EQ(Hits("x..x..x.", 0.5), (std::vector<double>{0, 1.5, 3}));
    EXPECT_TRUE(Hits("....", 0.25).empty());
}

// True when any voice is the pitch class in any octave.
bool Sounds(const std::vector<int>& voicing, int pitchClass) {
    for (int pitch : voicing)
        if ((pitch - pitchClass) % 12 == 0) return true;
    return false;
}

TEST(VoiceLeading, MovesEachVoiceToTheNearestToneTheChordNeeds) {
    const std::vector<Chord> chords = Progression("C F G7 C Am Dm G7 C");
    std::vector<int> previous{Pitch("C4"), Pitch("E4"), Pitch("G4"), Pitch("C5")};
    // LeadVoices returns one voicing per chord, each led from the one before, starting from
    // `previous`.
    const auto voicings = LeadVoices(chords, previous);
    // C to F: the roots stay, E and G rise a step each, as a choir would sing it.
    EXPECT_EQ(voicings[1], (std::vector<int>{Pitch("C4"), Pitch("F4"), Pitch("A4"), Pitch("C5")}));
    for (size_t i = 0; i < chords.size(); ++i) {
        const std::vector<int>& voicing = voicings[i];
        // No voice jumps more than seven semitones between chords.
        for (size_t v = 0; v < voicing.size(); ++v) EXPECT_LE(std::abs(voicing[v] - previous[v]), 7) << i;
        // With greater_equal, adjacent_find finds the first voice at or above the voice after it.
        // Finding none means the voices rise strictly: none cross and none share a pitch.
        EXPECT_EQ(std::adjacent_find(voicing.begin(), voicing.end(), std::greater_equal<int>()), voicing.end()) << i;
        // The root and the second interval (the third, or the fourth of a sus chord) must sound. A
        // four-note chord must also sound the tone 10 above its root.
        for (size_t tone : {0, 1}) EXPECT_TRUE(Sounds(voicing, chords[i].root + chords[i].intervals[tone])) << i;
        const bool seventh = chords[i].intervals.size() == 4;
        EXPECT_TRUE(!seventh || Sounds(voicing, chords[i].root + 10)) << i;
        previous = voicing;
    }
}

TEST(VoiceLeading, StaysNearWhereTheVoicesStartedOverALongProgression) {
    std::string text;
    // Eight rounds of eight chords, 64 in all; the voices must not drift more than seven semitones
    // from where they began.
    for (int round = 0; round < 8; ++round) text += "Gm Cm D Gm Eb Bb Cm D ";
    const std::vector<int> first{Pitch("G3"), Pitch("Bb3"), Pitch("D4"), Pitch("G4")};
    for (const std::vector<int>& voicing : LeadVoices(Progression(text), first))
        for (size_t v = 0; v < voicing.size(); ++v) EXPECT_LE(std::abs(voicing[v] - first[v]), 7);
}

}  // namespace
