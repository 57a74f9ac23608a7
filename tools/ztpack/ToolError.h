#pragma once
// A failure of ztpack: its text is printed and the tool exits with 1.

#include <string>

struct ToolError {
    std::string text;
};

[[noreturn]] inline void Fail(const std::string& text) { throw ToolError{text}; }
