/*
 * Parses one line from left to right with a cursor over a borrowed view. Every read skips blanks
 * and advances the cursor on success; on failure it sets a sticky flag that makes every later read
 * fail. Numbers are read as 32-bit patterns and narrowed by each typed reader, and reject formats
 * a message with the file and line and raises it.
 */
#include "world/LevelLine.h"

#include <cstdarg>
#include <cstdio>

#include "platform/Paths.h"
#include "startup/Messages.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void LevelLine::skipBlanks() {
    while (position_ < text_.size() && IsBlank(text_[position_])) ++position_;
}

bool LevelLine::readChar(char& value) {
    if (failed_) return false;
    skipBlanks();
    // Sets the sticky failure and returns false in one step.
    if (position_ >= text_.size()) return !(failed_ = true);
    value = text_[position_++];
    return true;
}

bool LevelLine::readNumber(uint32_t& bits) {
    if (failed_) return false;
    skipBlanks();
    size_t at = position_;
    bool negative = false;
    if (at < text_.size() && (text_[at] == '-' || text_[at] == '+')) negative = text_[at++] == '-';
    // A sign with no digit after it fails without consuming the sign, since only the local index
    // moved.
    if (at >= text_.size() || !IsDigit(text_[at])) return !(failed_ = true);
    uint32_t magnitude = 0;
    for (; at < text_.size() && IsDigit(text_[at]); ++at) magnitude = magnitude * 10u + static_cast<uint32_t>(text_[at] - '0');
    position_ = at;
    // Negation in unsigned arithmetic gives the two's-complement pattern: "-1" becomes 0xFFFFFFFF,
    // which readUInt16 narrows to 65535 and readInt16 to -1.
    bits = negative ? 0u - magnitude : magnitude;
    return true;
}

bool LevelLine::readInt32(int32_t& value) {
    uint32_t bits = 0;
    if (!readNumber(bits)) return false;
    value = static_cast<int32_t>(bits);
    return true;
}

bool LevelLine::readInt16(int16_t& value) {
    uint32_t bits = 0;
    if (!readNumber(bits)) return false;
    value = static_cast<int16_t>(bits);
    return true;
}

bool LevelLine::readUInt16(uint16_t& value) {
    uint32_t bits = 0;
    if (!readNumber(bits)) return false;
    value = static_cast<uint16_t>(bits);
    return true;
}

std::string LevelLine::readWord() {
    if (failed_) return {};
    skipBlanks();
    size_t start = position_;
    while (position_ < text_.size() && !IsBlank(text_[position_])) ++position_;
    if (position_ == start) failed_ = true;
    return std::string(text_.substr(start, position_ - start));
}

std::string_view LevelLine::rest() {
    std::string_view remaining = failed_ ? std::string_view() : text_.substr(position_);
    // The whole line counts as consumed, even after a failure.
    position_ = text_.size();
    return remaining;
}

std::string_view LevelLine::restUpTo(size_t limit, const char* what) {
    std::string_view remaining = rest();
    if (remaining.size() > limit) {
        reject(MessageText(16), "%s longer than %zu characters", what, limit);
    }
    return remaining;
}

void LevelLine::reject(const char* lead, const char* detailFormat, ...) const {
    char detail[200];
    va_list arguments;
    va_start(arguments, detailFormat);
    // A detail longer than 199 characters is cut off by the buffer.
    std::vsnprintf(detail, sizeof detail, detailFormat, arguments);
    va_end(arguments);
    RaiseError("%s %s, line %d: %s", lead, platform::NativePath(file_).c_str(), lineNumber_, detail);
}
