#pragma once
// A lowered address-space limit, for a child process that is to run out of
// memory: whatever allocates more than it fails there.

#include <cstdint>

namespace zttest {

// False under the address sanitizer, whose shadow memory no such limit
// leaves room for.
bool AddressSpaceCanBeLimited();

// Limits the process to the address space it uses now and `moreBytes`.
void LimitAddressSpace(uint64_t moreBytes);

}  // namespace zttest
