#include "platform/ReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/ReplacementNames.h"

namespace platform {
namespace {

// The file a write replaces: the path's own entry, or with links followed
// the file a link names; empty when that is no file to replace.
std::string TargetOf(const std::string& native, AtLink atLink) {
    struct stat info;
    if (::lstat(native.c_str(), &info) != 0) return native;  // a new file
    if (S_ISLNK(info.st_mode) && atLink == AtLink::Followed) {
        char resolved[PATH_MAX];
        if (::realpath(native.c_str(), resolved) == nullptr || ::stat(resolved, &info) != 0) return {};
        return S_ISREG(info.st_mode) ? std::string(resolved) : std::string();
    }
    return S_ISREG(info.st_mode) || S_ISLNK(info.st_mode) ? native : std::string();  // never a folder or a device
}

// Everything written is on the disk (a file system that cannot sync says
// so with EINVAL and is taken as it is).
bool Synced(std::FILE* file) {
    if (std::fflush(file) != 0) return false;
    return ::fsync(::fileno(file)) == 0 || errno == EINVAL;
}

// The folder's own entry is flushed too, so that the move survives a crash.
void SyncFolder(const std::string& path) {
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

ReplacingFile::ReplacingFile(const std::string& nativePath, AtLink atLink) : target_(TargetOf(nativePath, atLink)) {
    if (target_.empty()) return;
    RemoveLeftovers(target_);
    const int fd = CreateBeside(target_, temporary_);
    if (fd < 0) return;
    struct stat old;
    if (::lstat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);  // the new file keeps the old one's permissions
    file_ = ::fdopen(fd, "wb");
    if (file_ == nullptr) {
        ::close(fd);
        ::unlink(temporary_.c_str());
    }
}

ReplacingFile::~ReplacingFile() { discard(); }

bool ReplacingFile::commit() {
    if (file_ == nullptr) return false;
    bool whole = Synced(file_);
    whole = std::fclose(file_) == 0 && whole;
    file_ = nullptr;
    if (whole && ::rename(temporary_.c_str(), target_.c_str()) == 0) {
        SyncFolder(target_);
        return true;
    }
    ::unlink(temporary_.c_str());
    return false;
}

void ReplacingFile::discard() {
    if (file_ == nullptr) return;
    std::fclose(file_);
    file_ = nullptr;
    ::unlink(temporary_.c_str());
}

bool ReplaceWholeFile(const std::string& nativePath, const std::string& bytes, AtLink atLink) {
    ReplacingFile replacing(nativePath, atLink);
    std::FILE* f = replacing.file();
    return f != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && replacing.commit();
}

}  // namespace platform
