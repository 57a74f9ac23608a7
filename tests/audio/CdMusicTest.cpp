// The screens' music on the headless machine: opening with its two-second
// retry, playing table entries, closing, and failures that switch music
// off, shown under "Debug".

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "audio/AudioState.h"
#include "audio/CdMusic.h"
#include "audio/CdTrackTable.h"

namespace zttest {
namespace {

using Lines = std::vector<std::string>;
using platform::HeadlessAudio;

// A machine whose music errors have no text.
class MachineWithoutErrorTexts : public platform::HeadlessPlatform {
public:
    // An empty text makes the warning box fall back to the caption MCI ERROR and the text Unknown
    // error, as the Debug cases expect.
    std::string musicErrorText(int32_t) override { return ""; }
};

// A machine on which the track files appear half a second after the game
// first looks for them.
class MachineWithLateTracks : public platform::HeadlessPlatform {
public:
    std::filesystem::path track;
    void sleepMs(uint32_t ms) override {
        HeadlessPlatform::sleepMs(ms);
        // The headless sleep runs first so the clock has advanced; from 500 ms on each sleep
        // writes the track, and the next open attempt finds it.
        if (tickCountMs() >= 500) WriteFile(track, "RIFF");
    }
};

class CdMusicTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        config.programFolder = dir.folder();
        config.baseFolder = dir.folder();
        // Both folders point at the temporary folder so the music folder is dir/music, and the
        // track table is filled before any test changes an entry.
        loadTrackTable();
        std::filesystem::create_directory(music());
    }
    std::filesystem::path music() const { return dir.path() / "music"; }
    // The open line names the folder with a trailing backslash after music.
    std::string opened() const { return "music open " + dir.folder() + "music\\"; }
    void tracks(int count) {
        for (int n = 1; n <= count; ++n)
            WriteFile(music() / ("track" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".wav"), "RIFF");
    }
    Lines& log() { return machine().audio.log; }
    // Installs another machine instead of the test's own.
    template <typename Machine>
    Machine& install() {
        auto made = std::make_unique<Machine>();
        Machine& installed = *made;
        // The reference lets the test reach the machine after its ownership moves into
        // platform::Install.
        platform::Install(std::move(made));
        return installed;
    }

    TempDir dir;
};

TEST_F(CdMusicTest, TheMenuOpensPlaysItsEntryAndClosesAtOnce) {
    tracks(2);
    openCd();
    playMusic(0);
    closeCd();
    EXPECT_EQ(log(), (Lines{opened(), "music play 1 0:00 2 0:00", "music stop", "music close"}));
    // With the tracks present the first open succeeds, so the clock never advances.
    EXPECT_EQ(machine().tickCountMs(), 0u);
    EXPECT_EQ(audio.cdOff, 0);
}

TEST_F(CdMusicTest, EachEntryPlaysItsStretchAndEntriesBeyondTheTableNothing) {
    struct Case {
        int32_t entry;
        Lines played;
    };
    // Entry n plays tracks n+1 to n+2; entries 11 and beyond and negative entries send nothing and
    // leave music on.
    const Case cases[] = {
        {0, {"music play 1 0:00 2 0:00"}}, {4, {"music play 5 0:00 6 0:00"}}, {10, {"music play 11 0:00 12 0:00"}},
        {11, {}},                           {1000, {}},                          {-1, {}},
    };
    tracks(12);
    openCd();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        log().clear();
        playMusic(c.entry);
        EXPECT_EQ(log(), c.played);
        EXPECT_EQ(audio.cdOff, 0);
    }
}

TEST_F(CdMusicTest, TheTablesStretchIsWhatPlays) {
    tracks(3);
    // Start track 2 at 1:30, end track 3 at 0:00, as the expected play line shows.
    audio.trackTable.entries[0] = CdTrackEntry{2, 1, 30, 3, 0, 0};
    openCd();
    playMusic(0);
    EXPECT_EQ(log().back(), "music play 2 1:30 3 0:00");
}

