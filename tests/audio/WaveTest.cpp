// Waves found in library entries: the chunk search, the formats the buffer
// takes, and entries that are no playable wave.

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "audio/AudioState.h"
#include "audio/Sound.h"
#include "audio/SoundSystem.h"
#include "audio/WaveChunks.h"

namespace zttest {
namespace {

using Lines = std::vector<std::string>;

// Copies the characters only, with no terminating zero, so a chunk id takes exactly four bytes.
Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The RIFF header, then bytes exactly as given.
Bytes AfterHeader(const Bytes& rest) {
    // The RIFF size counts "WAVE" plus the rest, hence the extra 4.
    return Joined({Text("RIFF"), Le(static_cast<uint32_t>(rest.size() + 4), 4), Text("WAVE"), rest});
}

// The reason logged for a format the device does not take.
const char* const NotPcm = "not 8- or 16-bit PCM of one or two channels";

const Bytes Fmt = ChunkBytes({"fmt ", FormatBody(22050, 16, 1)});

// An entry that follows the wave in the library: a data chunk of its own,
// which a search running past the wave's end would find.
const LibraryItem Tail{"TAIL", ChunkBytes({"data", Bytes(4000, 0x22)})};

class WaveTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        system.start();
    }
    // The log of making the sound of one wave stored before the tail entry.
    Lines made(const Bytes& wave, bool& playing) {
        // Clearing the registry and replacing the audio state make every case create its own
        // buffer numbered 1 instead of duplicating the previous case's "WAVE". The new state is
        // opened so a buffer can be made, and its log is emptied so only this sound's lines
        // remain.
        audio.registry.clear();
        machine().audio = platform::HeadlessAudio{};
        machine().audio.open();
        // Tail is stored right after the wave, so a search that overran the wave would meet Tail's
        // data chunk.
        library = std::make_unique<WaveLibrary>(std::vector<LibraryItem>{{"WAVE", wave}, Tail});
        machine().audio.log.clear();
        auto sound = soundByName("WAVE");
        sound->playOnce();
        playing = sound->isPlaying();
        return machine().audio.log;
    }

    SoundSystem system;
    std::unique_ptr<WaveLibrary> library;
};

