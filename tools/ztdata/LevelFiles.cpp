/*
 * Makes the quality-1 copy of a level by walking its text line by line while tracking the current
 * bracketed section. Only record lines inside [Game Object] go through DoubledScale; every other
 * line is copied as it is. ReadLevels loads the *.lv files, WriteLevels writes each level together
 * with its variant, and LevelCount finds the run LEVEL1, LEVEL2 and so on.
 */
#include "LevelFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

#include "FileBytes.h"

namespace {

bool StartsWithNoCase(const std::string& text, size_t from, const std::string& prefix) {
    // The length check comes first so the loop never reads past the end. The one caller in this
    // file passes from = 1 on a line that starts with '[', so the unsigned subtraction does not
    // wrap.
    if (text.size() - from < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[from + i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// The section a header line selects, or `current` when it names none.
std::string SectionOf(const std::string& header, const std::string& current) {
    // The match starts at index 1, after the '[', and is a case-insensitive prefix match. A header
    // naming none of these sections leaves the current section unchanged.
    for (const char* name : {"Game Ini", "Palette", "Light", "Game Object", "TMap", "MMap", "FCMap"})
        if (StartsWithNoCase(header, 1, name)) return name;
    return current;
}

size_t SkipBlanks(const std::string& line, size_t at) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    return at;
}

size_t SkipWord(const std::string& line, size_t at) {
    while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r') ++at;
    return at;
}

// A record line with its scale doubled; unchanged when it has no scale.
std::string DoubledScale(const std::string& line) {
    // The steps are: the code character, then the kind, then the flags, then the scale. For
    // example, "O tree 0 40 ..." becomes "O tree 0 80 ...".
    size_t at = SkipBlanks(line, 0) + 1;  // past the code character
    for (int field = 0; field < 2; ++field) at = SkipWord(line, SkipBlanks(line, at));  // kind, flags
    const size_t start = SkipBlanks(line, at), end = SkipWord(line, start);
    const std::string word = line.substr(start, end - start);
    // Only a plain integer is doubled; a word such as "1.5" leaves the line untouched.
    if (word.empty() || word.find_first_not_of("-0123456789") != std::string::npos) return line;
    return line.substr(0, start) + std::to_string(2 * std::stol(word)) + line.substr(end);
}

bool IsRecord(const std::string& line) {
    // Empty lines, '#' comments, bare CR lines and Sprite, Flic or Sound lines are not object
    // records.
    if (line.empty() || line[0] == '#' || line[0] == '\r') return false;
    return !StartsWithNoCase(line, 0, "Sprite") && !StartsWithNoCase(line, 0, "Flic") && !StartsWithNoCase(line, 0, "Sound");
}

}  // namespace

std::string Quality1Level(const std::string& level) {
    std::istringstream lines(level);
    std::string result, line, section;
    while (std::getline(lines, line)) {
        if (!line.empty() && line[0] == '[') section = SectionOf(line, section);
        else if (section == "Game Object" && IsRecord(line)) line = DoubledScale(line);
        result += line;
        // getline removes the newlines, so one is put back after each line except a final
        // unterminated one. The output therefore ends with a newline exactly when the input does.
        if (!lines.eof()) result += '\n';
    }
    return result;
}

std::vector<LevelFile> ReadLevels(const std::string& folder) {
    std::vector<LevelFile> levels;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".lv") continue;
        const Bytes bytes = ReadFileBytes(entry.path().string());
        levels.push_back({entry.path().stem().string(), std::string(bytes.begin(), bytes.end())});
    }
    // Names are compared byte by byte, so "LEVEL10" sorts before "LEVEL2".
    std::sort(levels.begin(), levels.end(), [](const LevelFile& a, const LevelFile& b) { return a.base < b.base; });
    return levels;
}

void WriteLevels(const std::vector<LevelFile>& levels, const std::string& outFolder) {
    for (const LevelFile& level : levels) {
        const std::string variant = Quality1Level(level.text);
        WriteFileBytes(outFolder + "/" + level.base + ".lv", Bytes(level.text.begin(), level.text.end()));
        WriteFileBytes(outFolder + "/" + level.base + "-1.lv", Bytes(variant.begin(), variant.end()));
    }
}

int LevelCount(const std::vector<LevelFile>& levels) {
    int count = 0;
    auto present = [&](int number) {
        return std::any_of(levels.begin(), levels.end(), [&](const LevelFile& l) { return l.base == "LEVEL" + std::to_string(number); });
    };
    while (present(count + 1)) ++count;
    return count;
}
