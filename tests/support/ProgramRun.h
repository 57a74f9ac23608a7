#pragma once
// Runs a command line through the shell and keeps what it printed on
// standard output (and standard error, when the command asks for it).

#include <string>

namespace zttest {

struct ProgramRun {
    std::string output;
    int exitCode;  // -1 when the program did not exit normally
};

ProgramRun RunProgram(const std::string& command);

}  // namespace zttest
