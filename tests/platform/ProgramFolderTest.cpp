/*
 * Checks that a program path is cut to its folder with the trailing slash kept (a bare name gives
 * "./"), and that the running test binary lies inside the folder reported for it.
 */
#include "platform/ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ProgramFolderTest, KeepsTheDirectoryWithItsSeparator) {
    EXPECT_EQ(platform::ProgramFolderOf("/opt/games/zt/setup"), "/opt/games/zt/");
    EXPECT_EQ(platform::ProgramFolderOf("/setup"), "/");
    EXPECT_EQ(platform::ProgramFolderOf("setup"), "./");
}

TEST(ProgramFolderTest, RunningProgramIsInItsFolder) {
    std::string folder = platform::RunningProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "test_platform")) << folder;
}

}  // namespace
