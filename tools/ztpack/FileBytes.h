#pragma once
// Whole files in and out as bytes for the tool.

#include <string>

#include "resources/StoredResources.h"

// The file's bytes; a ToolError naming the file when it cannot be read.
Bytes ReadFileBytes(const std::string& path);
// A ToolError naming the file when it cannot be written.
void WriteFileBytes(const std::string& path, const Bytes& bytes);
