#pragma once
// "A game window exists on this machine": an advisory lock on a file in the
// user's runtime folder (or the temporary folder), held while the game's
// window is open.

#include <string>

namespace platform {

class InstanceLock {
public:
    InstanceLock();
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock; false when another holder has it.
    bool acquire();
    void release();
    // Whether anyone (this object included) holds the lock now.
    bool held() const;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace platform