TEST_F(WaveTest, PlayableWavesMakeABufferOfTheirFormat) {
    struct Case {
        const char* what;
        Bytes wave;
        std::string created;
    };
    // A LIST or fact chunk is passed over, and three stray bytes before the format do not stop the
    // search. The create line shows rate x bits x channels and then the sample byte count. A data
    // chunk whose 600 bytes end exactly at the entry's end is still whole.
    const Case cases[] = {
        {"plain", PlainWave(4410), "create 1 22050x16x1 4410"},
        {"a list of text before the format",
         RiffWave({{"LIST", Joined({Text("INFOICMT"), Le(6, 4), Text("door"), Bytes(2, 0)})},
                   {"fmt ", FormatBody(22050, 16, 1)},
                   {"data", Bytes(100, 1)}}),
         "create 1 22050x16x1 100"},
        {"odd bytes before the format", AfterHeader(Joined({Text("xyz"), Fmt, ChunkBytes({"data", Bytes(800, 1)})})),
         "create 1 22050x16x1 800"},
        {"a fact chunk between format and data",
         RiffWave({{"fmt ", FormatBody(22050, 16, 1)}, {"fact", Le(50, 4)}, {"data", Bytes(100, 1)}}),
         "create 1 22050x16x1 100"},
        {"8-bit stereo at 11025 Hz", RiffWave({{"fmt ", FormatBody(11025, 8, 2)}, {"data", Bytes(2205, 0x80)}}),
         "create 1 11025x8x2 2205"},
        {"samples ending exactly at the end", AfterHeader(Joined({Fmt, Text("data"), Le(600, 4), Bytes(600, 1)})),
         "create 1 22050x16x1 600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool playing = false;
        EXPECT_EQ(made(c.wave, playing), (Lines{c.created, "play 1"}));
        EXPECT_TRUE(playing);
        EXPECT_EQ(library->errorLog(), "");
    }
}

TEST_F(WaveTest, AnEntryThatIsNoPlayableWaveGivesASilentSoundAndALogLine) {
    struct Case {
        Bytes wave;
        const char* problem;
    };
    // A data chunk before the format counts as no data chunk. A size of 1000 with 10 bytes, or 7
    // with 6, runs past the entry even though Tail's 4000 bytes follow. A "data" id with no size
    // is no chunk, and a format chunk declaring 16 bytes but holding 6 is cut short. 24 bits,
    // three channels and a rate of zero are all refused as not PCM.
    const Case cases[] = {
        {RiffWave({{"fmt ", FormatBody(22050, 16, 1)}}), "no \"data\" chunk"},
        {RiffWave({{"data", Bytes(100, 1)}, {"fmt ", FormatBody(22050, 16, 1)}}), "no \"data\" chunk"},
        {AfterHeader(Joined({Fmt, Text("data"), Le(1000, 4), Bytes(10, 1)})),
         "the samples run past the end of the entry"},
        {AfterHeader(Joined({Fmt, Text("data"), Le(7, 4), Bytes(6, 1)})), "the samples run past the end of the entry"},
        {AfterHeader(Joined({Fmt, Text("data")})), "no \"data\" chunk"},
        {RiffWave({{"data", Bytes(100, 1)}}), "no \"fmt \" chunk"},
        {AfterHeader(Joined({Text("fmt "), Le(16, 4), Bytes(6, 1)})), "the \"fmt \" chunk is cut short"},
        {Text("RIFF"), "no \"fmt \" chunk"},
        {Joined({Text("RIFF"), Le(4, 4), Text("WAVEfmt ")}), "no \"fmt \" chunk"},
        {Bytes{}, "no \"fmt \" chunk"},
        {RiffWave({{"fmt ", FormatBody(22050, 16, 1, 2)}, {"data", Bytes(100, 1)}}), NotPcm},
        {RiffWave({{"fmt ", FormatBody(22050, 24, 1)}, {"data", Bytes(99, 1)}}), NotPcm},
        {RiffWave({{"fmt ", FormatBody(22050, 16, 3)}, {"data", Bytes(96, 1)}}), NotPcm},
        {RiffWave({{"fmt ", FormatBody(0, 16, 1)}, {"data", Bytes(96, 1)}}), NotPcm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        // Starting at true makes the false expectation below prove that made set it.
        bool playing = true;
        // An empty log means no buffer was created and nothing played.
        EXPECT_EQ(made(c.wave, playing), Lines{});
        EXPECT_FALSE(playing);
        // Each problem adds one line that starts with a newline and names the entry and the
        // library's path.
        EXPECT_EQ(library->errorLog(), "\nSound \"WAVE\" of " + library->path() + " stays silent: " + c.problem);
    }
}

TEST(WaveChunks, TheSamplesLieInsideTheWave) {
    const Bytes wave = RiffWave({{"LIST", Bytes(9, 0)}, {"fmt ", FormatBody(8000, 8, 1)}, {"data", Bytes{1, 2, 3}}});
    const WaveChunks chunks = FindWaveChunks(wave.data(), wave.size());
    ASSERT_EQ(chunks.problem, nullptr);
    EXPECT_EQ(chunks.format.samplesPerSecond, 8000u);
    EXPECT_EQ(chunks.format.bitsPerSample, 8);
    EXPECT_EQ(chunks.format.channels, 1);
    EXPECT_EQ(chunks.format.formatTag, 1);
    EXPECT_EQ(chunks.sampleBytes, 3u);
    // The samples pointer points into the wave's own bytes, at its last three, and not into a
    // copy.
    EXPECT_EQ(chunks.samples, wave.data() + wave.size() - 3);
}

}  // namespace
}  // namespace zttest
