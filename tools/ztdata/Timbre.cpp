#include "Timbre.h"

#include <algorithm>
#include <cmath>

#include "PhasorBank.h"
#include "Wavetable.h"

namespace {

// Sines above this are left out; the rest stay clear of the Nyquist
// frequency.
constexpr double HighestSineHz = 0.45 * MusicRate;
// Sines weaker than this are not heard beside the others; they are left
// out to save the time.
constexpr double QuietestSine = 1e-3;
constexpr int LongestSeries = 4;

double VoiceHz(double hz, double cents) { return hz * std::pow(2.0, cents / 1200); }

// A sine's level in one voice of the note, 0 when it is too high to
// play or too weak to hear.
double Level(const Timbre& timbre, const Sine& sine, double hz) {
    const double sineHz = hz * sine.ratio;
    const double weight = timbre.colour != nullptr ? timbre.colour(sineHz) : 1;
    const double level = sine.amplitude * weight / static_cast<double>(timbre.detuneCents.size());
    return sineHz < HighestSineHz && level >= QuietestSine ? level : 0;
}

// How many periods of the note one period of the timbre's waveform spans
// (1 when every ratio is whole, 2 with halves among them, ...), or 0 when
// its sines decay or lie off every short harmonic series: then no table
// holds it.
int SeriesPeriods(const Timbre& timbre) {
    for (const Sine& sine : timbre.sines)
        if (sine.decay != 0) return 0;
    for (int periods = 1; periods <= LongestSeries; ++periods)
        if (std::all_of(timbre.sines.begin(), timbre.sines.end(), [periods](const Sine& sine) {
                return std::fabs(sine.ratio * periods - std::round(sine.ratio * periods)) < 1e-9;
            }))
            return periods;
    return 0;
}

// Every voice from one table, built for the highest voice so that none of
// them reaches past HighestSineHz.
void PlaySteady(const Timbre& timbre, double hz, int periods, std::vector<double>& out) {
    const double highest = VoiceHz(hz, *std::max_element(timbre.detuneCents.begin(), timbre.detuneCents.end()));
    std::vector<double> amplitudes;
    for (const Sine& sine : timbre.sines) {
        const size_t harmonic = static_cast<size_t>(std::lround(sine.ratio * periods));
        amplitudes.resize(std::max(amplitudes.size(), harmonic));
        amplitudes[harmonic - 1] += Level(timbre, sine, highest);
    }
    const Wavetable table(amplitudes);
    for (double cents : timbre.detuneCents) table.addTo(out, VoiceHz(hz, cents) / periods);
}

void PlayDecaying(const Timbre& timbre, double hz, std::vector<double>& out) {
    PhasorBank bank;
    for (double cents : timbre.detuneCents)
        for (const Sine& sine : timbre.sines) {
            const double voiceHz = VoiceHz(hz, cents), level = Level(timbre, sine, voiceHz);
            if (level > 0) bank.add(voiceHz * sine.ratio, level, sine.decay);
        }
    bank.render(out);
}

double Smooth(double x) { return 0.5 - 0.5 * std::cos(3.14159265358979 * x); }

// Rises over the attack on a raised cosine, holds while the note is held,
// then falls to nothing over the release, faster at first as a string's or
// a room's sound does.
void ApplyEnvelope(std::vector<double>& note, const Timbre& timbre, size_t held) {
    const double attack = static_cast<double>(SamplesIn(timbre.attack));
    const auto rise = [attack](size_t i) { return static_cast<double>(i) < attack ? Smooth(static_cast<double>(i) / attack) : 1.0; };
    for (size_t i = 0; i < held && static_cast<double>(i) < attack; ++i) note[i] *= rise(i);
    const double level = rise(held), release = static_cast<double>(note.size() - held);
    for (size_t i = held; i < note.size(); ++i) {
        const double left = 1 - static_cast<double>(i - held) / release;
        note[i] *= level * left * left;
    }
}

}  // namespace

Signal RenderNote(const Timbre& timbre, double hz, double seconds) {
    const size_t held = SamplesIn(seconds);
    std::vector<double> sum(held + SamplesIn(timbre.release));
    const int periods = SeriesPeriods(timbre);
    if (periods > 0)
        PlaySteady(timbre, hz, periods, sum);
    else
        PlayDecaying(timbre, hz, sum);
    ApplyEnvelope(sum, timbre, held);
    return Signal(sum.begin(), sum.end());
}
