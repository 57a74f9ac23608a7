/*
 * Maps game paths, written with either slash and in any letter case, to native paths on a
 * case-sensitive file system. NativePath resolves each component against the folder's real entries
 * until one is not found. The opening, testing, reading and listing functions pass their path
 * through it first.
 */
#include "platform/Paths.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <optional>

namespace platform {
namespace {

bool Exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

bool IsRegularFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The entry of folder whose name equals name ignoring letter case, or "".
std::string FindIgnoringCase(const std::string& folder, const std::string& name) {
    // An empty folder means the working folder.
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return {};
    std::string found;
    while (dirent* entry = ::readdir(dir)) {
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

}  // namespace

std::string NativePath(const std::string& gamePath) {
    std::string path = gamePath;
    // Backslashes become slashes first, so "Data\Maps" and "Data/Maps" resolve alike.
    for (char& c : path)
        if (c == '\\') c = '/';

    std::string result;
    size_t start = 0;
    // A leading slash is kept, so absolute paths stay absolute.
    if (!path.empty() && path[0] == '/') {
        result = "/";
        start = 1;
    }
    // Once a component is missing, the rest is copied as written, since nothing below it can
    // exist.
    bool resolving = true;
    // The "<=" lets the last component, after the final slash, be read.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string component = path.substr(start, end - start);
        // Empty components from doubled slashes are dropped, so "a//b" becomes "a/b".
        if (!component.empty()) {
            // "." and ".." pass through unchanged, and resolving goes on after them.
            if (resolving && component != "." && component != "..") {
                std::string candidate = result + component;
                if (!Exists(candidate)) {
                    // For example, "levels/One.lev" with "Levels/one.lev" on disk becomes
                    // "Levels/one.lev".
                    std::string match = FindIgnoringCase(result, component);
                    if (match.empty())
                        resolving = false;
                    else
                        component = match;
                }
            }
            result += component;
            // A slash is added only when more text follows, so "a/" keeps its trailing slash.
            if (end < path.size()) result += '/';
        }
        start = end + 1;
    }
    return result;
}

std::FILE* OpenPath(const std::string& gamePath, const char* mode) {
    std::string native = NativePath(gamePath);
    // Only pure reading modes require an existing regular file; writing or updating modes may
    // create one.
    bool reading = std::strchr(mode, 'r') != nullptr && std::strchr(mode, '+') == nullptr;
    if (reading && !IsRegularFile(native)) return nullptr;
    struct stat info;
    // Folders are refused in every mode.
    if (::stat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return nullptr;
    return std::fopen(native.c_str(), mode);
}

bool MakeDirectory(const std::string& gamePath) {
    std::string native = NativePath(gamePath);
    while (native.size() > 1 && native.back() == '/') native.pop_back();
    return ::mkdir(native.c_str(), 0777) == 0;
}

bool FileExists(const std::string& gamePath) { return IsRegularFile(NativePath(gamePath)); }

bool PathExists(const std::string& gamePath) { return Exists(NativePath(gamePath)); }

std::optional<std::string> ReadWholeFile(const std::string& gamePath) {
    std::FILE* f = OpenPath(gamePath, "rb");
    if (f == nullptr) return std::nullopt;
    constexpr auto Largest = static_cast<size_t>(LargestTextFile);
    std::string content;
    char buffer[4096];
    size_t n;
    // Reading stops once the content passes the limit, so an oversized file is not read in full.
    while (content.size() <= Largest && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        content.append(buffer, n);
    // A file even one byte over the limit, or a read error, yields nothing.
    const bool failed = std::ferror(f) != 0 || content.size() > Largest;
    std::fclose(f);
    if (failed) return std::nullopt;
    return content;
}

std::vector<std::string> FolderEntries(const std::string& gameFolder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(NativePath(gameFolder).c_str());
    if (dir == nullptr) return names;
    while (dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}

std::string RunningProgramPath() {
    char path[4096];
    // readlink does not add a terminator, so the returned length sets the string size; failure
    // gives "".
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    return std::string(path, static_cast<size_t>(length));
}

}  // namespace platform
