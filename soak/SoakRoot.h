#pragma once
// A throw-away program folder for a soak run: the generated libraries
// linked, the other data files (settings, levels, demo command files)
// copied, since the game writes demo command files and saves there.

#include <filesystem>
#include <string>

class SoakRoot {
public:
    // A new folder under the system's temporary folder made from GENERATED
    // (a program folder holding data/).
    explicit SoakRoot(const std::string& generated);
    ~SoakRoot();
    SoakRoot(const SoakRoot&) = delete;
    SoakRoot& operator=(const SoakRoot&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
