#pragma once
// "A copy of the game runs on this machine": an advisory lock on a file in
// the user's runtime folder (or the temporary folder), taken in one step
// (there is no separate look first) and held for the life of the program.

#include <string>

namespace platform {

class InstanceLock {
public:
    InstanceLock();
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock; false when another holder has it. Taking it again
    // while holding it succeeds.
    bool acquire();
    void release();

    const std::string& path() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace platform
