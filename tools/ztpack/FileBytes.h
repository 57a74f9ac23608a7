#pragma once
// Whole files in and out as bytes for the tool.

#include <string>

#include "resources/StoredResources.h"

// The file's bytes; a ToolError naming the file when it cannot be read.
Bytes ReadFileBytes(const std::string& path);
// The file becomes the bytes whole, or stays as it was with a ToolError
// naming it when it cannot be written (a link in its place is replaced).
void WriteFileBytes(const std::string& path, const Bytes& bytes);
