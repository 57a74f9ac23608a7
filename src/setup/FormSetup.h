#pragma once
// The setup dialog on the desktop. Only this file's implementation knows the
// toolkit; the settings themselves live in SetupSettings.

#include <string>

namespace setup {

// Shows the dialog over the settings file of the program folder and returns
// 0 once it has closed. Without a display it says so on standard error and
// returns non-zero without building any window.
int RunFormSetup(const std::string& programFolder);

}  // namespace setup
