#include "SettingsFile.h"

#include <cctype>
#include <filesystem>
#include <sstream>
#include <vector>

#include "FileBytes.h"

namespace {

std::string Lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The key of a "Key=value" line, lowered and without blanks around it.
std::string KeyOf(const std::string& line) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return {};
    std::string key = line.substr(0, equals);
    const size_t first = key.find_first_not_of(" \t"), last = key.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : Lowered(key.substr(first, last - first + 1));
}

bool IsSection(const std::string& line) { return !line.empty() && line[0] == '['; }

}  // namespace

std::string SettingsText(int maxLevel, int maxDemo) {
    return "[Zt]\nInstall=12\nVideo=3\nQuality=0\nWin=32\nMaxLevel=" + std::to_string(maxLevel) +
           "\nMaxDemo=" + std::to_string(maxDemo) + "\nVolumeMusic=100\n";
}

std::string WithDataCounts(const std::string& text, int maxLevel, int maxDemo) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const std::vector<std::pair<std::string, std::string>> counts = {{"MaxLevel", std::to_string(maxLevel)},
                                                                     {"MaxDemo", std::to_string(maxDemo)}};
    size_t section = 0;
    while (section < lines.size() && Lowered(lines[section]).rfind("[zt]", 0) != 0) ++section;
    if (section == lines.size()) lines.push_back("[Zt]");
    size_t end = section + 1;
    while (end < lines.size() && !IsSection(lines[end])) ++end;
    for (const auto& [key, value] : counts) {
        size_t at = section + 1;
        while (at < end && KeyOf(lines[at]) != Lowered(key)) ++at;
        if (at < end) {
            lines[at] = key + "=" + value;
        } else {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(end), key + "=" + value);
            ++end;
        }
    }
    std::string result;
    for (const std::string& line : lines) result += line + "\n";
    return result;
}

void WriteSettings(const std::string& path, int maxLevel, int maxDemo) {
    std::string text = SettingsText(maxLevel, maxDemo);
    if (std::filesystem::exists(path)) {
        const Bytes bytes = ReadFileBytes(path);
        text = WithDataCounts(std::string(bytes.begin(), bytes.end()), maxLevel, maxDemo);
    }
    WriteFileBytes(path, Bytes(text.begin(), text.end()));
}
