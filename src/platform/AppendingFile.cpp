/*
 * Opens a log for appending only when it is a regular file. A symbolic link in its place is
 * removed and a new file is made instead.
 */
#include "platform/AppendingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Paths.h"

namespace platform {
namespace {

// Opens without following a link and without waiting for a pipe's reader.
int OpenEnd(const std::string& native) {
    // O_NONBLOCK keeps a pipe with no reader from stalling the open.
    return ::open(native.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
}

bool IsRegular(int fd) {
    struct stat info;
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::FILE* OpenAppending(const std::string& gamePath) {
    const std::string native = NativePath(gamePath);
    int fd = OpenEnd(native);
    // ELOOP here means the name is a link; the retry creates a fresh file.
    if (fd < 0 && errno == ELOOP && ::unlink(native.c_str()) == 0) fd = OpenEnd(native);
    if (fd < 0) return nullptr;
    std::FILE* file = IsRegular(fd) ? ::fdopen(fd, "a") : nullptr;
    // On success fdopen owns the descriptor; otherwise it is closed here.
    if (file == nullptr) ::close(fd);
    return file;
}

}  // namespace platform
