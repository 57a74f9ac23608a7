// The music's track table: its defaults, "cd.dat" read over them, and
// start-up with music switched off.

#include <gtest/gtest.h>

#include <sstream>

#include "audio/AudioState.h"
#include "audio/CdTrackTable.h"
#include "startup/Config.h"
#include "support/TestSupport.h"

namespace zttest {
namespace {

TEST(TrackTable, EachDefaultEntryPlaysOneWholeTrack) {
    const CdTrackTable table = DefaultTrackTable();
    // Default entry i is {i+1, 0, 0, i+2, 0, 0}, so entry 4 plays track 5 up to track 6.
    EXPECT_EQ(table.entries[0], (CdTrackEntry{1, 0, 0, 2, 0, 0}));
    EXPECT_EQ(table.entries[4], (CdTrackEntry{5, 0, 0, 6, 0, 0}));
    EXPECT_EQ(table.entries[10], (CdTrackEntry{11, 0, 0, 12, 0, 0}));
}

TEST(TrackTable, NumbersAreReadInOrderUntilOneIsNot) {
    struct Case {
        const char* text;
        CdTrackEntry first;
        CdTrackEntry second;
    };
    // Numbers fill the fields in order across entries, so "7 8" lands in entry 1, and any
    // whitespace separates them. A sign or a leading zero reads as plain decimal. Reading ends at
    // the first text that is not a whole number, keeping any digits before it: "12abc" gives 12,
    // "1.5" gives 1 and "0x10" gives 0. 40000 is past the 16-bit range, so reading ends there and
    // that field keeps its default 2.
    const Case cases[] = {
        {"", {1, 0, 0, 2, 0, 0}, {2, 0, 0, 3, 0, 0}},
        {"2 1 30 3 0 0", {2, 1, 30, 3, 0, 0}, {2, 0, 0, 3, 0, 0}},
        {"2\n1\t30\r\n 3  0 0 7 8", {2, 1, 30, 3, 0, 0}, {7, 8, 0, 3, 0, 0}},
        {"-4 +5 06", {-4, 5, 6, 2, 0, 0}, {2, 0, 0, 3, 0, 0}},
        {"9 9 x 9", {9, 9, 0, 2, 0, 0}, {2, 0, 0, 3, 0, 0}},
        {"9 12abc 9", {9, 12, 0, 2, 0, 0}, {2, 0, 0, 3, 0, 0}},
        {"9 1.5 9", {9, 1, 0, 2, 0, 0}, {2, 0, 0, 3, 0, 0}},
        {"9 32767 -32768 40000 9", {9, 32767, -32768, 2, 0, 0}, {2, 0, 0, 3, 0, 0}},
        {"0x10 9", {0, 0, 0, 2, 0, 0}, {2, 0, 0, 3, 0, 0}},
        {"\x01\xff 9", {1, 0, 0, 2, 0, 0}, {2, 0, 0, 3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CdTrackTable table = DefaultTrackTable();
        std::istringstream in(c.text);
        ReadTrackTable(in, table);
        EXPECT_EQ(table.entries[0], c.first);
        EXPECT_EQ(table.entries[1], c.second);
        // Entry 2 keeps its default in every case, so no case reaches past the first twelve
        // numbers.
        EXPECT_EQ(table.entries[2], (CdTrackEntry{3, 0, 0, 4, 0, 0}));
    }
}

TEST(TrackTable, SixtySixNumbersFillTheTableAndMoreAreNotRead) {
    std::string text;
    for (int i = 1; i <= 70; ++i) text += std::to_string(i) + " ";
    CdTrackTable table = DefaultTrackTable();
    std::istringstream in(text);
    ReadTrackTable(in, table);
    EXPECT_EQ(table.entries[0], (CdTrackEntry{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(table.entries[10], (CdTrackEntry{61, 62, 63, 64, 65, 66}));
    // Eleven entries of six numbers take 1 to 66. The stream still yields 67, so the reader stops
    // with a full table and takes nothing more.
    int next = 0;
    in >> next;
    EXPECT_EQ(next, 67) << "reading stopped with the table full";
}

class LoadTrackTable : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        config.baseFolder = dir.folder();
        // Sevens mark the first entry, so a test can tell whether loading touched the table at
        // all.
        audio.trackTable.entries[0] = CdTrackEntry{7, 7, 7, 7, 7, 7};
    }
    TempDir dir;
};

TEST_F(LoadTrackTable, MusicSwitchedOffLeavesTheTableUnread) {
    WriteFile(dir.path() / "cd.dat", "2 1 30 3 0 0");
    config.musicDisabled = true;
    loadTrackTable();
    EXPECT_EQ(audio.cdOff, MusicSwitchedOff);
    // With music off not even the defaults are written over the sevens.
    EXPECT_EQ(audio.trackTable.entries[0], (CdTrackEntry{7, 7, 7, 7, 7, 7}));
}

TEST_F(LoadTrackTable, MusicOnTakesTheDefaultsThenTheFile) {
    struct Case {
        const char* what;
        bool file;
        bool folder;
        CdTrackEntry first;
    };
    const Case cases[] = {
        {"cd.dat", true, false, {2, 1, 30, 3, 0, 0}},
        {"no cd.dat", false, false, {1, 0, 0, 2, 0, 0}},
        {"a folder called cd.dat", false, true, {1, 0, 0, 2, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all clears either the file or the folder left by the previous case.
        std::filesystem::remove_all(dir.path() / "cd.dat");
        if (c.file) WriteFile(dir.path() / "cd.dat", "2 1 30 3 0 0");
        if (c.folder) std::filesystem::create_directory(dir.path() / "cd.dat");
        // A stale 5 that loading with music on must reset to 0.
        audio.cdOff = 5;
        config.musicDisabled = false;
        loadTrackTable();
        EXPECT_EQ(audio.cdOff, 0);
        // A folder named cd.dat counts as no file. Entry 1 below stays default in every case
        // because the file holds only six numbers.
        EXPECT_EQ(audio.trackTable.entries[0], c.first);
        EXPECT_EQ(audio.trackTable.entries[1], (CdTrackEntry{2, 0, 0, 3, 0, 0}));
    }
}

}  // namespace
}  // namespace zttest
