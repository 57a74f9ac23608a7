/*
 * Turns a rejected library file or entry into one error: the caller's printf-style detail is
 * formatted first, then joined with the catalogue text of `message` and the file's native path and
 * passed to RaiseError.
 */
#include "resources/EntryErrors.h"

#include <cstdarg>
#include <cstdio>

#include "platform/Paths.h"
#include "startup/Messages.h"

namespace {

// vsnprintf cuts a longer detail to 159 characters and still ends it with a null.
constexpr size_t DetailSize = 160;

}  // namespace

void RejectFile(int message, const std::string& file, const char* detail, ...) {
    char text[DetailSize];
    va_list args;
    va_start(args, detail);
    std::vsnprintf(text, sizeof text, detail, args);
    va_end(args);
    RaiseError("%s %s: %s", MessageText(message), platform::NativePath(file).c_str(), text);
}

void RejectEntry(int message, const std::string& file, const char* entryName, const char* detail, ...) {
    char text[DetailSize];
    va_list args;
    va_start(args, detail);
    std::vsnprintf(text, sizeof text, detail, args);
    va_end(args);
    RaiseError("%s %s, entry \"%s\": %s", MessageText(message), platform::NativePath(file).c_str(), entryName,
               text);
}
