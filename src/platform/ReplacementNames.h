#pragma once
// The names a new file goes by beside the one it will replace:
// "NAME.new-PID-N", PID the writing process and N a count that makes the
// name one no other file has. A writer killed halfway leaves its file
// behind; the next write of the same name clears such leftovers away.

#include <string>

namespace platform {

// The folder of a file's path, where its new files go.
std::string FolderOf(const std::string& path);

// A new file of a name no other file has, beside `target`, made with the
// permissions a new file gets (the umask applies); -1 when it cannot be.
int CreateBeside(const std::string& target, std::string& made);

// Removes the new files of `target`'s name left by writers that no longer
// run. Files of other names, and those of writers still running, stay.
void RemoveLeftovers(const std::string& target);

}  // namespace platform
