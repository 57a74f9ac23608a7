#pragma once
// Entries of the kinds a write may find where its file goes (a file, a
// folder, a pipe, a link), made and described for tests of writes.

#include <filesystem>
#include <string>

#include "support/TestSupport.h"

namespace zttest {

// Makes `kind` at the path: "file" (holding "earlier"), "folder", "pipe";
// any other kind makes nothing.
void MakeEntry(const std::filesystem::path& path, const std::string& kind);

// What the path holds, to tell whether a write changed it: "file " and
// its bytes, "link to " and its target, "folder", "pipe" or "nothing".
std::string Holding(const std::filesystem::path& path);

// A place for a file in a game folder, and an entry in a folder elsewhere
// that a link in that place may name.
struct LinkScene {
    // Makes `at` in the place (a "link" names the entry elsewhere) and
    // `behind` elsewhere.
    LinkScene(const std::string& name, const std::string& at, const std::string& behind);

    TempDir game;
    TempDir elsewhere;
    std::filesystem::path place;
    std::filesystem::path behind;
};

}  // namespace zttest
