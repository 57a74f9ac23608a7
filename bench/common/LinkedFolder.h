#pragma once
// A program folder of a benchmark's own, in the temporary folder: its data
// folder links the generated data of ROOT, the settings file aside (each
// benchmark writes the settings and levels it needs beside the links, and
// removes the folder when it ends).

#include <filesystem>
#include <random>
#include <string>

namespace bench {

inline std::filesystem::path LinkedFolder(const std::filesystem::path& root, const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / (name + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder / "data");
    for (const fs::directory_entry& entry : fs::directory_iterator(root / "data"))
        if (entry.path().filename() != "Zt.ini")
            fs::create_symlink(fs::absolute(entry.path()), folder / "data" / entry.path().filename());
    return folder;
}

}  // namespace bench
