// The level files the game opens: by level number and quality, and the test
// level, all in the data folder under the base folder.

#include <gtest/gtest.h>

#include <string>

#include "game/LevelNames.h"
#include "startup/Config.h"
#include "support/TestSupport.h"

namespace zttest {
namespace {

class LevelNames : public HeadlessTest {};

TEST_F(LevelNames, QualityZeroNamesThePlainFileAndAboveZeroAddsItsNumber) {
    struct Case {
        int32_t quality;
        int32_t level;
        int32_t subLevel;
        const char* levelFile;
        const char* testFile;
    };
    const Case cases[] = {
        {0, 1, 1, "/g/DATA\\LEVEL1", "/g/DATA\\TEST"},
        {0, 12, 1, "/g/DATA\\LEVEL12", "/g/DATA\\TEST"},
        {0, 3, 7, "/g/DATA\\LEVEL3", "/g/DATA\\TEST"},  // the sub-level is not part of the name
        {0, 65537, 1, "/g/DATA\\LEVEL1", "/g/DATA\\TEST"},  // the number as 16 bits
        {0, 40000, 1, "/g/DATA\\LEVEL-25536", "/g/DATA\\TEST"},
        {-1, 2, 1, "/g/DATA\\LEVEL2", "/g/DATA\\TEST"},
        {1, 1, 1, "/g/DATA\\LEVEL1-1", "/g/DATA\\TEST-1"},
        {1, 3, 1, "/g/DATA\\LEVEL3-1", "/g/DATA\\TEST-1"},
        {1, 65538, 1, "/g/DATA\\LEVEL2-1", "/g/DATA\\TEST-1"},
        {2, 2, 1, "/g/DATA\\LEVEL2-2", "/g/DATA\\TEST-2"},
    };
    config.baseFolder = "/g/";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "quality " << c.quality << ", level " << c.level);
        config.quality = c.quality;
        EXPECT_EQ(LevelFileName(c.level, c.subLevel), c.levelFile);
        EXPECT_EQ(TestLevelFileName(), c.testFile);
    }
}

}  // namespace
}  // namespace zttest
