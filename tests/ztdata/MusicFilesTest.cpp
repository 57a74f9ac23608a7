// The files of the music: Ogg Vorbis made by libvorbis that the reference
// decoder plays back, the same bytes for the same samples; and "cd.dat" as
// the game reads it.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "FileBytes.h"
#include "MusicTrackTable.h"
#include "OggVorbisWriter.h"
#include "VorbisDecoding.h"
#include "support/TestSupport.h"

namespace {

// A sine of amplitude 0.5 lasting SamplesIn(seconds) samples, its phase taken from the sample
// index over MusicRate. At 441 Hz for one second it crosses zero twice a cycle, 882 times.
Signal Tone(double hz, double seconds) {
    Signal tone(SamplesIn(seconds));
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * static_cast<float>(std::sin(2 * 3.14159265358979 * hz * static_cast<double>(i) / MusicRate));
    return tone;
}

// The reference decoder reads from a path, so the bytes go to a file in a temporary folder first.
DecodedVorbis Decode(const Bytes& bytes) {
    zttest::TempDir folder;
    const std::string path = folder.folder() + "tone.ogg";
    WriteFileBytes(path, bytes);
    return DecodeVorbisFile(path);
}

TEST(OggVorbisWriter, WritesAStreamTheReferenceDecoderPlaysBack) {
    // The serial given here, 77, sits in the settings where the next test shows the serial; "A
    // tone" is the title.
    const DecodedVorbis decoded = Decode(OggVorbisBytes(Tone(441, 1.0), {0.2f, 77, "A tone"}));
    ASSERT_TRUE(decoded.opened);
    EXPECT_EQ(decoded.rate, MusicRate);
    EXPECT_EQ(decoded.channels, 1);
    // The decoder gives back exactly as many samples as were encoded, no padding.
    ASSERT_EQ(decoded.samples.size(), SamplesIn(1.0));
    int crossings = 0, peak = 0;
    for (size_t i = 1; i < decoded.samples.size(); ++i) {
        // A sign change between neighbours counts as one crossing: 441 Hz for a second gives 882,
        // with 4 allowed for the codec's loss.
        crossings += (decoded.samples[i - 1] < 0) != (decoded.samples[i] < 0);
        peak = std::max(peak, std::abs(static_cast<int>(decoded.samples[i])));
    }
    EXPECT_NEAR(crossings, 882, 4);
    // Half of 16-bit full scale is 16384; the allowance of 1600 is about a tenth.
    EXPECT_NEAR(peak, 16384, 1600);
}

TEST(OggVorbisWriter, TheSameSamplesGiveTheSameBytesUnderTheGivenSerial) {
    const Signal tone = Tone(300, 0.5);
    // Encoding the same samples twice must give equal bytes, so nothing random or time-dependent
    // may enter the stream.
    const Bytes bytes = OggVorbisBytes(tone, {0.2f, 0x01020304, "A"});
    EXPECT_TRUE(bytes == OggVorbisBytes(tone, {0.2f, 0x01020304, "A"}));
    ASSERT_GT(bytes.size(), 18u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "OggS");
    // The first page's serial number, little-endian at byte 14.
    EXPECT_EQ((std::vector<uint8_t>(bytes.begin() + 14, bytes.begin() + 18)), (std::vector<uint8_t>{4, 3, 2, 1}));
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("TITLE=A"), std::string::npos);
    // Only the serial changes, and by one, yet the bytes must differ.
    EXPECT_FALSE(bytes == OggVorbisBytes(tone, {0.2f, 0x01020305, "A"}));
}

TEST(MusicTrackTable, GivesTheMenuTrackOneAndGoesRoundTheLevelTracks) {
    // Entry 0 is track 1; the other entries go round tracks 2, 3 and 4 in turn. Each entry is
    // {start, 0, 0, start + 1, 0, 0}.
    const CdTrackTable table = MusicTrackTable(4);
    const int16_t starts[CdTrackEntries] = {1, 2, 3, 4, 2, 3, 4, 2, 3, 4, 2};
    for (size_t entry = 0; entry < CdTrackEntries; ++entry) {
        const int16_t start = starts[entry];
        // Streaming the entry index names which entry failed.
        EXPECT_EQ(table.entries[entry], (CdTrackEntry{start, 0, 0, static_cast<int16_t>(start + 1), 0, 0})) << entry;
    }
}

TEST(MusicTrackTable, ItsTextReadsBackAsTheSameTable) {
    const CdTrackTable table = MusicTrackTable(6);
    const std::string text = TrackTableText(table);
    // One line per entry, six numbers apart by spaces; the first two lines make 24 characters.
    EXPECT_EQ(text.substr(0, 24), "1 0 0 2 0 0\n2 0 0 3 0 0\n");
    CdTrackTable read;
    // Filled with -1 first, so that an entry ReadTrackTable leaves unread shows up as a mismatch
    // instead of passing as zero.
    for (CdTrackEntry& entry : read.entries) entry.fill(-1);
    std::istringstream in(text);
    ReadTrackTable(in, read);
    EXPECT_EQ(read.entries, table.entries);
}

}  // namespace
