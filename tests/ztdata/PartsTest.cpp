// The generator's parts: the quality-1 level variant, wave files, the
// halving of pictures and the settings file.

#include <gtest/gtest.h>

#include "LevelFiles.h"
#include "Painter.h"
#include "SettingsFile.h"
#include "WaveFile.h"
#include "WaveFormat.h"
#include "support/TestSupport.h"

namespace {

// `name` becomes the test's name through the lambda closing the instantiation.
struct VariantCase {
    const char* name;
    std::string level;
    std::string expected;
};

class Quality1Variant : public ::testing::TestWithParam<VariantCase> {};

TEST_P(Quality1Variant, DoublesOnlyTheScaleOfObjectRecords) { EXPECT_EQ(Quality1Level(GetParam().level), GetParam().expected); }

// Only a record in [Game Object] with at least four numbers changes, its fourth field doubled (8
// to 16, -3 to -6). Key lines, comments, other known sections and short records stay as they are.
// Spacing, CRLF endings and a missing final newline are kept, and an unknown header leaves the
// object section in force.
INSTANTIATE_TEST_SUITE_P(
    Levels, Quality1Variant,
    ::testing::Values(
        VariantCase{"record", "[Game Object]\na 0 16 8 0 0 1024 C F S S\n", "[Game Object]\na 0 16 16 0 0 1024 C F S S\n"},
        VariantCase{"message_kept", "[Game Object]\n+ 3 24 8 0 0 0 25  Two  blanks\n",
                    "[Game Object]\n+ 3 24 16 0 0 0 25  Two  blanks\n"},
        VariantCase{"keys_and_comments", "[game object]\nSprite = X 8\n# a 0 16 8\nSound =\nflic = Y\n",
                    "[game object]\nSprite = X 8\n# a 0 16 8\nSound =\nflic = Y\n"},
        VariantCase{"other_sections", "[Game Ini]\nCell Side = 8\n[TMap]\nW 2 2 8\n", "[Game Ini]\nCell Side = 8\n[TMap]\nW 2 2 8\n"},
        VariantCase{"unknown_header_keeps_section", "[Game Object]\n[Notes]\nW 2 2 8 0 0\n",
                    "[Game Object]\n[Notes]\nW 2 2 16 0 0\n"},
        VariantCase{"short_record", "[Game Object]\nW 2 2\n", "[Game Object]\nW 2 2\n"},
        VariantCase{"negative_and_crlf", "[Game Object]\r\nq 0 16 -3 0 0\r\n", "[Game Object]\r\nq 0 16 -6 0 0\r\n"},
        VariantCase{"no_final_newline", "[Game Object]\nW 2 2 8 0 0", "[Game Object]\nW 2 2 16 0 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WaveFile, IsAPlayableWaveWithOrWithoutAChunkBeforeTheFormat) {
    const std::vector<float> samples{0.0f, 1.0f, -1.0f, 2.0f};
    for (const std::string note : {"", "a note"}) {
        // A non-empty note adds a LIST chunk; the format must still be found and the wave pass
        // WaveProblem.
        const Bytes wave = WaveBytes(samples, note);
        EXPECT_EQ(WaveProblem(wave), "") << note;
        const std::string text(wave.begin(), wave.end());
        EXPECT_EQ(text.find("LIST") != std::string::npos, !note.empty());
        const size_t data = text.find("data");
        ASSERT_NE(data, std::string::npos);
        // The file ends right after the data chunk: its 8-byte header plus 2 bytes for each
        // sample.
        EXPECT_EQ(wave.size(), data + 8 + samples.size() * 2);
        // 1.0 and the clipped 2.0 are full scale; -1.0 its negative
        EXPECT_EQ(wave[data + 10] | wave[data + 11] << 8, 32767);
        EXPECT_EQ(wave[data + 12] | wave[data + 13] << 8, 0x8001);
        EXPECT_EQ(wave[data + 14] | wave[data + 15] << 8, 32767);
    }
}

TEST(Halving, AveragesOpaqueBlocksAndDropsMostlyTransparentOnes) {
    // A 4 x 2 picture halves into 2 x 1, each output pixel from a 2 x 2 block.
    RgbaImage picture = NewPicture(4, 2);
    Put(picture, 0, 0, {1, 0, 0});
    Put(picture, 1, 1, {0, 0, 1});  // two opaque pixels: kept, averaged
    Put(picture, 2, 0, {0, 1, 0});  // one opaque pixel: dropped
    const RgbaImage half = Halved(picture);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    // Only the two opaque pixels, red and blue, are averaged: 255 / 2 rounds to 128 in each, at
    // full alpha.
    EXPECT_EQ((std::vector<uint8_t>(half.at(0, 0), half.at(0, 0) + 4)), (std::vector<uint8_t>{128, 0, 128, 255}));
    // One opaque pixel of four is too few, so the block becomes transparent.
    EXPECT_EQ(half.at(1, 0)[3], 0);
}

TEST(SettingsFile, AFirstFileIsWholeAndAPlayersFileKeepsAllButTheDataCounts) {
    zttest::TempDir folder;
    const std::string path = folder.folder() + "Zt.ini";
    // With no file, every setting is written, the two counts among them.
    WriteSettings(path, 3, 2);
    EXPECT_EQ(zttest::ReadFile(path), "[Zt]\nInstall=12\nVideo=3\nQuality=0\nWin=32\nMaxLevel=3\nMaxDemo=2\nVolumeMusic=100\nSmooth=1\nMaxFps=0\n");
    zttest::WriteFile(path, "[Zt]\nInstall=12\nmaxlevel = 1\nVideo=0\n");
    WriteSettings(path, 5, 2);
    // In an existing file, only the counts change: "maxlevel " keeps its spelling and space before
    // "=", the other lines stay, and the missing MaxDemo is added at the end of the section.
    EXPECT_EQ(zttest::ReadFile(path), "[Zt]\nInstall=12\nmaxlevel =5\nVideo=0\nMaxDemo=2\n");
}

TEST(SettingsFile, TheCountsGoIntoTheGameSectionWhereverItIs) {
    // An empty file gets only the section with the two counts, not the defaults a missing file
    // gets. A file without [Zt] gets one appended, and "[Ztx]" is not [Zt]. A key missing from
    // [Zt] goes at the end of [Zt], before the next section.
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"", "[Zt]\nMaxLevel=4\nMaxDemo=1\n"},
        {"[Other]\nMaxLevel=9\n", "[Other]\nMaxLevel=9\n[Zt]\nMaxLevel=4\nMaxDemo=1\n"},
        {"[Zt]\nMaxDemo=7\n[Setup]\nX=1\n", "[Zt]\nMaxDemo=1\nMaxLevel=4\n[Setup]\nX=1\n"},
        {"[Ztx]\nMaxLevel=9\n", "[Ztx]\nMaxLevel=9\n[Zt]\nMaxLevel=4\nMaxDemo=1\n"},  // another section
    };
    zttest::TempDir folder;
    const std::string path = folder.folder() + "Zt.ini";
    for (const auto& c : cases) {
        zttest::WriteFile(path, c.before);
        WriteSettings(path, 4, 1);
        EXPECT_EQ(zttest::ReadFile(path), c.after) << c.before;
    }
}

TEST(LevelFiles, CountsLevelsWithoutAGap) {
    // LEVEL1 and LEVEL2 count; LEVEL4 comes after the gap at 3 and does not, and TEST is no level.
    EXPECT_EQ(LevelCount({{"TEST", ""}, {"LEVEL1", ""}, {"LEVEL2", ""}, {"LEVEL4", ""}}), 2);
    EXPECT_EQ(LevelCount({{"TEST", ""}}), 0);
}

}  // namespace
