/*
 * Reads a manifest line by line into ManifestLine records, keeping each line's number for
 * messages. Comments are cut first and blank lines are skipped. The first two words are the kind
 * and the name. Each later word is an option if it holds '=', and a file otherwise.
 */
#include "Manifest.h"

#include <fstream>
#include <sstream>

#include "ToolError.h"

namespace {

std::string WithoutComment(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

}  // namespace

std::string LineText(const std::string& manifest, int line, const std::string& message) {
    return manifest + ":" + std::to_string(line) + ": " + message;
}

std::vector<ManifestLine> ReadManifest(const std::string& path) {
    std::ifstream in(path);
    if (!in) Fail("cannot read " + path);
    std::vector<ManifestLine> lines;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        std::istringstream words(WithoutComment(text));
        ManifestLine line;
        line.number = number;
        // A line left empty once its comment is cut produces no record.
        if (!(words >> line.kind)) continue;
        if (!(words >> line.name)) Fail(LineText(path, number, "entry without a name"));
        for (std::string word; words >> word;) {
            size_t equals = word.find('=');
            if (equals == std::string::npos)
                line.files.push_back(word);
            else
                line.options[word.substr(0, equals)] = word.substr(equals + 1);
        }
        lines.push_back(line);
    }
    return lines;
}
