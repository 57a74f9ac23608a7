#pragma once
// Counts how often the files of one folder are opened while it lives, from
// the system's notes on the folder: whatever opens them, through whichever
// function, is counted.

#include <filesystem>
#include <map>
#include <string>

namespace zttest {

class FileOpens {
public:
    explicit FileOpens(const std::filesystem::path& folder);
    ~FileOpens();
    FileOpens(const FileOpens&) = delete;
    FileOpens& operator=(const FileOpens&) = delete;

    // The times the folder's file of that name was opened so far.
    int count(const std::string& name);

private:
    void takeNotes();

    int notes_ = -1;
    std::map<std::string, int> opens_;
};

}  // namespace zttest
