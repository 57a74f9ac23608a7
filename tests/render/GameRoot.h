#pragma once
// The generated game data under a program folder of the tests' own, with a
// settings file that always asks for the full-quality data: the build's own
// settings file is the player's to change (setup, view size) and must not
// decide what the golden views show.

#include <string>

namespace zttest {

// The folder (without a trailing separator), made once per test program.
const std::string& GameRoot();

}  // namespace zttest
