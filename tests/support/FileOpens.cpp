#include "support/FileOpens.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace zttest {

// Closes are watched as well as opens: the system folds a note into the
// unread one before it when the two are the same, so only opens that
// alternate with closes arrive one by one.
FileOpens::FileOpens(const std::filesystem::path& folder) : notes_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (notes_ < 0 || ::inotify_add_watch(notes_, folder.c_str(), IN_OPEN | IN_CLOSE) < 0)
        throw std::runtime_error("no file notes for " + folder.string());
}

FileOpens::~FileOpens() { ::close(notes_); }

int FileOpens::count(const std::string& name) {
    takeNotes();
    return opens_[name];
}

void FileOpens::takeNotes() {
    alignas(inotify_event) char buffer[16384];
    ssize_t length;
    while ((length = ::read(notes_, buffer, sizeof buffer)) > 0) {
        for (ssize_t at = 0; at < length;) {
            inotify_event note;
            std::memcpy(&note, buffer + at, sizeof note);
            const char* name = buffer + at + sizeof note;
            if ((note.mask & IN_OPEN) != 0 && note.len > 0) ++opens_[name];
            at += static_cast<ssize_t>(sizeof note + note.len);
        }
    }
}

}  // namespace zttest
