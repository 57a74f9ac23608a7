#pragma once
// ztpack's commands. Each takes the words after the command's name and
// returns the exit code; failures are thrown as ToolError or GameError.
//
//   ztpack build MANIFEST OUT
//   ztpack list LIB
//   ztpack extract LIB NAME OUTFILE
//   ztpack export LIB NAME OUT.png | ztpack export LIB --sheet OUT.png
//   ztpack check LIB

#include <ostream>
#include <string>
#include <vector>

using Words = std::vector<std::string>;

int BuildCommand(const Words& words, std::ostream& out);
int ListCommand(const Words& words, std::ostream& out);
int ExtractCommand(const Words& words, std::ostream& out);
int ExportCommand(const Words& words, std::ostream& out);
int CheckCommand(const Words& words, std::ostream& out);

// The whole tool: args without the program name.
int RunZtpack(const Words& args, std::ostream& out, std::ostream& err);
