/*
 * Opens the log file once, named by the environment variable, and for each shown frame writes the
 * clock, a pixel checksum and the wall time. When no file is named, every call does nothing.
 */
#include "platform/sdl/FrameLog.h"

#include <chrono>
#include <cinttypes>
#include <cstdlib>

namespace platform {

FrameLog::FrameLog() {
    const char* path = std::getenv("ZT_FRAME_LOG");
    if (path != nullptr && *path != '\0') file_ = std::fopen(path, "w");
}

FrameLog::~FrameLog() {
    if (file_ != nullptr) std::fclose(file_);
}

void FrameLog::shown(uint32_t ms, const std::vector<uint16_t>& pixels) {
    if (file_ == nullptr) return;
    uint64_t sum = 1469598103934665603ull;
    // Each pixel is mixed in with xor and then a multiply, so the same pixels in another order
    // give another sum.
    for (uint16_t pixel : pixels) sum = (sum ^ pixel) * 1099511628211ull;
    const auto wall = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    std::fprintf(file_, "%" PRIu32 " %016" PRIx64 " %lld\n", ms, sum, static_cast<long long>(wall.count()));
    // Flushed at every line, so an outside reader sees each frame as soon as it is shown.
    std::fflush(file_);
}

}  // namespace platform
