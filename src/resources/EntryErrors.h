#pragma once
// Failures of malformed library files and entries: the catalogue text of
// the failure, then the file (as this system names the path opened), the
// entry and what is wrong with it.

#include <string>

// "<catalogue text> <file>: <detail>"
[[noreturn]] void RejectFile(int message, const std::string& file, const char* detail, ...)
    __attribute__((format(printf, 3, 4)));

// "<catalogue text> <file>, entry "<name>": <detail>"
[[noreturn]] void RejectEntry(int message, const std::string& file, const char* entryName, const char* detail, ...)
    __attribute__((format(printf, 4, 5)));
