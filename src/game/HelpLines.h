#pragma once
// The lines of the help screen: every command with the keys the player
// bound to it, then the fixed keys and what they do. Only characters both
// fonts draw: letters, digits, blanks, ":" and "/".

#include <string>
#include <vector>

#include "shell/KeyBindings.h"

// "Forward: Up / PadUp / LeftStickUp", "Pause: no key", ..., "0 to 9: weapons",
// "Add / Subtract / Equals / Minus: view size", ...
std::vector<std::string> HelpLines(const KeyBindings& bindings);

// Between the keys of one line.
inline constexpr const char* HelpKeySeparator = " / ";
