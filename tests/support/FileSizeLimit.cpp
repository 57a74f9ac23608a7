/*
 * The constructor saves the soft file-size limit and the SIGXFSZ handler, ignores the signal and
 * lowers the limit. The destructor restores both, and the hard limit is never changed.
 */
#include "support/FileSizeLimit.h"

#include <sys/resource.h>

#include <csignal>

namespace zttest {

FileSizeLimit::FileSizeLimit(uint64_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    keptLimit_ = limit.rlim_cur;
    keptHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = keptLimit_;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, keptHandler_);
}

}  // namespace zttest
