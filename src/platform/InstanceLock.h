#pragma once
// "A copy of the game runs on this machine": an advisory lock on a file in
// the user's runtime folder (or the temporary folder), taken in one step
// (there is no separate look first) and held for the life of the program.
// The holder keeps its process number in the file, so that a copy that
// could not take the lock can call it (a signal): the holder then brings
// its window to the front.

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

    // Calls the holder named in the file; false when none could be called.
    bool callHolder() const;
    // Whether a call came since the last time this was asked (holder side).
    static bool TakeCall();

    const std::string& path() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace platform
