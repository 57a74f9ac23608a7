#include <filesystem>

#include "resources/ResourceLibrary.h"
#include "ResourcesTestSupport.h"

namespace zttest {
namespace {

class TruncatedLibraryTest : public ResourcesTest {};

struct Cut {
    const char* what;
    uintmax_t keptOfB;  // bytes of entry "b" left in the file
    const char* detail;  // what the failure says after the entry's name
};

// A library of "a" (3 bytes) and "b" (5 bytes, the last data in the file)
// cut short after its directory was read.
TEST_F(TruncatedLibraryTest, AnEntryTheFileEndsWithinIsRefusedAndFreed) {
    const Cut cuts[] = {
        {"within the entry", 3, "the file ends after 3 of its 5 bytes"},
        {"before the entry", 0, "the file ends after 0 of its 5 bytes"},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.what);
        const Bytes bytes = LibraryFileBytes({{"a", Bytes(3, 'a')}, {"b", Bytes(5, 'b')}});
        const std::string path = WriteBytes("Zt.dat", bytes);
        ResourceLibrary library(path);
        std::filesystem::resize_file(path, bytes.size() - 5 + cut.keptOfB);
        const int32_t blocks = resources.liveBlocks;
        EXPECT_EQ(FailureOf([&] { library.load("b"); }),
                  "\nRead error! " + path + ", entry \"b\": " + cut.detail);
        EXPECT_EQ(resources.liveBlocks, blocks);
        EXPECT_EQ(library.cached("b", CachedKind::Data), nullptr);
        EXPECT_EQ(std::string(static_cast<const char*>(library.load("a").data), 3), "aaa");
    }
}

TEST_F(TruncatedLibraryTest, ACallersBufferIsLeftToTheCaller) {
    const Bytes bytes = LibraryFileBytes({{"b", Bytes(5, 'b')}});
    const std::string path = WriteBytes("Zt.dat", bytes);
    ResourceLibrary library(path);
    std::filesystem::resize_file(path, bytes.size() - 1);
    char buffer[5];
    EXPECT_EQ(FailureOf([&] { library.load("b", buffer, sizeof buffer); }),
              "\nRead error! " + path + ", entry \"b\": the file ends after 4 of its 5 bytes");
    EXPECT_EQ(resources.liveBlocks, 1);  // the directory
    EXPECT_EQ(library.cached("b", CachedKind::Data), nullptr);
}

}  // namespace
}  // namespace zttest
