// Where the game reads and writes, beside its program or installed.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "startup/GameFolders.h"

namespace {

// One layout: which folders exist and which environment variables are set, together with the
// GameFolders expected for it.
struct Case {
    const char* what;
    std::set<std::string> folders;                 // the folders that exist
    std::map<std::string, std::string> variables;  // the environment
    GameFolders expected;
};

// A data folder beside the program wins, even over an installed one, and with no data folder
// anywhere the program's folder is still used. Only /usr/share/zt/data alone makes the game
// installed. User files then go under XDG_DATA_HOME or HOME/.local/share, and settings under
// XDG_CONFIG_HOME or HOME/.config. Relative or empty XDG values are ignored, and a missing HOME
// gives ".". firstSettings names the installed data's Zt.ini, and is empty otherwise.
TEST(GameFoldersTest, BesideTheProgramOrInstalled) {
    const std::map<std::string, std::string> home{{"HOME", "/home/ada"}};
    const Case cases[] = {
        {"the build folder", {"/w/build/bin/data"}, home,
         {false, "/w/build/bin/", "/w/build/bin/", "/w/build/bin/data\\Zt.ini", ""}},
        {"a copied game folder beside an installed one", {"/usr/games/data", "/usr/share/zt/data"}, home,
         {false, "/usr/games/", "/usr/games/", "/usr/games/data\\Zt.ini", ""}},
        {"no data anywhere: as beside the program", {}, home,
         {false, "/usr/games/", "/usr/games/", "/usr/games/data\\Zt.ini", ""}},
        {"installed", {"/usr/share/zt/data"}, home,
         {true, "/usr/share/zt/", "/home/ada/.local/share/zt/", "/home/ada/.config/zt/Zt.ini",
          "/usr/share/zt/data\\Zt.ini"}},
        {"installed, XDG folders set", {"/usr/share/zt/data"},
         {{"HOME", "/home/ada"}, {"XDG_DATA_HOME", "/data/ada"}, {"XDG_CONFIG_HOME", "/conf"}},
         {true, "/usr/share/zt/", "/data/ada/zt/", "/conf/zt/Zt.ini", "/usr/share/zt/data\\Zt.ini"}},
        {"installed, relative XDG folders ignored", {"/usr/share/zt/data"},
         {{"HOME", "/home/ada"}, {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", ""}},
         {true, "/usr/share/zt/", "/home/ada/.local/share/zt/", "/home/ada/.config/zt/Zt.ini",
          "/usr/share/zt/data\\Zt.ini"}},
        {"installed, no home", {"/usr/share/zt/data"}, {},
         {true, "/usr/share/zt/", "./.local/share/zt/", "./.config/zt/Zt.ini", "/usr/share/zt/data\\Zt.ini"}},
    };
    for (const Case& c : cases) {
        // Only the build-folder case runs from /w/build/bin/; every other case runs from
        // /usr/games/.
        const std::string program = std::string(c.what) == "the build folder" ? "/w/build/bin/" : "/usr/games/";
        // FindGameFolders asks the first lambda whether a folder exists and the second for an
        // environment variable. A variable absent from the map gives nullopt, unlike one set to ""
        // as in the relative-XDG case.
        const GameFolders found = FindGameFolders(
            program, [&](const std::string& path) { return c.folders.count(path) != 0; },
            [&](const char* name) -> std::optional<std::string> {
                const auto at = c.variables.find(name);
                return at == c.variables.end() ? std::nullopt : std::optional<std::string>(at->second);
            });
        EXPECT_EQ(found.installed, c.expected.installed) << c.what;
        EXPECT_EQ(found.data, c.expected.data) << c.what;
        EXPECT_EQ(found.user, c.expected.user) << c.what;
        EXPECT_EQ(found.settings, c.expected.settings) << c.what;
        EXPECT_EQ(found.firstSettings, c.expected.firstSettings) << c.what;
    }
}

}  // namespace
