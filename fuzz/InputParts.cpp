/*
 * Splits fuzz input at a "#NAME" marker line and wraps raw bytes as a string.
 */
#include "InputParts.h"

namespace zfuzz {

InputParts SplitAtLine(const std::string& bytes, const std::string& name) {
    const std::string line = "#" + name + "\n";
    if (bytes.compare(0, line.size(), line) == 0) return {"", bytes.substr(line.size())};
    const size_t at = bytes.find("\n" + line);
    if (at == std::string::npos) return {bytes, ""};
    // The head keeps the line break before the marker: "ab\n#x\ncd" gives "ab\n" and "cd".
    return {bytes.substr(0, at + 1), bytes.substr(at + 1 + line.size())};
}

std::string InputBytes(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

}  // namespace zfuzz
