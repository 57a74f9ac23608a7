/*
 * Gives a program's folder as its path up to and including the last '/', so "/opt/zt/setup" yields
 * "/opt/zt/"; a path without '/' or an unreadable link yields "./".
 */
#include "setup/ProgramFolder.h"

#include <filesystem>
#include <system_error>

namespace setup {

std::string ProgramFolderOf(const std::string& programPath) {
    size_t slash = programPath.find_last_of('/');
    if (slash == std::string::npos) return "./";
    return programPath.substr(0, slash + 1);
}

std::string RunningProgramFolder() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "./";
    return ProgramFolderOf(program.string());
}

}  // namespace setup
