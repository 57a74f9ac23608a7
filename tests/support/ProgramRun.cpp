/*
 * Reads the command's pipe to its end in chunks of at most 511 characters. Exit code -1 means
 * popen failed or the program did not exit normally.
 */
#include "support/ProgramRun.h"

#include <sys/wait.h>

#include <cstdio>

namespace zttest {

ProgramRun RunProgram(const std::string& command) {
    ProgramRun run{"", -1};
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace zttest
