#pragma once
// The text stream over one line of a level file: the level reader reads a
// record's head from it and each kind reads its own parameters from the
// rest. It knows its file and line, so a malformed line is refused with a
// load error that names both (the file as this system names it).

#include <cstdint>
#include <string>
#include <string_view>

class LevelLine {
public:
    LevelLine(std::string_view text, const std::string& file, int32_t lineNumber)
        : text_(text), file_(file), lineNumber_(lineNumber) {}

    // Each read skips blanks first. A read that finds nothing of its kind
    // fails, and every read after a failure fails too; a failed read leaves
    // its target unchanged.
    bool readChar(char& value);
    // Decimal with an optional sign; the value wraps to the target's width.
    bool readInt32(int32_t& value);
    bool readInt16(int16_t& value);
    bool readUInt16(uint16_t& value);
    // A blank-delimited word; empty when there is none.
    std::string readWord();
    // The rest of the line, blanks included.
    std::string_view rest();
    // The rest of the line, refused when longer than `limit` characters.
    std::string_view restUpTo(size_t limit, const char* what);

    const std::string& file() const { return file_; }
    int32_t lineNumber() const { return lineNumber_; }

    // "<lead> <file>, line <n>: <detail>" as a load failure.
    [[noreturn]] void reject(const char* lead, const char* detailFormat, ...) const
        __attribute__((format(printf, 3, 4)));

private:
    void skipBlanks();
    bool readNumber(uint32_t& bits);

    std::string_view text_;
    size_t position_ = 0;
    bool failed_ = false;
    const std::string& file_;
    int32_t lineNumber_;
};
