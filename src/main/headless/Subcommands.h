#pragma once
// The subcommands of zt-headless: each takes the arguments after its name
// and answers the program's exit code.

#include <string>
#include <vector>

using Arguments = std::vector<std::string>;

// check-level --root ROOT NAME
int CheckLevel(const Arguments& arguments);
