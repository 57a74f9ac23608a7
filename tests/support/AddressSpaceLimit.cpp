/*
 * Caps the soft address-space limit at the process's current size, which is the first
 * /proc/self/statm field in pages times the page size, plus `moreBytes`.
 */
#include "support/AddressSpaceLimit.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace zttest {

bool AddressSpaceCanBeLimited() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
}

void LimitAddressSpace(uint64_t moreBytes) {
    uint64_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlimit limit{pages * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE)) + moreBytes, RLIM_INFINITY};
    ::setrlimit(RLIMIT_AS, &limit);
}

}  // namespace zttest