TEST_F(CdMusicTest, WithoutTrackFilesTheOpenIsTriedForTwoSecondsThenMusicIsOff) {
    openCd();
    EXPECT_EQ(machine().tickCountMs(), 2000u);
    // Every logged line is an open attempt, and more than two were made in the two seconds.
    EXPECT_EQ(LogLines(log(), opened()), static_cast<long>(log().size()));
    EXPECT_GT(log().size(), 2u);
    EXPECT_EQ(audio.cdOff, HeadlessAudio::NoTracks);
    // Tracks added after the failure change nothing: play, close and open are all skipped, and the
    // clock stays put.
    tracks(2);
    playMusic(0);
    closeCd();
    openCd();
    EXPECT_EQ(LogLines(log(), "music play"), 0);
    EXPECT_EQ(LogLines(log(), "music close"), 0);
    EXPECT_EQ(machine().tickCountMs(), 2000u) << "no further attempt";
    EXPECT_TRUE(machine().messageBoxes.empty()) << "reported only under Debug";
}

TEST_F(CdMusicTest, TracksThatAppearDuringTheRetryAreOpened) {
    auto& late = install<MachineWithLateTracks>();
    late.track = music() / "track01.ogg";
    openCd();
    playMusic(0);
    EXPECT_EQ(late.tickCountMs(), 500u);
    EXPECT_EQ(audio.cdOff, 0);
    EXPECT_EQ(late.audio.log.back(), "music play 1 0:00 2 0:00");
}

TEST_F(CdMusicTest, UnderDebugAFailureIsShownInAWarningBoxWithoutOwner) {
    struct Case {
        const char* what;
        int tracks;
        bool errorTexts;
        std::string text;
        std::string caption;
        int32_t cdOff;
    };
    const Case cases[] = {
        {"open", 0, true, "No music tracks in the folder", "MCI_OPEN", HeadlessAudio::NoTracks},
        {"play", 1, true, "No such music track", "MCI_PLAY", HeadlessAudio::NoSuchTrack},
        {"open, no text", 0, false, "Unknown error", "MCI ERROR", HeadlessAudio::NoTracks},
        {"play, no text", 1, false, "Unknown error", "MCI ERROR", HeadlessAudio::NoSuchTrack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is rebuilt per case so the track count is exact; with one track the open
        // succeeds but entry 4 needs tracks 5 and 6.
        std::filesystem::remove_all(music());
        std::filesystem::create_directory(music());
        tracks(c.tracks);
        // A fresh machine per case keeps earlier cases' boxes out of the count.
        platform::HeadlessPlatform& current =
            c.errorTexts ? install<platform::HeadlessPlatform>() : install<MachineWithoutErrorTexts>();
        config.debug = 1;
        // Cleared because the previous case left music off.
        audio.cdOff = 0;
        openCd();
        playMusic(4);
        ASSERT_EQ(current.messageBoxes.size(), 1u);
        const platform::RecordedMessageBox& box = current.messageBoxes[0];
        EXPECT_EQ(box.owner, 0u);
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.caption, c.caption);
        EXPECT_EQ(box.icon, platform::MessageBoxIcon::Warning);
        EXPECT_EQ(audio.cdOff, c.cdOff);
    }
}

TEST_F(CdMusicTest, TheCloseDecidesWhetherMusicGoesOn) {
    tracks(2);
    openCd();
    closeCd();
    EXPECT_EQ(audio.cdOff, 0);
    closeCd();  // nothing is open now: the close fails
    // A failed close switches music off, so the later open, play and close send nothing.
    EXPECT_EQ(audio.cdOff, HeadlessAudio::NotOpen);
    log().clear();
    openCd();
    playMusic(0);
    closeCd();
    EXPECT_EQ(log(), Lines{});
}

TEST_F(CdMusicTest, MusicSwitchedOffSendsNothing) {
    tracks(2);
    // MusicSwitchedOff blocks every command and is left as it was.
    audio.cdOff = MusicSwitchedOff;
    openCd();
    playMusic(0);
    closeCd();
    EXPECT_EQ(log(), Lines{});
    EXPECT_EQ(audio.cdOff, MusicSwitchedOff);
}

}  // namespace
}  // namespace zttest
