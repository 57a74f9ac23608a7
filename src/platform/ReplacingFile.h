#pragma once
// A file that replaces another only once it is whole: it is written under
// a new name in the same folder, flushed to the disk and then moved over
// the old one in one step. A write that fails (a full disk, a size limit,
// the machine going down halfway) leaves the old file byte for byte.

#include <cstdio>
#include <string>

namespace platform {

class ReplacingFile {
public:
    // Opens the new file beside the game path's file (a link is followed
    // to the file it names); file() is null when it cannot be made.
    explicit ReplacingFile(const std::string& gamePath);
    // Discards the new file unless it was committed.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    std::FILE* file() const { return file_; }
    // Flushes the new file and moves it over the old one; false, with the
    // new file gone and the old one untouched, when any step fails.
    bool commit();
    // Drops the new file; the old one stays.
    void discard();

private:
    std::string target_;     // the file replaced
    std::string temporary_;  // the new file until it is moved
    std::FILE* file_ = nullptr;
};

// The file at the game path becomes `bytes`, whole or not at all.
bool ReplaceWholeFile(const std::string& gamePath, const std::string& bytes);

}  // namespace platform
