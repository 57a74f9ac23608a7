/*
 * Derives a folder with its trailing slash from a program path, falling back to "./" when the path
 * has no slash or is unknown.
 */
#include "platform/ProgramFolder.h"

#include "platform/Paths.h"

namespace platform {

std::string ProgramFolderOf(const std::string& programPath) {
    size_t slash = programPath.find_last_of('/');
    if (slash == std::string::npos) return "./";
    return programPath.substr(0, slash + 1);
}

std::string RunningProgramFolder() {
    const std::string program = platform::RunningProgramPath();
    return program.empty() ? "./" : ProgramFolderOf(program);
}

}  // namespace platform
