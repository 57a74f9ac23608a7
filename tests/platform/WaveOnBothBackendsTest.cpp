// A wave entry gives the same sound on the SDL machine and on the headless
// one: a wave neither device can play (a rate outside 100..200000 a second,
// no whole sample) stays silent on both and is named in the error log;
// the rates at the ends of that range play on both.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "audio/AudioTestSupport.h"
#include "audio/WaveSound.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"

namespace zttest {
namespace {

enum class Backend { Sdl, Headless };

class WaveOnBothBackends : public HeadlessTest, public ::testing::WithParamInterface<Backend> {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        if (GetParam() == Backend::Sdl) {
            setenv("SDL_AUDIODRIVER", "dummy", 1);  // plays into nothing: no sound card needed
            platform::Install(std::make_unique<platform::SdlPlatform>());
        }
        ASSERT_TRUE(platform::Get().openAudio());
    }
    void TearDown() override { platform::Get().closeAudio(); }
};

TEST_P(WaveOnBothBackends, AWaveNoDeviceTakesIsSilentAndLoggedOnEither) {
    struct Case {
        const char* what;
        Bytes wave;
        const char* problem;  // null: the sound plays
    };
    const char* const Rate = "a sample rate outside 100 to 200000 a second";
    const char* const NoSample = "no whole sample";
    const Case cases[] = {
        {"99 a second", RiffWave({{"fmt ", FormatBody(99, 16, 1)}, {"data", Bytes(400, 1)}}), Rate},
        {"1 a second", RiffWave({{"fmt ", FormatBody(1, 8, 1)}, {"data", Bytes(400, 0x80)}}), Rate},
        {"200001 a second", RiffWave({{"fmt ", FormatBody(200001, 16, 2)}, {"data", Bytes(400, 1)}}), Rate},
        {"4000000000 a second", RiffWave({{"fmt ", FormatBody(4000000000u, 16, 1)}, {"data", Bytes(400, 1)}}), Rate},
        {"no samples", RiffWave({{"fmt ", FormatBody(22050, 16, 1)}, {"data", Bytes{}}}), NoSample},
        {"half a 16-bit sample", RiffWave({{"fmt ", FormatBody(22050, 16, 1)}, {"data", Bytes(1, 1)}}), NoSample},
        {"three bytes of 16-bit stereo", RiffWave({{"fmt ", FormatBody(11025, 16, 2)}, {"data", Bytes(3, 1)}}),
         NoSample},
        {"100 a second", RiffWave({{"fmt ", FormatBody(100, 8, 1)}, {"data", Bytes(400, 0x80)}}), nullptr},
        {"200000 a second", RiffWave({{"fmt ", FormatBody(200000, 16, 1)}, {"data", Bytes(4000, 1)}}), nullptr},
        {"one 8-bit sample", RiffWave({{"fmt ", FormatBody(22050, 8, 1)}, {"data", Bytes(1, 0x80)}}), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WaveLibrary library({{"WAVE", c.wave}});
        const std::unique_ptr<Sound> sound = LoadWaveSound("WAVE");
        sound->playLooped();
        EXPECT_EQ(sound->isPlaying(), c.problem == nullptr);
        EXPECT_EQ(library.errorLog(), c.problem == nullptr ? std::string()
                                                            : "\nSound \"WAVE\" of " + library.path() +
                                                                  " stays silent: " + c.problem);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, WaveOnBothBackends, ::testing::Values(Backend::Sdl, Backend::Headless),
                         [](const ::testing::TestParamInfo<Backend>& info) {
                             return info.param == Backend::Sdl ? std::string("Sdl") : std::string("Headless");
                         });

}  // namespace
}  // namespace zttest
