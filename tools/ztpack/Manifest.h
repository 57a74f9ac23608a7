#pragma once
// The text manifest a library is built from: one entry a line,
//   KIND NAME [FILE...] [KEY=VALUE...]
// with '#' starting a comment at the start of a line or after a space.

#include <map>
#include <string>
#include <vector>

struct ManifestLine {
    int number = 0;                              // line number, from 1
    std::string kind;
    std::string name;                            // UTF-8, as written
    std::vector<std::string> files;              // words without '='
    std::map<std::string, std::string> options;  // KEY=VALUE words
};

// The entry lines of a manifest; a ToolError for an unreadable file or a
// line without a name.
std::vector<ManifestLine> ReadManifest(const std::string& path);

// "<manifest>:<line>: <message>"
std::string LineText(const std::string& manifest, int line, const std::string& message);
