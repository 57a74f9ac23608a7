#include "VoiceLeading.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "ToolError.h"

namespace {

constexpr int Reach = 7;  // semitones a voice may move

bool InChord(const Chord& chord, int pitch) {
    for (int interval : chord.intervals)
        if ((chord.root + interval - pitch) % 12 == 0) return true;
    return false;
}

// The chord's notes within reach of each voice's last pitch.
std::vector<std::vector<int>> Candidates(const Chord& chord, const std::vector<int>& previous) {
    std::vector<std::vector<int>> candidates;
    for (int from : previous) {
        std::vector<int> near;
        for (int pitch = from - Reach; pitch <= from + Reach; ++pitch)
            if (InChord(chord, pitch)) near.push_back(pitch);
        candidates.push_back(near);
    }
    return candidates;
}

bool Sounds(const std::vector<int>& voicing, int pitchClass) {
    return std::any_of(voicing.begin(), voicing.end(), [&](int pitch) { return (pitch - pitchClass) % 12 == 0; });
}

// Rising voices that sound the chord's needed notes.
bool Acceptable(const Chord& chord, const std::vector<int>& voicing) {
    for (size_t i = 1; i < voicing.size(); ++i)
        if (voicing[i] <= voicing[i - 1]) return false;
    const size_t needed = chord.intervals.size() > 3 && voicing.size() >= 4 ? 4 : 2;
    for (size_t i = 0; i < needed; ++i)
        if (i != 2 && !Sounds(voicing, chord.root + chord.intervals[i])) return false;
    return true;
}

int Distance(const std::vector<int>& voicing, const std::vector<int>& other) {
    int total = 0;
    for (size_t i = 0; i < voicing.size(); ++i) total += std::abs(voicing[i] - other[i]);
    return total;
}

// Moving a voice counts twice what drifting from its first pitch does.
int Cost(const std::vector<int>& voicing, const std::vector<int>& previous, const std::vector<int>& first) {
    return 2 * Distance(voicing, previous) + Distance(voicing, first);
}

std::vector<int> Voice(const Chord& chord, const std::vector<int>& previous, const std::vector<int>& first) {
    const std::vector<std::vector<int>> candidates = Candidates(chord, previous);
    std::vector<size_t> choice(previous.size(), 0);
    std::vector<int> best, voicing(previous.size());
    int bestCost = std::numeric_limits<int>::max();
    // Every combination in turn, as an odometer over the voices' choices;
    // the first of equal cost wins, so the result is always the same.
    for (bool more = true; more;) {
        for (size_t v = 0; v < voicing.size(); ++v) voicing[v] = candidates[v][choice[v]];
        if (Acceptable(chord, voicing) && Cost(voicing, previous, first) < bestCost) {
            best = voicing;
            bestCost = Cost(voicing, previous, first);
        }
        size_t v = 0;
        while (v < choice.size() && ++choice[v] == candidates[v].size()) choice[v++] = 0;
        more = v < choice.size();
    }
    if (best.empty()) Fail("no voicing of a chord within reach");
    return best;
}

}  // namespace

std::vector<std::vector<int>> LeadVoices(const std::vector<Chord>& chords, const std::vector<int>& first) {
    std::vector<std::vector<int>> voicings;
    std::vector<int> previous = first;
    for (const Chord& chord : chords) voicings.push_back(previous = Voice(chord, previous, first));
    return voicings;
}
