#include "platform/Profile.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "platform/Paths.h"
#include "platform/ProfileLine.h"
#include "platform/ReplacingFile.h"

namespace platform {
namespace {

// One line of the file as stored, without its line break.
struct Line {
    std::string text;
    std::string lineBreak;  // "\n", "\r\n" or "" for a last line without one
};

// The file's bytes to merge a write into: empty for a file not there yet,
// none for one that is there but cannot be read, which is never written
// over with only the new key.
std::optional<std::string> ContentToMerge(const std::string& file) {
    std::optional<std::string> content = ReadWholeFile(file);
    if (content || PathExists(file)) return content;
    return std::string();
}

bool WriteLines(const std::vector<Line>& lines, const std::string& file) {
    ReplacingFile replacing(NativePath(file), AtLink::Followed);
    std::FILE* f = replacing.file();
    if (f == nullptr) return false;
    for (const Line& line : lines) {
        if (std::fwrite(line.text.data(), 1, line.text.size(), f) != line.text.size()) return false;
        if (std::fwrite(line.lineBreak.data(), 1, line.lineBreak.size(), f) != line.lineBreak.size()) return false;
    }
    return replacing.commit();
}

std::vector<Line> SplitLines(const std::string& content) {
    std::vector<Line> lines;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        Line line;
        if (end == std::string::npos) {
            line.text = content.substr(start);
            start = content.size();
        } else {
            line.text = content.substr(start, end - start);
            line.lineBreak = "\n";
            start = end + 1;
        }
        if (!line.text.empty() && line.text.back() == '\r') {
            line.text.pop_back();
            line.lineBreak = "\r" + line.lineBreak;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Where the section's lines are: [header, end) with end one past its last
// line. npos header when absent.
struct SectionSpan {
    size_t header = std::string::npos;
    size_t end = 0;
};

SectionSpan FindSection(const std::vector<Line>& lines, const std::string& section) {
    SectionSpan span;
    for (size_t i = 0; i < lines.size(); ++i) {
        auto name = SectionOf(lines[i].text);
        if (!name) continue;
        if (span.header != std::string::npos) {
            span.end = i;
            return span;
        }
        if (SameName(*name, section)) span.header = i;
    }
    span.end = lines.size();
    return span;
}

std::optional<size_t> FindKey(const std::vector<Line>& lines, const SectionSpan& span, const std::string& key) {
    if (span.header == std::string::npos) return std::nullopt;
    for (size_t i = span.header + 1; i < span.end; ++i) {
        auto name = KeyOf(lines[i].text);
        if (name && SameName(*name, key)) return i;
    }
    return std::nullopt;
}

// A line that others will follow ends with a line feed: a last line may
// have no break at all, or only a carriage return.
void EndLine(Line& line, const std::string& lineBreak) {
    if (line.lineBreak.empty())
        line.lineBreak = lineBreak;
    else if (line.lineBreak == "\r")
        line.lineBreak = "\r\n";
}

// Adds the key line to the section, after its last line that is not blank;
// a missing section is added at the end of the file first.
void AddKey(std::vector<Line>& lines, SectionSpan span, const std::string& section, const std::string& keyLine,
            const std::string& lineBreak) {
    if (span.header == std::string::npos) {
        if (!lines.empty()) EndLine(lines.back(), lineBreak);
        lines.push_back(Line{"[" + section + "]", lineBreak});
        span.header = lines.size() - 1;
        span.end = lines.size();
    }
    size_t at = span.end;
    while (at > span.header + 1 && TrimBlanks(lines[at - 1].text).empty()) --at;
    if (at > 0) EndLine(lines[at - 1], lineBreak);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), Line{keyLine, lineBreak});
}

}  // namespace

bool WriteProfileString(const std::string& section, const std::string& key, const std::string& value,
                        const std::string& file) {
    const std::optional<std::string> merged = ContentToMerge(file);
    if (!merged) return false;
    const std::string& content = *merged;
    std::vector<Line> lines = SplitLines(content);
    std::string lineBreak = content.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    SectionSpan span = FindSection(lines, section);

    if (auto index = FindKey(lines, span, key)) {
        Line& line = lines[*index];
        line.text = line.text.substr(0, line.text.find('=') + 1) + value;
    } else {
        AddKey(lines, span, section, key + "=" + value, lineBreak);
    }

    return WriteLines(lines, file);
}

}  // namespace platform
