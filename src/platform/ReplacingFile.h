#pragma once
// A file that replaces another only once it is whole: it is written under
// a new name in the same folder, flushed to the disk and then moved over
// the old one in one step. A write that fails (a full disk, a size limit,
// the machine going down halfway) leaves the old file byte for byte.

#include <cstdio>
#include <string>

namespace platform {

// What a write does with a link where its file goes.
enum class AtLink {
    Replaced,  // the new file takes the link's place; what it named stays as it was
    Followed,  // the regular file the link names is replaced and the link stays;
               // a link to anything else (or to nothing) cannot be written
};

class ReplacingFile {
public:
    // Opens the new file beside the file of the native path; file() is
    // null when it cannot be made.
    explicit ReplacingFile(const std::string& nativePath, AtLink atLink = AtLink::Replaced);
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

// The file at the native path becomes `bytes`, whole or not at all.
bool ReplaceWholeFile(const std::string& nativePath, const std::string& bytes, AtLink atLink = AtLink::Replaced);

}  // namespace platform
