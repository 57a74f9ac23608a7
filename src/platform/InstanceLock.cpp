#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace platform {
namespace {

std::string LockPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime != '\0') return std::string(runtime) + "/TWindow_3D_GAME.lock";
    const char* temp = std::getenv("TMPDIR");
    std::string folder = (temp != nullptr && *temp != '\0') ? temp : "/tmp";
    return folder + "/TWindow_3D_GAME-" + std::to_string(::getuid()) + ".lock";
}

int OpenLockFile(const std::string& path) { return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); }

// The call of a later copy: a signal, noted here and taken by the holder's
// event loop.
constexpr int CallSignal = SIGUSR1;
volatile std::sig_atomic_t callCame = 0;

void NoteCall(int) { callCame = 1; }

void ListenForCalls() {
    struct sigaction action {};
    action.sa_handler = NoteCall;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(CallSignal, &action, nullptr);
}

// False when the number could not be written: later copies then call no one.
bool NameHolder(int fd) {
    const std::string pid = std::to_string(::getpid());
    return ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
}

// The process number the holder wrote; 0 when there is none.
pid_t HolderOf(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    char text[24] = {};
    const ssize_t size = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    return size > 0 ? static_cast<pid_t>(std::strtol(text, nullptr, 10)) : 0;
}

}  // namespace

InstanceLock::InstanceLock() : path_(LockPath()) {}

InstanceLock::~InstanceLock() { release(); }

bool InstanceLock::acquire() {
    if (fd_ >= 0) return true;
    int fd = OpenLockFile(path_);
    if (fd < 0) return true;  // nowhere to keep the mark: do not stop the game for it
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    ListenForCalls();  // before the number is there to be called
    NameHolder(fd);
    return true;
}

bool InstanceLock::callHolder() const {
    const pid_t holder = HolderOf(path_);
    return holder > 0 && ::kill(holder, CallSignal) == 0;
}

bool InstanceLock::TakeCall() {
    const bool came = callCame != 0;
    callCame = 0;
    return came;
}

void InstanceLock::release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace platform
