/*
 * Builds a uniquely named folder under the temporary folder from the generated one: .dat files in
 * data/ are symlinked by absolute path and other entries copied recursively; the destructor
 * removes the tree, ignoring errors.
 */
#include "SoakRoot.h"

#include <random>

namespace fs = std::filesystem;

SoakRoot::SoakRoot(const std::string& generated)
    : path_(fs::temp_directory_path() / ("zt-soak-" + std::to_string(std::random_device{}()))) {
    fs::remove_all(path_);
    const fs::path data = path_ / "data";
    fs::create_directories(data);
    for (const auto& entry : fs::directory_iterator(fs::path(generated) / "data")) {
        const fs::path name = entry.path().filename();
        if (name.extension() == ".dat") fs::create_symlink(fs::absolute(entry.path()), data / name);
        else fs::copy(entry.path(), data / name, fs::copy_options::recursive);
    }
}

SoakRoot::~SoakRoot() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}
