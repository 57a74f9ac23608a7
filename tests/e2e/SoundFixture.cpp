// zt-sound-fixture make FOLDER: gives a program folder (its data linked
// from the generated data) a music track (track01.wav, a 440 Hz tone of
// six seconds) and a first level where a door stands two cells ahead of
// the player.
// zt-sound-fixture check FILE MENU_END DOOR_FROM DOOR_TO: reads what the
// game played (raw 16-bit mono samples at 22050 Hz) and checks that the
// tone plays from the start until MENU_END seconds and that a sound which
// is not the tone starts between DOOR_FROM and DOOR_TO seconds after a
// quiet second and a half.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/FixtureRoot.h"
#include "support/TestSupport.h"

namespace {

constexpr int Rate = 22050;
constexpr double Tone = 440.0;
constexpr int WindowSamples = Rate / 20;  // 50 ms

void Put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i));
}

std::string ToneWave(double seconds) {
    const auto count = static_cast<uint32_t>(seconds * Rate);
    std::string wave = "RIFF";
    Put(wave, 36 + count * 2, 4);
    wave += "WAVEfmt ";
    Put(wave, 16, 4);
    Put(wave, 1, 2);
    Put(wave, 1, 2);
    Put(wave, Rate, 4);
    Put(wave, Rate * 2, 4);
    Put(wave, 2, 2);
    Put(wave, 16, 2);
    wave += "data";
    Put(wave, count * 2, 4);
    for (uint32_t i = 0; i < count; ++i)
        Put(wave, static_cast<uint16_t>(static_cast<int16_t>(12000 * std::sin(2 * M_PI * Tone * i / Rate))), 2);
    return wave;
}

int Make(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "music");
    zttest::WriteFile(folder / "music" / "track01.wav", ToneWave(6.0));
    const std::filesystem::path level = folder / "data" / "LEVEL1.lv";
    std::filesystem::remove(level);
    zttest::WriteFile(level, zttest::LevelText({"WWWWW", "WW WW", "WWDWW", "WW WW", "WWMWW", "WWWWW"},
                                               std::vector<std::string>(6, "aaaaa"),
                                               "Sound = SND_DOOR\nSprite = DOOR_WOOD 64\nD 7 0 8 0 0 0 0 0\n"));
    return 0;
}

// One 50 ms window of the output: loudness and zero crossings a second.
struct Window {
    double rms;
    double crossings;
};

std::vector<Window> Windows(const std::string& bytes) {
    std::vector<Window> windows;
    const size_t samples = bytes.size() / 2;
    const auto sample = [&](size_t i) {
        return static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) | static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
    };
    for (size_t start = 0; start + WindowSamples <= samples; start += WindowSamples) {
        double sum = 0;
        int crossings = 0;
        for (size_t i = start; i < start + WindowSamples; ++i) {
            sum += double(sample(i)) * sample(i);
            if (i > start && (sample(i) < 0) != (sample(i - 1) < 0)) ++crossings;
        }
        windows.push_back({std::sqrt(sum / WindowSamples), crossings * 20.0});
    }
    return windows;
}

bool IsTone(const Window& w) { return w.rms > 2000 && std::fabs(w.crossings - 2 * Tone) < 0.1 * 2 * Tone; }
bool IsOtherSound(const Window& w) { return w.rms > 300 && !IsTone(w); }

int Check(const std::string& file, double menuEnd, double doorFrom, double doorTo) {
    const std::vector<Window> windows = Windows(zttest::ReadFile(file));
    const auto at = [](double seconds) { return static_cast<size_t>(seconds * 20); };
    size_t tone = 0, toneSpan = 0;
    for (size_t i = at(0.5); i < at(menuEnd) && i < windows.size(); ++i, ++toneSpan) tone += IsTone(windows[i]);
    std::printf("%zu windows; the tone in %zu of %zu up to %.1f s\n", windows.size(), tone, toneSpan, menuEnd);
    if (toneSpan == 0 || tone * 2 < toneSpan) return 1;
    // Quiet before the walk: the sound that follows is the walk's.
    for (size_t i = at(doorFrom - 1.5); i < at(doorFrom - 0.1) && i < windows.size(); ++i)
        if (windows[i].rms > 300) {
            std::printf("a sound before the walk, at %.2f s\n", i / 20.0);
            return 1;
        }
    for (size_t i = at(doorFrom); i < at(doorTo) && i < windows.size(); ++i)
        if (IsOtherSound(windows[i])) {
            std::printf("a sound starts at %.2f s\n", i / 20.0);
            return 0;
        }
    std::printf("no sound between %.1f and %.1f s\n", doorFrom, doorTo);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "make" && argc == 3) return Make(argv[2]);
    if (command == "check" && argc == 6) return Check(argv[2], std::atof(argv[3]), std::atof(argv[4]), std::atof(argv[5]));
    std::fprintf(stderr, "usage: zt-sound-fixture make FOLDER | check FILE MENU_END DOOR_FROM DOOR_TO\n");
    return 2;
}
