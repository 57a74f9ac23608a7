/*
 * Tests FileStream against real files in the fixture's temporary folder: data written and read
 * back around the piece size, short reads, seeking, names found whatever their case, and the
 * errors raised for wrong modes, double opens and missing paths. Errors are caught by FailureOf,
 * which returns the raised message, so each expectation compares message strings. Writing goes
 * through a stream opened in StreamWriting mode and reading through one in StreamReading mode.
 * Closing returns the stream to StreamClosed, after which it can be opened again.
 */
#include <vector>

#include "resources/FileStream.h"
#include "ResourcesTestSupport.h"
#include "support/FileSizeLimit.h"

namespace zttest {
namespace {

class FileStreamTest : public ResourcesTest {};

TEST_F(FileStreamTest, WritesAndReadsBackSizesAroundAPiece) {
    // The sizes straddle StreamPieceSize (zero, one, one short of a piece, exactly one, one over,
    // and three pieces plus 7), so both partial and whole pieces are written and read.
    for (int64_t size : {int64_t{0}, int64_t{1}, StreamPieceSize - 1, StreamPieceSize, StreamPieceSize + 1,
                         3 * StreamPieceSize + 7}) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> out(static_cast<size_t>(size));
        // Each byte depends on its index (wrapping mod 256), so a piece that is shifted or
        // repeated fails the comparison.
        for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<uint8_t>(i * 7 + 3);
        std::string path = folder.folder() + "data.bin";
        {
            FileStream file(path, StreamWriting);
            EXPECT_EQ(file.write(out.data(), size), size);
        }
        // One extra byte is preset to 0xAA, and the last check proves that read stored no more
        // than size bytes.
        std::vector<uint8_t> in(static_cast<size_t>(size) + 1, 0xAA);
        FileStream file(path, StreamReading);
        EXPECT_EQ(file.length(), size);
        EXPECT_EQ(file.read(in.data(), size), size);
        EXPECT_EQ(file.tell(), size);
        EXPECT_TRUE(std::equal(out.begin(), out.end(), in.begin()));
        EXPECT_EQ(in.back(), 0xAA);
    }
}

TEST_F(FileStreamTest, ShortFileFillsWhatItHasAndKeepsTheRest) {
    std::string path = folder.folder() + "short.bin";
    WriteFile(path, std::string(40, 'x'));
    std::vector<char> buffer(100, '.');
    FileStream file(path, StreamReading);
    // Read returns the 40 bytes the file has, not the 100 asked for, and leaves the other 60 bytes
    // of the buffer untouched.
    EXPECT_EQ(file.read(buffer.data(), 100), 40);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 40), std::string(40, 'x'));
    EXPECT_EQ(std::string(buffer.begin() + 40, buffer.end()), std::string(60, '.'));
}

TEST_F(FileStreamTest, SeekMovesTheReadPosition) {
    std::string path = folder.folder() + "abc.bin";
    WriteFile(path, "abcdef");
    FileStream file(path, StreamReading);
    // Seeking to 4 in "abcdef" makes the next two bytes read "ef".
    file.seek(4);
    char two[2];
    file.read(two, 2);
    EXPECT_EQ(std::string(two, 2), "ef");
}

TEST_F(FileStreamTest, NamesAreFoundWhateverTheirCase) {
    // The file is created in upper case and then found in lower and mixed case.
    WriteFile(folder.path() / "DATA.BIN", "z");
    EXPECT_EQ(exists(folder.folder() + "data.bin"), 1);
    EXPECT_EQ(exists(folder.folder() + "other.bin"), 0);
    FileStream file(folder.folder() + "Data.Bin", StreamReading);
    EXPECT_EQ(file.length(), 1);
}

