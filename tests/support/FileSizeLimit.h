#pragma once
// While it lives, the process may not make a file larger than the limit:
// a write past it fails as on a full disk (the signal such a write sends is
// ignored meanwhile, as a shell's `trap '' XFSZ` does).

#include <cstdint>

namespace zttest {

class FileSizeLimit {
public:
    explicit FileSizeLimit(uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    uint64_t keptLimit_ = 0;
    void (*keptHandler_)(int) = nullptr;
};

}  // namespace zttest
