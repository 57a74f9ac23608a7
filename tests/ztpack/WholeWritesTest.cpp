// ztpack's writes replace a file only once the new one is whole: a write
// cut short leaves the earlier library or extracted file as it was.

#include "support/FileSizeLimit.h"
#include "ZtpackTestSupport.h"

namespace zttest {
namespace {

class WholeWritesTest : public ZtpackTest {
protected:
    void SetUp() override {
        ZtpackTest::SetUp();
        WriteFile(folder.path() / "small.txt", "small");
        WriteFile(folder.path() / "big.txt", std::string(64 * 1024, 'b'));
        WriteFile(folder.path() / "small.m", "raw notes small.txt\n");
        WriteFile(folder.path() / "big.m", "raw notes big.txt\n");
        ASSERT_EQ(Run({"build", Path("small.m"), Path("small.dat")}).code, 0);
        ASSERT_EQ(Run({"build", Path("big.m"), Path("big.dat")}).code, 0);
    }
};

struct CutShortWrite {
    const char* what;
    Words words;
    const char* file;  // the earlier file the write would replace
};

TEST_F(WholeWritesTest, AWriteCutShortLeavesTheEarlierFileWhole) {
    const CutShortWrite cases[] = {
        {"a library rebuilt", {"build", Path("big.m"), Path("small.dat")}, "small.dat"},
        {"an entry extracted over a file", {"extract", Path("big.dat"), "notes", Path("small.txt")}, "small.txt"},
    };
    for (const CutShortWrite& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string earlier = ReadFile(folder.path() / c.file);
        const std::vector<std::string> entries = FolderEntries(folder.path());
        ToolRun run{};
        {
            FileSizeLimit limit(16 * 1024);
            run = Run(c.words);
        }
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err, "ztpack: cannot write " + Path(c.file) + "\n");
        EXPECT_EQ(ReadFile(folder.path() / c.file), earlier);
        EXPECT_EQ(FolderEntries(folder.path()), entries);
    }
}

}  // namespace
}  // namespace zttest