TEST_F(FileStreamTest, OpeningTwiceFailsAndKeepsTheFirstFile) {
    std::string first = folder.folder() + "first.bin";
    WriteFile(first, "first");
    WriteFile(folder.path() / "second.bin", "second");
    FileStream file(first, StreamReading);
    // The second open raises an error, but the stream still reads and names the first file.
    EXPECT_EQ(FailureOf([&] { file.open(folder.folder() + "second.bin", StreamReading); }), "\nFile not save!");
    char buffer[5];
    EXPECT_EQ(file.read(buffer, 5), 5);
    EXPECT_EQ(std::string(buffer, 5), "first");
    EXPECT_EQ(file.name(), first);
}

TEST_F(FileStreamTest, WrongModesAndMissingFilesRaiseTheirErrors) {
    std::string path = folder.folder() + "f.bin";
    WriteFile(path, "1234");
    char buffer[4] = {};
    FileStream reading(path, StreamReading);
    EXPECT_EQ(FailureOf([&] { reading.write(buffer, 4); }), "\nWrite error!");
    // Even a zero-length write on a reading stream raises, as does a zero-length read on a
    // default-constructed, closed stream.
    EXPECT_EQ(FailureOf([&] { reading.write(buffer, 0); }), "\nWrite error!");
    FileStream writing(folder.folder() + "g.bin", StreamWriting);
    EXPECT_EQ(FailureOf([&] { writing.read(buffer, 4); }), "\nRead error!");
    FileStream closed;
    EXPECT_EQ(FailureOf([&] { closed.read(buffer, 0); }), "\nRead error!");
    EXPECT_EQ(FailureOf([&] { FileStream missing(folder.folder() + "none.bin", StreamReading); }),
              "\nFile open error " + folder.folder() + "none.bin");
    EXPECT_EQ(FailureOf([&] { FileStream nowhere(folder.folder() + "no/such/dir.bin", StreamWriting); }),
              "\nFile open error " + folder.folder() + "no/such/dir.bin");
}

// What a stream writes replaces the old file only when all of it was
// written: a write that fails raises its error and leaves the old file
// byte for byte, with nothing else left beside it.
TEST_F(FileStreamTest, AFailedWriteLeavesTheOldFile) {
    struct Case {
        int64_t size;
        const char* error;
    };
    const std::string path = folder.folder() + "ZT.SAV";
    // 140 bytes is below one piece and StreamPieceSize + 1 is above it, and each size expects its
    // own message.
    for (const Case& c : {Case{140, "\nFile write error"}, Case{StreamPieceSize + 1, "\nWrite error!"}}) {
        SCOPED_TRACE(c.size);
        WriteFile(path, "old save");
        const std::vector<uint8_t> bytes(static_cast<size_t>(c.size), 7);
        {
            // With a size limit of zero in force for this scope, the writes fail.
            FileSizeLimit full(0);
            EXPECT_EQ(FailureOf([&] {
                          FileStream file(path, StreamWriting);
                          file.write(bytes.data(), c.size);
                          file.close();
                      }),
                      c.error);
            // This stream stays open past its failed write, so its destruction at the brace is
            // tested not to replace the file either.
            FileStream kept(path, StreamWriting);
            EXPECT_EQ(FailureOf([&] { kept.write(bytes.data(), c.size); }), c.error);
        }  // the stream that failed goes without replacing anything
        EXPECT_EQ(ReadFile(path), "old save");
        // Only ZT.SAV is left in the folder, with no partly written file beside it.
        EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"ZT.SAV"});
    }
}

TEST_F(FileStreamTest, CloseAllowsReopeningAndWritingTruncates) {
    std::string path = folder.folder() + "t.bin";
    WriteFile(path, "long old content");
    FileStream file(path, StreamWriting);
    // The old file held 16 bytes; after writing 3 and closing, its length is 3, so opening for
    // writing truncates.
    file.write("new", 3);
    file.close();
    EXPECT_EQ(file.mode(), StreamClosed);
    file.open(path, StreamReading);
    EXPECT_EQ(file.length(), 3);
}

}  // namespace
}  // namespace zttest
