/*
 * Makes and inspects folder entries for write tests. MakeEntry makes a file, folder or pipe.
 * Holding names what a path holds without following a final link. LinkScene combines both across
 * two temporary folders.
 */
#include "support/FolderEntry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zttest {

void MakeEntry(const std::filesystem::path& path, const std::string& kind) {
    if (kind == "file") WriteFile(path, "earlier");
    if (kind == "folder") std::filesystem::create_directory(path);
    if (kind == "pipe") {
        // When mkfifo fails, ASSERT_EQ records a fatal failure and returns from this helper only;
        // the calling test goes on unless it checks for that failure.
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    }
}

std::string Holding(const std::filesystem::path& path) {
    switch (std::filesystem::symlink_status(path).type()) {
        case std::filesystem::file_type::regular: return "file " + ReadFile(path);
        case std::filesystem::file_type::symlink: return "link to " + std::filesystem::read_symlink(path).string();
        case std::filesystem::file_type::directory: return "folder";
        case std::filesystem::file_type::fifo: return "pipe";
        case std::filesystem::file_type::not_found: return "nothing";
        default: return "other";
    }
}

LinkScene::LinkScene(const std::string& name, const std::string& at, const std::string& behindKind)
    : place(game.path() / name), behind(elsewhere.path() / "target") {
    MakeEntry(behind, behindKind);
    if (at == "link")
        std::filesystem::create_symlink(behind, place);
    else
        MakeEntry(place, at);
}

}  // namespace zttest
