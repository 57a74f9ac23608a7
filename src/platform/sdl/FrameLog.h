#pragma once
// With ZT_FRAME_LOG naming a file, every frame shown is logged there as a
// line: the clock's milliseconds when it was shown, a checksum of its
// pixels and the wall clock's microseconds since 1970 (the clock `date`
// reads). Tests from outside count the different frames a second with it,
// and time how long an input takes to show.

#include <cstdint>
#include <cstdio>
#include <vector>

namespace platform {

class FrameLog {
public:
    FrameLog();
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    void shown(uint32_t ms, const std::vector<uint16_t>& pixels);

private:
    std::FILE* file_ = nullptr;
};

}  // namespace platform
