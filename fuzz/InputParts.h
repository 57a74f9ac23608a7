#pragma once
// Fuzz inputs that carry several files: a line "#NAME" on its own ends
// the part before it, and the part after it runs to the end of the input
// (or to the next such line its reader looks for).

#include <cstddef>
#include <cstdint>
#include <string>

namespace zfuzz {

struct InputParts {
    std::string head;  // up to the line, with the line break before it
    std::string tail;  // after the line; empty without one
};

// Splits at the first line "#NAME"; without one, all is the head.
InputParts SplitAtLine(const std::string& bytes, const std::string& name);

// The input's bytes as a string.
std::string InputBytes(const uint8_t* data, size_t size);

}  // namespace zfuzz
