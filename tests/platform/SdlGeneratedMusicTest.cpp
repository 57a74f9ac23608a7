// The music the build made beside the game, played by the SDL backend as
// the game plays it: the menu's stretch from cd.dat's first entry, heard
// through SDL's disk audio driver.

#include <algorithm>
#include <cstdlib>

#include "SdlAudioMachine.h"

namespace zttest {
namespace {

using platform::MusicOk;
using platform::MusicStretch;

constexpr size_t Second = 22050;  // samples

class SdlGeneratedMusicTest : public SdlAudioMachine {};

TEST_F(SdlGeneratedMusicTest, TheMenuTrackOpensAndIsHeard) {
    useDriver("disk");
    ASSERT_EQ(machine.openMusic(ZT_MUSIC), MusicOk);
    ASSERT_EQ(machine.playMusic(MusicStretch{1, 0, 0, 2, 0, 0}), MusicOk);
    run(2000);
    EXPECT_EQ(machine.closeMusic(), MusicOk);
    const std::vector<int16_t> heard = output();
    const size_t sounding = std::count_if(heard.begin(), heard.end(), [](int16_t sample) { return std::abs(sample) > 300; });
    EXPECT_GT(sounding, Second / 2);
}

TEST_F(SdlGeneratedMusicTest, EveryLevelTrackPlays) {
    useDriver("dummy");
    ASSERT_EQ(machine.openMusic(ZT_MUSIC), MusicOk);
    for (int16_t track = 2; track <= 6; ++track)
        EXPECT_EQ(machine.playMusic(MusicStretch{track, 0, 0, static_cast<int16_t>(track + 1), 0, 0}), MusicOk) << track;
    EXPECT_EQ(machine.closeMusic(), MusicOk);
}

}  // namespace
}  // namespace zttest
