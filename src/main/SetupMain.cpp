// The setup program: the video mode and sound dialog over data/Zt.ini in the
// program's own folder.

#include "setup/FormSetup.h"
#include "platform/ProgramFolder.h"

int main() { return setup::RunFormSetup(platform::RunningProgramFolder()); }
