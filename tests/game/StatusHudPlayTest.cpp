// The status as a player reads it: the level's name at its start, the lives
// as pips, a key picked up shown in its colour, the ammunition figure and
// its icon only for a weapon that uses ammunition, a summary that says the
// lives ran out, and Hud=0 for the two figures alone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PlayRoot.h"
#include "game/GameFlow.h"
#include "game/StatusHud.h"
#include "graphics/Bitmap.h"
#include "graphics/GraphicsState.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/FixtureRoot.h"

namespace zttest {
namespace {

using ::testing::HasSubstr;

// The pixels of each hud colour on the screen when a trace line was printed.
struct HudSample {
    uint32_t step = 0;
    int title = 0;  // pixels that are not those of the frame at the end (the band the name shows in)
    int pips = 0, blueKey = 0, rounds = 0, health = 0;
    std::vector<uint16_t> titleBand;
};

HudSample LookAtHud(const platform::HeadlessPlatform& machine) {
    const HudColours colours;
    HudSample sample;
    sample.step = game.levelSteps;
    const int height = machine.height(), width = machine.width();
    for (int y = height * 3 / 4; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint16_t pixel = machine.pixel(x, y);
            sample.pips += pixel == colours.pip;
            sample.blueKey += pixel == colours.keys[1];
            sample.rounds += pixel == colours.round;
            sample.health += pixel == colours.health;
        }
    for (int y = height / 6; y < height / 6 + screenBitmap->lineHeight; ++y)
        for (int x = 0; x < width; ++x) sample.titleBand.push_back(machine.pixel(x, y));
    return sample;
}

// A corridor: the blue key, then a weapon, ahead of the player.
std::string Corridor(const std::string& weaponAmount) {
    std::string records = std::string(WeaponRecords) + ArenaRecords;
    records.replace(records.find("51 20 Crossbow"), 14, "51 " + weaponAmount + " Crossbow");
    std::string level = LevelText({"WWWWW", "WW WW", "WW WW", "WWgWW", "WWkWW", "WWMWW", "WWWWW"},
                                  std::vector<std::string>(7, "aaaaa"), records);
    return level.replace(level.find("[Game Ini]\n"), 11, "[Game Ini]\nLevel Name = The Test Corridor\n");
}

class StatusHudPlay : public HeadlessTest {
protected:
    std::vector<HudSample> Walk(const std::string& settings, const std::string& weaponAmount) {
        PlayRoot root("Video=0\nWin=32\nMaxLevel=1\n" + settings);
        root.addResources(ArenaArt());
        root.level("LEVEL1", Corridor(weaponAmount));
        std::vector<HudSample> samples;
        const auto result = root.play(machine(), std::string(NewGame) + PastAttempt + "wait 3500\nhold Up 1500\nwait 300\n", 0,
                                      [&] {
                                          if (game.world != nullptr && screenBitmap != nullptr)
                                              samples.push_back(LookAtHud(machine()));
                                          return std::string();
                                      });
        EXPECT_EQ(result.code, 0) << result.end();
        EXPECT_FALSE(result.with("keys=2 ").empty()) << "the key was picked up";
        return samples;
    }
};

TEST_F(StatusHudPlay, KeysLivesAndTheLevelsNameShowBesideTheFigures) {
    const auto samples = Walk("", "20");
    ASSERT_GT(samples.size(), TitleSteps + 10);
    const HudSample& first = samples[5];
    const HudSample& standing = samples[TitleSteps + 5];  // the same view, the name gone
    const HudSample& last = samples.back();
    EXPECT_NE(first.titleBand, standing.titleBand) << "the level's name at its start";
    EXPECT_GT(first.pips, 0);
    EXPECT_GT(first.health, 0);
    EXPECT_EQ(first.blueKey, 0);
    EXPECT_EQ(first.rounds, 0) << "no weapon in hand, no ammunition";
    EXPECT_GT(last.blueKey, 0);
    EXPECT_GT(last.rounds, 0) << "the crossbow's ammunition";
}

TEST_F(StatusHudPlay, AWeaponWithUnlimitedBlowsShowsNoAmmunition) {
    const auto samples = Walk("", "999");
    EXPECT_GT(samples.back().blueKey, 0);
    EXPECT_EQ(samples.back().rounds, 0);
}

TEST_F(StatusHudPlay, HudZeroShowsTheTwoFiguresAlone) {
    const auto samples = Walk("Hud=0\n", "20");
    ASSERT_GT(samples.size(), TitleSteps + 10);
    EXPECT_EQ(samples[5].titleBand, samples[TitleSteps + 5].titleBand);
    for (const HudSample& s : {samples[5], samples.back()}) {
        EXPECT_EQ(s.pips + s.blueKey + s.rounds + s.health, 0);
    }
}

TEST_F(StatusHudPlay, TheSummaryOfAGameWithoutLivesSaysSo) {
    std::string dying;
    for (int life = 0; life < AttemptLimit + 1; ++life) dying += "hold Up 1200\nwait 600\npress Return\nwait 1500\npress Return\nwait 300\n";
    for (const bool hud : {true, false}) {
        PlayRoot root(std::string("MaxLevel=1\n") + (hud ? "" : "Hud=0\n"));
        root.level("LEVEL1", DeadlySlime);
        const auto result = root.play(machine(), std::string(NewGame) + PastAttempt + dying);
        ASSERT_EQ(result.code, 0) << result.end();
        EXPECT_FALSE(result.with("prompt=\"" + std::string(hud ? "Out of lives\\nTime " : "Time ")).empty()) << hud;
        EXPECT_EQ(result.with("Out of lives").empty(), !hud);
    }
}

}  // namespace
}  // namespace zttest
