/*
 * MessageText turns a message number into a fixed text, and gives "Unknown message error" for any
 * number outside the catalogue. RaiseError formats its arguments, appends the text to
 * config.errorLogPath after a newline and throws a GameError carrying it. LogError only appends,
 * and ThrowText only throws. The error-log cases point that path at an ERROR folder made in a
 * temporary directory.
 */
#include "startup/Messages.h"

#include <cstring>

#include "startup/Config.h"
#include "support/TestSupport.h"

namespace {

TEST(MessagesTest, CatalogueTexts) {
    EXPECT_STREQ(MessageText(0), "Exception: DirectDrawCreate");
    EXPECT_STREQ(MessageText(14), "\nFile open error %s");
    EXPECT_STREQ(MessageText(20), "\nFile open error\xE0 %s");
    EXPECT_STREQ(MessageText(49), "\nObject \"%c\" in TMAP not created");
    EXPECT_STREQ(MessageText(78), "MAX_TPI");
    // 7 is a gap inside the catalogue, while 79 and 80 lie past its end.
    for (int number : {7, 79, 80, -1, 1000})
        EXPECT_STREQ(MessageText(number), "Unknown message error") << number;
}

class ErrorLogTest : public zttest::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        std::filesystem::create_directory(dir.path() / "ERROR");
        // The path is written with backslashes, yet log() finds the entries through the real
        // folder.
        config.errorLogPath = dir.folder() + "\\ERROR\\ERROR.TXT";
    }
    std::string log() const { return zttest::ReadFile(dir.path() / "ERROR" / "ERROR.TXT"); }
    zttest::TempDir dir;
};

TEST_F(ErrorLogTest, RaiseLogsAndThrowsTheFormattedText) {
    try {
        RaiseError(MessageText(14), "LEVEL3");
        FAIL() << "RaiseError returned";
    } catch (const GameError& error) {
        EXPECT_STREQ(error.text, "\nFile open error LEVEL3");
    }
    EXPECT_EQ(log(), "\n\nFile open error LEVEL3");
}

TEST_F(ErrorLogTest, EntriesGrowAcrossCallsAndPercentSignsSurvive) {
    LogError("%s", MessageText(11));
    EXPECT_THROW(RaiseError("%s", "100% sure"), GameError);
    // Each entry begins with its own newline. Passing the text through "%s" keeps its percent sign
    // from being read as a format.
    EXPECT_EQ(log(), "\nUnknown error!\n100% sure");
}

TEST_F(ErrorLogTest, LongTextsAreCutAtTheBuffer) {
    std::string name(1000, 'n');
    try {
        RaiseError(MessageText(14), name.c_str());
    } catch (const GameError& error) {
        // The text stops at 255 characters; the log holds those plus the leading newline, 256 in
        // all.
        EXPECT_EQ(std::strlen(error.text), 255u);
    }
    EXPECT_EQ(log().size(), 256u);
}

TEST_F(ErrorLogTest, MissingFolderMeansNoLogAndNoFailure) {
    config.errorLogPath = dir.folder() + "\\NOWHERE\\ERROR.TXT";
    EXPECT_NO_THROW(LogError("%s", "anything"));
    // LogError neither throws nor creates the missing folder.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "NOWHERE"));
}

TEST_F(ErrorLogTest, ThrowTextDoesNotLog) {
    EXPECT_THROW(ThrowText("DDraw error code: %d", 450), GameError);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "ERROR" / "ERROR.TXT"));
}

}  // namespace
