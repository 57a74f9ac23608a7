#include "platform/ReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/Paths.h"

namespace platform {
namespace {

// The file a path leads to: a link is followed, so the file it names is
// the one replaced and the link stays.
std::string FollowedPath(const std::string& native) {
    char resolved[PATH_MAX];
    struct stat info;
    if (::lstat(native.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return native;
    return ::realpath(native.c_str(), resolved) != nullptr ? std::string(resolved) : native;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A new file of a name no other file has, beside `target`, made with the
// permissions a new file gets (the umask applies); -1 when it cannot be.
int CreateBeside(const std::string& target, std::string& made) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        made = target + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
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

ReplacingFile::ReplacingFile(const std::string& gamePath) : target_(FollowedPath(NativePath(gamePath))) {
    struct stat old;
    const bool exists = ::stat(target_.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return;  // a folder or a device is never replaced
    const int fd = CreateBeside(target_, temporary_);
    if (fd < 0) return;
    if (exists) ::fchmod(fd, old.st_mode & 07777);  // the new file keeps the old one's permissions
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

bool ReplaceWholeFile(const std::string& gamePath, const std::string& bytes) {
    ReplacingFile replacing(gamePath);
    std::FILE* f = replacing.file();
    return f != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && replacing.commit();
}

}  // namespace platform
