#include "platform/ReplacementNames.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

constexpr const char* Marker = ".new-";

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The digits at `at` up to `end`, or -1 when there are none or others.
long long NumberIn(const std::string& text, size_t at, size_t end) {
    if (at >= end || end - at > 9) return -1;
    long long number = 0;
    for (size_t i = at; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        number = number * 10 + (text[i] - '0');
    }
    return number;
}

// The writer's process of a new file of `name` named `entry`; -1 when the
// entry is not one.
long long WriterOf(const std::string& entry, const std::string& name) {
    const std::string prefix = name + Marker;
    if (entry.compare(0, prefix.size(), prefix) != 0) return -1;
    const size_t dash = entry.find('-', prefix.size());
    if (dash == std::string::npos || NumberIn(entry, dash + 1, entry.size()) < 0) return -1;
    return NumberIn(entry, prefix.size(), dash);
}

// Whether a process of that number runs (one of another user's counts).
bool Running(long long process) {
    return process > 0 && (::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM);
}

}  // namespace

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

int CreateBeside(const std::string& target, std::string& made) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        made = target + Marker + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void RemoveLeftovers(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string name = NameOf(target);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        const long long writer = WriterOf(entry->d_name, name);
        if (writer >= 0 && !Running(writer)) ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace platform
