// Sound and music through whole games on the generated data, played by the
// headless runner: the sounds a level makes and frees, the mute setting,
// and the music of the menu and the levels.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "PlayRoot.h"
#include "audio/AudioState.h"
#include "audio/CdTrackTable.h"
#include "audio/Sound.h"
#include "game/SaveGame.h"
#include "support/FixtureRoot.h"

namespace zttest {
namespace {

using Lines = std::vector<std::string>;
using ::testing::HasSubstr;

// Escape and Enter on the exit prompt: back to the menu.
constexpr const char* LeaveLevel = "press Escape\nwait 300\npress Return\nwait 300\n";
// The menu's load game.
constexpr const char* LoadSaved = "wait 300\npress Return\nwait 200\npress Down\npress Return\nwait 400\n";

// A short walled corridor with the player at its foot. Its records ask for
// three sounds: SND_PICKUP (the draught), SND_DEATH and SND_HURT (the
// player), SND_DEATH more than once.
const std::string Corridor = LevelText({"WWWWW", "WW WW", "WW WW", "WWMWW", "WWWWW"},
                                       {"aaaaa", "aaaaa", "aaaaa", "aaaaa", "aaaaa"});

class GameAudioTest : public HeadlessTest {
protected:
    // The headless sound card's log of every command the run sent.
    const Lines& log() { return machine().audio.log; }
    // The music lines of the sound card's log.
    Lines music() {
        // Keeps the log lines that start with music, in order.
        Lines found;
        for (const std::string& line : log())
            if (line.rfind("music", 0) == 0) found.push_back(line);
        return found;
    }
    // Track files 1 to 12 under ROOT/music.
    static void tracks(const PlayRoot& root) {
        std::filesystem::create_directory(root.path() + "/music");
        // Each track is a RIFF wave with four data bytes.
        const Bytes wave = PlainWave(4);
        for (int n = 1; n <= 12; ++n) {
            const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
            WriteFile(root.path() + "/music/track" + number + ".wav", std::string(wave.begin(), wave.end()));
        }
    }
    static void save(const PlayRoot& root, int32_t level) {
        SaveRecord record;
        record.level = level;
        record.subLevel = 1;
        uint8_t bytes[SaveRecordSize];
        EncodeSaveRecord(record, bytes);
        std::filesystem::create_directory(root.path() + "/SAVE");
        // A save record of the given level and sub-level 1, encoded into SaveRecordSize bytes
        // where the menu's load game reads it.
        WriteFile(root.path() + "/SAVE/ZT.SAV", std::string(bytes, bytes + SaveRecordSize));
    }
    // The game names the music folder with a forward slash and a trailing backslash.
    static std::string opened(const PlayRoot& root) { return "music open " + root.path() + "/music\\"; }
};

TEST_F(GameAudioTest, ALevelMakesEachSoundOnceAndFreesEveryBufferAtItsEnd) {
    PlayRoot root;
    root.level("LEVEL1", Corridor);
    // A new game into the corridor, then back to the menu by the exit prompt.
    const auto result = root.play(machine(), std::string(NewGame) + PastAttempt + LeaveLevel);
    ASSERT_EQ(result.code, 0) << result.end();
    EXPECT_THAT(result.end(), HasSubstr("end scene=menu"));
    ASSERT_FALSE(log().empty());
    // The sound card is opened before any sound and closed after every release.
    EXPECT_EQ(log().front(), "open");
    EXPECT_EQ(log().back(), "close");
    // Three creates match the three names the corridor asks for; SND_DEATH's repeats are
    // duplicates, and every created or duplicated buffer is released.
    EXPECT_EQ(LogLines(log(), "create"), 3) << "one buffer a name";
    EXPECT_GE(LogLines(log(), "duplicate"), 1);
    EXPECT_EQ(LogLines(log(), "release"), LogLines(log(), "create") + LogLines(log(), "duplicate"));
    EXPECT_EQ(audio.registry.count(), 0) << "emptied when the level ended";
}

TEST_F(GameAudioTest, ASoundRememberedBeforeALevelIsForgottenWhenItStarts) {
    PlayRoot root;
    root.level("LEVEL1", Corridor);
    const Sound stale;
    // A stale entry under a name the level uses; the three creates show it was dropped rather than
    // reused.
    audio.registry.add("SND_HURT", &stale);
    const auto result = root.play(machine(), std::string(NewGame) + PastAttempt);
    ASSERT_EQ(result.code, 0) << result.end();
    EXPECT_EQ(LogLines(log(), "create"), 3) << "SND_HURT was made afresh";
}

TEST_F(GameAudioTest, MuteKeepsTheSoundCardClosed) {
    struct Case {
        const char* settings;
        bool opened;
    };
    // No Mute key behaves as Mute=0.
    const Case cases[] = {{"Mute=1\n", false}, {"Mute=0\n", true}, {"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // A fresh audio log per case.
        machine().audio = platform::HeadlessAudio{};
        PlayRoot root(c.settings);
        root.level("LEVEL1", Corridor);
        const auto result = root.play(machine(), std::string(NewGame) + PastAttempt);
        ASSERT_EQ(result.code, 0) << result.end();
        EXPECT_EQ(LogLines(log(), "open"), c.opened ? 1 : 0);
        EXPECT_EQ(LogLines(log(), "create"), c.opened ? 3 : 0);
    }
}

TEST_F(GameAudioTest, TheMenuAndALevelEachOpenPlayAndCloseTheirMusic) {
    // VolumeMusic=1 turns music on for this run.
    PlayRoot root("VolumeMusic=1\n");
    tracks(root);
    root.level("LEVEL1", Corridor);
    const auto result = root.play(machine(), std::string(NewGame) + PastAttempt + LeaveLevel);
    ASSERT_EQ(result.code, 0) << result.end();
    const std::string open = opened(root);
    // Each screen opens, plays, stops and closes: the menu plays entry 0 (tracks 1 to 2), level 1
    // entry 1 (tracks 2 to 3), and the menu again entry 0.
    EXPECT_EQ(music(), (Lines{open, "music play 1 0:00 2 0:00", "music stop", "music close",  // title and menu
                              open, "music play 2 0:00 3 0:00", "music stop", "music close",  // level 1
                              open, "music play 1 0:00 2 0:00", "music stop", "music close"}));
    // Tracks exist, so no failure is reported.
    EXPECT_TRUE(machine().messageBoxes.empty());
}

TEST_F(GameAudioTest, TheTrackTableFileChoosesWhatTheMenuPlays) {
    PlayRoot root("VolumeMusic=1\n");
    tracks(root);
    // One line of six numbers replaces entry 0: start track 2 at 1:30, end track 3 at 0:00.
    WriteFile(root.path() + "/cd.dat", "2 1 30 3 0 0\n");
    // Only the title and menu run, so only entry 0 plays.
    const auto result = root.play(machine(), "wait 300\n");
    ASSERT_EQ(result.code, 0) << result.end();
    EXPECT_EQ(music(), (Lines{opened(root), "music play 2 1:30 3 0:00", "music stop", "music close"}));
}

TEST_F(GameAudioTest, WithoutAMusicVolumeNoMusicIsTouchedAndNoTableRead) {
    // A missing key and VolumeMusic=0 both leave music off.
    for (const char* settings : {"", "VolumeMusic=0\n"}) {
        SCOPED_TRACE(settings);
        machine().audio = platform::HeadlessAudio{};
        PlayRoot root(settings);
        tracks(root);
        WriteFile(root.path() + "/cd.dat", "2 1 30 3 0 0\n");
        root.level("LEVEL1", Corridor);
        const auto result = root.play(machine(), std::string(NewGame) + PastAttempt);
        ASSERT_EQ(result.code, 0) << result.end();
        EXPECT_EQ(music(), Lines{});
        // Entry 0 keeps its default although cd.dat asks otherwise.
        EXPECT_EQ(audio.trackTable.entries[0], CdTrackEntry{}) << "the table was not even filled";
    }
}

TEST_F(GameAudioTest, WithoutTrackFilesMusicIsOffForTheRunAndShownOnlyUnderDebug) {
    struct Case {
        const char* settings;
        size_t boxes;
    };
    // Only Debug=1 shows a box, and only one though the game runs on.
    const Case cases[] = {{"VolumeMusic=1\nDebug=1\n", 1}, {"VolumeMusic=1\n", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        machine().audio = platform::HeadlessAudio{};
        machine().messageBoxes.clear();
        PlayRoot root(c.settings);
        // No tracks are made, so the first screen's opens keep failing.
        root.level("LEVEL1", Corridor);
        const auto result = root.play(machine(), std::string(NewGame) + PastAttempt + LeaveLevel);
        ASSERT_EQ(result.code, 0) << result.end();
        // Every music line is an open attempt from the first screen; the level and the menu after
        // it try nothing.
        EXPECT_EQ(LogLines(music(), opened(root)), static_cast<long>(music().size()))
            << "nothing but the first screen's attempts";
        EXPECT_GT(music().size(), 2u);
        ASSERT_EQ(machine().messageBoxes.size(), c.boxes);
        for (const platform::RecordedMessageBox& box : machine().messageBoxes) {
            // The box reports the failed open.
            EXPECT_EQ(box.caption, "MCI_OPEN");
            EXPECT_EQ(box.owner, 0u);
            EXPECT_EQ(box.icon, platform::MessageBoxIcon::Warning);
        }
    }
}

TEST_F(GameAudioTest, ASavedLevelPlaysTheEntryOfItsNumber) {
    struct Case {
        int32_t level;
        Lines played;
    };
    // Level 4 plays entry 4, tracks 5 to 6; level 11 is beyond the table and plays nothing.
    const Case cases[] = {{4, {"music play 5 0:00 6 0:00"}}, {11, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        machine().audio = platform::HeadlessAudio{};
        PlayRoot root("VolumeMusic=1\nMaxLevel=20\nSlotMenu=0\n");
        tracks(root);
        // The saved level is the one the menu's load game resumes.
        save(root, c.level);
        // The level file carries the saved level's number.
        root.level("LEVEL" + std::to_string(c.level), Corridor);
        const auto result = root.play(machine(), LoadSaved);
        ASSERT_EQ(result.code, 0) << result.end();
        // The load ends in the saved level.
        EXPECT_THAT(result.end(), HasSubstr("end scene=game level=" + std::to_string(c.level)));
        // The menu's entry 0, then the level's open, its play line if any, and a stop and close
        // even when nothing played.
        Lines expected{opened(root), "music play 1 0:00 2 0:00", "music stop", "music close", opened(root)};
        expected.insert(expected.end(), c.played.begin(), c.played.end());
        expected.insert(expected.end(), {"music stop", "music close"});
        EXPECT_EQ(music(), expected);
    }
}

}  // namespace
}  // namespace zttest
