#pragma once
// PNG bytes a fuzzer can change usefully: the decoder refuses a chunk
// whose checksum does not match, so a mutated header or palette would
// hardly ever reach an import.

#include <cstddef>
#include <cstdint>
#include <string>

namespace zfuzz {

// The bytes with every whole chunk after the PNG signature given the
// checksum of what it now holds; bytes that do not start with the
// signature are left as they are.
std::string WithChunkChecksums(const uint8_t* data, size_t size);

}  // namespace zfuzz
