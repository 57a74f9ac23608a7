#pragma once
// The bytes of one library entry from its manifest line: pictures from PNG
// files, sequences, palettes, light tables, waves and raw files.

#include <string>
#include <vector>

#include "Manifest.h"
#include "resources/StoredResources.h"

// `folder` is where the manifest's file names start from; `built` holds
// the entries of the lines before (a light entry names its palette).
// Throws a ToolError with the reason.
Bytes BuildEntry(const ManifestLine& line, const std::string& folder, const std::vector<LibraryItem>& built);

// The name as Windows-1251 bytes; a ToolError when it has no such form or
// is too long for a directory entry.
std::string LibraryName(const std::string& utf8);
