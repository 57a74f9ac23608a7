#pragma once
// A log the game adds lines to (the error log, the test report). It is
// only ever a regular file of its own: a link where it goes is replaced by
// a new file, never written through, and a folder, device or pipe of its
// name opens nothing.

#include <cstdio>
#include <string>

namespace platform {

// The file of the game path opened to add to its end, made when missing;
// null when it cannot be.
std::FILE* OpenAppending(const std::string& gamePath);

}  // namespace platform
