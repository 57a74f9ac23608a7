// The error log and the test report are added to only as files of their
// own: a link in their place gives way to a new file and what it named
// stays as it was; a pipe or a folder of their name opens nothing.

#include "platform/AppendingFile.h"

#include "support/FolderEntry.h"

namespace zttest {
namespace {

struct AppendCase {
    const char* what;
    const char* at;        // what is in the log's place: "file", "folder", "pipe", "link" or "nothing"
    const char* behind;    // what a link there names
    const char* expected;  // the log afterwards; null when it does not open
};

TEST(AppendingFileTest, ALogIsOnlyEverAFileOfItsOwn) {
    const AppendCase cases[] = {
        {"no log yet", "nothing", "nothing", "file line"},
        {"a log", "file", "nothing", "file earlierline"},
        {"a link to a file elsewhere", "link", "file", "file line"},
        {"a link to nothing", "link", "nothing", "file line"},
        {"a link to a folder", "link", "folder", "file line"},
        {"a pipe", "pipe", "nothing", nullptr},
        {"a folder", "folder", "nothing", nullptr},
    };
    for (const AppendCase& c : cases) {
        SCOPED_TRACE(c.what);
        const LinkScene scene("ERROR.LOG", c.at, c.behind);
        const std::string before = Holding(scene.behind);

        std::FILE* file = platform::OpenAppending(scene.place.string());
        ASSERT_EQ(file != nullptr, c.expected != nullptr);
        if (file != nullptr) {
            std::fputs("line", file);
            std::fclose(file);
            EXPECT_EQ(Holding(scene.place), c.expected);
        }
        EXPECT_EQ(Holding(scene.behind), before);
    }
}

}  // namespace
}  // namespace zttest
