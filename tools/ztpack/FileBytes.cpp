#include "FileBytes.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ToolError.h"
#include "platform/ReplacingFile.h"

// Only a regular file is read: a folder opens as a stream on some systems
// and fails only while it is read, with an exception of the library's own.
Bytes ReadFileBytes(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path.c_str(), error)) Fail("cannot read " + path);
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot read " + path);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const Bytes& bytes) {
    if (!platform::ReplaceWholeFile(path, std::string(bytes.begin(), bytes.end())))
        Fail("cannot write " + path);
}
