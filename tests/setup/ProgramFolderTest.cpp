/*
 * Tests that ProgramFolderOf keeps a path's directory with its trailing slash and gives "./" for a
 * bare name, and that the running test binary lies in the reported folder.
 */
#include "setup/ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ProgramFolderTest, KeepsTheDirectoryWithItsSeparator) {
    EXPECT_EQ(setup::ProgramFolderOf("/opt/games/zt/setup"), "/opt/games/zt/");
    EXPECT_EQ(setup::ProgramFolderOf("/setup"), "/");
    EXPECT_EQ(setup::ProgramFolderOf("setup"), "./");
}

TEST(ProgramFolderTest, RunningProgramIsInItsFolder) {
    std::string folder = setup::RunningProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "test_setup")) << folder;
}

}  // namespace
